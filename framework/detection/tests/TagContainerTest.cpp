/*
 * Checks that a container's tags merge its own list with the tag definers beside it when asked to,
 * are gathered once, and are answered differently in and out of play.
 */
#include <gtest/gtest.h>

#include "framework/detection/TagContainer.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class TagContainerTest : public platform::testing::WorldFixture {};

TEST_F(TagContainerTest, ListAndDefinersAreReadOnce) {
    auto* object = platform::SceneObject::Create("Tagged");
    auto* container = object->AddComponent<TagContainer>();
    container->_tagList = {"A", "B"};
    container->_alsoUseTagDefiners = true;
    object->AddComponent<TagDefiner>()->SetTag("B");
    object->AddComponent<TagDefiner>()->SetTag("C");

    EXPECT_EQ(container->Tags(), (std::unordered_set<std::string>{"A", "B", "C"}));
    // The read above fixed the set, so neither this D nor the E in the list shows up: it stays A,
    // B, C, with B counted once although both sources name it.
    object->AddComponent<TagDefiner>()->SetTag("D");
    container->_tagList.push_back("E");
    EXPECT_EQ(container->Tags().size(), 3u);
}

TEST_F(TagContainerTest, DefinersOnlyWhenAsked) {
    auto* object = platform::SceneObject::Create("Tagged");
    auto* container = object->AddComponent<TagContainer>();
    container->_tagList = {"A"};
    object->AddComponent<TagDefiner>()->SetTag("C");
    EXPECT_EQ(container->Tags(), (std::unordered_set<std::string>{"A"}));
}

TEST_F(TagContainerTest, ContainsUsesTheListOnlyWhenNotRunning) {
    auto* object = platform::SceneObject::Create("Tagged");
    auto* container = object->AddComponent<TagContainer>();
    container->_alsoUseTagDefiners = true;
    object->AddComponent<TagDefiner>()->SetTag("C");
    // The list is empty, so C can only come from the definer. Asking out of play first shows that
    // this answer does not settle the later one.
    world->SetPlaying(false);
    EXPECT_FALSE(container->Contains("C"));
    world->SetPlaying(true);
    EXPECT_TRUE(container->Contains("C"));
}

}  // namespace
}  // namespace varnel

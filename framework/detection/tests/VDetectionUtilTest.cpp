/*
 * Checks the tag rules for triggers and definers, and how a hierarchy is searched for tagged
 * objects and components.
 */
#include <gtest/gtest.h>

#include "framework/detection/VDetectionUtil.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class VDetectionUtilTest : public platform::testing::WorldFixture {};

TEST_F(VDetectionUtilTest, TriggerNeedsEngineTagAndRootTag) {
    auto* root = platform::SceneObject::Create("Root");
    root->SetTag("Hitbox");
    auto* collider = root->AddComponent<platform::BoxCollider>();
    platform::Transform* found = nullptr;
    EXPECT_FALSE(VDetectionUtil::CheckIsAppropriateTrigger(*collider, "Other", "Enemy", found));
    EXPECT_EQ(found, nullptr);
    // The engine tag matches but the root has no tag container, so the check fails although the
    // transform is already filled in. Callers must go by the return value, not by whether a
    // transform was found.
    EXPECT_FALSE(VDetectionUtil::CheckIsAppropriateTrigger(*collider, "Hitbox", "Enemy", found));
    EXPECT_EQ(found, &root->GetTransform());
    root->AddComponent<TagContainer>()->_tagList = {"Enemy"};
    EXPECT_TRUE(VDetectionUtil::CheckIsAppropriateTrigger(*collider, "Hitbox", "Enemy", found));
}

TEST_F(VDetectionUtilTest, TagDefinerRules) {
    auto* object = platform::SceneObject::Create("O");
    // The flag decides the case with no definers: false lets it pass, true demands one. Once a
    // definer exists its tag has to match either way, so B refuses A even with false.
    EXPECT_TRUE(VDetectionUtil::CheckTagDefiners(*object, "A", false));
    EXPECT_FALSE(VDetectionUtil::CheckTagDefiners(*object, "A", true));
    object->AddComponent<TagDefiner>()->SetTag("B");
    EXPECT_FALSE(VDetectionUtil::CheckTagDefiners(*object, "A", false));
    EXPECT_TRUE(VDetectionUtil::CheckTagDefiners(*object, "B", true));
}

TEST_F(VDetectionUtilTest, FillsTaggedObjectsOfTheActiveHierarchy) {
    auto* parent = platform::SceneObject::Create("P");
    parent->AddComponent<TagContainer>()->_tagList = {"T"};
    auto* byDefiner = platform::SceneObject::Create("D", &parent->GetTransform());
    byDefiner->AddComponent<TagDefiner>()->SetTag("T");
    byDefiner->AddComponent<TagDefiner>()->SetTag("T");
    auto* inactive = platform::SceneObject::Create("I", &parent->GetTransform());
    inactive->AddComponent<TagDefiner>()->SetTag("T");
    inactive->SetActive(false);
    platform::SceneObject::Create("Untagged", &parent->GetTransform());

    // The leading null shows that results are appended and existing entries kept. The parent comes
    // before its child, D is listed once despite two matching definers, and the inactive and
    // untagged children are left out.
    std::vector<platform::SceneObject*> objects{nullptr};
    VDetectionUtil::FillGameObjectListByTags(parent->GetTransform(), "T", objects);
    EXPECT_EQ(objects, (std::vector<platform::SceneObject*>{nullptr, parent, byDefiner}));

    std::vector<TagDefiner*> definers;
    VDetectionUtil::FillComponentListByTags(parent->GetTransform(), "T", definers);
    // The parent is tagged but has no definer component, so it adds nothing here, and D gives one
    // of its two definers, the one GetComponent returns.
    EXPECT_EQ(definers, std::vector<TagDefiner*>{byDefiner->GetComponent<TagDefiner>()});
}

}  // namespace
}  // namespace varnel

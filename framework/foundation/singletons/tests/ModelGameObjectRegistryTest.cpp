/*
 * Walks one registry key through its whole life: absent, holding two objects, holding one, absent
 * again. Two listeners write to a shared log as objects come and go, and the log is compared once
 * at the end, so it checks both the events and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/singletons/ModelGameObjectRegistry.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using ModelGameObjectRegistryTest = platform::testing::WorldFixture;

TEST_F(ModelGameObjectRegistryTest, ItemsAreListedPerKeyAndTheKeyGoesWithItsLastItem) {
    ModelGameObjectRegistry registry;
    auto* crates = platform::DataAsset::Create<GameObjectKey>("Crates");
    platform::SceneObject* a = platform::SceneObject::Create("A");
    platform::SceneObject* b = platform::SceneObject::Create("B");
    std::vector<std::string> heard;
    registry.onRegister().Add(&heard, 1,
                              [&](const GameObjectKey*, const platform::Ref<platform::SceneObject>& item) {
                                  heard.push_back("+" + item->Name());
                              });
    registry.onUnregister().Add(&heard, 2,
                                [&](const GameObjectKey*, const platform::Ref<platform::SceneObject>& item) {
                                    heard.push_back("-" + item->Name());
                                });

    EXPECT_FALSE(registry.Contains(crates));
    // Reading an absent key throws instead of giving an empty list.
    EXPECT_THROW(registry.GetGameObjects(crates), platform::KeyNotFoundError);
    registry.Register(crates, a);
    registry.Register(crates, b);
    ASSERT_EQ(registry.GetGameObjects(crates).size(), 2u);
    // Items keep registration order, so b, registered second, is at index 1.
    EXPECT_EQ(registry.GetGameObjects(crates)[1].Get(), b);
    registry.Unregister(crates, a);
    // One of the two items is left, so the key must survive this removal and go with the next.
    EXPECT_TRUE(registry.Contains(crates));
    registry.Unregister(crates, b);
    EXPECT_FALSE(registry.Contains(crates));
    // One entry per call, in call order; the last removal is announced too, although its key is
    // already gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"+A", "+B", "-A", "-B"}));
}

}  // namespace
}  // namespace varnel

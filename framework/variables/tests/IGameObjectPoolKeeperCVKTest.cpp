/*
 * Checks that a variable made from a pool keeper key hands out the keeper it was given, both typed
 * and boxed, and hands out null once the keeper's scene object has been destroyed.
 */
#include <gtest/gtest.h>

#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using KeeperRef = platform::InterfaceRef<IGameObjectPoolKeeper>;
using PoolKeeperKeyTest = platform::testing::WorldFixture;

TEST_F(PoolKeeperKeyTest, PublishedKeeperReadsAsNoneOnceDestroyed) {
    auto* key =
        platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("Pools", [](auto& k) { k._id = "Pools"; });
    auto* keeper = platform::SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    std::shared_ptr<IVariable<KeeperRef>> variable = key->CreateVariable(KeeperRef(keeper));
    EXPECT_EQ(variable->Value().Get(), static_cast<IGameObjectPoolKeeper*>(keeper));
    EXPECT_EQ(variable->BoxedValue().Unbox<KeeperRef>().Get(), static_cast<IGameObjectPoolKeeper*>(keeper));

    platform::DestroyImmediate(keeper->GetSceneObject());
    // Nothing writes to the variable between the two reads; destroying the object is enough to
    // make the reference it holds read as null.
    EXPECT_EQ(variable->Value().Get(), nullptr);
}

}  // namespace
}  // namespace varnel

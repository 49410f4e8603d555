/*
 * Exercises the life of a pool that a component declares on a keeper it reaches through a global
 * blackboard variable instead of a direct pointer. The fixture publishes the keeper and creates
 * the signal; PlaceAdder wires up a component, and raising the signal is what makes the pool
 * appear. The tests then read the keeper to see the pool built, rebuilt and removed. They also
 * vary which object dies first: the adder, the template or the keeper.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "framework/mains/application/GameObjectPoolAdder.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

using platform::SceneObject;
using KeeperRef = platform::InterfaceRef<IGameObjectPoolKeeper>;

// A keeper published in a global blackboard variable, and an adder that declares a pool on it.
class GameObjectPoolAdderTest : public testing::PoolFixture {
  protected:
    GameObjectPoolAdderTest() {
        keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
        keeperKey =
            platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("Pools", [](auto& k) { k._id = "Pools"; });
        appKey = platform::DataAsset::Create<BlackboardKey>(
            "App", [](BlackboardKey& k) { k._blackboardId = "App"; });
        // The variable and the board must be in place before an adder resolves its Global field,
        // which names the variable by keeperKey and the board by appKey.
        board.InsertVariable(*keeperKey, keeperKey->CreateVariable(KeeperRef(keeper)));
        GlobalBlackboardKeeper::Add(*appKey, board);
        signal = platform::DataAsset::Create<EventSignalContainer>("Register");
        bullet = MakeTemplate("Bullet");
    }

    GameObjectPoolAdder* PlaceAdder(int count) {
        SceneObject* object = SceneObject::Create("Adder");
        // Kept inactive while the fields are filled, so that the component wakes with its prefab,
        // signal and keeper field already set.
        object->SetActive(false);
        auto* adder = object->AddComponent<GameObjectPoolAdder>();
        adder->_prefab = bullet->Root();
        adder->_initiallyGeneratedCount = count;
        adder->_registerEvent = signal;
        adder->_gameObjectPool.Options = VariableFieldOptions::Global;
        adder->_gameObjectPool.Key = keeperKey;
        adder->_gameObjectPool.BlackboardKey = appKey;
        object->SetActive(true);
        return adder;
    }
    // Looks up by the current bullet, so the result follows a test that reassigns it. It is null
    // when the keeper has no such pool, since dynamic_cast passes null through.
    GameObjectPool* Pool() { return dynamic_cast<GameObjectPool*>(keeper->FindPool(bullet->Root())); }

    PMDefaultHandledGameObjectPool* keeper;
    IGameObjectPoolKeeperCVK* keeperKey;
    BlackboardKey* appKey;
    EventSignalContainer* signal;
    platform::Template* bullet;
    // This initializer runs before the constructor body, which already inserts the keeper variable
    // into the board.
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(GameObjectPoolAdderTest, EachSignalRebuildsThePoolUnderTheAdder) {
    GameObjectPoolAdder* adder = PlaceAdder(2);
    // Waking the adder declares nothing by itself; the pool waits for the signal.
    EXPECT_FALSE(keeper->ContainsPool(bullet->Root()));
    signal->Raise();
    ASSERT_NE(Pool(), nullptr);
    EXPECT_TRUE(adder->IsGenerated());
    EXPECT_EQ(Pool()->InactiveCount(), 2);
    EXPECT_EQ(Pool()->PoolObjectParent(), adder->GetTransform());

    // Takes one of the two objects out, so the counts after the next signal tell a rebuilt pool (2
    // inactive, 0 active) from the old one left as it was.
    SceneObject* handedOut = keeper->Retrieve(bullet->Root());
    signal->Raise();
    EXPECT_EQ(Pool()->InactiveCount(), 2);
    EXPECT_EQ(Pool()->ActiveCount(), 0);
    EXPECT_NE(handedOut, nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameObjectPoolAdderTest, DestroyingTheAdderRemovesItsPoolAndItsSubscription) {
    GameObjectPoolAdder* adder = PlaceAdder(1);
    signal->Raise();
    platform::DestroyImmediate(adder->GetSceneObject());
    EXPECT_FALSE(keeper->ContainsPool(bullet->Root()));
    // A subscription that outlived the adder would show here as a pool coming back.
    signal->Raise();
    EXPECT_FALSE(keeper->ContainsPool(bullet->Root()));
}

// Level after level the template goes before its adder: each adder still takes its pool away.
TEST_F(GameObjectPoolAdderTest, AnAdderWhoseTemplateWentFirstStillRemovesItsPool) {
    for (int level = 0; level < 30; ++level) {
        // PlaceAdder reads bullet, so a fresh template has to be assigned before the adder of this
        // level is placed.
        bullet = MakeTemplate("Bullet");
        GameObjectPoolAdder* adder = PlaceAdder(1);
        signal->Raise();
        // Exactly one pool also proves that earlier levels left nothing behind; a mismatch ends
        // the test at once.
        ASSERT_EQ(keeper->PoolCount(), 1);
        platform::AssetStore::Instance().DestroyNow(*bullet);
        platform::DestroyImmediate(adder->GetSceneObject());
        EXPECT_EQ(keeper->PoolCount(), 0) << "level " << level;
    }
}

TEST_F(GameObjectPoolAdderTest, AGoneKeeperDeclaresNothing) {
    GameObjectPoolAdder* adder = PlaceAdder(1);
    // The board still holds the variable, but the keeper it refers to is gone by the time the
    // signal arrives.
    platform::DestroyImmediate(keeper->GetSceneObject());
    signal->Raise();
    EXPECT_FALSE(adder->IsGenerated());
}

}  // namespace
}  // namespace varnel

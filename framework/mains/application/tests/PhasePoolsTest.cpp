/*
 * Covers three parts that take pools or actors through the application's phases: an overrider that
 * swaps a keeper's pools, a scene singleton that receives the phase calls, and a registry that
 * groups actors under keys. The first two get their keeper through Configure, so the tests call it
 * before the phases that depend on it. The registry stands alone and is checked through its
 * unregister event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "framework/mains/application/GameObjectPoolOverrider.h"
#include "framework/mains/application/ModelActorRegistry.h"
#include "framework/mains/application/NonPersistentSingletonSAB.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

using platform::SceneObject;
using PhasePoolsTest = testing::PoolFixture;

TEST_F(PhasePoolsTest, OverriderReplacesTheConfiguredKeepersPoolsAtGreet) {
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    auto* a = MakeTemplate("A");
    auto* b = MakeTemplate("B");
    // This pool exists beforehand so that the test can tell replacing from adding: after the
    // greet, B must be gone and A present.
    keeper->TryAddPool(&SceneObject::Create("Parent")->GetTransform(), b->Root(), {}, 1);
    auto* overrider = SceneObject::Create("Overrider")->AddComponent<GameObjectPoolOverrider>();
    overrider->_poolSetupList = {PoolInfo{nullptr, a->Root(), {}, 2}};

    // Greeting before Configure leaves the overrider without a keeper, so nothing is added to this
    // one.
    overrider->OnGameModeGreet(false);
    EXPECT_FALSE(keeper->ContainsPool(a->Root()));
    overrider->Configure(nullptr, keeper);
    overrider->OnGameModeGreet(false);
    EXPECT_TRUE(keeper->ContainsPool(a->Root()));
    EXPECT_FALSE(keeper->ContainsPool(b->Root()));
    // The line is logged on both greets, including the one that had no keeper to work on.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Initialize Pool Overrider", "Initialize Pool Overrider"}));
}

// Records two of the phases by name and exposes the keeper held by the base, so a test can see
// what Configure stored.
class PhasedScene : public platform::Cloneable<PhasedScene, NonPersistentSingletonSAB<PhasedScene>> {
  public:
    std::vector<std::string> calls;
    IGameObjectPoolKeeper* Pools() const { return this->_goPool.Get(); }

  protected:
    void OnInitialize() override {}
    void OnReceiveApplicationFirstTimeRun() override { calls.push_back("first run"); }
    void OnReceiveApplicationPrepare() override { calls.push_back("prepare"); }
};

TEST_F(PhasePoolsTest, SceneSingletonTakesThePhasesAndThePools) {
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    auto* scene = SceneObject::Create("Scene")->AddComponent<PhasedScene>();
    // The phases are driven through the interface, as a caller that doesn't know the concrete
    // scene type would do it.
    IVizizozApplicationBehaviour& behaviour = *scene;
    behaviour.Configure(nullptr, keeper);
    behaviour.OnApplicationFirstTimeRun();
    // Leaves no entry in calls, since this class records just the first run and the prepare phase.
    behaviour.OnApplicationInjected(true);
    behaviour.OnApplicationPrepare(false);
    EXPECT_EQ(scene->Pools(), keeper);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"first run", "prepare"}));
    platform::DestroyImmediate(keeper->GetSceneObject());
    EXPECT_EQ(scene->Pools(), nullptr);  // a keeper destroyed with its scene reads as none
}

// A concrete Actor with nothing added, so that there is a component type to place on an object.
class Guard : public platform::Cloneable<Guard, Actor> {};

TEST_F(PhasePoolsTest, ActorRegistryDropsAKeyWithItsLastActor) {
    ModelActorRegistry registry;
    auto* guards = platform::DataAsset::Create<GameObjectKey>("Guards");
    auto* actor = SceneObject::Create("Guard")->AddComponent<Guard>();
    int heard = 0;
    // The listener captures heard by reference and counts how often the event fires; its arguments
    // are ignored.
    registry.onUnregister().Add(&heard, 1,
                                [&](const GameObjectKey*, const platform::Ref<Actor>&) { ++heard; });
    registry.Register(guards, actor);
    EXPECT_EQ(registry.GetActors(guards).front().Get(), actor);
    // The key had one actor, so this removal empties it: Contains turns false, and heard goes from
    // 0 to 1.
    registry.Unregister(guards, actor);
    EXPECT_FALSE(registry.Contains(guards));
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace varnel

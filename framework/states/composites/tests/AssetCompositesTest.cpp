/*
 * Enters and exits the two asset-based composite states on an actor and checks the children they
 * create. The fixture stores a pool on the actor's blackboard under one key, and each test gives
 * that key to its composite before entering it. The running children are then read through
 * InstanceStates() or the sub machine, and leaving the composite has to empty the list and stop
 * the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/composites/AssetComposites.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/core/Boxed.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::ProbeAsset;

class AssetCompositesTest : public platform::testing::WorldFixture {
  protected:
    AssetCompositesTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        auto* hero = platform::SceneObject::Create("Hero");
        actor = hero->AddComponent<varnel::testing::StillActor>();
        auto* blackboard = hero->AddComponent<ConfigurableBlackboard>();
        // The composites hold only a key to their pool, so the actor they are entered with needs
        // the blackboard on which that key resolves.
        actor->SetVariableBlackboard(blackboard);
        poolKey = platform::DataAsset::Create<IScriptableObjectPoolCVK>("Pool");
        blackboard->SetValueOrCreateNewAndSet(
            *poolKey, platform::Boxed(platform::InterfaceRef<IScriptableObjectPool>(pool)));
    }
    GeneralScriptableObjectPool* pool;
    varnel::testing::StillActor* actor;
    IScriptableObjectPoolCVK* poolKey;
};

TEST_F(AssetCompositesTest, AMultiActorStateEntersClonesAndFinishesWhenAllOrAnyHaveFinished) {
    for (bool any : {false, true}) {
        SCOPED_TRACE(any ? "any" : "all");
        auto* multi = platform::DataAsset::Create<MultiActorState>("Multi");
        multi->_soPoolCVK = poolKey;
        multi->_finishIfAnyFinish = any;
        multi->_actorStates = {platform::DataAsset::Create<ProbeAsset>("First"),
                               platform::DataAsset::Create<ProbeAsset>("Second")};
        multi->CheckoutEnter(actor);
        ASSERT_EQ(multi->InstanceStates().size(), 2u);
        for (const auto& clone : multi->InstanceStates()) EXPECT_TRUE(clone->IsClone());
        // One finished child out of two separates the modes: it is enough for "any" and not for
        // "all". The second finish satisfies both.
        multi->InstanceStates()[0]->Finish();
        EXPECT_EQ(multi->IsFinished(), any);
        multi->InstanceStates()[1]->Finish();
        EXPECT_TRUE(multi->IsFinished());
        // Taken before the exit, because CheckoutExit() empties InstanceStates() and the copy
        // could not be reached through it afterwards.
        auto first = multi->InstanceStates()[0];
        multi->CheckoutExit();
        EXPECT_FALSE(first->IsActive()) << "the clone went back to its pool";
        EXPECT_TRUE(multi->InstanceStates().empty());
    }
}

TEST_F(AssetCompositesTest, ASubMachineAssetStateRunsItsMachineWhileEntered) {
    auto* idle = platform::DataAsset::Create<ProbeAsset>("Idle");
    auto* sub = platform::DataAsset::Create<SubStateMachineActorState>("Sub");
    sub->_soPoolCVK = poolKey;
    sub->_actorStateMachine.Data().InitialState = idle;
    sub->_parallelStates = {platform::DataAsset::Create<ProbeAsset>("Side")};
    sub->CheckoutEnter(actor);
    ASSERT_TRUE(sub->StateMachine().IsRunning());
    // Compared through RealReference(), since the state the machine runs need not be the
    // configured asset object itself.
    EXPECT_EQ(sub->StateMachine().CurrentState()->RealReference(), idle);
    // Only the parallel state is counted here; the machine's initial state is not part of this
    // list.
    EXPECT_EQ(sub->InstanceStates().size(), 1u);
    sub->CheckoutExit();
    EXPECT_FALSE(sub->StateMachine().IsRunning());
    EXPECT_TRUE(sub->InstanceStates().empty());
}

}  // namespace
}  // namespace varnel

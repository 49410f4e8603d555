#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::FlagTransition;
using testing::ProbeAsset;

class StateMachineAllocationTest : public platform::testing::WorldFixture {};

TEST_F(StateMachineAllocationTest, SwitchesBetweenPooledAssetStatesAndEvaluationsAllocateNothingOnceWarm) {
    auto* pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    auto* a = platform::DataAsset::Create<ProbeAsset>("A");
    auto* b = platform::DataAsset::Create<ProbeAsset>("B");
    a->journal->reserve(512);
    b->journal = a->journal;
    std::vector<ActorStateBinding> bindings;
    for (int i = 0; i < 20; ++i) {
        ActorStateBinding binding;
        binding.FromState = a;
        binding.ToState = b;
        binding.Transition.Transition =
            platform::DataAsset::Create<FlagTransition>("Never " + std::to_string(i));
        bindings.push_back(binding);
    }
    bool stay = false;
    ActorStateMachine machine;
    machine.Initialize(bindings, pool);
    machine.AddCallbackTransition(testing::Callback(a, b, &stay, true, 1));
    machine.Start(nullptr, a);
    for (int i = 0; i < 3; ++i) {
        machine.SetState(b);
        machine.SetState(a);
    }
    a->journal->clear();

    // Long enough to cross the storage blocks of any queue in the pool.
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        machine.SetState(b);
        machine.SetState(a);
        machine.EvaluateTransitions();
    }
    EXPECT_EQ(platform::testing::AllocationCount(), before);
    // "enter A" and "enter B" fit the short-string buffer, so the journal costs nothing either.
    EXPECT_EQ(a->journal->size(), 400u);
    EXPECT_EQ(machine.CurrentState()->RealReference(), a);
}

}  // namespace
}  // namespace varnel

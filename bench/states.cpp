// Cost of a state machine's switch between two pooled asset states and of one evaluation over
// twenty asset transitions, beside a plain loop over the same conditions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/ActorState.h"
#include "framework/states/ActorStateMachine.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

using varnel::ActorStateBinding;
using varnel::ActorStateMachine;

// A state with almost no work on entry, so a switch measures the machine and its pool rather than
// the state.
class Idle : public platform::Cloneable<Idle, varnel::ActorState> {
  public:
    int enters = 0;

  protected:
    void OnAnyEnter() override { ++enters; }
};

// Answers false whatever it is asked, so an evaluation finds no match to stop at and the machine
// stays in its state from one iteration to the next.
class Never : public platform::Cloneable<Never, varnel::ActorStateTransition> {
  protected:
    bool OnEvaluate(varnel::IMainBehaviour*) override { return false; }
};

struct Scene {
    Scene() {
        platform::StaticReset::ResetAll();
        // The create call below names no world, so this one has to be current before it.
        world.MakeCurrent();
        world.SetPlaying(true);
        pool = platform::SceneObject::Create("Pools")->AddComponent<varnel::GeneralScriptableObjectPool>();
    }
    platform::World world;
    // Borrowed: the component lives on an object of the world. A machine declared after the Scene
    // is destroyed first, while its pool still exists.
    varnel::GeneralScriptableObjectPool* pool;
};

void SwitchBetweenPooledAssetStates(benchmark::State& state) {
    Scene scene;
    auto* a = platform::DataAsset::Create<Idle>("A");
    auto* b = platform::DataAsset::Create<Idle>("B");
    ActorStateMachine machine;
    machine.Initialize({}, scene.pool);
    machine.Start(nullptr, a);
    // Four round trips let the pool make its copies before the count starts. The loop ends back in
    // A, so the first timed call is a real change of state too.
    for (int i = 0; i < 4; ++i) {
        machine.SetState(b);
        machine.SetState(a);
    }
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        machine.SetState(b);
        machine.SetState(a);
    }
    // Each iteration switches twice, hence the factor two: 500 allocations over 1000 iterations
    // would report 0.25.
    state.counters["new_per_switch"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                       static_cast<double>(2 * state.iterations());
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(SwitchBetweenPooledAssetStates);

void EvaluateTwentyTransitions(benchmark::State& state) {
    Scene scene;
    auto* a = platform::DataAsset::Create<Idle>("A");
    auto* b = platform::DataAsset::Create<Idle>("B");
    std::vector<ActorStateBinding> bindings;
    for (int i = 0; i < 20; ++i) {
        ActorStateBinding binding;
        // Every binding leaves from A, the state the machine is started in, so all twenty are
        // candidates in each evaluation.
        binding.FromState = a;
        binding.ToState = b;
        binding.Transition.Transition = platform::DataAsset::Create<Never>("Never " + std::to_string(i));
        bindings.push_back(binding);
    }
    ActorStateMachine machine;
    machine.Initialize(bindings, scene.pool);
    machine.Start(nullptr, a);
    // One evaluation outside the count, so whatever only the first call allocates is not reported.
    machine.EvaluateTransitions();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) machine.EvaluateTransitions();
    state.counters["new_per_evaluation"] =
        static_cast<double>(platform::testing::AllocationCount() - before) /
        static_cast<double>(state.iterations());
    // One item is a whole evaluation of twenty transitions, the same unit as in the plain loop
    // below.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateTwentyTransitions);

// The floor: the same twenty conditions asked in a plain loop.
void PlainLoopOverTwentyConditions(benchmark::State& state) {
    Scene scene;
    std::vector<varnel::ActorStateTransition*> transitions;
    for (int i = 0; i < 20; ++i) transitions.push_back(platform::DataAsset::Create<Never>("Never"));
    for (auto _ : state) {
        bool any = false;
        // The compound assignment does not short-circuit, so all twenty conditions are called
        // whatever the earlier ones answered.
        for (auto* transition : transitions) any |= transition->Evaluate(nullptr);
        benchmark::DoNotOptimize(any);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainLoopOverTwentyConditions);

}  // namespace

// Costs of the phase broadcasters and the actor lifecycle beside their floors in the same binary:
// a game-mode phase handed to N registered behaviours against a plain loop of the same virtual
// calls, and an actor begin/stop cycle against entering and leaving its running state directly.
// The "allocations" counter reports heap allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace varnel;

class Listener : public platform::Cloneable<Listener, VizizozGameModeBehaviour> {
  public:
    void OnGameModeGreet(bool wasGreet) override { greets += wasGreet ? 2 : 1; }
    int greets = 0;
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

struct PhaseWorld {
    explicit PhaseWorld(size_t count) {
        world.MakeCurrent();
        key = platform::DataAsset::Create<BlackboardKey>("GameMode");
        GlobalBlackboardKeeper::Add(*key, board);
        controller =
            platform::SceneObject::Create("Controller")->AddComponent<VizizozGameModeBehaviourController>();
        controller->_gameModeBBKey = key;
        controller->Initialize();
        for (size_t i = 0; i < count; ++i) {
            listeners.push_back(platform::SceneObject::Create("Listener")->AddComponent<Listener>());
            VizizozGameModeBehaviourController::Register(*listeners.back());
        }
    }
    platform::World world;
    testing::FieldBlackboard board;
    BlackboardKey* key = nullptr;
    VizizozGameModeBehaviourController* controller = nullptr;
    std::vector<Listener*> listeners;
};

// One live greet broadcast to N registered behaviours.
void PhaseBroadcast(benchmark::State& state) {
    PhaseWorld phases(static_cast<size_t>(state.range(0)));
    phases.controller->OnGameModeGreet(false);  // warm the snapshot buffer
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) phases.controller->OnGameModeGreet(false);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PhaseBroadcast)->Arg(200);

// Floor: the same hook called through the interface over a plain vector.
void PhaseBroadcastFloor(benchmark::State& state) {
    PhaseWorld phases(static_cast<size_t>(state.range(0)));
    std::vector<IVizizozGameModeBehaviour*> members(phases.listeners.begin(), phases.listeners.end());
    for (auto _ : state) {
        for (IVizizozGameModeBehaviour* member : members) member->OnGameModeGreet(false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PhaseBroadcastFloor)->Arg(200);

// A state that does nothing on entry and exit, so the cycle shows the actor's own cost.
class QuietState : public platform::Cloneable<QuietState, MonoStateComponent> {};

struct CycleWorld {
    explicit CycleWorld(bool withState) {
        world.MakeCurrent();
        actor = platform::SceneObject::Create("Actor")->AddComponent<StrippedActor>();
        actor->_overridePools = true;
        actor->SetVariableBlackboard(&board);
        state = platform::SceneObject::Create("State")->AddComponent<QuietState>();
        if (withState) actor->_runningStates.emplace_back().MonoState = state;
        actor->InitializeIfNot();
    }
    platform::World world;
    testing::FieldBlackboard board;
    StrippedActor* actor = nullptr;
    QuietState* state = nullptr;
};

// Begin and stop of an actor with no or one running state: the state entered and left, and the
// begin and stop events raised.
void ActorBeginStopCycle(benchmark::State& state) {
    CycleWorld cycle(state.range(0) > 0);
    cycle.actor->BeginIfNot();  // warm
    cycle.actor->StopIfNot();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        cycle.actor->BeginIfNot();
        cycle.actor->StopIfNot();
    }
    ReportAllocations(state, before);
}
BENCHMARK(ActorBeginStopCycle)->Arg(0)->Arg(1);

// Floor: the state entered and left directly.
void ActorBeginStopCycleFloor(benchmark::State& state) {
    CycleWorld cycle(true);
    for (auto _ : state) {
        cycle.state->CheckoutEnter(cycle.actor);
        cycle.state->CheckoutExit();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ActorBeginStopCycleFloor);

}  // namespace

// Costs of the phase broadcasters and the actor lifecycle beside their floors in the same binary:
// a game-mode phase handed to N registered behaviours against a plain loop of the same virtual
// calls, and an actor begin/stop cycle against two direct calls. The "allocations" counter
// reports heap allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/Actor.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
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

// An actor whose begin and stop raise its events, as the actor variants do.
class CycledActor : public platform::Cloneable<CycledActor, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    void Begin() override {
        Actor::Begin();
        CheckoutBegin();
    }
    void Stop() override {
        Actor::Stop();
        CheckoutStop();
    }
};

void ActorBeginStopCycle(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    auto* actor = platform::SceneObject::Create("Actor")->AddComponent<CycledActor>();
    actor->InitializeIfNot();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        actor->BeginIfNot();
        actor->StopIfNot();
    }
    ReportAllocations(state, before);
}
BENCHMARK(ActorBeginStopCycle);

// Floor: two calls that only flip the running flag.
void ActorBeginStopCycleFloor(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    auto* actor = platform::SceneObject::Create("Actor")->AddComponent<CycledActor>();
    Actor* plain = actor;
    for (auto _ : state) {
        plain->Actor::Begin();
        plain->Actor::Stop();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ActorBeginStopCycleFloor);

}  // namespace

// Costs of the custom mains beside their floors in the same binary: a begin/stop cycle of a
// character main with its running state and one listener on each event, beside two virtual calls
// that each flip a flag and call one delegate; and one frame of 200 running character mains with
// one update subscriber each, beside a loop over as many delegates. The "allocations" counter
// reports heap allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/mains/RodiMain.h"
#include "framework/states/library/EmptyState.h"
#include "platform/core/Delegate.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace varnel;

struct Counter {
    int calls = 0;
    void OnCall() { ++calls; }
    void OnMain(IMainBehaviour&) { ++calls; }
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

RodiMain* MakeMain(platform::SceneObject* stateObject) {
    auto* main = platform::SceneObject::Create("Rodi")->AddComponent<RodiMain>();
    main->_running = stateObject->AddComponent<EmptyState>();
    main->InitializeIfNot();
    return main;
}

// BeginIfNot then StopIfNot on one initialised main.
void CustomMainBeginStop(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    Counter counter;
    RodiMain* main = MakeMain(platform::SceneObject::Create("States"));
    main->onMainBegin().Add<&Counter::OnMain>(platform::OutlivesCallee(counter));
    main->onMainStop().Add<&Counter::OnMain>(platform::OutlivesCallee(counter));
    main->BeginIfNot();
    main->StopIfNot();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        main->BeginIfNot();
        main->StopIfNot();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counter.calls);
}
BENCHMARK(CustomMainBeginStop);

// The floor: a heap object whose two virtual calls each flip a flag and call one delegate.
struct Switchable {
    virtual ~Switchable() = default;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
};
struct PlainSwitch : Switchable {
    bool running = false;
    platform::Delegate<void()> listener;
    void Begin() override {
        running = true;
        listener();
    }
    void Stop() override {
        running = false;
        listener();
    }
};

void BeginStopFloor(benchmark::State& state) {
    Counter counter;
    std::unique_ptr<Switchable> object = std::make_unique<PlainSwitch>();
    static_cast<PlainSwitch&>(*object).listener =
        platform::Delegate<void()>::Bind<&Counter::OnCall>(platform::OutlivesCallee(counter));
    for (auto _ : state) {
        object->Begin();
        object->Stop();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter.calls);
}
BENCHMARK(BeginStopFloor);

// The per-frame raise of N running mains, one subscriber each.
void RunningMainsFrame(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Counter> counters(count);
    platform::World world;
    world.MakeCurrent();
    platform::SceneObject* states = platform::SceneObject::Create("States");
    std::vector<RodiMain*> mains;
    for (size_t i = 0; i < count; ++i) {
        mains.push_back(MakeMain(states));
        mains.back()->AddOnUpdate(
            UpdateAction::Bind<&Counter::OnCall>(platform::OutlivesCallee(counters[i])));
        mains.back()->BeginIfNot();
    }
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state)
        for (RodiMain* main : mains) main->Update();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RunningMainsFrame)->Arg(200);

// The floor: a loop over as many delegates.
void DelegateLoop(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    std::vector<platform::Delegate<void()>> delegates;
    for (Counter& counter : counters)
        delegates.push_back(
            platform::Delegate<void()>::Bind<&Counter::OnCall>(platform::OutlivesCallee(counter)));
    for (auto _ : state)
        for (const auto& delegate : delegates) delegate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DelegateLoop)->Arg(200);

}  // namespace

// Cost of one world frame as the number of live objects grows, beside its floors in the same
// binary: a loop of virtual calls over as many heap objects, and as many bare coroutines resumed
// in a loop.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/routines/Routine.h"

namespace {

class Mover : public platform::Behaviour {
  public:
    float distance = 0.0f;
    void Update() override { distance += 1.0f; }
};

void FrameStep(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    for (int64_t i = 0; i < state.range(0); ++i)
        platform::SceneObject::Create("Mover")->AddComponent<Mover>();
    world.Step(1.0f / 60.0f);  // Start runs once, outside the measurement
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of FrameStep: the same per-object work through one virtual call on a heap object of
// a behaviour's size, each allocated on its own beside the object an engine keeps for it, as an
// engine's per-object update runs; not a row of small objects that share cache lines.
struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
// Its own field follows the state a base class keeps, as a behaviour's fields follow the engine's.
// Its Update stays a call: seeing every class of the program, the compiler would otherwise fold the
// loop into a plain field increment, which no engine can do with the calls of components it does
// not know.
struct PlainMover : Updatable {
    std::byte state[sizeof(Mover) - sizeof(Updatable) - sizeof(float)] = {};
    float distance = 0.0f;
    [[gnu::noinline]] void Update() override { distance += 1.0f; }
};
static_assert(sizeof(PlainMover) == sizeof(Mover));

void VirtualCallLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    std::vector<std::unique_ptr<std::byte[]>> owners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<std::byte[]>(sizeof(platform::SceneObject)));
        objects.push_back(std::make_unique<PlainMover>());
    }
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

platform::Routine Idle(int* rounds) {
    for (;;) {
        co_await platform::NextFrame();
        ++*rounds;
    }
}

class Runner : public platform::Behaviour {
  public:
    int rounds = 0;
    void Start() override { StartRoutine(Idle(&rounds)); }
};

void RoutineStep(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    for (int64_t i = 0; i < state.range(0); ++i)
        platform::SceneObject::Create("Runner")->AddComponent<Runner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of RoutineStep: a bare coroutine per object, resumed once per round, counting in a
// heap object of a behaviour's size beside one of an object's size, as a routine counts in its
// behaviour.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareIdle(int* rounds) {
    for (;;) {
        co_await std::suspend_always{};
        ++*rounds;
    }
}

struct PlainRunner {
    std::byte state[sizeof(Runner) - sizeof(int)] = {};
    int rounds = 0;
};
static_assert(sizeof(PlainRunner) == sizeof(Runner));

void BareCoroutineLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainRunner>> runners;
    std::vector<std::unique_ptr<std::byte[]>> owners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<std::byte[]>(sizeof(platform::SceneObject)));
        runners.push_back(std::make_unique<PlainRunner>());
    }
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    for (const auto& runner : runners) handles.push_back(BareIdle(&runner->rounds).handle);
    for (auto handle : handles) handle.resume();
    for (auto _ : state) {
        for (auto handle : handles) handle.resume();
    }
    for (auto handle : handles) handle.destroy();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(FrameStep)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(VirtualCallLoop)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(RoutineStep)->Arg(1000)->Arg(100000);
BENCHMARK(BareCoroutineLoop)->Arg(1000)->Arg(100000);

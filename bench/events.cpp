#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace {

// A plain subscriber: its token lets the event see it go.
struct Listener : platform::LifetimeToken {
    int total = 0;
    void OnValue(int value) { total += value; }
};

// Raise cost of an event with a given number of member-function subscribers.
void EventRaise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    platform::Event<int> event;
    for (Listener& listener : listeners) event.Add<&Listener::OnValue>(listener);
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
    }
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(EventRaise)->Arg(0)->Arg(1)->Arg(8)->Arg(64);

// The floor of a raise: a loop over owner and thunk pairs, one indirect call each.
struct Thunk {
    void* owner;
    void (*call)(void*, int);
};

void ThunkLoop(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    std::vector<Thunk> thunks;
    for (Listener& listener : listeners)
        thunks.push_back(
            {&listener, [](void* owner, int value) { static_cast<Listener*>(owner)->OnValue(value); }});
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const Thunk& thunk : thunks) thunk.call(thunk.owner, value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(ThunkLoop)->Arg(0)->Arg(1)->Arg(8)->Arg(64);

// Raise cost with lambda subscribers stored in place.
void EventRaiseLambdas(benchmark::State& state) {
    Listener listener;
    platform::Event<int> event;
    for (int i = 0; i < state.range(0); ++i) {
        event.Add(&listener, i, [&listener](int value) { listener.total += value; });
    }
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
    }
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(EventRaiseLambdas)->Arg(0)->Arg(1)->Arg(8);

// Component subscribers: behaviours on their own objects, each watched through its handle block.
class Receiver : public platform::Behaviour {
  public:
    int total = 0;
    void OnValue(int value) { total += value; }
};

std::vector<Receiver*> Receivers(int64_t count) {
    std::vector<Receiver*> receivers;
    for (int64_t i = 0; i < count; ++i)
        receivers.push_back(platform::SceneObject::Create("Receiver")->AddComponent<Receiver>());
    return receivers;
}

void EventRaiseComponents(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    std::vector<Receiver*> receivers = Receivers(state.range(0));
    platform::Event<int> event;
    for (Receiver* receiver : receivers) event.Add<&Receiver::OnValue>(*receiver);
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
    }
    benchmark::DoNotOptimize(receivers.data());
}
BENCHMARK(EventRaiseComponents)->Arg(1)->Arg(8)->Arg(64);

// The floor of a raise to components: the thunk loop over the same behaviours.
void ThunkLoopComponents(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    std::vector<Receiver*> receivers = Receivers(state.range(0));
    std::vector<Thunk> thunks;
    for (Receiver* receiver : receivers)
        thunks.push_back(
            {receiver, [](void* owner, int value) { static_cast<Receiver*>(owner)->OnValue(value); }});
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const Thunk& thunk : thunks) thunk.call(thunk.owner, value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers.data());
}
BENCHMARK(ThunkLoopComponents)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"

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

}  // namespace

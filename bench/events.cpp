#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Event.h"

namespace {

struct Listener {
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
BENCHMARK(EventRaise)->Arg(0)->Arg(1)->Arg(8);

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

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

// Times raising an event to the `OnValue` members of `owners`.
template <class Owner>
void TimeRaise(benchmark::State& state, const std::vector<Owner*>& owners) {
    platform::Event<int> event;
    for (Owner* owner : owners) event.template Add<&Owner::OnValue>(*owner);
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
    }
    benchmark::DoNotOptimize(owners.data());
}

// The floor of a raise: a loop over owner and thunk pairs, one indirect call each.
struct Thunk {
    void* owner;
    void (*call)(void*, int);
};

template <class Owner>
void TimeThunks(benchmark::State& state, const std::vector<Owner*>& owners) {
    std::vector<Thunk> thunks;
    for (Owner* owner : owners)
        thunks.push_back({owner, [](void* self, int value) { static_cast<Owner*>(self)->OnValue(value); }});
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const Thunk& thunk : thunks) thunk.call(thunk.owner, value);
        benchmark::ClobberMemory();
    }
}

std::vector<Listener*> Addresses(std::vector<Listener>& listeners) {
    std::vector<Listener*> addresses;
    for (Listener& listener : listeners) addresses.push_back(&listener);
    return addresses;
}

// Raise cost of an event with a given number of member-function subscribers.
void EventRaise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    TimeRaise(state, Addresses(listeners));
}
BENCHMARK(EventRaise)->Arg(0)->Arg(1)->Arg(8)->Arg(64);

void ThunkLoop(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    TimeThunks(state, Addresses(listeners));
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
    TimeRaise(state, Receivers(state.range(0)));
}
BENCHMARK(EventRaiseComponents)->Arg(1)->Arg(8)->Arg(64);

// The floor of a raise to components: the thunk loop over the same behaviours.
void ThunkLoopComponents(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    TimeThunks(state, Receivers(state.range(0)));
}
BENCHMARK(ThunkLoopComponents)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

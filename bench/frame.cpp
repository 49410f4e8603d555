// Cost of one world frame as the number of live objects with a per-frame component grows.
#include <benchmark/benchmark.h>

#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace {

class Mover : public platform::Behaviour {
  public:
    float distance = 0.0f;
    void Update() override { distance += platform::Time::DeltaTime(); }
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

}  // namespace

BENCHMARK(FrameStep)->Arg(10)->Arg(100)->Arg(1000);

// Cost of one frame of the running application: the runner's content with its first level loaded
// and greeted, and 200 registered application behaviours, beside its floor in the same binary: 200
// virtual per-frame calls on heap objects.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "app/PlayContent.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace {

constexpr int kBehaviours = 200;

// An application behaviour with per-frame work, registered with the phase controller at its start.
class Counter : public platform::Cloneable<Counter, varnel::VizizozApplicationBehaviour> {
  public:
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};

// Discards the engine log of the run.
class QuietSink : public platform::ILogSink {
    void Write(const platform::LogEntry&) override {}
};

void ApplicationFrame(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    QuietSink quiet;
    platform::Log::SetSink(&quiet);
    {
        platform::World world;
        world.MakeCurrent();
        qvplay::PlayOptions options;
        // The player never asks for the start, so the first level stays loaded and its frame
        // keeps the same work while it is measured.
        options.startAfter = 1.0e9f;
        qvplay::InstallContent(options);
        world.Scenes().LoadScene("Main");
        for (int i = 0; i < kBehaviours; ++i)
            platform::SceneObject::Create("Counter")->AddComponent<Counter>();
        for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);
        for (auto _ : state) world.Step(1.0f / 60.0f);
        state.SetItemsProcessed(state.iterations() * kBehaviours);
        world.Quit();
    }
    platform::Log::SetSink(nullptr);
}

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct PlainCounter : Updatable {
    std::byte state[sizeof(Counter) - sizeof(Updatable) - sizeof(float)] = {};
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};

void VirtualCallFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}

}  // namespace

BENCHMARK(ApplicationFrame);
BENCHMARK(VirtualCallFloor);

// The companion's contact pipeline beside its floor in the same binary: 500 trigger contacts a
// physics step, each handed by an enter collector to its controller, filtered (a specific group)
// and answered by three responses, beside a loop that makes three virtual calls per contact. The
// "allocations" counter reports heap allocations per step once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "companion/core/PhysicsInteraction.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace tavik;

constexpr int kContacts = 500;

class CountResponse : public platform::Cloneable<CountResponse, BaseTriggerResponse> {
  public:
    void OnResponse(platform::Collider* other) override { calls += other != nullptr; }
    int calls = 0;
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

void ContactPipeline(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    platform::SceneObject* visitor = platform::SceneObject::Create("Visitor");
    auto* collider = visitor->AddComponent<platform::BoxCollider>();
    visitor->AddComponent<PhysicsInteractionGroup>()->GroupName = "Red";
    std::vector<TriggerEnterCollector*> collectors;
    for (int i = 0; i < kContacts; ++i) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        zone->SetActive(false);
        collectors.push_back(zone->AddComponent<TriggerEnterCollector>());
        auto* controller = zone->AddComponent<TriggerController>();
        controller->selfInteractionControl = true;
        controller->spesificGroup = "Red";
        for (int r = 0; r < 3; ++r) zone->AddComponent<CountResponse>();
        zone->SetActive(true);
    }
    for (TriggerEnterCollector* c : collectors) c->OnTriggerEnter(*collider);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (TriggerEnterCollector* c : collectors) c->OnTriggerEnter(*collider);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kContacts);
}
BENCHMARK(ContactPipeline);

struct IResponse {
    virtual ~IResponse() = default;
    virtual void OnResponse(platform::Collider* other) = 0;
};
struct PlainResponse final : IResponse {
    void OnResponse(platform::Collider* other) override { calls += other != nullptr; }
    int calls = 0;
};

void ContactFloor(benchmark::State& state) {
    std::vector<PlainResponse> storage(kContacts * 3);
    std::vector<IResponse*> responses;
    for (PlainResponse& r : storage) responses.push_back(&r);
    benchmark::DoNotOptimize(responses.data());
    auto* other = reinterpret_cast<platform::Collider*>(&storage);
    for (auto _ : state) {
        for (IResponse* r : responses) r->OnResponse(other);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kContacts);
}
BENCHMARK(ContactFloor);

}  // namespace

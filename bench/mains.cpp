// Costs of the entity model's per-frame paths beside their floors in the same binary: data-set
// look-up over many mains, a configured-update step, and group membership changes. The
// "allocations" counter reports heap allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace varnel;

class BenchActor : public platform::Cloneable<BenchActor, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

class Health : public MBDataSet<Health> {
  public:
    int value = 1;
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// GetDataSet<T>() once on each of N mains.
void GetDataSetOverMains(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Health> data(count);  // outlives the world, whose mains release it
    platform::World world;
    world.MakeCurrent();
    std::vector<BenchActor*> mains;
    for (size_t i = 0; i < count; ++i) {
        mains.push_back(platform::SceneObject::Create("Main")->AddComponent<BenchActor>());
        MBDataSetRegistry<Health>::AddData(*mains.back(), data[i]);
    }
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        int total = 0;
        for (BenchActor* main : mains) total += main->GetDataSet<Health>().value;
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GetDataSetOverMains)->Arg(1000);

// The floor: one hash look-up per main in a plain map from main to its data.
void HashLookupOverMains(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<int> owners(count);
    std::vector<Health> data(count);
    std::unordered_map<const void*, Health*> table;
    for (size_t i = 0; i < count; ++i) table.emplace(&owners[i], &data[i]);
    for (auto _ : state) {
        int total = 0;
        for (const int& owner : owners) total += table.find(&owner)->second->value;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HashLookupOverMains)->Arg(1000);

struct Counter {
    int calls = 0;
    void OnUpdate() { ++calls; }
};

// One per-frame step of a handler whose one slot holds N callbacks.
void ConfiguredUpdateStep(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    platform::World world;
    world.MakeCurrent();
    auto* slot = platform::DataAsset::Create<GenericKey>("Slot", [](GenericKey& k) { k.SetID("Slot"); });
    auto* handler = platform::SceneObject::Create("Handler")->AddComponent<ConfiguredUpdateHandler>();
    handler->_updateConfiguration = {slot};
    handler->InitializeIfNot();
    for (Counter& counter : counters)
        handler->RegisterConfiguredUpdate(
            "Slot", "",
            platform::Delegate<void()>::Bind<&Counter::OnUpdate>(platform::OutlivesCallee(counter)));
    handler->Update();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) handler->Update();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ConfiguredUpdateStep)->Arg(200);

// The floor: a loop over as many delegates.
void DelegateLoop(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    std::vector<platform::Delegate<void()>> delegates;
    for (Counter& counter : counters)
        delegates.push_back(
            platform::Delegate<void()>::Bind<&Counter::OnUpdate>(platform::OutlivesCallee(counter)));
    for (auto _ : state)
        for (const auto& delegate : delegates) delegate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DelegateLoop)->Arg(200);

// Adding and removing one actor in a group of N members.
void GroupAddRemove(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    for (int64_t i = 0; i < state.range(0); ++i)
        group->AddActor(*platform::SceneObject::Create("Member")->AddComponent<BenchActor>());
    auto* actor = platform::SceneObject::Create("Visitor")->AddComponent<BenchActor>();
    group->AddActor(*actor);
    group->RemoveActor(*actor);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        group->AddActor(*actor);
        group->RemoveActor(*actor);
    }
    ReportAllocations(state, before);
}
BENCHMARK(GroupAddRemove)->Arg(16)->Arg(256);

// The floor: appending to and erasing from a plain reserved vector.
void VectorAddRemove(benchmark::State& state) {
    std::vector<const void*> members(static_cast<size_t>(state.range(0)), nullptr);
    members.reserve(members.size() + 1);
    int visitor = 0;
    for (auto _ : state) {
        members.push_back(&visitor);
        members.pop_back();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VectorAddRemove)->Arg(16)->Arg(256);

}  // namespace

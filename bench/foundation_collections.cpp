// Costs of the foundation collections on the per-frame path: taking and giving back a temporary
// list, and a ListHashSet membership test as the set grows.
#include <benchmark/benchmark.h>

#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/VCollectionPool.h"

namespace {

void TemporaryListTakeAndReturn(benchmark::State& state) {
    // Warm the pool so the steady state is measured.
    varnel::VListPool<int>::Return(varnel::VListPool<int>::Get());
    for (auto _ : state) {
        std::vector<int>& list = varnel::VListPool<int>::Get();
        list.push_back(1);
        benchmark::DoNotOptimize(list.data());
        varnel::VListPool<int>::Return(list);
    }
}
BENCHMARK(TemporaryListTakeAndReturn);

void ListHashSetContains(benchmark::State& state) {
    varnel::ListHashSet<int> set;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) set.Add(i * 7);
    int probe = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.Contains(probe));
        probe = (probe + 7) % (count * 14);
    }
}
BENCHMARK(ListHashSetContains)->Arg(10)->Arg(10000);

}  // namespace

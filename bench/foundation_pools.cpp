// Cost of handing out and giving back a pooled copy, and of the static update broadcast as the
// number of listeners grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/UpdateListener.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace {

void PooledRetrieveAndReturn(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<varnel::GOPoolMember>();
    auto* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    // Copies already handed out, so the pool's sides are not trivially small.
    for (int64_t i = 0; i < state.range(0); ++i) keeper->Retrieve(made->Root());
    keeper->Retrieve(made->Root())->GetComponent<varnel::GOPoolMember>()->ReturnPool();
    for (auto _ : state) {
        platform::SceneObject* copy = keeper->Retrieve(made->Root());
        copy->GetComponent<varnel::GOPoolMember>()->ReturnPool();
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

struct Ticker {
    int ticks = 0;
    void Tick() { ++ticks; }
};

void StaticUpdateBroadcast(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    std::vector<Ticker> tickers(static_cast<size_t>(state.range(0)));
    std::vector<varnel::UpdateListener> listeners(tickers.size());
    for (size_t i = 0; i < tickers.size(); ++i) {
        listeners[i].onInvoked = varnel::UpdateAction::Bind<&Ticker::Tick>(tickers[i]);
        listeners[i].RegisterTry(varnel::StaticUpdater::Instance());
    }
    varnel::StaticUpdater* updater = varnel::StaticUpdater::Instance();
    for (auto _ : state) updater->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PooledRetrieveAndReturn)->Arg(0)->Arg(100)->Arg(1000);
BENCHMARK(StaticUpdateBroadcast)->Arg(10)->Arg(100)->Arg(1000);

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
#include "platform/core/LifetimeToken.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"

namespace {

// Hands out and gives back copies of `made` through a keeper, with `handedOut` copies kept out so
// the pool's sides are not trivially small.
void RetrieveAndReturn(benchmark::State& state, platform::Template* made, int64_t handedOut) {
    auto* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    for (int64_t i = 0; i < handedOut; ++i) keeper->Retrieve(made->Root());
    keeper->Retrieve(made->Root())->GetComponent<varnel::GOPoolMember>()->ReturnPool();
    platform::SceneObject* last = nullptr;
    varnel::GOPoolMember* member = nullptr;
    for (auto _ : state) {
        platform::SceneObject* copy = keeper->Retrieve(made->Root());
        // The copy's member gives it back, as a copy that returns itself does: the lookup of the
        // member is the caller's, once per copy, and no part of the pool's cost.
        if (copy != last) {
            last = copy;
            member = copy->GetComponent<varnel::GOPoolMember>();
        }
        member->ReturnPool();
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

void PooledRetrieveAndReturn(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<varnel::GOPoolMember>();
    RetrieveAndReturn(state, made, state.range(0));
}

struct Ticker : platform::LifetimeToken {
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

class Spin : public platform::Cloneable<Spin> {
  public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

class Glow : public platform::Cloneable<Glow> {
  public:
    float level = 1.0f;
};

// A template with three components: the pool member and two of its own.
platform::Template* ThreeComponentTemplate() {
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<varnel::GOPoolMember>();
    made->Root()->AddComponent<Spin>();
    made->Root()->AddComponent<Glow>();
    return made;
}

// Copies of the template that `templateOf` makes, handed out and given back in a fresh world.
void PooledRetrieveAndReturnOf(benchmark::State& state, platform::Template* (*templateOf)()) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    RetrieveAndReturn(state, templateOf(), 0);
}

void PooledRetrieveAndReturnThreeComponents(benchmark::State& state) {
    PooledRetrieveAndReturnOf(state, &ThreeComponentTemplate);
}

// A template with the pool member, an updater and a sphere collider: a copy that has a body in the
// physics while it is out.
platform::Template* ColliderTemplate() {
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<varnel::GOPoolMember>();
    made->Root()->AddComponent<Spin>();
    made->Root()->AddComponent<platform::SphereCollider>();
    return made;
}

void PooledRetrieveAndReturnWithCollider(benchmark::State& state) {
    PooledRetrieveAndReturnOf(state, &ColliderTemplate);
}

// The floor of pooling: making and destroying a copy of the same template.
void InstantiateAndDestroy(benchmark::State& state, platform::Template* (*templateOf)()) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    platform::Template* made = templateOf();
    for (auto _ : state) {
        platform::SceneObject* copy = platform::Instantiate(made);
        platform::DestroyImmediate(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

void InstantiateAndDestroyImmediate(benchmark::State& state) {
    InstantiateAndDestroy(state, &ThreeComponentTemplate);
}
void InstantiateAndDestroyWithCollider(benchmark::State& state) {
    InstantiateAndDestroy(state, &ColliderTemplate);
}

}  // namespace

BENCHMARK(PooledRetrieveAndReturnThreeComponents);
BENCHMARK(InstantiateAndDestroyImmediate);
BENCHMARK(PooledRetrieveAndReturnWithCollider);
BENCHMARK(InstantiateAndDestroyWithCollider);
BENCHMARK(PooledRetrieveAndReturn)->Arg(0)->Arg(100)->Arg(1000);
BENCHMARK(StaticUpdateBroadcast)->Arg(10)->Arg(100)->Arg(1000);

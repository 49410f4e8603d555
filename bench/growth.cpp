// Work whose cost should grow with its size, not its square, each timed once warm at a size and at
// 16 times it: the whole work of N changes (group joins and leaves, a walk whose members leave, event
// subscriptions, configured-update removals), and single calls among N others (the main camera,
// a small overlap query, an asset's creation and destruction).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/TransformPointers.h"
#include "framework/mains/actors/Actor.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rendering/Renderer.h"

namespace {

using namespace varnel;

constexpr int64_t kGrowth = 16;

class BenchActor : public platform::Cloneable<BenchActor, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A fresh process state and a world of its own, current and playing.
struct Scene {
    Scene() {
        platform::StaticReset::ResetAll();
        world = std::make_unique<platform::World>();
        world->MakeCurrent();
        world->SetPlaying(true);
    }
    std::unique_ptr<platform::World> world;
};

std::vector<BenchActor*> Actors(int64_t count) {
    std::vector<BenchActor*> actors;
    for (int64_t i = 0; i < count; ++i)
        actors.push_back(platform::SceneObject::Create("Member")->AddComponent<BenchActor>());
    return actors;
}

// N bodies enter a trigger zone's list, then leave it in the order they entered.
void TriggerListEnterThenLeave(benchmark::State& state) {
    Scene scene;
    platform::SceneObject* zone = platform::SceneObject::Create("Zone");
    zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* detector = zone->AddComponent<TriggerDetector>();
    auto* list = zone->AddComponent<TriggerDetectorList>();
    list->InitializeIfNot();
    list->BeginIfNot();
    std::vector<platform::Collider*> bodies;
    for (int64_t i = 0; i < state.range(0); ++i) {
        platform::SceneObject* owner = platform::SceneObject::Create("Body");
        owner->AddComponent<GameObjectEvents>();
        platform::SceneObject* part = platform::SceneObject::Create("Part", &owner->GetTransform());
        part->GetTransform().SetPosition(
            {50.0f + static_cast<float>(i % 64) * 3.0f, 0, static_cast<float>(i / 64) * 3.0f});
        part->AddComponent<TransformPointer>()->_pointedTransform = &owner->GetTransform();
        bodies.push_back(part->AddComponent<platform::BoxCollider>());
    }
    auto round = [&] {
        for (platform::Collider* body : bodies) detector->onTriggerEnter().Raise(*body);
        for (platform::Collider* body : bodies) detector->onTriggerExit().Raise(*body);
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(TriggerListEnterThenLeave)->Arg(256)->Arg(256 * kGrowth)->Unit(benchmark::kMicrosecond);

// N actors join a group, then leave it in the order they joined.
void GroupJoinThenLeave(benchmark::State& state) {
    Scene scene;
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    const std::vector<BenchActor*> actors = Actors(state.range(0));
    auto round = [&] {
        for (BenchActor* actor : actors) group->AddActor(*actor);
        benchmark::DoNotOptimize(group->Count());
        for (BenchActor* actor : actors) group->RemoveActor(*actor);
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(GroupJoinThenLeave)->Arg(256)->Arg(256 * kGrowth)->Unit(benchmark::kMicrosecond);

// A walk over N members, each leaving the group as it is reached; then they join again.
void GroupWalkEachLeaves(benchmark::State& state) {
    Scene scene;
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    const std::vector<BenchActor*> actors = Actors(state.range(0));
    auto round = [&] {
        for (BenchActor* actor : actors) group->AddActor(*actor);
        group->ForEachActor([group](IActor& actor) { group->RemoveActor(actor); });
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(GroupWalkEachLeaves)->Arg(256)->Arg(256 * kGrowth)->Unit(benchmark::kMicrosecond);

// The count and the member list of a group of N, read once each.
void GroupCountAndActors(benchmark::State& state) {
    Scene scene;
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    for (BenchActor* actor : Actors(state.range(0))) group->AddActor(*actor);
    auto round = [&] {
        benchmark::DoNotOptimize(group->Count());
        benchmark::DoNotOptimize(group->Actors().data());
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(GroupCountAndActors)->Arg(256)->Arg(256 * kGrowth);

struct Listener : platform::LifetimeToken {
    int total = 0;
    void OnValue(int value) { total += value; }
};

// N listeners subscribe to an event, then unsubscribe, the last first.
void EventSubscribeThenUnsubscribe(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    platform::Event<int> event;
    auto round = [&] {
        for (Listener& listener : listeners) event.Add<&Listener::OnValue>(listener);
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            event.Remove<&Listener::OnValue>(*it);
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(EventSubscribeThenUnsubscribe)->Arg(256)->Arg(256 * kGrowth)->Unit(benchmark::kMicrosecond);

struct Counter {
    int calls = 0;
    void OnUpdate() { ++calls; }
};

// N callbacks of one slot registered, then all removed in one frame.
void ConfiguredRemovalsInOneFrame(benchmark::State& state) {
    Scene scene;
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    auto* slot = platform::DataAsset::Create<GenericKey>("Slot", [](GenericKey& k) { k.SetID("Slot"); });
    auto* handler = platform::SceneObject::Create("Handler")->AddComponent<ConfiguredUpdateHandler>();
    handler->_updateConfiguration = {slot};
    handler->InitializeIfNot();
    std::vector<platform::Delegate<void()>> callbacks;
    for (Counter& counter : counters)
        callbacks.push_back(
            platform::Delegate<void()>::Bind<&Counter::OnUpdate>(platform::OutlivesCallee(counter)));
    auto round = [&] {
        for (const auto& callback : callbacks) handler->RegisterConfiguredUpdate("Slot", "", callback);
        for (const auto& callback : callbacks) handler->UnregisterConfiguredUpdate("Slot", callback);
        handler->Update();
    };
    round();  // timed once warm: what holds them has grown to hold them all
    for (auto _ : state) round();
}
BENCHMARK(ConfiguredRemovalsInOneFrame)->Arg(256)->Arg(256 * kGrowth)->Unit(benchmark::kMicrosecond);

// The main camera asked for among N objects.
void MainCameraAmongObjects(benchmark::State& state) {
    Scene scene;
    for (int64_t i = 0; i < state.range(0); ++i) platform::SceneObject::Create("Prop");
    platform::SceneObject* camera = platform::SceneObject::Create("Camera");
    camera->SetTag(platform::Camera::kMainCameraTag);
    camera->AddComponent<platform::Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(platform::Camera::Main());
}
BENCHMARK(MainCameraAmongObjects)->Arg(1024)->Arg(1024 * kGrowth);

// A small sphere overlap touching 3 colliders among N far away.
void SmallOverlapAmongColliders(benchmark::State& state) {
    Scene scene;
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        platform::SceneObject* object = platform::SceneObject::Create("Prop");
        object->GetTransform().SetPosition(
            {100.0f + static_cast<float>(i % 128) * 3.0f, 0, static_cast<float>(i / 128) * 3.0f});
        object->AddComponent<platform::BoxCollider>();
    }
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject* object = platform::SceneObject::Create("Near");
        object->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        object->AddComponent<platform::SphereCollider>();
    }
    platform::PhysicsWorld& physics = scene.world->Physics();
    physics.Step(0.02f);
    for (auto _ : state) benchmark::DoNotOptimize(physics.OverlapSphere({1, 0, 0}, 2.0f).size());
}
BENCHMARK(SmallOverlapAmongColliders)->Arg(1000)->Arg(1000 * kGrowth);

// An asset created and destroyed among N others.
void AssetCreateAndDestroyAmongAssets(benchmark::State& state) {
    Scene scene;
    for (int64_t i = 0; i < state.range(0); ++i) platform::DataAsset::Create<GenericKey>("Key");
    for (auto _ : state) platform::DestroyImmediate(platform::DataAsset::Create<GenericKey>("Passing"));
}
BENCHMARK(AssetCreateAndDestroyAmongAssets)->Arg(256)->Arg(256 * kGrowth);

}  // namespace

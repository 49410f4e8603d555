// The companion's per-step pieces beside their floors in the same binary. 500 trigger contacts a
// physics step, each handed by an enter collector to its controller, filtered (a specific group)
// and answered by three responses, beside a loop that makes three virtual calls per contact. 100
// looping physical platforms and 100 body-driven rotating script animations, one world frame of
// one physics step each, beside the same 200 bodies driven by a plain loop in the same world
// frame. The "allocations" counter reports heap allocations per step once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "companion/core/PhysicalPlatforms.h"
#include "companion/core/PhysicsInteraction.h"
#include "companion/core/ScriptAnimations.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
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

constexpr int kDriven = 100;
constexpr float kStep = 0.02f;

// A floating body with a box at `at`.
platform::Rigidbody* FloatingBody(platform::SceneObject& object, platform::Vector3 at) {
    object.GetTransform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>();
    auto* body = object.AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    return body;
}

void PlatformsAndAnimationsStep(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetFixedDeltaTime(kStep);
    for (int i = 0; i < kDriven; ++i) {
        platform::SceneObject* object = platform::SceneObject::Create("Platform");
        object->SetActive(false);
        FloatingBody(*object, {static_cast<float>(i) * 3.0f, 0, 0});
        auto* moving = object->AddComponent<LoopingPhysicalPlatform>();
        moving->_animationCurve = platform::AnimationCurve::Constant(0, 1, 1);
        moving->_useMovementPoints = false;
        moving->_movementOffset = {1, 0, 0};
        object->SetActive(true);
    }
    for (int i = 0; i < kDriven; ++i) {
        platform::SceneObject* object = platform::SceneObject::Create("Fan");
        object->SetActive(false);
        FloatingBody(*object, {static_cast<float>(i) * 3.0f, 10, 0});
        auto* rotating = object->AddComponent<RotatingScriptAnimation>();
        rotating->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
        rotating->RotateInFixedUpdate = true;
        object->SetActive(true);
    }
    for (int i = 0; i < 10; ++i) world.Step(kStep);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) world.Step(kStep);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kDriven * 2);
}
BENCHMARK(PlatformsAndAnimationsStep);

// The same bodies, each given its velocity or angular velocity by one loop before the frame.
void PlatformsAndAnimationsFloor(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetFixedDeltaTime(kStep);
    std::vector<platform::Rigidbody*> movers;
    std::vector<platform::Rigidbody*> spinners;
    for (int i = 0; i < kDriven; ++i) {
        const float x = static_cast<float>(i) * 3.0f;
        movers.push_back(FloatingBody(*platform::SceneObject::Create("Platform"), {x, 0, 0}));
        spinners.push_back(FloatingBody(*platform::SceneObject::Create("Fan"), {x, 10, 0}));
    }
    const platform::AnimationCurve curve = platform::AnimationCurve::Constant(0, 1, 1);
    float phase = 0.0f;
    for (int i = 0; i < 10; ++i) world.Step(kStep);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        phase = phase >= 1.0f ? 0.0f : phase + kStep;
        const float speed = curve.Evaluate(phase);
        for (platform::Rigidbody* body : movers) body->SetVelocity({speed, 0, 0});
        for (platform::Rigidbody* body : spinners) body->SetAngularVelocity({0, speed * kStep, 0});
        world.Step(kStep);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kDriven * 2);
}
BENCHMARK(PlatformsAndAnimationsFloor);

}  // namespace

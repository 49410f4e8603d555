// The companion's per-step pieces beside their floors in the same binary. 500 trigger contacts a
// physics step, each handed by an enter collector to its controller, filtered (a specific group)
// and answered by three responses, beside a loop that makes three virtual calls per contact. 100
// looping physical platforms and 100 body-driven rotating script animations, one world frame of
// one physics step each, beside the same 200 bodies driven by a plain loop in the same world
// frame. 30 line-of-sight casters of 60 rays in a field of 200 colliders, one world frame each,
// beside the same rays cast one by one in a plain loop. 100 health handlers each hit by a pooled
// bullet every frame (dead ones healed again), beside the same health arithmetic on plain floats.
// The "allocations" counter reports heap allocations per step once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "companion/core/PhysicalPlatforms.h"
#include "companion/core/PhysicsInteraction.h"
#include "companion/core/PoolManager.h"
#include "companion/core/ScriptAnimations.h"
#include "companion/core/combat/DamageHandler.h"
#include "companion/core/combat/Damager.h"
#include "companion/core/combat/HealthHandler.h"
#include "companion/lineofsight/LineOfSightCaster.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Mesh.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace tavik;

// Contacts per iteration. It sizes both contact benchmarks and is also their item count, so the
// two rates stay comparable when it changes.
constexpr int kContacts = 500;

// Does the same work per call as PlainResponse, so the gap between the two contact benchmarks
// comes from the route to the response and not from the response itself.
class CountResponse : public platform::Cloneable<CountResponse, BaseTriggerResponse> {
  public:
    // The comparison binds tighter than the addition: a collider adds 1 and null adds 0.
    void OnResponse(platform::Collider* other) override { calls += other != nullptr; }
    int calls = 0;
};

// Divides the growth in the allocation count since `before` by the iterations run: 10 allocations
// over 1000 iterations report 0.01. Call it after the timed loop, and read `before` after the
// warm-up, or set-up allocations are spread over the result.
void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// Calls the collectors directly with one shared collider. The world is never stepped here, so no
// physics time is in the measurement.
void ContactPipeline(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    platform::SceneObject* visitor = platform::SceneObject::Create("Visitor");
    auto* collider = visitor->AddComponent<platform::BoxCollider>();
    visitor->AddComponent<PhysicsInteractionGroup>()->GroupName = "Red";
    std::vector<TriggerEnterCollector*> collectors;
    for (int i = 0; i < kContacts; ++i) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        // The zone stays inactive until its controller has its group and all three responses are
        // attached, so activation finds the set-up complete.
        zone->SetActive(false);
        collectors.push_back(zone->AddComponent<TriggerEnterCollector>());
        auto* controller = zone->AddComponent<TriggerController>();
        controller->selfInteractionControl = true;
        // Equal to the visitor's GroupName, so the contacts match the filter. With different names
        // the benchmark would time rejected contacts instead of answered ones.
        controller->spesificGroup = "Red";
        for (int r = 0; r < 3; ++r) zone->AddComponent<CountResponse>();
        zone->SetActive(true);
    }
    // One untimed round through every collector, so that allocations made only on a first contact
    // happen before the count is read.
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
    // Sized once and never grown, because `responses` holds pointers into it that a reallocation
    // would leave dangling.
    std::vector<PlainResponse> storage(kContacts * 3);
    std::vector<IResponse*> responses;
    for (PlainResponse& r : storage) responses.push_back(&r);
    // Lets the pointer array escape, so the compiler can't assume what the elements point to and
    // turn the virtual calls into direct ones.
    benchmark::DoNotOptimize(responses.data());
    // OnResponse only compares this pointer with null, so a non-null address is all that is needed
    // and no collider is built.
    auto* other = reinterpret_cast<platform::Collider*>(&storage);
    for (auto _ : state) {
        for (IResponse* r : responses) r->OnResponse(other);
        // Forces the counters to be written to memory each iteration; otherwise the additions
        // could be merged across iterations.
        benchmark::ClobberMemory();
    }
    // An item is a contact, not a call: 1500 calls count as 500 items, as in ContactPipeline.
    state.SetItemsProcessed(state.iterations() * kContacts);
}
BENCHMARK(ContactFloor);

// The number of bodies of each kind, so a frame drives 200 and the item counts multiply by 2.
constexpr int kDriven = 100;
// Used both as the fixed step and as the frame time, which keeps a frame equal in length to one
// physics step. Change both uses together.
constexpr float kStep = 0.02f;

// A floating body with a box at `at`.
platform::Rigidbody* FloatingBody(platform::SceneObject& object, platform::Vector3 at) {
    // Placed before the collider and body are added, so they are created at their final position
    // instead of being moved there.
    object.GetTransform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>();
    auto* body = object.AddComponent<platform::Rigidbody>();
    // With gravity on, the bodies would also fall during the run, adding motion that the drivers
    // did not cause.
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
    // Ten untimed frames let first-use allocations happen before the count is read.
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
        // The same spacing as in PlatformsAndAnimationsStep, from 0 to 297, so both benchmarks
        // step the same layout.
        const float x = static_cast<float>(i) * 3.0f;
        movers.push_back(FloatingBody(*platform::SceneObject::Create("Platform"), {x, 0, 0}));
        spinners.push_back(FloatingBody(*platform::SceneObject::Create("Fan"), {x, 10, 0}));
    }
    const platform::AnimationCurve curve = platform::AnimationCurve::Constant(0, 1, 1);
    float phase = 0.0f;
    for (int i = 0; i < 10; ++i) world.Step(kStep);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        // Climbs by 0.02 per frame and returns to 0 on the frame after it reaches 1, so it stays
        // below 1.02.
        phase = phase >= 1.0f ? 0.0f : phase + kStep;
        // Evaluated once per frame and shared by all 200 bodies, which keeps the floor's own
        // driving cost small.
        const float speed = curve.Evaluate(phase);
        for (platform::Rigidbody* body : movers) body->SetVelocity({speed, 0, 0});
        for (platform::Rigidbody* body : spinners) body->SetAngularVelocity({0, speed * kStep, 0});
        world.Step(kStep);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kDriven * 2);
}
BENCHMARK(PlatformsAndAnimationsFloor);

constexpr int kCasters = 30;
constexpr int kObstacles = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Boxes scattered over a square around the casters, so some rays hit and some miss.
void Obstacles(platform::World& world) {
    for (int i = 0; i < kObstacles; ++i) {
        platform::SceneObject* box = platform::SceneObject::Create("Box");
        // A fixed grid of 20 columns and 10 rows, 2 units apart, the same on each run. Box 45 is
        // column 5, row 2, so it lands at x = -10, z = -6.
        box->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 2.0f - 20.0f, 0.0f, static_cast<float>(i / 20) * 2.0f - 10.0f});
        box->AddComponent<platform::BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
    }
    // LineOfSightFloor casts its first rays before any world frame, so this is the only physics
    // step between placing the boxes and those rays.
    world.Physics().Step(0.02f);
}

void LineOfSightFrame(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    Obstacles(world);
    for (int i = 0; i < kCasters; ++i) {
        platform::SceneObject* guard = platform::SceneObject::Create("Guard");
        guard->SetActive(false);
        // Ten casters to a row: caster 14 is column 4, row 1, at x = -4, z = -2. LineOfSightFloor
        // repeats this formula, so change both together.
        guard->GetTransform().SetPosition(
            {static_cast<float>(i % 10) * 4.0f - 20.0f, 0.0f, static_cast<float>(i / 10) * 6.0f - 8.0f});
        // Thirty casters turned 12 degrees apart cover the full circle, from 0 to 348.
        guard->GetTransform().SetEulerAngles({0.0f, static_cast<float>(i) * 12.0f, 0.0f});
        guard->AddComponent<platform::MeshFilter>();
        guard->AddComponent<LineOfSightCaster>()->layerMask = platform::LayerMask(~0);
        guard->SetActive(true);
    }
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) world.Step(kFrame);
    ReportAllocations(state, before);
    // The 60 rays per caster are written by hand; nothing here sets that number on the caster, so
    // a change to its ray count must be repeated here and in LineOfSightFloor.
    state.SetItemsProcessed(state.iterations() * kCasters * 60);
}
BENCHMARK(LineOfSightFrame);

void LineOfSightFloor(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    Obstacles(world);
    platform::RaycastHit hit;
    for (auto _ : state) {
        int hits = 0;
        for (int c = 0; c < kCasters; ++c) {
            const platform::Vector3 from{static_cast<float>(c % 10) * 4.0f - 20.0f, 0.0f,
                                         static_cast<float>(c / 10) * 6.0f - 8.0f};
            for (int r = 0; r < 60; ++r) {
                // Heading minus 60 degrees plus 2 per ray, then converted to radians. Caster 3,
                // ray 10 gives 36 - 60 + 20 = -4 degrees; each fan runs from -60 to +58 about its
                // heading.
                const float a =
                    (static_cast<float>(c) * 12.0f - 60.0f + 2.0f * static_cast<float>(r)) * 0.017453292f;
                // Sine on x and cosine on z give a unit direction, with angle 0 pointing along +z.
                hits += platform::Physics::Raycast(from, {std::sin(a), 0.0f, std::cos(a)}, hit, 5.0f) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(hits);
        // The world frame is timed here too, as in LineOfSightFrame, so its cost cancels out when
        // the two are compared.
        world.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kCasters * 60);
}
BENCHMARK(LineOfSightFloor);

constexpr int kHandlers = 100;

void HealthUnderFire(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    platform::SceneObject* bulletTemplate = platform::SceneObject::Create("Bullet");
    bulletTemplate->AddComponent<platform::Rigidbody>();
    auto* bullet = bulletTemplate->AddComponent<Damager_Bullet>();
    bullet->Damage = 30.0f;
    bullet->Team = Team::Enemy;
    bulletTemplate->SetActive(false);
    platform::SceneObject* poolObject = platform::SceneObject::Create("Pool");
    // Kept inactive until PoolObjects is filled, so the pool is activated with its list in place.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<PoolManager>();
    pool->PoolObjects = {{bullet, 4}};
    poolObject->SetActive(true);
    std::vector<HealthHandler*> handlers;
    for (int i = 0; i < kHandlers; ++i) {
        platform::SceneObject* target = platform::SceneObject::Create("Target");
        target->AddComponent<TeamComponent>();
        target->AddComponent<DamageHandler>();
        auto* health = target->AddComponent<HealthHandler>();
        health->maxHealth = 100.0f;
        handlers.push_back(health);
    }
    world.Step(kFrame);
    world.Step(kFrame);
    // One frame: each handler takes a bullet and is hit by a direct call, with no flight or
    // collision, and then the world steps once. The pool and component lookups are part of the
    // timed work.
    auto frame = [&] {
        for (HealthHandler* health : handlers) {
            IPoolableObject* taken = pool->GetObject("Bullet");
            auto* shot = taken->GameObject()->GetComponent<Damager_Bullet>();
            shot->OnDamageGiven(*health->GetComponent<DamageHandler>());
            // Reviving the dead at once means the next frame again hits living handlers, so the
            // load stays steady however long the run is.
            if (health->IsDead()) {
                health->ResetComponent();
                health->IsDead(false);
            }
        }
        world.Step(kFrame);
    };
    for (int i = 0; i < 10; ++i) frame();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) frame();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(HealthUnderFire);

void HealthFloor(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    std::vector<float> health(kHandlers, 100.0f);
    std::vector<float> bars(kHandlers, 1.0f);
    for (auto _ : state) {
        // Health runs 100, 70, 40, 10, -20 and is then refilled, so every fourth hit takes the
        // refill branch.
        for (size_t i = 0; i < health.size(); ++i) {
            health[i] -= 30.0f;
            // Computed before the refill, so on the fatal hit the bar is clamped from -0.2 to 0
            // although health ends the pass at 100.
            bars[i] = std::clamp(health[i] / 100.0f, 0.0f, 1.0f);
            if (health[i] <= 0.0f) health[i] = 100.0f;
        }
        benchmark::DoNotOptimize(bars.data());
        world.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(HealthFloor);

}  // namespace

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace platform;

struct Ray3 {
    Vector3 origin;
    Vector3 direction;
};

// A level of 200 × 20 × 200 units with `count` boxes and balls of about a unit scattered in it, and
// a fixed set of rays through it; every `moving`-th collider carries a drifting body (0: none).
struct Level {
    explicit Level(int count, int moving = 0) : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        std::mt19937 random(42);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        for (int i = 0; i < count; ++i) {
            SceneObject* object = SceneObject::Create("Prop");
            object->GetTransform().SetPosition({uniform(-100, 100), uniform(0, 20), uniform(-100, 100)});
            Collider* collider;
            if (i % 2) {
                collider = object->AddComponent<BoxCollider>();
            } else {
                collider = object->AddComponent<SphereCollider>();
            }
            colliders.emplace_back(collider);
            if (moving && i % moving == 0) {
                Rigidbody* body = object->AddComponent<Rigidbody>();
                body->SetUseGravity(false);
                body->SetVelocity({uniform(-2, 2), 0, uniform(-2, 2)});
            }
        }
        for (int i = 0; i < 256; ++i) {
            rays.push_back({{uniform(-100, 100), uniform(0, 20), uniform(-100, 100)},
                            Vector3{uniform(-1, 1), uniform(-0.2f, 0.2f), uniform(-1, 1)}.Normalized()});
        }
    }

    std::unique_ptr<World> world;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ray3> rays;
};

void RaycastIndexed(benchmark::State& state, float maxDistance) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = level.world->Physics();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        hits += physics.Raycast(ray.origin, ray.direction, hit, maxDistance);
    }
    benchmark::DoNotOptimize(hits);
}

// The nearest hit along endless rays and along rays of 20 units.
void RaycastEndless(benchmark::State& state) { RaycastIndexed(state, Mathf::Infinity); }
BENCHMARK(RaycastEndless)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
void RaycastShort(benchmark::State& state) { RaycastIndexed(state, 20.0f); }
BENCHMARK(RaycastShort)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// Testing every collider, for comparison.
void RaycastEveryCollider(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        RaycastHit candidate;
        bool found = false;
        for (const Ref<Collider>& collider : level.colliders) {
            if (!collider->Raycast(ray.origin, ray.direction, Mathf::Infinity, candidate)) continue;
            if (!found || candidate.distance < hit.distance) {
                hit = candidate;
                found = true;
            }
        }
        hits += found;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastEveryCollider)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// One physics step with a tenth of the colliders drifting on bodies, then ten endless rays.
void StepAndRaycast(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), 10);
    PhysicsWorld& physics = level.world->Physics();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        physics.Step(0.02f);
        for (int i = 0; i < 10; ++i) {
            const Ray3& ray = level.rays[next++ % level.rays.size()];
            RaycastHit hit;
            hits += physics.Raycast(ray.origin, ray.direction, hit);
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(StepAndRaycast)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// A cast with nothing moved, and a cast right after one static collider moved (the engine's
// broadphase moves just that one); at 100k colliders the two should cost about the same.
void RaycastStill(benchmark::State& state) { RaycastIndexed(state, 20.0f); }
BENCHMARK(RaycastStill)->Arg(100000);

void RaycastAfterOneMove(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = level.world->Physics();
    Transform* moved = level.colliders[level.colliders.size() / 2]->GetTransform();
    const Vector3 home = moved->Position();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        moved->SetPosition(home + Vector3{0.01f * static_cast<float>(next % 7), 0, 0});
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        hits += physics.Raycast(ray.origin, ray.direction, hit, 20.0f);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastAfterOneMove)->Arg(100000);

// 1,000 unit boxes dropped in a grid onto a ground box, stepped until they rest or settle.
constexpr int kPileSide = 10;
constexpr int kPileLayers = 10;
Vector3 PilePlace(int i) {
    const int layer = i / (kPileSide * kPileSide);
    const int cell = i % (kPileSide * kPileSide);
    return {(cell % kPileSide) * 1.5f - 7.0f, 0.6f + layer * 1.2f, (cell / kPileSide) * 1.5f - 7.0f};
}

struct Pile {
    Pile() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        SceneObject* ground = SceneObject::Create("Ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (int i = 0; i < kPileSide * kPileSide * kPileLayers; ++i) {
            SceneObject* object = SceneObject::Create("Crate");
            object->GetTransform().SetPosition(PilePlace(i));
            object->AddComponent<BoxCollider>();
            object->AddComponent<Rigidbody>();
        }
    }
    std::unique_ptr<World> world;
};

// The same scene straight on the engine, configured as our layer configures it.
struct EnginePile {
    EnginePile() {
        dispatcher.setNearCallback(&btCollisionDispatcher::defaultNearCallback);
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, -9.81f, 0});
        ground.setCollisionShape(&groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        ground.forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (int i = 0; i < kPileSide * kPileSide * kPileLayers; ++i) {
            auto compound = std::make_unique<btCompoundShape>(false);
            compound->addChildShape(btTransform::getIdentity(), &crate);
            btVector3 inertia;
            compound->calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1, nullptr, compound.get(), inertia));
            const Vector3 p = PilePlace(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            body->setDamping(0, 0);
            world.addRigidBody(body.get());
            shapes.push_back(std::move(compound));
            bodies.push_back(std::move(body));
        }
    }
    ~EnginePile() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeCollisionObject(&ground);
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{{100, 0.5f, 100}};
    btBoxShape crate{{0.5f, 0.5f, 0.5f}};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btCompoundShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// Counts the engine's own allocations too, which go around operator new.
size_t& EngineAllocations() {
    static size_t count = 0;
    return count;
}
void* CountedAlloc(size_t size) {
    ++EngineAllocations();
    return std::malloc(size);
}
void CountedFree(void* p) { std::free(p); }

// Steps of the pile in its first second (falling and landing), measured from a fresh pile each run.
void PileStepOurs(benchmark::State& state) {
    Pile pile;
    PhysicsWorld& physics = pile.world->Physics();
    for (int i = 0; i < 25; ++i) physics.Step(0.02f);
    for (auto _ : state) physics.Step(0.02f);
}
BENCHMARK(PileStepOurs)->Iterations(100)->Unit(benchmark::kMicrosecond);

void PileStepEngine(benchmark::State& state) {
    EnginePile pile;
    for (int i = 0; i < 25; ++i) pile.world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) pile.world.stepSimulation(0.02f, 0, 0.02f);
}
BENCHMARK(PileStepEngine)->Iterations(100)->Unit(benchmark::kMicrosecond);

// Once the pile rests, a step (with its write-back, contacts and a few casts) allocates nothing.
void PileRestingAllocations(benchmark::State& state) {
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    {
        Pile pile;
        PhysicsWorld& physics = pile.world->Physics();
        for (int i = 0; i < 600; ++i) physics.Step(0.02f);
        const size_t ours = platform::testing::AllocationCount();
        const size_t engine = EngineAllocations();
        RaycastHit hit;
        for (auto _ : state) {
            physics.Step(0.02f);
            physics.Raycast({0, 20, 0}, Vector3::down, hit);
        }
        state.counters["new_per_step"] = static_cast<double>(platform::testing::AllocationCount() - ours) /
                                         static_cast<double>(state.iterations());
        state.counters["engine_allocs_per_step"] =
            static_cast<double>(EngineAllocations() - engine) / static_cast<double>(state.iterations());
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
}
BENCHMARK(PileRestingAllocations)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

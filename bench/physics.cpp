#include <benchmark/benchmark.h>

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

}  // namespace

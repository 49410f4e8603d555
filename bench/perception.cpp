/*
 * Measures perception and path movement for 200 agents, each beside a floor that makes the queries
 * or the steering sums directly. Watchers and Movers build their worlds in their constructors,
 * outside the timed loops, and use fixed random seeds so that a benchmark and its floor get the
 * same layout. The perception benchmark drives the sensors and views by calling the static
 * updater's update and then its late update. The movers are driven by running the batched
 * fixed-update event. The floors reach the same objects through the raw pointers that each struct
 * keeps, which are usable only while its world is alive.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "framework/detection/navigation/PathfindingCalculatorLite.h"
#include "framework/detection/perception/OverlapSphereDetection.h"
#include "framework/detection/perception/VisualFieldOfView.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/pathfinding/MovementUtilities.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;

// Sizes both the watchers and the movers, and is the item count per iteration in all four
// benchmarks.
constexpr int kAgents = 200;

// 2,000 static props over 200 x 200 units and 200 agents among them, each with an overlap sensor of
// radius 5 and a default view (25 rays of 10 units), both running.
struct Watchers {
    Watchers() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        std::mt19937 random(11);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        // Spreads 2,000 props over 40,000 square units, or 0.05 per unit. A circle of radius 5
        // covers about 78.5, so a sensor away from the border has roughly four prop centres in
        // reach.
        for (int i = 0; i < 2000; ++i) {
            SceneObject* object = SceneObject::Create("Prop");
            object->GetTransform().SetPosition({uniform(-100, 100), 0, uniform(-100, 100)});
            object->AddComponent<BoxCollider>();
        }
        for (int i = 0; i < kAgents; ++i) {
            SceneObject* agent = SceneObject::Create("Agent");
            agent->GetTransform().SetPosition({uniform(-100, 100), 0, uniform(-100, 100)});
            agent->GetTransform().SetEulerAngles({0, uniform(0, 360), 0});
            auto* sensor = agent->AddComponent<varnel::OverlapSphereDetection>();
            // All bits set, so props and other agents on any layer are candidates.
            sensor->_layer = LayerMask(~0);
            sensor->_radius = 5.0f;
            sensor->BeginIfNot();
            auto* view = agent->AddComponent<varnel::VisualFieldOfView>();
            // The view is begun explicitly two lines below, once its mask is in place.
            view->_beginAtStart = false;
            view->_obstacleMask = LayerMask(~0);
            view->BeginIfNot();
            eyes.push_back(&agent->GetTransform());
        }
        // Steps physics once after the last object is placed, so the first timed query doesn't
        // meet a world that has yet to be stepped.
        world->Physics().Step(0.02f);
    }

    std::unique_ptr<World> world;
    std::vector<Transform*> eyes;
};

// One frame of perception: every sensor's pass, then every view's sweep.
void BM_SensorsAndSweeps(benchmark::State& state) {
    Watchers watchers;
    // Fetched after the watchers are built, so the updater is asked for while their world is
    // current.
    varnel::StaticUpdater* updater = varnel::StaticUpdater::Instance();
    for (auto _ : state) {
        updater->Update();
        updater->LateUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_SensorsAndSweeps)->Unit(benchmark::kMicrosecond);

// The floor: the same physics queries made directly, one overlap and 25 rays per agent.
void BM_SensorsAndSweepsFloor(benchmark::State& state) {
    Watchers watchers;
    // Allocated once outside the loop and reused for each agent. The query fills the buffer it is
    // given, so 500 is the most it can return.
    std::vector<Collider*> overlaps(500);
    for (auto _ : state) {
        for (Transform* eye : watchers.eyes) {
            const Vector3 origin = eye->Position();
            benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(origin, 5.0f, overlaps, ~0));
            const float yaw = eye->EulerAngles().y;
            for (int i = 0; i <= 24; ++i) {
                // Fans 25 rays over 60 degrees centred on the agent's yaw: i = 0 gives yaw - 30, i
                // = 12 the yaw itself and i = 24 yaw + 30.
                const float angle = (yaw - 30.0f + 2.5f * static_cast<float>(i)) * Mathf::Deg2Rad;
                RaycastHit hit;
                // Sine goes to x and cosine to z because a yaw of zero faces along +z.
                benchmark::DoNotOptimize(
                    Physics::Raycast(origin, {std::sin(angle), 0, std::cos(angle)}, hit, 10.0f, ~0));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_SensorsAndSweepsFloor)->Unit(benchmark::kMicrosecond);

// 200 started movers on straight paths of 200 units.
struct Movers {
    Movers() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        std::mt19937 random(5);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        // Sized before any mover is started, so the elements keep their addresses; growing the
        // vector inside the loop would move movers that are already running.
        movers.resize(kAgents);
        for (varnel::PathfindingCalculatorLite& mover : movers) {
            SceneObject* body = SceneObject::Create("Walker");
            const Vector3 start{uniform(-100, 100), 0, uniform(-100, 100)};
            body->GetTransform().SetPosition(start);
            mover.MovementTransform = &body->GetTransform();
            // Normalising the random direction before scaling makes each path 200 long, whatever
            // the start point.
            const Vector3 end = start + Vector3(uniform(-1, 1), 0, uniform(-1, 1)).Normalized() * 200.0f;
            mover.SetPath(ABPath::Calculated({start, end}));
            // Starts the mover after its transform and path are set, so it has a body to move and
            // a route to follow.
            mover.CheckoutStart();
            bodies.push_back(&body->GetTransform());
            ends.push_back(end);
        }
    }

    // Declared before the movers, so it is destroyed after them and their bodies still exist while
    // they go.
    std::unique_ptr<World> world;
    std::vector<varnel::PathfindingCalculatorLite> movers;
    std::vector<Transform*> bodies;
    std::vector<Vector3> ends;
};

// The batched physics-step callback for every mover.
void BM_BatchedMovers(benchmark::State& state) {
    Movers movers;
    // Runs just the fixed-update batch. The world itself isn't stepped, so the time is that of the
    // movers' callbacks.
    for (auto _ : state) BatchedEvents::Run(BatchedEvents::Event::FixedUpdate);
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_BatchedMovers)->Unit(benchmark::kMicrosecond);

// The floor: a plain loop steering each body straight at its end with the same movement helpers.
void BM_BatchedMoversFloor(benchmark::State& state) {
    // Builds the same started movers but doesn't run their event, so they add nothing to the loop.
    Movers movers;
    std::vector<Vector2> velocities(kAgents);
    for (auto _ : state) {
        for (size_t i = 0; i < movers.bodies.size(); ++i) {
            // Flattened to x and z on the next line, since the steering helpers work in two
            // dimensions.
            const Vector3 offset = movers.ends[i] - movers.bodies[i]->Position();
            const Vector2 d{offset.x, offset.z};
            // The acceleration towards a velocity of 10 along the offset is multiplied by the step
            // of 0.02 to give this step's change in velocity.
            velocities[i] += MovementUtilities::CalculateAccelerationToReachPoint(
                                 d, d.Normalized() * 10.0f, velocities[i], 25.0f, 360.0f, 10.0f, d) *
                             0.02f;
            // Clamped after the addition, so the velocity carried into the next iteration is
            // already limited.
            velocities[i] = MovementUtilities::ClampVelocity(velocities[i], 10.0f, 1.0f, false, true, d);
        }
        benchmark::DoNotOptimize(velocities.data());
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_BatchedMoversFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

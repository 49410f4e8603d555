// Cost of one frame of 200 enemies driven by their minds on path movers (half patrolling three
// points, half chasing a target), 20 bodies following a spline and 10 laser obstacles of two beams
// each. Beside it a plain loop does the same decisions on plain data. The "allocations" counter
// reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AgentKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/level/LaserObstacles.h"
#include "game/abilities/level/SplineMovers.h"
#include "game/content/TwoAgentsScene.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

// Has to stay even: chasers and their targets are paired as (0, 1), (2, 3) and so on, and an odd
// count would index one past the last enemy.
constexpr int kEnemies = 200;
constexpr int kMovers = 20;
constexpr int kLasers = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Builds the world in a fixed order: statics reset, world made current, agent scene created, then
// enemies, movers and lasers placed in it.
struct Level {
    Level() {
        platform::StaticReset::ResetAll();
        world->MakeCurrent();
        world->SetPlaying(true);
        scene = std::make_unique<qv::TwoAgentsScene>();
        for (int i = 0; i < kEnemies; ++i) Enemy(i);
        // Runs after all enemies exist, because each even one targets the next. The odd ones get
        // no target here and are the patrolling half.
        for (int i = 0; i < kEnemies; i += 2)
            enemies[static_cast<size_t>(i)]->GetDataSet<qv::AgentTargetingDataSet>().SetCurrentTarget(
                enemies[static_cast<size_t>(i + 1)]);
        auto* track = bench::StateOn<platform::SplineContainer>("Track");
        // The knots are the corners of an 80 by 20 rectangle. Its perimeter, 80 + 20 + 80 + 20 =
        // 200, is the course length at which the plain loop wraps its movers.
        track->GetSpline().SetKnots({{-40, 0.5f, 40}, {40, 0.5f, 40}, {40, 0.5f, 60}, {-40, 0.5f, 60}});
        for (int i = 0; i < kMovers; ++i) {
            platform::SceneObject* object = platform::SceneObject::Create("Platform");
            object->SetActive(false);
            auto* body = object->AddComponent<platform::Rigidbody>();
            body->SetUseGravity(false);
            auto* mover = object->AddComponent<qv::SplineRigidbodyMovement>();
            mover->_rigidbody = body;
            mover->_spline = track;
            // Keeps the bodies travelling for as long as the benchmark runs, instead of coming to
            // rest at the end of the spline.
            mover->_stopAtEnd = false;
            mover->_moveSpeed = 3;
            // Spreads the movers along the course at 0, 9, 18 and so on up to 171, all within its
            // length of 200.
            mover->_currentTraveledDistance = i * 9.0f;
            object->SetActive(true);
        }
        for (int i = 0; i < kLasers; ++i) Laser(i);
    }
    // Tears down in an explicit order: the scene while its world still exists, then the world, and
    // the static state last. Leaving it to the members' own destructors would run the static reset
    // before both.
    ~Level() {
        scene.reset();
        world.reset();
        platform::StaticReset::ResetAll();
    }

    // Places enemy i on a grid of 20 columns and 10 rows, 4 units apart. For i = 45 the column is
    // 5 and the row 2, so x = 20 - 40 = -20 and z = 8 - 20 = -12.
    void Enemy(int i) {
        const float x = static_cast<float>(i % 20) * 4.0f - 40.0f,
                    z = static_cast<float>(i / 20) * 4.0f - 20.0f;
        qv::PooledAgent* agent = scene->Agent("Enemy", {x, 1, z}, "Enemy", [&](qv::AgentManifest& m) {
            bench::Walker(m);
            // The chase holds its position within the range of the agent's skill.
            m._skillAbilityData._abilities.resize(1);
            m._skillAbilityData._abilities[0].AbilityRange = 2.0f;
        });
        bench::StandardMind({x, 1, z}, {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, 0.5f)->CheckoutEnter(agent);
        // The position in this vector equals i, which the pairing of chasers and targets relies
        // on.
        enemies.push_back(agent);
    }

    // Builds one obstacle while inactive, then activates, initialises and begins its main before
    // the casting state is entered on it.
    void Laser(int i) {
        platform::SceneObject* object = platform::SceneObject::Create("Laser");
        object->SetActive(false);
        auto* main = object->AddComponent<qv::QVMain>();
        main->_useDataSets = true;
        main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        main->_running = object->AddComponent<varnel::EmptyState>();
        platform::SceneObject* points = platform::SceneObject::Create("Beams", &object->GetTransform());
        for (int beam = 0; beam < 2; ++beam) {
            platform::SceneObject* point = platform::SceneObject::Create("Beam", &points->GetTransform());
            // For i = 3 the beams stand at x = -16 and -14, both at z = -40. The wall made for the
            // same laser gets -15, midway between them.
            point->GetTransform().SetPosition({static_cast<float>(i) * 8.0f - 40.0f + beam * 2.0f, 1, -40});
            point->AddComponent<platform::LineRenderer>();
        }
        auto* manifest = object->AddComponent<qv::LaserObstacleManifest>();
        // The mask wants a bit, not a layer number, hence the shift.
        manifest->_laserObstacleDataSet._blockLayerMask = platform::LayerMask(1 << qv::kWallLayer);
        // The two intervals, 2 and 1, add up to 3 seconds, which is the length of the warm-up of
        // 180 frames at 1/60.
        manifest->_laserObstacleDataSet._laserIntervalTime = 2.0f;
        manifest->_laserObstacleDataSet._laserDisableIntervalTime = 1.0f;
        manifest->_laserObstacleDataSet._laserDamageCooldown = 1.0f;
        manifest->_laserObstacleDataSet.LaserDissolveSpeed = 5.0f;
        manifest->_laserObstacleDataSet._laserPointsGO = points;
        object->SetActive(true);
        main->InitializeIfNot();
        main->BeginIfNot();
        qv::TwoAgentsScene::Wall(-30, "Wall", static_cast<float>(i) * 8.0f - 39.0f);
        bench::StateOn<qv::LaserObstacleCasting>("Casting")->CheckoutEnter(main);
    }

    // Held by pointer so that the destructor can end the world before it resets the statics.
    std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
    std::unique_ptr<qv::TwoAgentsScene> scene;
    std::vector<qv::PooledAgent*> enemies;
};

void MindsSplinesAndLasers(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 180; ++i) level.world->Step(kFrame);  // warm: three seconds, every cycle run
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) level.world->Step(kFrame);
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Counts an enemy, a mover and a laser as one item each, so 230 per frame; the two beams of a
    // laser are not counted separately.
    state.SetItemsProcessed(state.iterations() * (kEnemies + kMovers + kLasers));
}
BENCHMARK(MindsSplinesAndLasers)->Unit(benchmark::kMillisecond);

// The floor: per enemy a chase distance test or a patrol wait and arrival test, per mover a step
// along a closed course, per beam a march to its wall.
void PlainLoopFloor(benchmark::State& state) {
    struct Enemy {
        float x, z, tx, tz, wait = 0.0f;
        int point = 0;
        bool chasing;
    };
    std::vector<Enemy> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        const float x = static_cast<float>(i % 20) * 4.0f - 40.0f,
                    z = static_cast<float>(i / 20) * 4.0f - 20.0f;
        // Uses the same grid as the level. The target lies 4 units along x, where the next enemy
        // in the row starts, and even indices chase.
        enemies.push_back({x, z, x + 4.0f, z, 0.0f, 0, i % 2 == 0});
    }
    // Two beams per laser, so 20 distances, all starting at zero.
    std::vector<float> movers(kMovers), beams(kLasers * 2);
    for (int i = 0; i < kMovers; ++i) movers[static_cast<size_t>(i)] = i * 9.0f;
    for (auto _ : state) {
        for (Enemy& e : enemies) {
            if (e.chasing) {
                const float d = std::hypot(e.tx - e.x, e.tz - e.z);
                // Moves one unit per second along the normalised direction. The guard avoids
                // dividing by zero when the chaser stands exactly on its target.
                if (d > 0.0f) e.x += (e.tx - e.x) / d * kFrame;
            } else if (e.wait > 0.0f) {
                e.wait -= kFrame;
                if (e.wait < 0.0f) e.point = (e.point + 1) % 3;
            } else if (std::hypot(e.tx - e.x, e.tz - e.z) < 0.55f) {
                e.wait = 0.5f;
            }
        }
        // A speed of 3 gives 0.05 per frame, and the remainder wraps a mover back to the start
        // after 200.
        for (float& d : movers) d = std::fmod(d + 3.0f * kFrame, 200.0f);
        // Each beam grows by 1 per frame and stays at 10 once it gets there, after ten frames.
        for (float& b : beams) b = std::fmin(b + 1.0f, 10.0f);
        // These three calls keep the results observable, so the loops above aren't optimised away.
        benchmark::DoNotOptimize(enemies.data());
        benchmark::DoNotOptimize(movers.data());
        benchmark::DoNotOptimize(beams.data());
    }
    state.SetItemsProcessed(state.iterations() * (kEnemies + kMovers + kLasers));
}
BENCHMARK(PlainLoopFloor);

}  // namespace

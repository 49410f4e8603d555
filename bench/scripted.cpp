/*
 * Times the per-frame work of scripted enemies and the range check of a host, each beside a floor
 * that does only the bare geometry. Two scenes carry the four benchmarks: Level for the view cones
 * and patrols, Host for the reach tests. Each scene makes its own world current and is built
 * before the timed loop begins. The loops then call the components' update methods directly,
 * without stepping the world, so engine work is left out of the figures.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "game/scripted/Abilities.h"
#include "game/scripted/Enemy.h"
#include "game/scripted/EnemyPatrolling.h"
#include "game/scripted/FieldOfView.h"
#include "game/scripted/QVAIPath.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastBatch.h"
#include "platform/rendering/Mesh.h"

namespace {

using namespace platform;

constexpr int kEnemies = 50;
// Equals the cone's viewAngle times its meshResolution, 60 * 1, as set in Level. Change them
// together, or the floor casts a different number of rays from the cones.
constexpr int kRays = 60;

// 10,000 static boxes over 400 x 400 units and 50 scripted enemies among them, each patrolling two
// waypoints under a view cone of 60 rays of 12 units.
struct Level {
    Level() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        // The names are registered first because the GetMask calls below look layers up by name.
        LayerMask::SetLayerName(8, "Obstacle");
        LayerMask::SetLayerName(9, "Player");
        // The fixed seed gives both benchmarks that build a Level the same layout, so their times
        // can be compared.
        std::mt19937 random(3);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        for (int i = 0; i < 10000; ++i) {
            SceneObject* box = SceneObject::Create("Prop");
            box->SetLayer(8);
            box->GetTransform().SetPosition({uniform(-200, 200), 0, uniform(-200, 200)});
            box->AddComponent<BoxCollider>();
        }
        for (int i = 0; i < kEnemies; ++i) {
            const Vector3 at{uniform(-200, 200), 0, uniform(-200, 200)};
            SceneObject* enemy = SceneObject::Create("Enemy");
            // The enemy stays inactive until its path, waypoints and cone are complete, and is
            // activated once at the end.
            enemy->SetActive(false);
            enemy->GetTransform().SetPosition(at);
            auto* agent = enemy->AddComponent<qv::QVAIPath>();
            agent->maxSpeed = 2.0f;
            auto* patrol = enemy->AddComponent<qv::EnemyPatrolling>();
            // The first waypoint is the enemy's own start, and the second lies up to 20 units away
            // along x and z.
            for (Vector3 point : {at, at + Vector3(uniform(-20, 20), 0, uniform(-20, 20))}) {
                SceneObject* waypoint = SceneObject::Create("Point");
                waypoint->GetTransform().SetPosition(point);
                patrol->PatrollingPoints.push_back({&waypoint->GetTransform(), 0.5f});
            }
            // As a child of the enemy, the cone moves and turns with it.
            SceneObject* cone = SceneObject::Create("ConeOfSight", &enemy->GetTransform());
            cone->AddComponent<MeshFilter>();
            auto* fow = cone->AddComponent<qv::FieldOfView>();
            fow->viewRadius = 12.0f;
            fow->viewAngle = 60.0f;
            fow->meshResolution = 1.0f;
            // Nothing in this scene is put on the Player layer, so the search for targets finds
            // none and its cost is that of looking in vain.
            fow->targetMask = LayerMask::GetMask({"Player"});
            fow->obstacleMask = LayerMask::GetMask({"Obstacle"});
            enemy->SetActive(true);
            cones.push_back(fow);
            patrols.push_back(patrol);
            agents.push_back(agent);
        }
        // One step before the timing starts keeps the world's first-step work out of the measured
        // loops.
        world->Step(1.0f / 60.0f);
    }

    std::unique_ptr<World> world;
    std::vector<qv::FieldOfView*> cones;
    std::vector<qv::EnemyPatrolling*> patrols;
    std::vector<qv::QVAIPath*> agents;
};

// One frame of the enemies' own work: every cone's rays and mesh, every patrol step and agent move.
void BM_EnemyConesAndPatrols(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        // The work is grouped by kind, not by enemy: all cones are updated before any patrol or
        // agent.
        for (qv::FieldOfView* cone : level.cones) cone->Update();
        for (qv::EnemyPatrolling* patrol : level.patrols) patrol->Update();
        for (qv::QVAIPath* agent : level.agents) agent->Update();
    }
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_EnemyConesAndPatrols)->Unit(benchmark::kMicrosecond);

// The floor: the same rays cast raw, each cone's immediate target rays and its mesh rays as one batch.
void BM_EnemyConesAndPatrolsFloor(benchmark::State& state) {
    Level level;
    // Both buffers are sized once and reused by every cone, so the loop does not grow them.
    std::vector<RaycastCommand> commands(kRays);
    std::vector<RaycastHit> hits(kRays);
    const int targets = LayerMask::GetMask({"Player"});
    const int obstacles = LayerMask::GetMask({"Obstacle"});
    for (auto _ : state) {
        for (qv::FieldOfView* cone : level.cones) {
            const Transform& transform = *cone->GetTransform();
            const Vector3 origin = transform.Position();
            const float yaw = transform.EulerAngles().y;
            for (int i = 0; i < kRays; ++i) {
                // The rays fan out in one-degree steps from yaw - 30 to yaw + 29. With a yaw of 90
                // they run from 60 to 119 degrees.
                const float angle = (yaw - 30.0f + static_cast<float>(i)) * Mathf::Deg2Rad;
                // Yaw is measured from the z axis, so sine gives x and cosine gives z: an angle of
                // 0 looks along +z.
                const Vector3 direction{std::sin(angle), 0, std::cos(angle)};
                commands[static_cast<size_t>(i)] = {origin, direction, 12.0f, obstacles, 1};
                RaycastHit hit;
                benchmark::DoNotOptimize(Physics::Raycast(origin, direction, hit, 12.0f, targets));
            }
            // Complete has to come before the hits are used and before the next cone overwrites
            // the shared commands.
            ScheduleRaycastBatch(commands, hits, 4).Complete();
            benchmark::DoNotOptimize(hits.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_EnemyConesAndPatrolsFloor)->Unit(benchmark::kMicrosecond);

// A host at the origin among 50 enemies on a ring of radius 5, every ability granted with a reach of
// 20 and spent (as during the cooldowns), so each enemy passes every reach and sight test.
struct Host {
    Host() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        LayerMask::SetLayerName(8, "Obstacle");
        LayerMask::SetLayerName(10, "Enemy");
        LayerMask::SetLayerName(11, "Boss");
        SceneObject* body = SceneObject::Create("Host");
        SceneObject* eyes = SceneObject::Create("Eyes", &body->GetTransform());
        eyes->GetTransform().SetLocalPosition({0, 1, 0});
        SceneObject* creature = SceneObject::Create("Creature", &body->GetTransform());
        hub = creature->AddComponent<qv::Abilities>();
        hub->layer_mask = LayerMask::GetMask({"Enemy", "Obstacle", "Boss"});
        hub->hostEyesPivot = &eyes->GetTransform();
        hub->_canCastSpell = true;
        // Walks the seven range fields through member pointers and gives them one value. The
        // ring's radius of 5 is well under 20, so distance rules out no enemy for any ability.
        for (float qv::AbilitiesAuthored::*reach :
             {&qv::AbilitiesAuthored::punchRange, &qv::AbilitiesAuthored::freezeRange,
              &qv::AbilitiesAuthored::stabRange, &qv::AbilitiesAuthored::TentacleRange,
              &qv::AbilitiesAuthored::GrenadeRange, &qv::AbilitiesAuthored::SpikeRange,
              &qv::AbilitiesAuthored::ArrowRange})
            hub->*reach = 20.0f;
        hub->punchPermit = hub->freezePermit = hub->stabPermit = hub->TentaclePermit = hub->GrenadePermit =
            hub->SpikePermit = hub->ArrowPermit = true;
        for (int i = 0; i < kEnemies; ++i) {
            // Fifty enemies stand 7.2 degrees apart, all at distance 5, so each costs the same in
            // the reach test.
            const float angle = static_cast<float>(i) * 2.0f * Mathf::PI / kEnemies;
            SceneObject* enemy = SceneObject::Create("Enemy");
            enemy->SetTag("Enemy");
            enemy->SetLayer(10);
            enemy->GetTransform().SetPosition({5.0f * std::sin(angle), 0, 5.0f * std::cos(angle)});
            enemy->AddComponent<CapsuleCollider>();
            enemy->AddComponent<qv::Enemy>();
            // The candidates are listed by hand, because no physics step runs here that could
            // report them as contacts.
            hub->targetsInRange.emplace_back(enemy);
        }
    }

    std::unique_ptr<World> world;
    qv::Abilities* hub = nullptr;
};

// One physics step of the host's range check: every candidate through the seven reach and sight tests.
void BM_HostSearch(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        // Cleared before every call, so a cast flagged in one iteration cannot change the path
        // taken by the next.
        host.hub->castingAbility = false;
        host.hub->FixedUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_HostSearch)->Unit(benchmark::kMicrosecond);

// The floor: the seven reach tests of every candidate as a plain distance loop.
void BM_HostSearchFloor(benchmark::State& state) {
    Host host;
    // Read once outside the loop, since nothing in it moves the host.
    const Vector3 from = host.hub->GetTransform()->Position();
    for (auto _ : state) {
        int inReach = 0;
        for (const Ref<SceneObject>& candidate : host.hub->targetsInRange) {
            // One round per range field set in Host. The distance is worked out anew for each
            // ability, giving 50 * 7 = 350 tests an iteration, all of which pass at 5 < 20.
            for (int ability = 0; ability < 7; ++ability)
                inReach += Vector3::Distance(candidate->GetTransform().Position(), from) < 20.0f;
        }
        benchmark::DoNotOptimize(inReach);
    }
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_HostSearchFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

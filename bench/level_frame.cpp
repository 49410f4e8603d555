// Cost of one frame of a running level: 100 enemies built as a level has them and the player
// creature inside a host. Each enemy runs its occupied branch over the standard mind (patrol, chase,
// suspicious search) on a path mover, looks for the player through its view cone, chooses its
// target, decides whether to cast, checks the ground and is moved by its body machine, which starts
// its pooled skill through the ability handler and puts it on cooldown. Twenty stand around the host
// and chase it, strike and cool down; eighty patrol out of sight. Beside it a plain loop does the
// same decisions on plain data. The "allocations" counter reports heap allocations per frame once
// warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AgentKit.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/abilities/AbilityHandlerState.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/possession/body/BodyStateMachines.h"
#include "game/possession/body/BodyStates.h"
#include "game/possession/host/FollowerStates.h"
#include "game/possession/movement/MovementStates.h"
#include "platform/core/StaticReset.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/World.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kEnemies = 100;
constexpr int kNear = 20;  // around the host, facing it
constexpr float kNearRadius = 7.0f;
constexpr float kRange = 4.0f;
constexpr float kCooldown = 2.0f;
constexpr float kStrike = 0.2f;
constexpr float kFrame = 1.0f / 60.0f;
// The layer an occupied host moves to, so that enemies see it as the player.
constexpr int kPlayerLayer = 11;

using platform::Vector3;
using qv::PooledAgent;

struct Level {
    Level() {
        platform::StaticReset::ResetAll();
        world->MakeCurrent();
        world->SetPlaying(true);
        platform::LayerMask::SetLayerName(kPlayerLayer, "Player");
        scene = std::make_unique<qv::TwoAgentsScene>();
        platform::SceneObject* eye = platform::SceneObject::Create("Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
        strike = qv::AbilityTemplate("Strike", kStrike, true, 0.1f);
        cooldownKey = qv::testing::AbilityKey("CooldownMultiplier");
        moveSpeedKey = qv::testing::AbilityKey("MoveSpeed");
        turnSpeedKey = qv::testing::AbilityKey("TurnSpeed");

        host = Agent({0, 0.5f, 0}, {0, 0, 1}, {{0, 0, 0}});
        for (int i = 0; i < kEnemies; ++i) {
            if (i < kNear) {
                const float angle = static_cast<float>(i) * 6.2831853f / kNear;
                const Vector3 at{std::cos(angle) * kNearRadius, 0.5f, std::sin(angle) * kNearRadius};
                enemies.push_back(Agent(at, Vector3{-at.x, 0, -at.z}, {{0, 0, 0}}));
            } else {
                const int j = i - kNear;
                const Vector3 at{static_cast<float>(j % 20) * 4.0f - 40.0f, 0.5f,
                                 30.0f + static_cast<float>(j / 20) * 4.0f};
                enemies.push_back(Agent(at, {0, 0, 1}, {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}));
            }
        }

        // The player as the inhale leaves it: inside the host, under its movement transform, its
        // collider off.
        player = bench::Creature(*scene, {0, 0.5f, 0});
        player->GetDataSet<qv::CharacterDataSet>().Collider->SetEnabled(false);
        player->GetTransform()->SetParent(host->GetTransform(), true);
        bench::RideHost(player, host);
    }
    ~Level() {
        scene.reset();
        world.reset();
        platform::StaticReset::ResetAll();
    }

    // An occupiable enemy at `at` looking along `facing`, patrolling `at` plus the offsets; its mind,
    // states and body machine as a level's template holds them.
    PooledAgent* Agent(Vector3 at, Vector3 facing, std::initializer_list<Vector3> patrol) {
        PooledAgent* agent = scene->Agent("Enemy", at, "Enemy", [&](qv::AgentManifest& m) {
            bench::Walker(m);
            bench::Sight(m, "Player", 1 << kPlayerLayer, 1 << qv::kWallLayer,
                         (1 << qv::kBodyLayer) | (1 << kPlayerLayer) | (1 << qv::kWallLayer));
            qv::Ability& skill = m._skillAbilityData._abilities.emplace_back();
            skill.AbilityPrefab = strike;
            skill.AbilityRange = kRange;
            skill.AbilityCooldown = kCooldown;
        });
        agent->GetDataSet<qv::AbilityUsageDataSet>("BaseBody").SetAbilityMode("Skill");
        const platform::Quaternion look = platform::Quaternion::LookRotation(facing);
        agent->GetTransform()->SetRotation(look);
        agent->GetDataSet<varnel::RodiMovementDataSet>().SetDesiredLookRotation(look);
        platform::Transform* holder = agent->GetTransform();

        // Its own mind, the path mover's velocity and the decision to cast; the occupied side and its
        // joystick velocity; the follower's mind.
        auto* own = bench::StateOn<varnel::GameObjectMultiState>("Own", holder);
        bench::StandardMind(at, patrol, 0.5f, holder, own->GetSceneObject());
        own->GetSceneObject()
            ->AddComponent<qv::AgentPathfindingDesiredVelocityState>()
            ->_turnSpeedAttributeKey = turnSpeedKey;
        bench::Casting<qv::AgentMindAbilityCastingNotOccupied>("Player", own->GetSceneObject());
        auto* occupied = bench::StateOn<varnel::GameObjectMultiState>("Occupied", holder);
        occupied->GetSceneObject()->AddComponent<qv::QVAgentMindOccupied>();
        occupied->GetSceneObject()
            ->AddComponent<qv::AgentInputDesiredVelocityState>()
            ->_moveSpeedAttributeKey = moveSpeedKey;
        bench::Branch(agent, own, occupied, bench::StateOn<qv::AgentMindControlledState>("Follower", holder));

        bench::EnterSenses(agent, *scene, nullptr);
        auto* ground = bench::StateOn<qv::QVGroundCheckState>("Ground", holder);
        ground->GroundLayer = platform::LayerMask(1 << qv::kGroundLayer);
        ground->CheckoutEnter(agent);

        // The base body: moved while grounded, striking through the handler when it desires.
        auto* moving = bench::StateOn<qv::QVMovementHandlingState>("Moving", holder);
        auto* handler = bench::StateOn<qv::AbilityHandlerState>("Ability", holder);
        handler->_cooldownAttKey = cooldownKey;
        auto* body = bench::StateOn<qv::AgentStateMachineCharacterBody>("Body", holder);
        body->_initialState.MonoState = moving;
        body->_grounded.MonoState = moving;
        body->_airborne.MonoState = bench::StateOn<varnel::EmptyState>("Airborne", holder);
        body->_ability.MonoState = handler;
        body->_disabled.MonoState = bench::StateOn<varnel::EmptyState>("Disabled", holder);
        body->Initialize(nullptr);
        body->CheckoutEnter(agent);
        return agent;
    }

    std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
    std::unique_ptr<qv::TwoAgentsScene> scene;
    platform::Template* strike = nullptr;
    varnel::GenericKey* cooldownKey = nullptr;
    varnel::GenericKey* moveSpeedKey = nullptr;
    varnel::GenericKey* turnSpeedKey = nullptr;
    PooledAgent* host = nullptr;
    PooledAgent* player = nullptr;
    std::vector<PooledAgent*> enemies;
};

void LevelFrameHundredAgentsAndAHost(benchmark::State& state) {
    Level level;
    // Warm: twenty seconds, the near enemies have closed in and struck several times and the pools
    // have sampled a whole usage window.
    for (int i = 0; i < 1200; ++i) level.world->Step(kFrame);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) level.world->Step(kFrame);
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(LevelFrameHundredAgentsAndAHost)->Unit(benchmark::kMicrosecond);

// The floor: per enemy every 24th frame a look at the host through its cone, every frame its
// target, the chase or patrol step, the ground, the cooldown tick and the cast test, the strike's
// countdown and a step of its position.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float x, z, fx, fz, px, pz;
        float wait = 0.0f, cooldown = 0.0f, strike = 0.0f;
        bool seen = false, grounded = true, desire = false;
    };
    std::vector<Plain> plains;
    for (int i = 0; i < kEnemies; ++i) {
        if (i < kNear) {
            const float angle = static_cast<float>(i) * 6.2831853f / kNear;
            const float x = std::cos(angle) * kNearRadius, z = std::sin(angle) * kNearRadius;
            plains.push_back({x, z, -x / kNearRadius, -z / kNearRadius, x, z});
        } else {
            const int j = i - kNear;
            const float x = static_cast<float>(j % 20) * 4.0f - 40.0f,
                        z = 30.0f + static_cast<float>(j / 20) * 4.0f;
            plains.push_back({x, z, 0, 1, x + 3.0f, z});
        }
    }
    const float halfAngle = std::cos(40.0f * 3.14159265f / 180.0f);
    int frame = 0;
    for (auto _ : state) {
        for (Plain& p : plains) {
            const float dx = -p.x, dz = -p.z, d = std::sqrt(dx * dx + dz * dz);
            if (frame % 24 == 0) p.seen = d <= 10.0f && d > 0.0f && (dx * p.fx + dz * p.fz) / d >= halfAngle;
            float vx = 0.0f, vz = 0.0f;
            if (p.seen && d > kRange) {
                vx = dx / d * 3.0f, vz = dz / d * 3.0f;
            } else if (!p.seen && p.wait > 0.0f) {
                p.wait -= kFrame;
            } else if (!p.seen) {
                const float ex = p.px - p.x, ez = p.pz - p.z, e = std::sqrt(ex * ex + ez * ez);
                if (e < 0.5f)
                    p.wait = 0.5f;
                else
                    vx = ex / e * 3.0f, vz = ez / e * 3.0f;
            }
            p.grounded = p.grounded && p.x > -100.0f;
            if (p.strike > 0.0f) {
                if ((p.strike -= kFrame) <= 0.0f) p.cooldown = kCooldown;
            } else {
                p.cooldown -= kFrame;
                p.desire = p.seen && p.cooldown <= 0.0f && d < kRange;
                if (p.desire && p.grounded) p.strike = kStrike;
                p.x += vx * kFrame, p.z += vz * kFrame;
            }
        }
        ++frame;
        benchmark::DoNotOptimize(plains.data());
    }
}
BENCHMARK(PlainLoopFloor);

}  // namespace

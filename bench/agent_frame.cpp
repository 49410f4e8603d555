// Cost of one frame of 200 agents among 10,000 static colliders: each looks for hostiles through its
// view cone every 0.4 s, chooses its nearest acceptable target every frame, decides whether to cast
// and has its body driven by the movement handler. Beside it a plain loop does the same decisions
// on plain data. The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/AgentKit.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/movement/MovementStates.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kAgents = 200;
constexpr int kPropsPerSide = 100;  // 10,000 props
constexpr float kArea = 200.0f;
constexpr float kFrame = 1.0f / 60.0f;

struct Crowd {
    Crowd() {
        platform::StaticReset::ResetAll();
        world->MakeCurrent();
        world->SetPlaying(true);
        scene = std::make_unique<qv::TwoAgentsScene>();
        const float spacing = kArea / kPropsPerSide;
        for (int x = 0; x < kPropsPerSide; ++x)
            for (int z = 0; z < kPropsPerSide; ++z)
                qv::TwoAgentsScene::Box("Prop",
                                        {x * spacing - kArea / 2 + 0.5f, 0.25f, z * spacing - kArea / 2},
                                        {0.3f, 0.5f, 0.3f}, qv::kWallLayer, "Prop");
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-30.0f, 30.0f);
        for (int i = 0; i < kAgents; ++i) {
            const bool red = i % 2 == 0;
            qv::PooledAgent* agent = scene->Agent(
                "Agent", {place(random), 0.5f, place(random)}, red ? "Red" : "Blue",
                [&](qv::AgentManifest& m) {
                    bench::Sight(m, red ? "Blue" : "Red", 1 << qv::kBodyLayer, 1 << qv::kWallLayer,
                                 (1 << qv::kBodyLayer) | (1 << qv::kWallLayer));
                    auto* body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
                    body->SetUseGravity(false);
                    m._movementData._rigidbody = body;
                });
            agent->GetDataSet<qv::AbilityUsageDataSet>("BaseBody").SetAbilityMode("Skill");
            qv::Ability& ability =
                agent->GetDataSet<qv::AbilityTypeDataSet>("Skill").Abilities().emplace_back();
            ability.AbilityRange = 5.0f;
            agent->GetDataSet<varnel::RodiMovementDataSet>().SetDesiredMoveVelocity(
                {std::cos(i * 0.1f) * 0.5f, 0.0f, std::sin(i * 0.1f) * 0.5f});

            bench::EnterSenses(agent, *scene,
                               bench::Casting<qv::AgentMindAbilityCasting>(red ? "Blue" : "Red"));
            auto* movement = bench::StateOn<qv::QVMovementHandlingState>("State");
            movement->Initialize(nullptr);
            movement->CheckoutEnter(agent);
        }
    }
    // The agents go with the world, before the process state they are registered in.
    ~Crowd() {
        scene.reset();
        world.reset();
        platform::StaticReset::ResetAll();
    }

    std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
    std::unique_ptr<qv::TwoAgentsScene> scene;
};

void AgentsPerceiveSelectCastAndMove(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 120; ++i) crowd.world->Step(kFrame);  // warm: two seconds, every look made
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) crowd.world->Step(kFrame);
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(AgentsPerceiveSelectCastAndMove)->Unit(benchmark::kMillisecond);

// The floor: per agent, every 24th frame a scan of the others for the hostile ones inside the radius
// and half-angle, every frame the nearest of those, the cooldown tick, the range test and a step of
// its position.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float x, z, vx, vz, cooldown = 0.0f;
        bool red;
        std::vector<int> seen;
        int target = -1;
        bool desire = false;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::vector<Plain> plains;
    for (int i = 0; i < kAgents; ++i)
        plains.push_back({place(random),
                          place(random),
                          std::cos(i * 0.1f) * 0.5f,
                          std::sin(i * 0.1f) * 0.5f,
                          0.0f,
                          i % 2 == 0,
                          {},
                          -1,
                          false});
    for (Plain& p : plains) p.seen.reserve(kAgents);
    const float halfAngle = std::cos(40.0f * 3.14159265f / 180.0f);
    int frame = 0;
    for (auto _ : state) {
        for (Plain& p : plains) {
            if (frame % 24 == 0) {
                p.seen.clear();
                for (int j = 0; j < kAgents; ++j) {
                    const Plain& o = plains[static_cast<size_t>(j)];
                    const float dx = o.x - p.x, dz = o.z - p.z, d = std::sqrt(dx * dx + dz * dz);
                    if (o.red != p.red && d <= 10.0f && d > 0.0f && dz / d >= halfAngle) p.seen.push_back(j);
                }
            }
            float best = 1e9f;
            p.target = -1;
            for (int j : p.seen) {
                const Plain& o = plains[static_cast<size_t>(j)];
                const float d = std::hypot(o.x - p.x, o.z - p.z);
                if (d < best) best = d, p.target = j;
            }
            p.cooldown -= kFrame;
            p.desire = p.target >= 0 && p.cooldown <= 0.0f && best < 5.0f;
            p.x += p.vx * kFrame;
            p.z += p.vz * kFrame;
        }
        ++frame;
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(PlainLoopFloor);

}  // namespace

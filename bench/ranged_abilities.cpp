// Cost of a physics step of the ranged abilities' projectiles: 300 pooled bullets and 50 pooled
// arrows in flight over a row of 100 agents, each hitting its agent, going back to its pool and
// being launched again, beside a plain loop doing the same bookkeeping on plain records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/events/InteractionArgs.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/content/PooledProjectiles.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kAgents = 100;
constexpr int kBullets = 300;
constexpr int kArrows = 50;
constexpr float kStep = 0.02f;
constexpr float kAgentZ = 6.0f;

float LaneX(int lane) { return static_cast<float>(lane % kAgents) * 2.0f; }

struct Volley {
    Volley() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        keeper = qv::testing::MakeKeeper();
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1, [this](const varnel::MainToMainInteractionArgs&) { ++hits; }));
        for (int lane = 0; lane < kAgents; ++lane) {
            platform::SceneObject* agent = platform::SceneObject::Create("Agent" + std::to_string(lane));
            agent->SetTag("Player");
            agent->GetTransform().SetPosition({LaneX(lane), 0, kAgentZ});
            agent->AddComponent<platform::BoxCollider>();
            agent->AddComponent<qv::testing::AbilityUser>()->InitializeIfNot();
        }
        bullet = qv::BulletTemplate(hitEvent);
        arrow = qv::ArrowTemplate(hitEvent, 15.0f, 0.6f);

        bullets.resize(kBullets, nullptr);
        arrows.resize(kArrows, nullptr);
        // Launched a few per step, so returns and launches spread over a flight.
        for (int i = 0; i < kBullets; ++i) {
            LaunchBullet(i);
            if (i % 20 == 19) world.Step(kStep);
        }
        for (int i = 0; i < kArrows; ++i) LaunchArrow(i);
    }
    void LaunchBullet(int i) {
        platform::SceneObject* copy = varnel::VPoolExtension::Retrieve(
            *keeper, bullet->Root(), {LaneX(i), 0, 0}, platform::Quaternion::identity);
        bullets[static_cast<size_t>(i)] = copy;
    }
    void LaunchArrow(int i) {
        platform::SceneObject* copy = varnel::VPoolExtension::Retrieve(
            *keeper, arrow->Root(), {LaneX(i * 2 + 1), 0, 0}, platform::Quaternion::identity);
        arrows[static_cast<size_t>(i)] = copy;
    }
    void Step() {
        const size_t start = platform::testing::AllocationCount();
        world.Step(kStep);
        for (int i = 0; i < kBullets; ++i)
            if (!bullets[static_cast<size_t>(i)]->ActiveSelf()) LaunchBullet(i);
        for (int i = 0; i < kArrows; ++i)
            if (!arrows[static_cast<size_t>(i)]->ActiveSelf()) LaunchArrow(i);
        allocations += platform::testing::AllocationCount() - start;
    }

    platform::World world;
    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    platform::Template* bullet = nullptr;
    platform::Template* arrow = nullptr;
    std::vector<platform::SceneObject*> bullets;
    std::vector<platform::SceneObject*> arrows;
    platform::LifetimeToken token;
    int64_t hits = 0;
    size_t allocations = 0;
};

void BulletsAndArrowsOverAgents(benchmark::State& state) {
    Volley volley;
    // Four seconds first: every copy has flown, hit and come back, and the pools have grown.
    for (int i = 0; i < 200; ++i) volley.Step();
    const int64_t hitsBefore = volley.hits;
    const size_t before = volley.allocations;
    for (auto _ : state) volley.Step();
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] = static_cast<double>(volley.allocations - before) / steps;
    state.counters["hits_per_step"] = static_cast<double>(volley.hits - hitsBefore) / steps;
    state.SetItemsProcessed(state.iterations() * (kBullets + kArrows));
}
BENCHMARK(BulletsAndArrowsOverAgents);

// The floor: the same flights as plain records, each moved a step, tested against its lane's
// agent and started again when it arrives.
void PlainLoopFloor(benchmark::State& state) {
    struct Flight {
        float x, z, speed;
    };
    std::vector<Flight> flights;
    for (int i = 0; i < kBullets; ++i) flights.push_back({LaneX(i), 0.0f, 15.0f});
    for (int i = 0; i < kArrows; ++i) flights.push_back({LaneX(i * 2 + 1), 0.0f, 15.0f});
    std::vector<float> agents;
    for (int lane = 0; lane < kAgents; ++lane) agents.push_back(LaneX(lane));
    int64_t hits = 0;
    for (auto _ : state) {
        for (Flight& flight : flights) {
            flight.z += flight.speed * kStep;
            const float agent = agents[static_cast<size_t>(flight.x / 2.0f) % kAgents];
            if (flight.z >= kAgentZ - 0.5f && flight.x == agent) {
                ++hits;
                flight.z = 0.0f;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * (kBullets + kArrows));
}
BENCHMARK(PlainLoopFloor);

}  // namespace

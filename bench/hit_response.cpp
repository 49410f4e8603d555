// Cost of the level's hit response under a brawl: 100 agents on the plane, 50 physical hits raised
// per frame (each lowering its target's health by the source's skill damage times its power), and
// 20 overlap appliers each costing every agent in its sphere a point of health per physics step,
// at 50 frames and physics steps per second. Beside it a plain loop does the same arithmetic on
// plain data. The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/events/NamedEventSignals.h"
#include "game/abilities/DamageAppliers.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/agents/QVAttributes.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kAgents = 100;
constexpr int kHitsPerFrame = 50;
constexpr int kAppliers = 20;
constexpr float kFrame = 0.02f;
constexpr float kHealth = 1e6f;

struct Brawl {
    Brawl() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        scene = std::make_unique<qv::TwoAgentsScene>();
        auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<qv::QVAttributes>();
        attributes->_healthAttribute = qv::SceneKey("Health");
        attributes->_powerAttribute = qv::SceneKey("Power");
        for (int i = 0; i < kAgents; ++i) {
            // Ten rows of ten, a unit and a half apart.
            const platform::Vector3 at(1.5f * static_cast<float>(i % 10), 0.5f,
                                       1.5f * static_cast<float>(i / 10));
            agents.push_back(scene->Agent("Agent", at, "Enemy", [](qv::AgentManifest& m) {
                m._healthData._current = m._healthData._currentMax = kHealth;
                m._power._current = 2;
                m._skillAbilityData._abilities.emplace_back().AbilityDamage = 10;
            }));
            agents.back()->AddTag(i % 2 ? "NormalEnemy" : "PlayerSide");
        }
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        auto* response = platform::SceneObject::Create("Response")->AddComponent<qv::QVPhysicalHitResponse>();
        response->_physicalHitEvent = hitEvent;
        response->_enemyTag = qv::SceneKey("NormalEnemy");
        response->_playerTag = qv::SceneKey("PlayerSide");
        response->_enemyDamageMultiplier = 1.5f;
        response->OnGameModeStart(false);
        for (int i = 0; i < kAppliers; ++i) {
            platform::SceneObject* object = platform::SceneObject::Create("Gas");
            object->SetActive(false);
            object->GetTransform().SetPosition(
                agents[static_cast<size_t>(i * 5)]->GetTransform()->Position());
            auto* applier = object->AddComponent<qv::OverlapSphereDamagerApplier>();
            applier->_damagedAttributeKey = qv::SceneKey("Health");
            applier->_damageApplicableMainTags = {qv::SceneKey("NormalEnemy"), qv::SceneKey("PlayerSide")};
            applier->_damage = 1;
            applier->_radius = 2;
            applier->_layerMask = 1 << qv::kBodyLayer;
            object->SetActive(true);
        }
    }
    ~Brawl() {
        agents.clear();
        scene.reset();
        platform::StaticReset::ResetAll();
    }

    void Frame() {
        for (int i = 0; i < kHitsPerFrame; ++i) {
            const size_t source = static_cast<size_t>((next + i) % kAgents);
            const size_t target = static_cast<size_t>((next + i * 7 + 1) % kAgents);
            varnel::MainToMainInteractionArgs args;
            args.Source = agents[source];
            args.Target = agents[target];
            hitEvent->Raise(args);
        }
        next = (next + kHitsPerFrame) % kAgents;
        // Health is topped up now and then, so every hit keeps changing it.
        if (++frames % 1000 == 0)
            for (qv::PooledAgent* agent : agents) qv::QVAttributes::GetHealth(*agent).SetCurrentMaximum();
        world.Step(kFrame);
    }

    platform::World world;
    std::unique_ptr<qv::TwoAgentsScene> scene;
    std::vector<qv::PooledAgent*> agents;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    int next = 0;
    int frames = 0;
};

void HitsAndOverlapsOnAHundredAgents(benchmark::State& state) {
    Brawl brawl;
    for (int i = 0; i < 100; ++i) brawl.Frame();  // warm: every buffer and list at size
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) brawl.Frame();
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kHitsPerFrame);
}
BENCHMARK(HitsAndOverlapsOnAHundredAgents);

// The floor: the same hits as multiplier x damage x power on plain health values, and a distance
// test of every agent against every applier per step.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float x = 0.0f, z = 0.0f;
        float health = kHealth;
        float power = 2.0f;
        float damage = 10.0f;
        bool player = false;
    };
    std::vector<Plain> plains(kAgents);
    for (int i = 0; i < kAgents; ++i) {
        plains[static_cast<size_t>(i)].x = 1.5f * static_cast<float>(i % 10);
        plains[static_cast<size_t>(i)].z = 1.5f * static_cast<float>(i / 10);
        plains[static_cast<size_t>(i)].player = i % 2 == 0;
    }
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kHitsPerFrame; ++i) {
            const Plain& source = plains[static_cast<size_t>((next + i) % kAgents)];
            Plain& target = plains[static_cast<size_t>((next + i * 7 + 1) % kAgents)];
            const float multiplier = source.player && !target.player ? 1.5f : 1.0f;
            target.health -= multiplier * source.damage * source.power;
        }
        next = (next + kHitsPerFrame) % kAgents;
        for (int a = 0; a < kAppliers; ++a) {
            const Plain& centre = plains[static_cast<size_t>(a * 5)];
            for (Plain& p : plains) {
                const float dx = p.x - centre.x, dz = p.z - centre.z;
                if (dx * dx + dz * dz <= 4.0f) p.health -= 1.0f;
            }
        }
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kHitsPerFrame);
}
BENCHMARK(PlainLoopFloor);

}  // namespace

// Cost of one frame of possession: the creature rides its host with its exhale countdown, automatic
// kill check and casting check running, its 10 followers are placed and walk their mind-controlled
// minds, and 100 enemies look at their occupied branch. Beside it a plain loop does the same
// decisions on plain data. The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AgentKit.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/host/FollowerStates.h"
#include "game/possession/host/HostSideStates.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/possession/host/PlayerMindStates.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kFollowers = 10;
// Must not be less than kFollowers, because follower i takes enemy i as its target.
constexpr int kEnemies = 100;
constexpr float kFrame = 1.0f / 60.0f;

struct Possession {
    Possession() {
        // The library may run a benchmark function more than once in a process, so static state is
        // reset here as well as in the destructor. The world member already exists by now, as its
        // initializer runs before this body.
        platform::StaticReset::ResetAll();
        world->MakeCurrent();
        world->SetPlaying(true);
        scene = std::make_unique<qv::TwoAgentsScene>();
        player = bench::Creature(*scene, {0, 0.5f, 0});
        host = scene->Agent("Host", {0, 0.5f, 2}, "Enemy");
        platform::SceneObject* eye = platform::SceneObject::Create("Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
        auto& data = player->GetDataSet<qv::QVPlayerDataSet>();
        // Three anchors at x = -2, 0 and 2 behind the player, to be shared by the ten followers.
        for (int i = 0; i < 3; ++i) {
            auto* anchor = platform::SceneObject::Create("Anchor");
            anchor->GetTransform().SetPosition({-2.0f + 2.0f * i, 0, -2});
            data._allyingTransformList.push_back(&anchor->GetTransform());
        }
        for (int i = 0; i < kEnemies; ++i) {
            // A hundred steps of 0.0628 make 6.28, nearly a full turn, so the enemies stand evenly
            // on a circle of radius 20; number 25 is at about (0, 20).
            const float angle = i * 0.0628f;
            enemies.push_back(
                scene->Agent("Enemy", {std::cos(angle) * 20.0f, 0.5f, std::sin(angle) * 20.0f}, "Enemy"));
            Branch(enemies.back());
        }
        for (int i = 0; i < kFollowers; ++i) {
            // Created before its follower, since the callback below captures it and puts it into
            // the agent's manifest. Each follower gets its own.
            auto* path = bench::StateOn<qv::QVPathfindingState>("Path");
            qv::PooledAgent* follower =
                scene->Agent("Follower", {-3.0f + i * 0.6f, 0.5f, -3}, "Enemy", [path](qv::AgentManifest& m) {
                    m.GetSceneObject()->AddComponent<qv::MindControllableAIManifest>();
                    // Targets stand on the circle of radius 20, so every follower starts far
                    // outside this range of 4.
                    m._skillAbilityData._abilities.emplace_back().AbilityRange = 4.0f;
                    m._agentAIData.PathfindingState = path;
                });
            follower->GetDataSet<qv::MindControllableDataSet>().SetIsMindControlled(true);
            // Uses the enemies created above, which is why they are built before the followers.
            follower->GetDataSet<qv::AgentTargetingDataSet>().SetCurrentTarget(
                enemies[static_cast<size_t>(i)]);
            data.MindControlledList().Add(follower);
            Branch(follower);
        }
        // Comes after the followers are in the player's list, and before the host gets its own
        // branch.
        bench::RideHost(player, host);
        Branch(host);
        for (varnel::MonoStateComponent* state :
             {static_cast<varnel::MonoStateComponent*>(
                  bench::StateOn<qv::PlayerHandleMindControlledListAndSize>("State")),
              static_cast<varnel::MonoStateComponent*>(
                  bench::StateOn<qv::PlayerMindControlledListPositionSetter>("State"))})
            state->CheckoutEnter(player);
    }
    ~Possession() {
        // The scene goes before the world its objects live in, and the static reset comes last.
        // Leaving this to the members' own destruction would run the reset while both still
        // existed.
        scene.reset();
        world.reset();
        platform::StaticReset::ResetAll();
    }
    // The branch of an agent: its own mind, occupied or mind-controlled.
    static void Branch(qv::PooledAgent* agent) {
        // The order is own mind, occupied, mind-controlled, the same as choices 0, 1 and 2 in the
        // plain loop below.
        bench::Branch(agent, bench::StateOn<varnel::EmptyState>("Own"),
                      bench::StateOn<qv::QVAgentMindOccupied>("Occupied"),
                      bench::StateOn<qv::AgentMindControlledState>("Follower"));
    }

    std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
    std::unique_ptr<qv::TwoAgentsScene> scene;
    qv::PooledAgent* player = nullptr;
    qv::PooledAgent* host = nullptr;
    std::vector<qv::PooledAgent*> enemies;
};

void PlayerInsideAHostWithFollowersAndEnemies(benchmark::State& state) {
    Possession possession;
    // The counter is read only after these steps, so buffers that grow in the first frames do not
    // count as a cost per frame.
    for (int i = 0; i < 180; ++i) possession.world->Step(kFrame);  // warm: three seconds
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) possession.world->Step(kFrame);
    // Taken before the counter is stored, because adding an entry to the counters can itself
    // allocate.
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Ten followers, a hundred enemies, the player and the host make 112 items a frame. The plain
    // loop reports the same number, so their rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * (kFollowers + kEnemies + 2));
}
BENCHMARK(PlayerInsideAHostWithFollowersAndEnemies)->Unit(benchmark::kMicrosecond);

// The floor: the rider's placement and countdown, per follower its anchor, the range test and the
// hover step, per enemy its branch choice.
void PlainLoopFloor(benchmark::State& state) {
    struct Follower {
        float x, z, destX, destZ, targetX, targetZ, fraction = 0.5f, timer = 0.0f;
    };
    struct Enemy {
        bool occupied = false, controlled = false;
        int child = 0;
    };
    std::vector<Follower> followers;
    // The six values fill the position, an empty destination and the target; `fraction` and
    // `timer` keep their defaults. Starting places and targets repeat those of the real followers
    // and enemies.
    for (int i = 0; i < kFollowers; ++i)
        followers.push_back(
            {-3.0f + i * 0.6f, -3.0f, 0, 0, std::cos(i * 0.0628f) * 20.0f, std::sin(i * 0.0628f) * 20.0f});
    std::vector<Enemy> enemies(kEnemies);
    const float anchors[3] = {-2.0f, 0.0f, 2.0f};
    float riderY = 0.0f, countdown = 0.0f;
    for (auto _ : state) {
        riderY = 0.5f + 1.0f;
        countdown += kFrame;
        for (size_t i = 0; i < followers.size(); ++i) {
            Follower& f = followers[i];
            const float placeX = anchors[i % 3], placeZ = -2.0f;
            const float d = std::hypot(f.targetX - f.x, f.targetZ - f.z);
            // Out of range the follower heads for the target itself, and its timer stands still.
            // In range it takes a point a small way from its anchor towards the target.
            if (d >= 4.0f) {
                f.destX = f.targetX, f.destZ = f.targetZ;
                continue;
            }
            f.timer += kFrame;
            if (f.timer >= 2.0f) f.timer = 0.0f, f.fraction = 0.25f;
            const float step = 8.0f * kFrame;
            f.destX = placeX + (f.targetX - placeX) * f.fraction * step;
            f.destZ = placeZ + (f.targetZ - placeZ) * f.fraction * step;
        }
        // Being occupied wins over being controlled, and an enemy that is neither keeps its own
        // mind.
        for (Enemy& e : enemies) e.child = e.occupied ? 1 : e.controlled ? 2 : 0;
        // Makes the results observable, so the compiler cannot discard the decisions being timed.
        benchmark::DoNotOptimize(followers.data());
        benchmark::DoNotOptimize(enemies.data());
        benchmark::DoNotOptimize(riderY);
        benchmark::DoNotOptimize(countdown);
    }
    state.SetItemsProcessed(state.iterations() * (kFollowers + kEnemies + 2));
}
BENCHMARK(PlainLoopFloor);

}  // namespace

// Cost of 200 characters each starting a pooled ability through its ability handler every 0.5 s of
// game time: the handler takes the ability's main from the pool and begins it, the ability runs
// 0.2 s, finishes, releases the body part and stops itself 0.1 s later, going back to the pool.
// Beside it a plain loop does the same bookkeeping on plain data. The "allocations" counter reports
// heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/abilities/tests/AbilityScene.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kCharacters = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCycleFrames = 30;  // 0.5 s

struct Crowd {
    Crowd() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        keeper = qv::testing::MakeKeeper();
        platform::Template* slash = qv::AbilityTemplate("Slash", 0.2f, true, 0.1f);
        for (int i = 0; i < kCharacters; ++i) {
            auto& records = *datas.emplace_back(std::make_unique<qv::testing::UserRecords>());
            users.push_back(qv::testing::MakeUser("Character", *keeper, records, {slash}));
        }
    }
    ~Crowd() { platform::StaticReset::ResetAll(); }

    // One frame: the characters whose turn it is leave their ability state and enter it again,
    // spread over the cycle, then the world steps.
    void Frame() {
        for (int i = frame % kCycleFrames; i < kCharacters; i += kCycleFrames) {
            qv::testing::UserParts& parts = users[static_cast<size_t>(i)];
            parts.handler->CheckoutExitIfRunning();
            parts.handler->CheckoutEnter(parts.user);
        }
        ++frame;
        world.Step(kFrame);
    }

    // Declared first: torn down after the world.
    std::vector<std::unique_ptr<qv::testing::UserRecords>> datas;
    platform::World world;
    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    std::vector<qv::testing::UserParts> users;
    int frame = 0;
};

void CharactersCycleAPooledAbility(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 8 * kCycleFrames; ++i) crowd.Frame();  // warm: every pool and list at size
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) crowd.Frame();
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(CharactersCycleAPooledAbility);

// The floor: per character a countdown of its run and of its stop, the busy and desire flags and
// the cooldown product at the release, one start per cycle.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        bool busy = false;
        bool desire = false;
        bool running = false;
        float runLeft = 0.0f;
        float stopLeft = 0.0f;
        float cooldown = 0.0f;
    };
    std::vector<Plain> plains(kCharacters);
    int frame = 0;
    for (auto _ : state) {
        for (int i = frame % kCycleFrames; i < kCharacters; i += kCycleFrames) {
            Plain& p = plains[static_cast<size_t>(i)];
            p.busy = p.desire = p.running = true;
            p.runLeft = 0.2f;
        }
        for (Plain& p : plains) {
            if (!p.running) continue;
            if (p.busy && (p.runLeft -= kFrame) <= 0.0f) {
                p.busy = p.desire = false;
                p.cooldown = 2.0f * 1.0f;
                p.stopLeft = 0.1f;
            } else if (!p.busy && (p.stopLeft -= kFrame) <= 0.0f) {
                p.running = false;
            }
        }
        ++frame;
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(PlainLoopFloor);

}  // namespace

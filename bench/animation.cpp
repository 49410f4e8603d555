// Cost of one frame of 200 characters, each playing a play data with three event windows and a
// mixer parameter written every frame, beside a plain loop that advances as many times and
// writes as many floats.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace {

// Used by the crowd and the floor alike, and by both item counts, so an item is one character for
// one frame.
constexpr int kCharacters = 200;

// One clip, one transition and one setup serve the whole crowd, while each character gets its own
// play data instance and its own deck.
struct Crowd {
    Crowd() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Run", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        auto* transition = platform::DataAsset::Create<platform::LinearMixerTransition>(
            "RunMixer", [&](platform::LinearMixerTransition& t) { t._clips = {clip}; });
        auto* setup = platform::DataAsset::Create<varnel::ClipdeckPlayDataSetup>(
            "RunSetup", [&](varnel::ClipdeckPlayDataSetup& s) {
                s._clipdeckPlayData._clipdeckTransition = transition;
                for (int i = 0; i < 3; ++i) {
                    auto* key = platform::DataAsset::Create<varnel::GenericKey>("Window" + std::to_string(i));
                    varnel::ClipdeckPlayData::EventSetup window;
                    window.Key = key;
                    window.EventWindow.SetAnimationEventKey(key);
                    // The windows overlap: 0 to 0.3, 0.2 to 0.5 and 0.4 to 0.7. At 0.25 the first
                    // two are open together, and after 0.7 none is.
                    window.EventWindow.SetEventWindow(
                        {0.2f * static_cast<float>(i), 0.2f * static_cast<float>(i) + 0.3f});
                    s._clipdeckPlayData._eventSetups.push_back(window);
                }
            });
        for (int i = 0; i < kCharacters; ++i) {
            auto* deck = platform::SceneObject::Create("Character")->AddComponent<platform::AnimationDeck>();
            plays.push_back(setup->CreatePlayDataInstance());
            plays.back()->PlayOnClipdeck(*deck);
        }
    }
    // Declared before plays, so the play data instances are destroyed first, while the decks they
    // were played on still exist.
    platform::World world;
    std::vector<std::unique_ptr<varnel::ClipdeckPlayData>> plays;
};

void BM_CharactersPlayWithWindowsAndParameter(benchmark::State& state) {
    Crowd crowd;
    float parameter = 0.0f;
    for (auto _ : state) {
        // The value moves a little every frame, so the write carries a new number and does not
        // just repeat the last one.
        parameter += 0.001f;
        for (auto& play : crowd.plays) play->SetFloatParameter(parameter);
        crowd.world.Step(1.0f / 600.0f);  // slow enough that no play reaches its end
        // The first character stands for all, since they start together and share each step. Past
        // 0.95 the whole crowd is rewound with the timer paused, so the rewind is not part of the
        // measured cost. With the one-second clip at normal speed that is about every 570 frames.
        if (crowd.plays.front()->PrimeState()->NormalizedTime() > 0.95f) {
            state.PauseTiming();
            for (auto& play : crowd.plays) play->PrimeState()->SetNormalizedTime(0.0f);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_CharactersPlayWithWindowsAndParameter);

// The floor: per character a time advance, three window tests and a parameter write.
void BM_PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float time = 0.0f;
        float parameter = 0.0f;
        bool open[3] = {};
    };
    // The plain records lie side by side in one vector, with no objects, keys or lookups between
    // them.
    std::vector<Plain> plains(kCharacters);
    float parameter = 0.0f;
    for (auto _ : state) {
        parameter += 0.001f;
        for (Plain& p : plains) {
            p.parameter = parameter;
            p.time += 1.0f / 600.0f;
            // The wrap stays inside the timed loop here, as a single comparison per character,
            // unlike the untimed rewind of the crowd.
            if (p.time > 0.95f) p.time = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float start = 0.2f * static_cast<float>(i);
                // The same three ranges as the crowd's windows, with both ends included.
                p.open[i] = p.time >= start && p.time <= start + 0.3f;
            }
        }
        // Lets the array's address escape, so the compiler cannot discard the writes as unused.
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_PlainLoopFloor);

}  // namespace

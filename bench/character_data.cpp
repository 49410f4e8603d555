// Cost of one frame of 200 characters, each watching its playing animation with a moment state of
// four moments, three windows and a group over them, and running the move-speed and look-direction
// states in a configured update slot, beside a plain loop that does the same sums on plain data.
// The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/movement/CharacterMotionStates.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kCharacters = 200;
// Used for the warm-up, the measured steps and the floor, so all of them advance time by the same
// amount.
constexpr float kFrame = 1.0f / 60.0f;

// Uses the text both as the asset name and as the key's ID, so two calls with the same text give
// keys with equal IDs.
varnel::GenericKey* Key(const std::string& id) {
    return platform::DataAsset::Create<varnel::GenericKey>(id,
                                                           [&](varnel::GenericKey& key) { key.SetID(id); });
}

// The data sets of one character, kept apart from the scene so they outlive its teardown.
struct CharacterData {
    varnel::RodiAnimPlayDataSet playData;
    varnel::RodiMovementDataSet movement;
    varnel::RodiMoveInputDataSet input;
    varnel::RodiNumericAttributeDataSet speed{4, 10, 0};
    varnel::RodiNumericAttributeDataSet turn{360, 720, 0};
};

// Builds 200 independent characters that share only the clip, the transition and two keys. Nothing
// in the benchmark calls a state directly: each world step is what drives them.
struct Crowd {
    Crowd() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Attack", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        auto* transition = platform::DataAsset::Create<platform::ClipTransition>(
            "AttackT", [&](platform::ClipTransition& t) { t._clip = clip; });
        // This one key ties the update slot together. It is the handler's whole update
        // configuration, and the velocity state, the look state and the three windows all name it.
        varnel::GenericKey* tick = Key("Tick");
        varnel::GenericKey* attack = Key("Attack");
        for (int i = 0; i < kCharacters; ++i) {
            // Each record has its own heap allocation, so the reference used below and handed to
            // the install calls keeps its address while the vector grows.
            auto& data = *datas.emplace_back(std::make_unique<CharacterData>());
            platform::SceneObject* object = platform::SceneObject::Create("Character");
            auto* main = object->AddComponent<varnel::testing::TickingActor>();
            main->SetVariableBlackboard(object->AddComponent<varnel::ConfigurableBlackboard>());
            auto* handler = object->AddComponent<varnel::ConfiguredUpdateHandler>();
            // The order matters from here on: the slot is configured before the handler is
            // initialised, and the handler is given to the actor before the actor itself is
            // initialised.
            handler->_updateConfiguration = {tick};
            handler->InitializeIfNot();
            main->_configuredUpdateHandler = handler;
            main->InitializeIfNot();
            auto* facing = &platform::SceneObject::Create("Facing")->GetTransform();
            data.movement._facingTransform = facing;
            // Selects the play data held inside the data set, whose transition is set on the next
            // line, over one from an asset.
            data.playData._useAsset = false;
            data.playData._playData._clipdeckTransition = transition;
            // The name has to match the ID of the attack key, which is how the moment state below
            // refers to this play data.
            varnel::MBDataSetManifest::InstallDictionaryDataElement(*main, "Attack", data.playData);
            varnel::MBDataSetManifest::InstallData(*main, data.movement);
            varnel::MBDataSetManifest::InstallData(*main, data.input);
            varnel::MBDataSetManifest::InstallData(*main, data.speed);
            // The floor repeats these numbers: 0.5 and 1.0 times the speed of 4 give a planar
            // velocity of 2 and 4.
            data.input.SetMoveInputPercentage(platform::Vector3(0.5f, 0.0f, 1.0f));

            auto* moments = object->AddComponent<varnel::RodiAnimationMomentState>();
            moments->_animPlayDataKey = attack;
            for (int m = 0; m < 4; ++m) {
                varnel::AnimPlayMoment moment;
                moment.MomentID = "m" + std::to_string(m);
                // Gives moments at 0.1, 0.3, 0.5 and 0.7, the same thresholds the floor tests.
                moment.Moment = 0.1 + 0.2 * m;
                moments->_momentSetups.push_back(moment);
            }
            varnel::MomentWindowGroup group;
            group._groupID = "All";
            for (int w = 0; w < 3; ++w) {
                varnel::MomentWindow window;
                window._windowID = "w" + std::to_string(w);
                // Window w runs from moment w to moment w + 1, so the windows meet end to end: 0.1
                // to 0.3, 0.3 to 0.5 and 0.5 to 0.7. Three windows need four moments; adding a
                // window means adding a moment too.
                window._startMomentID = "m" + std::to_string(w);
                window._endMomentID = "m" + std::to_string(w + 1);
                window._updateWhileWindow._updateKey = tick;
                moments->_momentWindowSetups.push_back(window);
                // With all three windows listed, the group spans the whole stretch from 0.1 to
                // 0.7.
                group._groupedWindowIDs.push_back(window._windowID);
            }
            moments->_momentWindowGroupSetup.push_back(group);
            // Runs only after the moments, windows and group are all in their lists, as the IDs
            // refer from one list to another.
            moments->Initialize(nullptr);

            auto* velocity = object->AddComponent<varnel::RodiDesiredVelocityCalculationState>();
            velocity->_update._updateKey = tick;
            auto* look = object->AddComponent<varnel::RodiDesiredMoveVelocityToDesiredLookDirection>();
            look->_update._updateKey = tick;

            auto* deck = object->AddComponent<platform::AnimationDeck>();
            // The animation is put on the deck before the moment state that watches it is entered.
            data.playData.PlayData().PlayOnClipdeck(*deck);
            moments->CheckoutEnter(main);
            velocity->CheckoutEnter(main);
            look->CheckoutEnter(main);
        }
    }
    // The body runs before any member is destroyed, so the reset happens while the world and the
    // data sets are both still alive. The world goes next and the data sets last.
    ~Crowd() { platform::StaticReset::ResetAll(); }

    // Declared first: torn down after the world.
    std::vector<std::unique_ptr<CharacterData>> datas;
    platform::World world;
};

void CharactersWatchMomentsAndMove(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 120; ++i) crowd.world.Step(kFrame);  // warm: two loops of every animation
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) crowd.world.Step(kFrame);
    // Read into a local before the counter entry is created, so an allocation made by that entry
    // is not counted.
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(CharactersWatchMomentsAndMove);

// The floor: per character a time advance and wrap, four moment tests, three window flags, one
// group flag, the velocity product and a normalised planar look direction.
void PlainLoopFloor(benchmark::State& state) {
    // One character as bare numbers. The time keeps growing, and previous holds the wrapped time
    // of the last frame so a new loop can be noticed.
    struct Plain {
        double time = 0.0;
        double previous = 0.0;
        bool passed[4] = {};
        bool open[3] = {};
        int whiles = 0;
        float velocity[3] = {};
        float look[3] = {};
    };
    std::vector<Plain> plains(kCharacters);
    for (auto _ : state) {
        for (Plain& p : plains) {
            p.time += kFrame;
            // Frame 60 lands on about 1.0, still below 1.0001, and is kept. Frame 61 wraps to
            // about 0.017, which is less than the previous 1.0, and that drop is what clears the
            // passed flags.
            const double t = std::fmod(p.time, 1.0001);
            if (t < p.previous)
                for (bool& passed : p.passed) passed = false;
            for (int m = 0; m < 4; ++m) {
                // The passed flag makes each moment fire once per loop, not on every frame after
                // its threshold.
                if (!p.passed[m] && t >= 0.1 + 0.2 * m) {
                    p.passed[m] = true;
                    // Moment m opens window m and closes window m - 1. At 0.3, moment 1 opens
                    // window 1 and closes window 0; at 0.7, moment 3 only closes window 2, so no
                    // window is left open when the time wraps.
                    if (m < 3) p.open[m] = true;
                    if (m > 0) p.open[m - 1] = false;
                }
            }
            p.previous = t;
            bool any = false;
            for (bool open : p.open) any = any || open;
            // Stands in for the group's work: one count per frame however many windows are open.
            if (any) ++p.whiles;
            p.velocity[0] = 0.5f * 4.0f;
            p.velocity[2] = 1.0f * 4.0f;
            // The velocity is 2 and 4, so the length is about 4.47 and the look direction about
            // 0.45 and 0.89. It cannot be zero with these constants, so the divisions need no
            // test; variable input would need one.
            const float length = std::sqrt(p.velocity[0] * p.velocity[0] + p.velocity[2] * p.velocity[2]);
            p.look[0] = p.velocity[0] / length;
            p.look[2] = p.velocity[2] / length;
        }
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(PlainLoopFloor);

}  // namespace

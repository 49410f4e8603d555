// Cost of a thousand frames of the per-frame analytics pieces: the frame-rate tracker and the banner
// switch on one actor, and fifty tagged UI buttons clicked every frame, beside fifty bare variable
// reads a frame. Clicks inside the cool-down are dropped (the usual case); in the second form every
// click counts and is written and signalled. The steady state allocates nothing (new_per_frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VariableFieldOptions.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/FPSTracking.h"
#include "game/services/analytics/UIEventButton.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"
#include "platform/ui/UIComponents.h"

namespace {

using bench::Bind;
using bench::Ticking;

// Both forms build the same fifty buttons and fifty integer variables, so the click runs and the
// bare-read floor can be compared frame for frame.
constexpr int kButtons = 50;
// Each benchmark iteration runs this many frames. SetItemsProcessed multiplies by it, so the
// reported item rate counts frames and not iterations.
constexpr int kFrames = 1000;

// One actor whose blackboard holds every variable, with the tracker, the banner and the buttons
// wired to it. The constructor does all set-up, so the timed loops only call Frame or read the
// cached variables.
struct Scene {
    explicit Scene(float cooldown = 1e9f) {
        // The world member is already constructed when this body starts. The reset runs before
        // MakeCurrent and before any object, asset or global blackboard entry below is created, so
        // none of them is caught by it.
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        world.Step(1.0f / 60.0f);
        platform::SceneObject* object = platform::SceneObject::Create("Analytics");
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        actor = object->AddComponent<Ticking>();
        actor->SetVariableBlackboard(board);
        varnel::IVariableBlackboard& bb = actor->VariableBlackboard();
        // The same board serves the actor directly and is registered globally under this key. The
        // buttons are not given the actor, so they name the key and the Global option to reach the
        // click variable.
        auto* gameKey = platform::DataAsset::Create<varnel::BlackboardKey>(
            "Game", [](varnel::BlackboardKey& k) { k._blackboardId = "Game"; });
        varnel::GlobalBlackboardKeeper::Add(*gameKey, *board);

        auto* tracker = object->AddComponent<qv::FPSTrackingState>();
        // The tracker and the banner are given the same fps key on the same actor, so both work on
        // one variable. Each key is set before the CheckoutEnter call that starts its state.
        tracker->_latestFPS.Key = Bind<varnel::floatCVK>(bb, "fps", 0.0f);
        tracker->CheckoutEnter(actor);
        auto* banner = object->AddComponent<qv::FPSDisableBanner>();
        banner->_interval.SetDuration(0.1f);
        banner->_noAdsKey = platform::DataAsset::Create<varnel::ItemKeyProvider>("NoAds");
        banner->_noAdsKey->SetKey("noads");
        banner->_latestFPS.Key = tracker->_latestFPS.Key;
        banner->_mainBannerEnabled.Key = Bind<varnel::boolCVK>(bb, "banner", true);
        banner->CheckoutEnter(actor);

        // All fifty buttons share one click variable and one signal container, so in the counted
        // form a frame writes the same variable fifty times.
        auto* clickKey = Bind<qv::UIButtonClickEventCVK>(bb, "click", qv::UIButtonClickEvent());
        auto* clicked = platform::DataAsset::Create<varnel::EventSignalContainer>("Clicked");
        for (int i = 0; i < kButtons; ++i) {
            auto* buttonObject = platform::SceneObject::Create("Button" + std::to_string(i));
            buttons.push_back(buttonObject->AddComponent<platform::Button>());
            auto* tagged = buttonObject->AddComponent<qv::UIEventButton>();
            tagged->buttonName = "Button_" + std::to_string(i);
            // Negative: every click counts, so each one writes the variable and raises the signal.
            tagged->eventCooldown = cooldown;
            tagged->eventVariable.Key = clickKey;
            tagged->eventVariable.Options = varnel::VariableFieldOptions::Global;
            tagged->eventVariable.BlackboardKey = gameKey;
            tagged->uiButtonEventSignal = clicked;
            // Called by hand after the fields above are filled in; a new field for the button
            // belongs before this call.
            tagged->OnApplicationPrepare(false);
            // Keeps the variable itself and not its key, so the floor times Value() alone with no
            // blackboard lookup.
            reads.push_back(Bind<varnel::intCVK>(bb, "read" + std::to_string(i), i)->Get(bb));
        }
    }
    // Raises the actor first and then clicks each button once. It does not step the world; the
    // single Step is the one in the constructor.
    void Frame() {
        actor->Raise();
        for (platform::Button* button : buttons) button->onClick().Raise();
    }

    // Declared first and so destroyed last. The members below are plain pointers that own nothing,
    // and they must not be used once the scene is gone.
    platform::World world;
    Ticking* actor = nullptr;
    std::vector<platform::Button*> buttons;
    std::vector<varnel::IVariable<int>*> reads;
};

void FpsBannerAndFiftyClicks(benchmark::State& state, float cooldown) {
    Scene scene(cooldown);
    // Twenty untimed frames let first-use allocations happen before the count is taken, so
    // new_per_frame shows the steady state only.
    for (int i = 0; i < 20; ++i) scene.Frame();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) scene.Frame();
    }
    // Divides by iterations times kFrames, the number of frames run since the count was taken:
    // 2000 allocations over 2 iterations would report 1 per frame.
    state.counters["new_per_frame"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                      static_cast<double>(state.iterations() * kFrames);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
void FpsBannerAndFiftyClicksThousandFrames(benchmark::State& state) { FpsBannerAndFiftyClicks(state, 1e9f); }
BENCHMARK(FpsBannerAndFiftyClicksThousandFrames);
void FpsBannerAndFiftyCountedClicksThousandFrames(benchmark::State& state) {
    FpsBannerAndFiftyClicks(state, -1.0f);
}
BENCHMARK(FpsBannerAndFiftyCountedClicksThousandFrames);

// The floor: fifty bare variable reads a frame.
void FiftyVariableReadsThousandFrames(benchmark::State& state) {
    // Building the full scene, though only reads is used, makes the floor read variables from the
    // same kind of board as the click runs.
    Scene scene;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            int sum = 0;
            for (varnel::IVariable<int>* variable : scene.reads) sum += variable->Value();
            // Without this the sum would be unused and the compiler could drop the reads being
            // measured.
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(FiftyVariableReadsThousandFrames);

}  // namespace

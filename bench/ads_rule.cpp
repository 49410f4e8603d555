// Cost of a thousand frames of the framework's ad path: the interstitial rule counting its timers
// and ten rewarded handlers refreshing their ready flag every frame, beside ten bare variable reads
// a frame. The steady state allocates nothing (new_per_frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/ads/AdHandlers.h"
#include "game/services/ads/InterstitialRule.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

using bench::Bind;
using bench::Ticking;

constexpr int kHandlers = 10;
// Frames in one benchmark iteration. Both benchmarks multiply the iteration count by it, so their
// rates are per frame and can be compared directly.
constexpr int kFrames = 1000;

// The scene both benchmarks build: one object carrying the blackboard, the hand-raised actor, the
// interstitial rule and the ten handlers, with everything entered by the end of the constructor.
struct Scene {
    Scene() {
        // Comes before anything is created, because both benchmarks build a scene in the same
        // process and each has to start from reset static state.
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        // The only step the world takes. Later frames come from raising the actor's update by
        // hand, so the measured loops contain no world stepping.
        world.Step(1.0f / 60.0f);
        platform::SceneObject* object = platform::SceneObject::Create("Ads");
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        actor = object->AddComponent<Ticking>();
        // The board has to be set before the next line asks the actor for it, since every key
        // below is bound on that reference.
        actor->SetVariableBlackboard(board);
        varnel::IVariableBlackboard& bb = actor->VariableBlackboard();
        auto* rule = object->AddComponent<qv::InterstitialDefaultRuleState>();
        rule->_currentOutcome.Key =
            Bind<varnel::GenericKeyCVK>(bb, "outcome", platform::Ref<varnel::GenericKey>());
        rule->_interstitialEnabled.Key = Bind<varnel::boolCVK>(bb, "enabled", true);
        rule->_shouldShowInterstitial.Key = Bind<varnel::boolCVK>(bb, "should", false);
        rule->_canShowInterstitial.Key = Bind<varnel::boolCVK>(bb, "can", false);
        rule->_hasSeenAdBefore.Key = Bind<varnel::boolCVK>(bb, "seen", true);
        rule->_isFirstAdInSession.Key = Bind<varnel::boolCVK>(bb, "first", false);
        rule->_minimumLevel.Key = Bind<varnel::intCVK>(bb, "minimum", 0);
        rule->_currentLevel.Key = Bind<varnel::intCVK>(bb, "level", 3);
        // Zero duration and zero elapsed: the first-launch period has no length here, unlike the
        // two long ones below.
        rule->_firstLaunchAdFreeDuration.Key = Bind<varnel::floatCVK>(bb, "firstDuration", 0.0f);
        rule->_firstLaunchAdFreeElapsed.Key = Bind<varnel::floatCVK>(bb, "firstElapsed", 0.0f);
        // Long enough that the timers count through every frame.
        rule->_adFreeDuration.Key = Bind<varnel::floatCVK>(bb, "adFree", 1e9f);
        rule->_adFreeElapsedTime.Key = Bind<varnel::floatCVK>(bb, "adFreeElapsed", 0.0f);
        rule->_afterRVAdFreeDuration.Key = Bind<varnel::floatCVK>(bb, "afterRV", 1e9f);
        rule->_afterRVAdFreeElapsed.Key = Bind<varnel::floatCVK>(bb, "afterRVElapsed", 0.0f);
        rule->_showOnFails.Key = Bind<varnel::boolCVK>(bb, "onFails", false);
        rule->_failCountBeforeAdShown.Key = Bind<varnel::intCVK>(bb, "fails", 0);
        // Entered only once all its keys are bound.
        rule->CheckoutEnter(actor);
        // One attempt container serves all ten handlers, while each gets its own request
        // container, "R0" to "R9".
        auto* attempt = platform::DataAsset::Create<varnel::AdEventSignalContainer>("Attempt");
        for (int i = 0; i < kHandlers; ++i) {
            const std::string n = std::to_string(i);
            auto* handler = object->AddComponent<qv::BaseQuenRewardedVideoAdHandler>();
            handler->_adOperator = "DirectMediationRewardedOperator";
            handler->_continuousReadyChecks = true;
            handler->_attempt = attempt;
            handler->_requestShowAd.SetEvent(
                platform::DataAsset::Create<varnel::AdRequestSignalContainer>("R" + n));
            // The index suffix keeps the ids apart on the shared board: handler 3 owns "ready3",
            // "displayed3" and "handlerLevel3".
            handler->_isReady.Key = Bind<varnel::boolCVK>(bb, "ready" + n, false);
            handler->_isBeingDisplayed.Key = Bind<varnel::boolCVK>(bb, "displayed" + n, false);
            handler->_currentLevelIndex.Key = Bind<varnel::intCVK>(bb, "handlerLevel" + n, 0);
            handler->CheckoutEnter(actor);
            // Looks the variable up once through its key, so the floor benchmark reads by pointer
            // with no key lookup in its loop.
            ready.push_back(handler->_isReady.Key->Get(bb));
        }
    }

    // Declared first, so destroyed last. The pointers below are plain ones that the scene never
    // deletes.
    platform::World world;
    Ticking* actor = nullptr;
    std::vector<varnel::IVariable<bool>*> ready;
};

void AdRuleAndTenHandlersThousandFrames(benchmark::State& state) {
    Scene scene;
    // Four unmeasured frames, so that allocations made on the first updates fall before the
    // baseline count is taken.
    for (int i = 0; i < 4; ++i) scene.actor->Raise();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) scene.actor->Raise();
    }
    // Averaged over frames, not iterations: 500 allocations in 2 iterations would give 500 / 2000
    // = 0.25.
    state.counters["new_per_frame"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                      static_cast<double>(state.iterations() * kFrames);
    // An item is one frame of the rule and all ten handlers together, not one handler's update.
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(AdRuleAndTenHandlersThousandFrames);

// The floor: ten bare variable reads a frame.
void TenVariableReadsThousandFrames(benchmark::State& state) {
    // The full scene is built, but its actor is never raised, so neither the rule nor the handlers
    // update during the loop.
    Scene scene;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            bool all = true;
            for (varnel::IVariable<bool>* variable : scene.ready) all = all && variable->Value();
            // Keeps the compiler from dropping the reads, whose result is otherwise unused.
            benchmark::DoNotOptimize(all);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(TenVariableReadsThousandFrames);

}  // namespace

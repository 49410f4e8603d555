// Cost of one frame of two hundred variable-bound value bars, each following its own value
// written once a frame (sliders, image fills and group alphas, half of them easing), beside a
// plain loop doing the same arithmetic over plain records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/tests/StillActor.h"
#include "game/shell/hud/VariableBoundWidgets.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

using bench::MakeKey;

constexpr int kWidgets = 200;
using Display = qv::GameModeActorValueSliderDisplay;

// One actor and one blackboard serve all the bars. The bars share the min and max variables, 0 and
// 100, and each has a current variable of its own.
struct Scene {
    Scene() {
        platform::StaticReset::ResetAll();
        // The world is current and playing before any object is created below.
        world.MakeCurrent();
        world.SetPlaying(true);
        world.Step(1.0f / 60.0f);
        platform::SceneObject* hero = platform::SceneObject::Create("Hero");
        auto* board = hero->AddComponent<varnel::ConfigurableBlackboard>();
        auto* actor = hero->AddComponent<varnel::testing::StillActor>();
        actor->SetVariableBlackboard(board);
        auto* min = MakeKey<varnel::floatCVK>("min");
        auto* max = MakeKey<varnel::floatCVK>("max");
        board->AddAndCreate(*min, 0.0f);
        board->AddAndCreate(*max, 100.0f);
        for (int i = 0; i < kWidgets; ++i) {
            auto* current = MakeKey<varnel::floatCVK>("current" + std::to_string(i));
            board->AddAndCreate(*current, 50.0f);
            auto* display = platform::SceneObject::Create("Bar")->AddComponent<Display>();
            display->_actor = actor;
            display->_currentCVK = current;
            display->_minCVK = min;
            display->_maxCVK = max;
            // Cycles through three modes, giving 67, 67 and 66 bars.
            display->_mode = static_cast<Display::Mode>(i % 3);
            display->_lerpToValue = i % 2 == 0;
            // Each bar gets all three targets, whatever its mode.
            display->_slider = display->GetSceneObject()->AddComponent<platform::Slider>();
            display->_image = display->GetSceneObject()->AddComponent<platform::Image>();
            display->_canvasGroup = display->GetSceneObject()->AddComponent<platform::CanvasGroup>();
            // Called by hand, after the actor, keys and targets are assigned.
            display->OnGameModeStart(false);
            currents.push_back(board->Get<float>(*current));
        }
    }
    // Only writes the variables and does not step the world, so the timing covers just what
    // SetValue sets off.
    void Frame(float v) {
        for (varnel::IVariable<float>* current : currents) current->SetValue(v);
    }

    platform::World world;
    // Borrowed pointers to the blackboard's variables, in bar order.
    std::vector<varnel::IVariable<float>*> currents;
};

void TwoHundredValueBarsFrame(benchmark::State& state) {
    Scene scene;
    float v = 0.0f;
    // Four warm-up frames write 10, 20, 30 and 40, so allocations made on the first writes fall
    // before the count is taken.
    for (int i = 0; i < 4; ++i) scene.Frame(v += 10.0f);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        // Steps by 10 and wraps from 100 to 0, so the value differs from the last frame's each
        // time.
        v = v >= 100.0f ? 0.0f : v + 10.0f;
        scene.Frame(v);
    }
    // An average for a whole frame of 200 bars, not for one bar.
    state.counters["new_per_frame"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                      static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(TwoHundredValueBarsFrame);

// The floor: the same fractions and eases on plain records in one loop.
struct PlainBar {
    float current = 50.0f;
    float shown = 0.5f;
    bool lerp = false;
};

void PlainLoopOverTwoHundredBars(benchmark::State& state) {
    std::vector<PlainBar> bars(kWidgets);
    for (size_t i = 0; i < bars.size(); ++i) bars[i].lerp = i % 2 == 0;
    const float step = 10.0f / 60.0f;
    float v = 0.0f;
    for (auto _ : state) {
        v = v >= 100.0f ? 0.0f : v + 10.0f;
        for (PlainBar& bar : bars) {
            bar.current = v;
            const float f = (bar.current - 0.0f) / (100.0f - 0.0f);
            // With v at 10 in the first frame f is 0.1, so an easing bar moves from 0.5 to about
            // 0.433 and the others jump to 0.1.
            bar.shown = bar.lerp ? platform::Mathf::Lerp(bar.shown, f, step) : f;
        }
        // Exposes the array, so that the clobber on the next line makes the compiler carry out the
        // bar writes.
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(PlainLoopOverTwoHundredBars);

}  // namespace

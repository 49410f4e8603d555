// Cost of one frame of a thousand running ready-made states: timers ticking on their actor's
// update and value states following a float written once a frame, beside a plain loop doing the
// same arithmetic over plain records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "framework/states/library/TimerStates.h"
#include "framework/states/library/ValueStates.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

using bench::Bind;
using bench::MakeKey;
using bench::Ticking;

// Four kinds of state are built from this count, so 4 * 250 = 1000 run per frame. Both benchmarks
// multiply by the same 4 when they report items, and a fifth kind would have to change that factor
// in both places.
constexpr int kStatesPerKind = 250;

// Puts every state on one object with one actor and one blackboard, so a single raise and a single
// float write drive the whole thousand.
struct Scene {
    Scene() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        world.Step(1.0f / 60.0f);
        platform::SceneObject* object = platform::SceneObject::Create("Hero");
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        actor = object->AddComponent<Ticking>();
        // The board has to be attached before the next line takes a reference to it, because each
        // Bind below goes through that reference.
        actor->SetVariableBlackboard(board);
        varnel::IVariableBlackboard& bb = actor->VariableBlackboard();
        value = Bind<varnel::floatCVK>(bb, "value", 0.0f);
        auto* threshold = Bind<varnel::floatCVK>(bb, "threshold", 0.5f);
        // One key serves as the maximum duration of all variable timers. At 1e9 seconds it lies
        // far beyond any run, so the timers stay in their ticking path instead of finishing.
        auto* longWait = Bind<varnel::floatCVK>(bb, "long", 1e9f);
        for (int i = 0; i < kStatesPerKind; ++i) {
            const std::string n = std::to_string(i);
            auto* timer = object->AddComponent<varnel::TimerState>();
            timer->_duration = 1e9f;
            auto* variableTimer = object->AddComponent<varnel::VariableTimerState>();
            variableTimer->_maxDuration.Key = longWait;
            // The index in the name gives each timer its own variable to write. Without it all 250
            // would share one key name.
            variableTimer->_currentDuration.Key = Bind<varnel::floatCVK>(bb, "left" + n, 0.0f);
            auto* flag = object->AddComponent<varnel::FloatThresholdSetBoolState>();
            // The value and threshold keys are shared by all flag states, while the result key is
            // separate, so one write fans out to 250 separate booleans.
            flag->_valueCVK = value;
            flag->_thresholdCVK = threshold;
            flag->booleanCVK = Bind<varnel::boolCVK>(bb, "flag" + n, false);
            auto* scale = object->AddComponent<varnel::ScaleByValueState>();
            scale->_valueCVK = value;
            platform::SceneObject* scaled = platform::SceneObject::Create("Scaled" + n);
            scale->_scaledTransformCVK = Bind<varnel::TransformCVK>(
                bb, "scaled" + n, platform::Ref<platform::Transform>(&scaled->GetTransform()));
            for (varnel::MonoStateComponent* s :
                 std::vector<varnel::MonoStateComponent*>{timer, variableTimer, flag, scale}) {
                // A state is entered after its keys and durations are filled in, since entering is
                // what sets it running on the actor.
                s->CheckoutEnter(actor);
            }
        }
        // Resolved once here so that Frame writes straight to the variable and the timed loop
        // holds no key look-up.
        valueVariable = value->Get(bb);
    }
    // Raises the actor's update first and writes the float second, so timers advance before the
    // value states see the new number.
    void Frame(float v) {
        actor->Raise();
        valueVariable->SetValue(v);
    }

    platform::World world;
    Ticking* actor = nullptr;
    varnel::floatCVK* value = nullptr;
    varnel::IVariable<float>* valueVariable = nullptr;
};

void ThousandLibraryStatesFrame(benchmark::State& state) {
    Scene scene;
    float v = 0.0f;
    // Warms up with 0.25, 0.5, 0.75 and 1.0, which visits both sides of the 0.5 threshold before
    // the allocation count is taken.
    for (int i = 0; i < 4; ++i) scene.Frame(v += 0.25f);
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        // Cycles through 0, 0.25, 0.5, 0.75, 1.0 and 1.25, then back to 0. Successive frames
        // therefore always write different values, and the flag changes twice per cycle.
        v = v > 1.0f ? 0.0f : v + 0.25f;
        scene.Frame(v);
    }
    state.counters["new_per_frame"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                      static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 4 * kStatesPerKind);
}
BENCHMARK(ThousandLibraryStatesFrame);

// The floor: the same work on plain records in one loop.
struct PlainStates {
    // One record holds the data of one state of each kind, so 250 records stand for the thousand
    // states.
    float elapsed = 0.0f;
    float variableElapsed = 0.0f;
    float left = 0.0f;
    bool flag = false;
    float scale = 1.0f;
};

void PlainLoopOverThousandStates(benchmark::State& state) {
    std::vector<PlainStates> records(kStatesPerKind);
    const float dt = 1.0f / 60.0f;
    float v = 0.0f;
    for (auto _ : state) {
        v = v > 1.0f ? 0.0f : v + 0.25f;
        for (PlainStates& r : records) {
            if (r.elapsed < 1e9f) r.elapsed = std::min(r.elapsed + dt, 1e9f);
            r.variableElapsed = std::min(r.variableElapsed + dt, 1e9f);
            r.left = 1e9f - r.variableElapsed;
        }
        // The flag and scale passes are separate loops over all records, like the separate kinds
        // of state they stand for.
        for (PlainStates& r : records) r.flag = v >= 0.5f;
        for (PlainStates& r : records) r.scale = std::max(v, 0.0f);
        // Together with the clobber below, this makes the compiler treat the records as read each
        // iteration, so the stores can't be dropped.
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 4 * kStatesPerKind);
}
BENCHMARK(PlainLoopOverThousandStates);

}  // namespace

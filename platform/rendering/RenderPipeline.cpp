/*
 * Holds the chosen pipeline asset and a switch counter in one static State, which the registered
 * reset replaces with a fresh one.
 */
#include "platform/rendering/RenderPipeline.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct State {
    Ref<RenderPipelineAsset> current;
    int switches = 0;
};
State& TheState() {
    static State state;
    static StaticReset::Registration reset([] { state = State(); });
    return state;
}
}  // namespace

RenderPipelineAsset* QualitySettings::RenderPipeline() { return TheState().current.Get(); }

// Counts each call, even with the same asset or nullptr, so a caller that skips a needless switch
// leaves the count unchanged.
void QualitySettings::SetRenderPipeline(RenderPipelineAsset* asset) {
    State& state = TheState();
    state.current = asset;
    ++state.switches;
}

int QualitySettings::PipelineSwitchCount() { return TheState().switches; }

}  // namespace platform

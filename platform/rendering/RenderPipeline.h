#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// A render-pipeline quality asset: the resolution its frames are drawn at and its shadow maps.
class RenderPipelineAsset final : public Cloneable<RenderPipelineAsset, DataAsset> {
  public:
    // Share of the screen resolution the scene is drawn at.
    float renderScale = 1.0f;
    int shadowResolution = 1024;
};

// The pipeline asset the game draws with; none until one is chosen.
class QualitySettings {
  public:
    static RenderPipelineAsset* RenderPipeline();
    static void SetRenderPipeline(RenderPipelineAsset* asset);
    // How many times the pipeline was switched (to tell that a switch to the same asset was skipped).
    static int PipelineSwitchCount();
};

}  // namespace platform

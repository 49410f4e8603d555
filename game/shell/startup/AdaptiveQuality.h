#pragma once

#include <cstdint>

#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/RenderPipeline.h"

namespace qv {

enum class RenderQualityRating : int32_t {
    Low = 600,
    Medium = 700,
    High = 800,
    VeryHigh = 900,
    Maximum = 1000
};

struct FPSAdaptiveQualityAuthored {
    platform::Ref<platform::RenderPipelineAsset> _shadowResolution1024Asset;
    platform::Ref<platform::RenderPipelineAsset> _shadowResolution512Asset;
    platform::Ref<platform::RenderPipelineAsset> _shadowResolution256Asset;
    varnel::VarField<varnel::boolCVK, bool> _adaptiveQualityEnabled;
    // The rating as its number; 0 means none decided yet.
    varnel::VarField<varnel::intCVK, int> _qualityRatingValue;
    // The evaluation period, and the settling time after a change.
    varnel::Timer _interval{1.0f};
    varnel::Timer _changedInterval{3.0f};
    varnel::VarField<varnel::floatCVK, float> _latestFPS;
};

// Keeps the frame rate up on weak phones: once per interval it sets the render scale of the current
// rating's pipeline asset from the measured frame rate, and steps the rating down below the rating's
// floor or up above 55 frames a second, then lets a change settle before the next evaluation.
class FPSAdaptiveQuality final : public platform::Cloneable<FPSAdaptiveQuality, varnel::UpdatingLibraryState>,
                                 public FPSAdaptiveQualityAuthored {
  public:
    FPSAdaptiveQuality() = default;
    FPSAdaptiveQuality(const FPSAdaptiveQuality& o) : Cloneable(o), FPSAdaptiveQualityAuthored(o) {}

    RenderQualityRating Rating() const { return _renderQualityRating; }
    bool IsChanged() const { return _isChanged; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override { UnsubscribeUpdate(); }
    void OnUpdate() override;

  private:
    void Evaluate(float fps);

    RenderQualityRating _renderQualityRating = RenderQualityRating::Maximum;
    bool _isChanged = false;
};

// The rating and the frame rate as two editable debug-panel properties.
class AdaptiveQualityDebuggerInstance {
  public:
    void Setup(varnel::IVariable<int>* qualityRatingVar, varnel::IVariable<float>* averageFPS) {
        _qualityRatingVar = qualityRatingVar;
        _averageFPS = averageFPS;
    }
    int CurrentQualityRating() const { return _qualityRatingVar ? _qualityRatingVar->Value() : 0; }
    void SetCurrentQualityRating(int value) {
        if (_qualityRatingVar) _qualityRatingVar->SetValue(value);
    }
    float AverageFPS() const { return _averageFPS ? _averageFPS->Value() : 0.0f; }
    void SetAverageFPS(float value) {
        if (_averageFPS) _averageFPS->SetValue(value);
    }

  private:
    varnel::IVariable<int>* _qualityRatingVar = nullptr;
    varnel::IVariable<float>* _averageFPS = nullptr;
};

}  // namespace qv

#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct FPSTrackingStateAuthored {
    bool _paused = false;
    platform::Ref<varnel::EventSignalContainer> _resetSignal;
    // The latest frames per second.
    varnel::VarField<varnel::floatCVK, float> _latestFPS;
};

// Measures frames per second four times a second into a shared variable; the time past each window
// is carried into the next.
class FPSTrackingState : public platform::Cloneable<FPSTrackingState, varnel::MonoStateComponent>,
                         public FPSTrackingStateAuthored {
  public:
    FPSTrackingState() = default;
    FPSTrackingState(const FPSTrackingState& o) : Cloneable(o), FPSTrackingStateAuthored(o) {}

    void OnUpdate();
    void ResetTracking();
    int FrameCount() const { return _frameCount; }
    float TotalDeltaTime() const { return _totalDeltaTime; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    int _frameCount = 0;
    float _totalDeltaTime = 0.0f;
    // Measurements per second.
    float _rate = 4.0f;
    JoinedSignal _reset;
    bool _updating = false;
};

struct FPSDisableBannerAuthored {
    float _bannerEnableFPS = 55.0f;
    float _bannerDisableFPS = 30.0f;
    // The check interval.
    varnel::Timer _interval;
    // The item whose ownership removes ads.
    platform::Ref<varnel::ItemKeyProvider> _noAdsKey;
    varnel::VarField<varnel::floatCVK, float> _latestFPS;
    // Whether the main banner may show.
    varnel::VarField<varnel::boolCVK, bool> _mainBannerEnabled;
};

// Switches the main banner off while the frame rate is low and back on once it is high again (never
// for a player without ads).
class FPSDisableBanner : public platform::Cloneable<FPSDisableBanner, varnel::MonoStateComponent>,
                         public FPSDisableBannerAuthored {
  public:
    FPSDisableBanner() = default;
    FPSDisableBanner(const FPSDisableBanner& o) : Cloneable(o), FPSDisableBannerAuthored(o) {}

    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    bool _updating = false;
};

}  // namespace qv

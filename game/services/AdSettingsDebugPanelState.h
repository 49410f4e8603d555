#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The ad-test actions of the older debug page: a logical interstitial request and a banner refresh;
// the other actions do nothing. Its signals are set where it is authored.
class DPDebugAdSettings {
  public:
    static constexpr const char* kPlacement = "Debug";

    platform::Ref<varnel::EventSignalContainer> RefreshBannerSignal;
    platform::Ref<varnel::AdRequestSignalContainer> InterstitialSignal;
    platform::Ref<varnel::AdRequestSignalContainer> RewardedSignal;

    void ShowDebugger() {}
    void HideDebugger() {}
    // Raises the interstitial request {no ad unit override, placement "Debug"}.
    void ShowInterstitialLogical();
    void ShowRewardedLogical() {}
    void RefreshBanner();
    void ShowRewarded() {}
    void ShowInterstitial() {}
};

struct AdSettingsDebugPanelStateAuthored {
    varnel::VarField<varnel::boolCVK, bool> _bannerEnabled;
    platform::Ref<varnel::AdRequestSignalContainer> _interstitialRequest;
    platform::Ref<varnel::AdRequestSignalContainer> _rewardedRequest;
    platform::Ref<varnel::EventSignalContainer> _refreshBanner;
};

// Prepares the ad-test actions for the debug console; entering an actor only runs the base entry.
class AdSettingsDebugPanelState final
    : public platform::Cloneable<AdSettingsDebugPanelState, varnel::MonoStateComponent>,
      public AdSettingsDebugPanelStateAuthored {
  public:
    AdSettingsDebugPanelState() = default;
    AdSettingsDebugPanelState(const AdSettingsDebugPanelState& o)
        : Cloneable(o), AdSettingsDebugPanelStateAuthored(o) {}

    DPDebugAdSettings& Settings() { return _settings; }

  private:
    // Made with the state; a copy starts with a fresh one.
    DPDebugAdSettings _settings;
};

}  // namespace qv

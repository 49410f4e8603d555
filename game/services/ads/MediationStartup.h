#pragma once

#include <map>
#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/common/InLevelSetterStates.h"
#include "game/common/InitializeProcess.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

// The pieces around the ad mediation and the publisher's kit that are not ad handlers: the
// mediation's start-up step, the consent reactions and the cross-promotion placeholder.
namespace qv {

struct InitializeMediationProcessAuthored {
    bool _doGDPRFlow = true;
    bool _simulateApplies = false;
    platform::Ref<varnel::boolCVK> _isGDPRDoneCVK;
    bool _verboseLogsEnabled = false;
    platform::Ref<ToggledStringDictionary> _privacyLinkContainer;
    // The ad units by name; their ids and the SDK key are ad settings (AdSettings).
    platform::Ref<varnel::GenericKey> _androidRewardedAdUnit;
    platform::Ref<varnel::GenericKey> _androidInterstitialAdUnit;
    platform::Ref<varnel::GenericKey> _androidBannerAdUnit;
    platform::Ref<varnel::GenericKey> _iosRewardedAdUnit;
    platform::Ref<varnel::GenericKey> _iosInterstitialAdUnit;
    platform::Ref<varnel::GenericKey> _iosBannerAdUnit;
    platform::Ref<varnel::EventSignalContainer> _mediationInitializedEvent;
    platform::Ref<varnel::EventSignalContainer> _mediationFailedInitializeEvent;
};

// The start-up step of the ad mediation and its consent flow. With no mediation to start it only
// takes the consent flag and goes on at once.
class InitializeMediationProcess final : public InitializeProcess, public InitializeMediationProcessAuthored {
  public:
    static constexpr const char* kNothingToWaitFor =
        "VARNEL-ADS : QUEN CORE WAS INITIALIZED, DONT HAVE TO WAIT!";

    // Takes the privacy-policy addresses of the mediated networks from the ad settings.
    InitializeMediationProcess();

    varnel::IVariable<bool>* IsGDPRDone() const { return _isGDPRDone; }
    const std::map<std::string, std::string>& PrivacyLinks() const { return _privacyLinks; }

    void OnOrIfQuenCoreInitialized() {}
    void OnQuenCoreInitialized() {}
    void BeginInitializeMediation() {}

  protected:
    void OnProcess() override;

  private:
    varnel::IVariable<bool>* _isGDPRDone = nullptr;
    std::map<std::string, std::string> _privacyLinks;
};

// The publisher's consent component as the game asks it.
namespace QuenGDPR {
// True while the consent screen is shown.
bool Active();
}  // namespace QuenGDPR

struct PrivacySettingsButtonStateAuthored {
    platform::Ref<platform::Button> _button;
    varnel::VarField<varnel::boolCVK, bool> _isBannerShown;
    platform::Ref<varnel::AdRequestSignalContainer> _showBanner;
    platform::Ref<varnel::AdRequestSignalContainer> _hideBanner;
    // Optional.
    platform::Ref<varnel::AdRequestSignalContainer> _hideCrossPromo;
};

// Takes the banner and the cross promotion away while the consent screen is shown, and gives the
// banner back afterwards when it was shown before. Reacts while entered.
class PrivacySettingsButtonState final
    : public platform::Cloneable<PrivacySettingsButtonState, varnel::MonoStateComponent>,
      public PrivacySettingsButtonStateAuthored {
  public:
    static constexpr const char* kPlacement = "ReActivatePrivacySettingsButton";

    PrivacySettingsButtonState() = default;
    PrivacySettingsButtonState(const PrivacySettingsButtonState& o)
        : Cloneable(o), PrivacySettingsButtonStateAuthored(o) {}

    void OnGDPRShown();
    void OnGDPRHidden();
    // The consent screen's change, while entered.
    void OnConsentChanged(bool shown);

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnClick() {}
    void OnCheck() {}

    bool _wasBannerActive = false;
    varnel::AdRequestArgs _adRequestArgs;
};

// The hook for consent updates of ads and analytics; both are empty.
class GDPRUpdateHandlerState final
    : public platform::Cloneable<GDPRUpdateHandlerState, varnel::MonoStateComponent> {
  public:
    void OnAdConsentUpdated() {}
    void OnAnalyticsConsentUpdate() {}
};

struct QuenGDPRBannerHideShowStateAuthored {
    platform::Ref<varnel::AdRequestSignalContainer> _requestShow;
    platform::Ref<varnel::AdRequestSignalContainer> _requestHide;
    varnel::AdRequestArgs _args;
};

// Hides the banner while the consent screen is open and shows it again when it closes.
class QuenGDPRBannerHideShowState final
    : public platform::Cloneable<QuenGDPRBannerHideShowState, varnel::MonoStateComponent>,
      public QuenGDPRBannerHideShowStateAuthored {
  public:
    QuenGDPRBannerHideShowState() = default;
    QuenGDPRBannerHideShowState(const QuenGDPRBannerHideShowState& o)
        : Cloneable(o), QuenGDPRBannerHideShowStateAuthored(o) {}

    void OnOpen() { _requestHide->Raise(_args); }
    void OnClosed() { _requestShow->Raise(_args); }
    // The consent screen's change, while entered.
    void OnConsentChanged(bool shown);

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

struct VarnelCrossPromoAuthored {
    // Where the cross promotion should appear; none puts it back where it was authored.
    varnel::VarField<varnel::RectTransformCVK, platform::Ref<platform::RectTransform>> _crossPromoSimulator;
    platform::Ref<platform::RectTransform> _crossPromoRect;
    platform::Ref<platform::Image> _placeholderImage;
    platform::Ref<platform::Outline> _placeholderOutline;
};

// Places the cross-promotion placeholder and announces its show and hide.
class VarnelCrossPromo final
    : public platform::Cloneable<VarnelCrossPromo, varnel::InjectionPersistentSingleton<VarnelCrossPromo>>,
      public VarnelCrossPromoAuthored {
  public:
    using CrossPromoEvent = platform::Event<>;
    static constexpr const char* kConsentActiveError = "GDPR is active, show cross promo won't continue!";
    static constexpr const char* kPlaceholderText = "Cross Promo Target";

    VarnelCrossPromo() = default;
    VarnelCrossPromo(const VarnelCrossPromo& o) : Cloneable(o), VarnelCrossPromoAuthored(o) {}

    static VarnelCrossPromo* Instance() { return instance(); }
    static CrossPromoEvent& onShow();
    static CrossPromoEvent& onHide();

    // Show or hide on the instance (made on first use), then record whether it is showing.
    static void ShowCrossPromoStatic();
    static void HideCrossPromoStatic();

    bool IsShowing() const { return _isShowing; }
    void ShowCrossPromo();
    // Refused with an error while the consent screen is shown.
    void ShowCrossPromo(float xPercentage, float yPercentage, float widthPercentage, float heightPercentage,
                        float rotation);
    void HideCrossPromo();
    // An editing aid: marks the placeholder so it can be seen and placed.
    void CreatePlaceholderImage();

  protected:
    void OnInitializeInjected() override;
    void OnInstanceDestroyedInjected() override;

  private:
    using SimCallback =
        varnel::VarField<varnel::RectTransformCVK, platform::Ref<platform::RectTransform>>::ValueCallback;
    SimCallback SimChanged() { return SimCallback::Bind<&VarnelCrossPromo::OnCrossPromoSimChanged>(*this); }
    void OnCrossPromoSimChanged(const platform::Ref<platform::RectTransform>& rect);
    void DisablePlaceholderImage();

    platform::Vector3 _defaultPos;
    platform::Quaternion _defaultRot;
    bool _isShowing = false;
};

}  // namespace qv

/*
 * Pairs each handler class with a plain struct of authored settings, so that copying a handler
 * carries the settings while its runtime state starts afresh. The base class owns the enter and
 * exit sequence, the show request path and the retry wait, and calls virtual methods for whatever
 * differs by format. Banner, cross promotion and video formats derive from it. Several of them
 * leave loading and showing empty for subclasses, while the cross promotion forwards these steps
 * to the operator named in its settings.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/services/ads/AdEventStates.h"
#include "game/services/ads/AdOperators.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

// The ad handlers: a state per ad format and ad unit that hears the show requests of its format,
// decides whether a request may be served, reports the attempt and hands it to its operator.
namespace qv {

struct BaseQuenAdHandlerAuthored {
    // Ends the retry message: the default gives "VARNEL-ADS : Retrying to Load Inter".
    std::string _adDebugName = "Inter";
    // Applies to every enter, not just the first; the load runs after the subscriptions and before
    // OnAfterHandlerEnter.
    bool _loadAtEnter = false;
    // Polls readiness on each update. When false, _isReady is refreshed only when someone requests
    // the variable.
    bool _continuousReadyChecks = false;
    // Advances only while a retry is wanted and is reset after the retry's load.
    varnel::Timer _loadRetryTimer;
    AdRequestListener _requestShowAd;
    // Must be set on a handler that serves requests: ExecuteRequestShowAd raises it without
    // testing for none.
    platform::Ref<varnel::AdEventSignalContainer> _attempt;
    // Load, load failure and click: for a mediation's callbacks; nothing raises them here.
    platform::Ref<varnel::AdEventSignalContainer> _loaded;
    platform::Ref<varnel::AdEventSignalContainer> _loadFailed;
    platform::Ref<varnel::AdEventSignalContainer> _clicked;
    varnel::VarField<varnel::boolCVK, bool> _isBeingDisplayed;
    // Shared with the operator, which receives the variable on enter. The handler writes it from
    // GetIsReadyFromMediation, on request or while polling.
    varnel::VarField<varnel::boolCVK, bool> _isReady;
    varnel::VarField<varnel::intCVK, int> _currentLevelIndex;
    // The ad unit by name; the Android one is used and its id comes from the ad settings.
    platform::Ref<varnel::GenericKey> _iosAdUnit;
    platform::Ref<varnel::GenericKey> _androidAdUnit;
    // The class of the operator, as the operator registry names it.
    std::string _adOperator;
};

// What every handler does; the formats fill in readiness, loading and showing.
class BaseQuenAdHandler : public varnel::MonoStateComponent, public BaseQuenAdHandlerAuthored {
  public:
    static constexpr const char* kDenied = "VARNEL-ADS : Request denied because should show false";
    static constexpr const char* kRetrying = "VARNEL-ADS : Retrying to Load ";

    const std::string& AdDebugName() const { return _adDebugName; }
    varnel::AdEventSignalContainer* Attempt() const { return _attempt.Get(); }
    varnel::AdEventSignalContainer* Loaded() const { return _loaded.Get(); }
    varnel::AdEventSignalContainer* LoadFailed() const { return _loadFailed.Get(); }
    varnel::AdEventSignalContainer* Clicked() const { return _clicked.Get(); }
    // Made from its authored class name on first use and kept across exits; none for an unknown name.
    IVarnelQuenAdOperator* AdOperator();
    varnel::IVariable<bool>* IsBeingDisplayed() const { return _isBeingDisplayed.Variable(); }
    // May be null; enter and exit test for that before subscribing.
    varnel::IVariable<bool>* IsReady() const { return _isReady.Variable(); }
    varnel::IVariable<int>* CurrentLevelIndex() const { return _currentLevelIndex.Variable(); }
    bool ShouldRetryLoading() const { return _shouldRetryLoading; }
    // Passing true loads nothing by itself: OnUpdate ticks the timer, loads once when it finishes
    // and then clears the flag.
    void SetShouldRetryLoading(bool value) { _shouldRetryLoading = value; }
    // Looked up on each call, whereas the operator keeps the id it was given at the last enter.
    std::string AdUnit() const;
    // Holds the last request that passed CheckShouldShow. If "A" is served and "B" is then denied,
    // this still returns "A".
    const std::string& LatestRequestedAdPlacement() const { return _latestRequestedAdPlacement; }
    const std::string& LatestRequestedAdTag() const { return _latestRequestedAdTag; }

    // Only reports the answer; OnRequestIsReady and OnUpdate store it in _isReady. It can run on
    // every update, so it should stay cheap.
    virtual bool GetIsReadyFromMediation() = 0;
    // Reached from enter, from a finished retry wait and from TestLoadAd.
    virtual void ExecuteLoad() = 0;
    // Asked first for each show request. False drops the request before any attempt is raised or
    // any placement is stored.
    virtual bool CheckShouldShow() { return true; }
    // Called on enter once the operator has its values but before the load, so callbacks are in
    // place for that load's outcome. Exit calls the counterpart.
    virtual void RegisterMediationCallbacks() = 0;
    virtual void UnregisterMediationCallbacks() = 0;
    // `additionalData` may be none.
    virtual void OnRequestShowAd(const varnel::AdRequestArgs& args,
                                 const AdAdditionalData* additionalData) = 0;

    // The entry of a show request.
    void ExecuteRequestShowAd(varnel::AdRequestArgs args);
    void TestLoadAd() { ExecuteLoad(); }
    // Takes the same path as a real request, so CheckShouldShow can deny it and a served one
    // raises an attempt.
    void TestShowAd();

  protected:
    BaseQuenAdHandler() = default;
    // Copies the settings only. The copy has no operator yet and makes its own on first use; its
    // retry flag and latest request start empty.
    BaseQuenAdHandler(const BaseQuenAdHandler& o) : MonoStateComponent(o), BaseQuenAdHandlerAuthored(o) {}

    // Final, so that a format cannot upset the order of the steps; it extends them through the
    // hooks below.
    void OnActorEnter() final;
    void OnActorExit() final;
    // The formats' own steps around entering and leaving.
    virtual void OnBeforeHandlerEnter() {}
    // Runs last on enter, after any load at enter.
    virtual void OnAfterHandlerEnter() {}
    // Runs last on exit, after the base has unsubscribed.
    virtual void OnAfterHandlerExit() {}
    // The operator, which must be set.
    IVarnelQuenAdOperator& Operator();

  private:
    void OnRequestIsReady(varnel::IVariable<bool>& variable);
    void OnUpdate();

    // Exit does not clear it, so a retry pending at exit resumes waiting after the next enter.
    bool _shouldRetryLoading = false;
    std::string _latestRequestedAdPlacement;
    std::string _latestRequestedAdTag;
    std::unique_ptr<IVarnelQuenAdOperator> _operator;
    // Kept apart from _operator because a null operator can also mean that creation was tried and
    // failed.
    bool _operatorMade = false;
};

struct BaseQuenBannerAdHandlerAuthored {
    bool _showBannerAtEnter = false;
    // Has two roles: CheckShouldShow reads it as the gate for show requests, and a change of it
    // makes the operator load and show, or hide.
    varnel::VarField<varnel::boolCVK, bool> _mainBannerEnabled;
    AdRequestListener _requestHideAd;
};

// The banner: served only while the main banner is enabled; switching that on loads and shows it.
class BaseQuenBannerAdHandler : public platform::Cloneable<BaseQuenBannerAdHandler, BaseQuenAdHandler>,
                                public BaseQuenBannerAdHandlerAuthored {
  public:
    // Marks the operator calls that come from the switch rather than from a request.
    static constexpr const char* kSwitchPlacement = "MainBannerEnabledChange";

    BaseQuenBannerAdHandler() = default;
    // The immediate-show flag is not copied; it starts false until the copy enters.
    BaseQuenBannerAdHandler(const BaseQuenBannerAdHandler& o)
        : Cloneable(o), BaseQuenBannerAdHandlerAuthored(o) {}

    varnel::IVariable<bool>* MainBannerEnabled() const { return _mainBannerEnabled.Variable(); }
    bool AtLoadShowImmediatelyFlag() const { return _atLoadShowImmediately; }

    // This and the empty steps below are neutral defaults for subclasses. The enabled switch does
    // not pass through them, as it calls the operator itself.
    bool GetIsReadyFromMediation() override { return true; }
    void ExecuteLoad() override {}
    // Read afresh for each request: while the variable is false, a show request ends here without
    // an attempt.
    bool CheckShouldShow() override { return _mainBannerEnabled.Value(); }
    void RegisterMediationCallbacks() override {}
    void UnregisterMediationCallbacks() override {}
    void OnRequestShowAd(const varnel::AdRequestArgs&, const AdAdditionalData*) override {}
    virtual void OnRequestHideAd(varnel::AdRequestArgs) {}
    void AtLoadShowImmediately() {}

  protected:
    void OnBeforeHandlerEnter() override;
    void OnAfterHandlerExit() override;

  private:
    void OnMainBannerEnabledChanged(const bool& oldValue, const bool& newValue);
    using SwitchCallback = varnel::VarField<varnel::boolCVK, bool>::OldValueCallback;
    // One builder for adding and removing, so both name the same method and object and the removal
    // matches.
    SwitchCallback Switch() {
        return SwitchCallback::Bind<&BaseQuenBannerAdHandler::OnMainBannerEnabledChanged>(*this);
    }

    bool _atLoadShowImmediately = false;
};

struct BaseQuenCrossPromoAdHandlerAuthored {
    AdRequestListener _requestHideAd;
};

// The cross promotion: everything goes to its operator.
class BaseQuenCrossPromoAdHandler final
    : public platform::Cloneable<BaseQuenCrossPromoAdHandler, BaseQuenAdHandler>,
      public BaseQuenCrossPromoAdHandlerAuthored {
  public:
    BaseQuenCrossPromoAdHandler() = default;
    BaseQuenCrossPromoAdHandler(const BaseQuenCrossPromoAdHandler& o)
        : Cloneable(o), BaseQuenCrossPromoAdHandlerAuthored(o) {}

    // Like the other forwarding methods, throws if there is no operator. With
    // DirectMediationCrossPromoOperator it is false until that operator's first load, then true.
    bool GetIsReadyFromMediation() override { return Operator().GetIsReadyFromSDK(); }
    void ExecuteLoad() override { Operator().ExecuteLoad(); }
    void RegisterMediationCallbacks() override {}
    void UnregisterMediationCallbacks() override {}
    // Passes the extra data straight through, null included; it is valid only during the call.
    void OnRequestShowAd(const varnel::AdRequestArgs& args, const AdAdditionalData* additionalData) override {
        Operator().RequestShow(args, additionalData);
    }
    // Not gated by CheckShouldShow and raises no attempt, so a hide goes through even when shows
    // would be denied.
    void OnRequestHideAd(varnel::AdRequestArgs args) { Operator().RequestHide(args, nullptr); }
    void TestHideAd();

  protected:
    void OnAfterHandlerEnter() override;
    void OnAfterHandlerExit() override;
};

// Settings and signals for the video formats; the classes here expose the signals but do not raise
// them.
struct BaseQuenVideoAdHandlerAuthored {
    bool _loadAfterEachHidden = false;
    platform::Ref<varnel::AdEventSignalContainer> _failedToDisplay;
    platform::Ref<varnel::AdEventSignalContainer> _displayed;
    platform::Ref<varnel::AdEventSignalContainer> _hidden;
};

// A full-screen video format.
class BaseQuenVideoAdHandler : public BaseQuenAdHandler, public BaseQuenVideoAdHandlerAuthored {
  public:
    varnel::AdEventSignalContainer* FailedToDisplay() const { return _failedToDisplay.Get(); }
    varnel::AdEventSignalContainer* Displayed() const { return _displayed.Get(); }
    varnel::AdEventSignalContainer* Hidden() const { return _hidden.Get(); }

  protected:
    BaseQuenVideoAdHandler() = default;
    BaseQuenVideoAdHandler(const BaseQuenVideoAdHandler& o)
        : BaseQuenAdHandler(o), BaseQuenVideoAdHandlerAuthored(o) {}
};

struct BaseQuenInterstitialVideoAdHandlerAuthored {
    // The interstitial rule's verdict; this handler serves every request regardless.
    varnel::VarField<varnel::boolCVK, bool> _shouldShowInterstitial;
};

// Does not override CheckShouldShow, so the base's true applies. Readiness is constantly true and
// the other steps are empty until a subclass supplies them.
class BaseQuenInterstitialVideoAdHandler
    : public platform::Cloneable<BaseQuenInterstitialVideoAdHandler, BaseQuenVideoAdHandler>,
      public BaseQuenInterstitialVideoAdHandlerAuthored {
  public:
    BaseQuenInterstitialVideoAdHandler() = default;
    BaseQuenInterstitialVideoAdHandler(const BaseQuenInterstitialVideoAdHandler& o)
        : Cloneable(o), BaseQuenInterstitialVideoAdHandlerAuthored(o) {}

    varnel::IVariable<bool>* ShouldShowInterstitial() const { return _shouldShowInterstitial.Variable(); }

    bool GetIsReadyFromMediation() override { return true; }
    void ExecuteLoad() override {}
    void RegisterMediationCallbacks() override {}
    void UnregisterMediationCallbacks() override {}
    void OnRequestShowAd(const varnel::AdRequestArgs&, const AdAdditionalData*) override {}

  protected:
    // A subclass that overrides this hook must call it too, or _shouldShowInterstitial is never
    // resolved.
    void OnBeforeHandlerEnter() override { _shouldShowInterstitial.Get(VariableBlackboard()); }
};

struct BaseQuenRewardedVideoAdHandlerAuthored {
    // For subclasses to raise; the handler itself only exposes it.
    platform::Ref<varnel::AdEventSignalContainer> _receivedReward;
};

class BaseQuenRewardedVideoAdHandler
    : public platform::Cloneable<BaseQuenRewardedVideoAdHandler, BaseQuenVideoAdHandler>,
      public BaseQuenRewardedVideoAdHandlerAuthored {
  public:
    BaseQuenRewardedVideoAdHandler() = default;
    BaseQuenRewardedVideoAdHandler(const BaseQuenRewardedVideoAdHandler& o)
        : Cloneable(o), BaseQuenRewardedVideoAdHandlerAuthored(o) {}

    varnel::AdEventSignalContainer* ReceivedReward() const { return _receivedReward.Get(); }

    bool GetIsReadyFromMediation() override { return true; }
    void ExecuteLoad() override {}
    void RegisterMediationCallbacks() override {}
    void UnregisterMediationCallbacks() override {}
    void OnRequestShowAd(const varnel::AdRequestArgs&, const AdAdditionalData*) override {}
};

// The publisher's kit formats, not built: never ready, and loading reports it.
class QuenKitInterstitialVideoAdHandler final
    : public platform::Cloneable<QuenKitInterstitialVideoAdHandler, BaseQuenInterstitialVideoAdHandler> {
  public:
    static constexpr const char* kNotImplemented = "Not implemented!";
    // Replaces the inherited true, so a ready request writes false into _isReady. Unlike the
    // rewarded version, it logs nothing.
    bool GetIsReadyFromMediation() override { return false; }
    void ExecuteLoad() override;
};

class QuenKitRewardedAdHandler final
    : public platform::Cloneable<QuenKitRewardedAdHandler, BaseQuenRewardedVideoAdHandler> {
  public:
    static constexpr const char* kNotImplemented = "NOT IMPLEMENTED";
    bool GetIsReadyFromMediation() override;
    void ExecuteLoad() override;
};

}  // namespace qv

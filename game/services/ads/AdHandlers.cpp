/*
 * Runs an ad handler from enter to exit. Enter resolves the variables, hands them and the ad unit
 * to the operator, and subscribes to show requests, ready requests and updates; exit takes those
 * subscriptions back. A show request passes CheckShouldShow, is raised as an attempt and then
 * reaches the format's OnRequestShowAd. Readiness flows the other way, from
 * GetIsReadyFromMediation into _isReady. The banner also follows its enabled variable, driving the
 * operator directly.
 */
#include "game/services/ads/AdHandlers.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/services/ads/AdSettings.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace qv {

namespace {
using RequestHandler = platform::Delegate<void(varnel::AdRequestArgs)>;
using ReadyRequest = platform::Delegate<void(varnel::IVariable<bool>&)>;
}  // namespace

IVarnelQuenAdOperator* BaseQuenAdHandler::AdOperator() {
    if (!_operatorMade) {
        // Set before the result is known, so a name that yields no operator is looked up and
        // logged once, not on each call.
        _operatorMade = true;
        _operator = AdOperatorRegistry::Create(_adOperator);
    }
    return _operator.get();
}

IVarnelQuenAdOperator& BaseQuenAdHandler::Operator() {
    IVarnelQuenAdOperator* adOperator = AdOperator();
    if (!adOperator) throw platform::NullReferenceError("The ad handler " + Name() + " has no ad operator");
    return *adOperator;
}

std::string BaseQuenAdHandler::AdUnit() const { return AdSettings::AdUnitId(_androidAdUnit.Get()); }

void BaseQuenAdHandler::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The banner and the interstitial resolve their own variables in this hook, so these are in
    // place before a load or a request can arrive.
    OnBeforeHandlerEnter();
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    _isBeingDisplayed.Get(blackboard);
    _isReady.Get(blackboard);
    _currentLevelIndex.Get(blackboard);
    // Throws when there is no operator, before the base has subscribed to anything.
    IVarnelQuenAdOperator& adOperator = Operator();
    adOperator.SetAdUnit(AdUnit());
    adOperator.SetCurrentLevelIndex(_currentLevelIndex.Variable());
    adOperator.SetIsReady(_isReady.Variable());
    // Must precede the load below: an operator's load may request this variable, and
    // OnRequestIsReady has to be listening to answer.
    if (varnel::IVariable<bool>* ready = _isReady.Variable())
        ready->onRequest().Add(ReadyRequest::Bind<&BaseQuenAdHandler::OnRequestIsReady>(*this));
    _requestShowAd.RegisterTry();
    _requestShowAd.onInvoked = RequestHandler::Bind<&BaseQuenAdHandler::ExecuteRequestShowAd>(*this);
    RegisterMediationCallbacks();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&BaseQuenAdHandler::OnUpdate>(*this));
    if (_loadAtEnter) ExecuteLoad();
    OnAfterHandlerEnter();
}

void BaseQuenAdHandler::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The delegate is built anew from the same method and object as on enter; removal relies on
    // the two comparing equal.
    if (varnel::IVariable<bool>* ready = _isReady.Variable())
        ready->onRequest().Remove(ReadyRequest::Bind<&BaseQuenAdHandler::OnRequestIsReady>(*this));
    _requestShowAd.UnregisterTry();
    UnregisterMediationCallbacks();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&BaseQuenAdHandler::OnUpdate>(*this));
    OnAfterHandlerExit();
}

void BaseQuenAdHandler::ExecuteRequestShowAd(varnel::AdRequestArgs args) {
    if (!CheckShouldShow()) {
        if (CanDebug()) platform::Log::Message(kDenied);
        return;
    }
    // Stays null when the request has no dictionary; an empty dictionary gives an empty map
    // instead. The map dies when this method returns, so OnRequestShowAd must not keep the
    // pointer.
    std::unique_ptr<AdAdditionalData> additionalData;
    if (args.ParameterDictionary) {
        additionalData = std::make_unique<AdAdditionalData>();
        for (const auto& [key, value] : *args.ParameterDictionary)
            (*additionalData)[key] = platform::Boxed(value);
    }
    varnel::AdEventArgs attempt;
    attempt.AdUnitID = args.OverridingAdUnitID;
    attempt.Placement = args.Placement;
    attempt.RequestTag = args.RequestTag;
    _attempt->Raise(attempt);
    // Written after the attempt is raised, so a listener called during the raise still reads the
    // previous request's placement and tag.
    _latestRequestedAdPlacement = args.Placement;
    _latestRequestedAdTag = args.RequestTag;
    OnRequestShowAd(args, additionalData.get());
}

void BaseQuenAdHandler::TestShowAd() {
    varnel::AdRequestArgs args;
    args.OverridingAdUnitID = AdUnit();
    args.Placement = "TestShowAd";
    args.RequestTag = "TestShowAdTag";
    ExecuteRequestShowAd(args);
}

void BaseQuenAdHandler::OnRequestIsReady(varnel::IVariable<bool>&) {
    _isReady.SetValue(GetIsReadyFromMediation());
}

void BaseQuenAdHandler::OnUpdate() {
    if (_continuousReadyChecks) {
        // A write of the value held raises nothing; the frame skips it.
        const bool ready = GetIsReadyFromMediation();
        if (_isReady.Value() != ready) _isReady.SetValue(ready);
    }
    if (!_shouldRetryLoading) return;
    // The step is a fixed 1 per update, not elapsed time, so the wait is counted in updates.
    _loadRetryTimer.Tick(1.0f);
    if (!_loadRetryTimer.IsFinished()) return;
    if (CanDebug()) platform::Log::Message(kRetrying + _adDebugName);
    ExecuteLoad();
    _shouldRetryLoading = false;
    _loadRetryTimer.Reset();
}

void BaseQuenBannerAdHandler::OnBeforeHandlerEnter() {
    _requestHideAd.onInvoked = RequestHandler::Bind<&BaseQuenBannerAdHandler::OnRequestHideAd>(*this);
    _requestHideAd.RegisterTry();
    // Removed before Get, which may find another variable on a re-entry; otherwise the old one
    // would keep the callback.
    _mainBannerEnabled.RemoveOnValueChanged(Switch());
    _mainBannerEnabled.Get(VariableBlackboard());
    _mainBannerEnabled.AddOnValueChanged(Switch());
    if (_showBannerAtEnter) _atLoadShowImmediately = true;
}

void BaseQuenBannerAdHandler::OnAfterHandlerExit() {
    _requestHideAd.UnregisterTry();
    _mainBannerEnabled.RemoveOnValueChanged(Switch());
}

// Ignores both arguments and reads the variable's current value. It calls the operator directly,
// so the switch raises no attempt and leaves the latest placement and tag alone.
void BaseQuenBannerAdHandler::OnMainBannerEnabledChanged(const bool&, const bool&) {
    varnel::AdRequestArgs args;
    args.Placement = kSwitchPlacement;
    IVarnelQuenAdOperator& adOperator = Operator();
    if (_mainBannerEnabled.Value()) {
        adOperator.ExecuteLoad();
        adOperator.RequestShow(args, nullptr);
        return;
    }
    adOperator.RequestHide(args, nullptr);
    // A cross-cast: the unload interface is not a base of the operator interface, so operators
    // without it are only hidden.
    if (auto* unloadable = dynamic_cast<IVarnelUnloadableAdOperator*>(&adOperator))
        unloadable->ExecuteUnload();
}

void BaseQuenCrossPromoAdHandler::OnAfterHandlerEnter() {
    // Hooked up after the base has finished entering, including any load at enter.
    _requestHideAd.onInvoked = RequestHandler::Bind<&BaseQuenCrossPromoAdHandler::OnRequestHideAd>(*this);
    _requestHideAd.RegisterTry();
}

void BaseQuenCrossPromoAdHandler::OnAfterHandlerExit() { _requestHideAd.UnregisterTry(); }

void BaseQuenCrossPromoAdHandler::TestHideAd() {
    varnel::AdRequestArgs args;
    args.Placement = "TestHideAd";
    args.RequestTag = "TestHideAdTag";
    OnRequestHideAd(args);
}

void QuenKitInterstitialVideoAdHandler::ExecuteLoad() { platform::Log::Error(kNotImplemented); }

bool QuenKitRewardedAdHandler::GetIsReadyFromMediation() {
    platform::Log::Error(kNotImplemented);
    return false;
}

void QuenKitRewardedAdHandler::ExecuteLoad() { platform::Log::Error(kNotImplemented); }

}  // namespace qv

/*
 * Decides whether an interstitial is allowed and due, raises ad requests at game-mode events,
 * drives a backdrop and holds back a game mode's start while an ad plays. The rule takes its
 * inputs from blackboard variables and publishes its results through variables too; it runs again
 * when a watched input changes and, while ads are allowed, on each frame. The placements state
 * reads only the first-ad flag and does not ask the rule's other results before it raises a
 * request. Handlers go on when a state is entered and come off when it is left.
 */
#include "game/services/ads/InterstitialRule.h"

#include <cmath>
#include <iterator>

#include "framework/foundation/devtools/VDebug.h"
#include "game/services/ads/AdProviders.h"
#include "game/services/ads/AdSettings.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
using AdHandler = platform::Delegate<void(varnel::AdEventArgs)>;
using RequestHandler = platform::Delegate<void(varnel::AdRequestArgs)>;

template <class TField, class Callback>
void Listen(TField& field, const Callback& callback, bool add) {
    // Without a variable behind the field there is nothing to subscribe to, so adding and removing
    // both do nothing.
    auto* variable = field.Variable();
    if (!variable) return;
    if (add) {
        variable->onVariableValueChanged().Add(callback);
    } else {
        variable->onVariableValueChanged().Remove(callback);
    }
}

// The rule runs every frame; a write of the value held raises nothing, so it is skipped.
void Put(AdRuleBool& field, bool value) {
    if (field.Value() != value) field.SetValue(value);
}

// Counts frame time towards a duration; the last frame may pass it.
void Advance(AdRuleFloat& elapsed, const AdRuleFloat& duration) {
    // With a duration of 30 and 29.99 elapsed, a frame of 0.02 stores 30.01; later frames then
    // leave the variable alone, so it raises no more changes.
    if (elapsed.Value() < InterstitialDefaultRuleState::Duration(duration))
        elapsed.SetValue(elapsed.Value() + platform::Time::UnscaledDeltaTime());
}

// NaN and infinity are refused, as no elapsed time could reach them. Zero passes: an elapsed time
// of 0 already meets it.
bool IsDuration(float value) { return std::isfinite(value) && value >= 0.0f; }

// The rule's durations by name, in the order of the authored fields.
struct DurationField {
    // A pointer to member, so one table serves every instance of the state.
    AdRuleFloat InterstitialDefaultRuleStateAuthored::*field;
    const char* name;
};
// The position here is the index that RefuseDuration and OnDurationChanged take; a new order must
// go together with the numbers used in Watch.
constexpr DurationField kDurations[] = {
    {&InterstitialDefaultRuleStateAuthored::_firstLaunchAdFreeDuration, "_firstLaunchAdFreeDuration"},
    {&InterstitialDefaultRuleStateAuthored::_adFreeDuration, "_adFreeDuration"},
    {&InterstitialDefaultRuleStateAuthored::_afterRVAdFreeDuration, "_afterRVAdFreeDuration"}};
}  // namespace

// A value of -5 with a default of 30 gives 30; if the default is NaN, the result is 0. The
// variable keeps its bad value, so comparisons must go through here and not read the field
// directly.
float InterstitialDefaultRuleState::Duration(const AdRuleFloat& field) {
    const float value = field.Value();
    if (IsDuration(value)) return value;
    return IsDuration(field._defaultValue) ? field._defaultValue : 0.0f;
}

// Only reports and writes nothing back. It is called at entry and on a change, not per frame, so a
// lasting bad value does not fill the log.
void InterstitialDefaultRuleState::RefuseDuration(int index) const {
    const AdRuleFloat& field = this->*kDurations[index].field;
    const float value = field.Value();
    if (IsDuration(value)) return;
    platform::Log::Error(std::string("InterstitialDefaultRuleState: ") + kDurations[index].name + " " +
                         platform::CultureText::Float(value) +
                         " is not a finite number of 0 or more; the default " +
                         platform::CultureText::Float(Duration(field)) + " stands");
}

// The change delegate carries the new value but not which variable sent it, so the index is fixed
// at compile time and each duration has a handler of its own.
template <int Index>
void InterstitialDefaultRuleState::OnDurationChanged(const float&) {
    RefuseDuration(Index);
    EvaluateRule();
}

void InterstitialDefaultRuleState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // On a second entry without an exit, the listeners come off while the fields still lead to the
    // variables they were added to; the Get calls below may lead them elsewhere.
    if (_watching) Watch(false);
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    _currentOutcome.Get(blackboard);
    for (AdRuleBool* field : {&_interstitialEnabled, &_shouldShowInterstitial, &_canShowInterstitial,
                              &_hasSeenAdBefore, &_isFirstAdInSession, &_showOnFails})
        field->Get(blackboard);
    for (AdRuleInt* field : {&_minimumLevel, &_currentLevel, &_failCountBeforeAdShown})
        field->Get(blackboard);
    for (AdRuleFloat* field : {&_firstLaunchAdFreeDuration, &_firstLaunchAdFreeElapsed, &_adFreeDuration,
                               &_adFreeElapsedTime, &_afterRVAdFreeDuration, &_afterRVAdFreeElapsed})
        field->Get(blackboard);
    for (int index = 0; index < static_cast<int>(std::size(kDurations)); ++index) RefuseDuration(index);
    // A player who has seen an ad skips the first-launch wait: with a duration of 120 the elapsed
    // time becomes 120, and FirstTimeResolved holds at once.
    if (_hasSeenAdBefore.Value()) _firstLaunchAdFreeElapsed.SetValue(Duration(_firstLaunchAdFreeDuration));
    // A rewarded video seen before entry never holds interstitials back.
    _afterRVAdFreeElapsed.SetValue(Duration(_afterRVAdFreeDuration));
    // Comes after the timers are filled and before the first evaluation, so that a change of
    // _canShowInterstitial to true in that evaluation already reaches its handler.
    Watch(true);
    EvaluateRule();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&InterstitialDefaultRuleState::OnUpdate>(*this));
    _rewardedHiddenEvent.RegisterTry();
    _failedToDisplayEvent.RegisterTry();
    _hiddenEvent.RegisterTry();
    // This event restarts the rewarded wait alone; the two below restart the general interval, so
    // a failed display begins the same wait as a hidden ad. The resets do not run the rule
    // themselves.
    _rewardedHiddenEvent.onInvoked =
        AdHandler::Bind<&InterstitialDefaultRuleState::ResetRewardedTimer>(*this);
    _failedToDisplayEvent.onInvoked = AdHandler::Bind<&InterstitialDefaultRuleState::ResetTimer>(*this);
    _hiddenEvent.onInvoked = AdHandler::Bind<&InterstitialDefaultRuleState::ResetTimer>(*this);
}

void InterstitialDefaultRuleState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&InterstitialDefaultRuleState::OnUpdate>(*this));
    _rewardedHiddenEvent.UnregisterTry();
    _failedToDisplayEvent.UnregisterTry();
    _hiddenEvent.UnregisterTry();
    if (_watching) Watch(false);
}

// One function adds and removes, so both directions cover the same list. The delegates are built
// anew on each call, and removal relies on equal bindings comparing equal. Elapsed times are not
// watched: Advance writes them frame by frame, and OnUpdate evaluates after it.
void InterstitialDefaultRuleState::Watch(bool add) {
    _watching = add;
    using Self = InterstitialDefaultRuleState;
    using BoolChange = platform::Delegate<void(const bool&)>;
    using IntChange = platform::Delegate<void(const int&)>;
    using FloatChange = platform::Delegate<void(const float&)>;
    using OutcomeChange = platform::Delegate<void(const platform::Ref<varnel::GenericKey>&)>;
    // This is the rule's own output. Its handler must not call EvaluateRule, since it runs in the
    // middle of an evaluation.
    Listen(_canShowInterstitial, BoolChange::Bind<&Self::OnCanShowInterstitialChanged>(*this), add);
    const BoolChange onBool = BoolChange::Bind<&Self::OnWatchedChanged<bool>>(*this);
    const IntChange onInt = IntChange::Bind<&Self::OnWatchedChanged<int>>(*this);
    Listen(_interstitialEnabled, onBool, add);
    Listen(_firstLaunchAdFreeDuration, FloatChange::Bind<&Self::OnDurationChanged<0>>(*this), add);
    // The numbers are positions in kDurations, not the order of these lines: 2 is the duration
    // after a rewarded video, 1 the general interval.
    Listen(_afterRVAdFreeDuration, FloatChange::Bind<&Self::OnDurationChanged<2>>(*this), add);
    Listen(_adFreeDuration, FloatChange::Bind<&Self::OnDurationChanged<1>>(*this), add);
    Listen(_currentOutcome,
           OutcomeChange::Bind<&Self::OnWatchedChanged<platform::Ref<varnel::GenericKey>>>(*this), add);
    Listen(_currentLevel, onInt, add);
    Listen(_minimumLevel, onInt, add);
    Listen(_showOnFails, onBool, add);
    Listen(_failCountBeforeAdShown, onInt, add);
    const varnel::EventAction ended = varnel::EventAction::Bind<&Self::GameModeEnded>(*this);
    // Both signals are optional; a missing one is skipped when adding and when removing.
    if (varnel::EventSignalContainer* signal = _gameModeEnded.Get()) {
        if (add) {
            signal->Register(ended);
        } else {
            signal->Unregister(ended);
        }
    }
    const RequestHandler requested = RequestHandler::Bind<&Self::OnInterstitialRequested>(*this);
    if (varnel::AdRequestSignalContainer* request = _interstitialRequested.Get()) {
        if (add) {
            request->Register(requested);
        } else {
            request->Unregister(requested);
        }
    }
}

void InterstitialDefaultRuleState::EvaluateRule() {
    // The minimum is inclusive: level 5 with a minimum of 5 passes, level 4 turns both results
    // off.
    if (_interstitialEnabled.Value() && _currentLevel.Value() >= _minimumLevel.Value()) {
        if (!FirstTimeResolved()) {
            Put(_canShowInterstitial, false);
            return;
        }
        // The change handler runs inside this write, before the decision reads what it wrote.
        Put(_canShowInterstitial, true);
        DecideShouldShow();
        return;
    }
    Put(_canShowInterstitial, false);
    Put(_shouldShowInterstitial, false);
}

void InterstitialDefaultRuleState::DecideShouldShow() {
    // Key assets by identity; two missing keys are the same.
    if (_currentOutcome.Value().Get() == _winOutcome.Get()) {
        DecideShouldShowIfWin();
    } else {
        DecideShouldShowIfLose();
    }
}

void InterstitialDefaultRuleState::DecideShouldShowIfWin() {
    // Nothing is due until GameModeEnded has run once on this instance. The flag is not taken over
    // by a copy, so a clone starts without a finished level.
    if (_hasFinishedALevel) {
        DecideShouldShowByTimerRules();
    } else {
        Put(_shouldShowInterstitial, false);
    }
}

void InterstitialDefaultRuleState::DecideShouldShowIfLose() {
    // With a threshold of 3, the first two losses leave the result false and the third hands the
    // decision to the timers. A raised interstitial request sets the count back to 0, and three
    // more losses are needed.
    if (_showOnFails.Value() && _failCount >= _failCountBeforeAdShown.Value() && _hasFinishedALevel) {
        DecideShouldShowByTimerRules();
    } else {
        Put(_shouldShowInterstitial, false);
    }
}

// Both waits must be over: an interval at 60 of 60 with a rewarded wait at 10 of 30 still gives
// false. The first-launch wait was checked earlier, in EvaluateRule.
void InterstitialDefaultRuleState::DecideShouldShowByTimerRules() {
    Put(_shouldShowInterstitial,
        AfterRVAdFreeFinished() && _adFreeElapsedTime.Value() >= Duration(_adFreeDuration));
}

// Because Put skips equal values, the rule's writes lead here once per flip and not on each frame.
// For a player without an earlier ad and an interval of 60, the elapsed time becomes 60, and the
// timer check that follows in the same evaluation finds 60 >= 60.
void InterstitialDefaultRuleState::OnCanShowInterstitialChanged(const bool&) {
    const bool canShow = _canShowInterstitial.Value();
    varnel::VDebug::Log(std::string(kCanShowLine) + (canShow ? "True" : "False"));
    if (!canShow) return;
    const bool hasSeenAdBefore = _hasSeenAdBefore.Value();
    _isFirstAdInSession.SetValue(true);
    // The first interstitial of a player who never saw one is not held back by the interval.
    if (!hasSeenAdBefore) _adFreeElapsedTime.SetValue(Duration(_adFreeDuration));
}

void InterstitialDefaultRuleState::OnUpdate() {
    if (!_canShowInterstitial.Value()) return;
    Advance(_firstLaunchAdFreeElapsed, _firstLaunchAdFreeDuration);
    Advance(_adFreeElapsedTime, _adFreeDuration);
    Advance(_afterRVAdFreeElapsed, _afterRVAdFreeDuration);
    // Runs after all three timers have moved, so a wait that ends in this frame counts in this
    // frame.
    EvaluateRule();
}

// The outcome must already be in its variable when the signal arrives, as it is read here.
// Anything but the win key counts as a loss. The rule is not run from here; a later evaluation
// picks up the new count.
void InterstitialDefaultRuleState::GameModeEnded() {
    _hasFinishedALevel = true;
    if (_currentOutcome.Value().Get() != _winOutcome.Get()) ++_failCount;
}

void InterstitialDefaultPlacementsState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isFirstAdInSession.Get(VariableBlackboard());
    // The handlers are set before the listeners register, so no signal can arrive without one.
    gameModeEnd.onInvoked =
        varnel::EventAction::Bind<&InterstitialDefaultPlacementsState::OnGameModeEnd>(*this);
    gameModeGreet.onInvoked =
        varnel::EventAction::Bind<&InterstitialDefaultPlacementsState::OnGameModeGreet>(*this);
    if (gameModeEnd.Event()) gameModeEnd.Register();
    if (gameModeGreet.Event()) gameModeGreet.Register();
}

void InterstitialDefaultPlacementsState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    gameModeEnd.Unregister();
    gameModeGreet.Unregister();
}

void InterstitialDefaultPlacementsState::OnGameModeGreet() {
    // The first-ad flag holds back only the greeting; the request at the end of a game mode has no
    // such test.
    if (_isFirstAdInSession.Value()) return;
    Request("Game Mode Greet");
}

void InterstitialDefaultPlacementsState::OnGameModeEnd() { Request("Game Mode End"); }

void InterstitialDefaultPlacementsState::Request(const std::string& occasion) {
    // The unit id is a setting and stays out of the log; the line names the placement.
    platform::Log::Message(
        std::string(kLogPrefix) + occasion +
        (_overrideAdUnit ? std::string(" - Overriding Ad Unit, Placement = ") + kPlacement : std::string()));
    varnel::AdRequestArgs args;
    args.OverrideAdUnit = _overrideAdUnit;
    // Filled in whether or not the override is on; the flag above travels with it.
    args.OverridingAdUnitID = AdSettings::AdUnitId(&*_adUnitKey);
    args.Placement = kPlacement;
    interstitialRequest->Raise(args);
}

// The arguments are taken by value: the coroutine keeps its own copy, so the caller's object may
// be gone when the wait ends.
platform::Routine InterstitialDefaultPlacementsState::DelayedRequest(varnel::AdRequestArgs args) {
    co_await platform::Seconds(0.2f);
    interstitialRequest->Raise(args);
}

void InterstitialPanelHandlingState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The backdrop starts transparent and stays so until a show event arrives.
    SetOpacity(0.0f);
    using Self = InterstitialPanelHandlingState;
    _showEvent->Register(AdHandler::Bind<&Self::OnShow>(*this));
    _hideEvent->Register(AdHandler::Bind<&Self::OnHide>(*this));
}

void InterstitialPanelHandlingState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    using Self = InterstitialPanelHandlingState;
    if (varnel::AdEventSignalContainer* show = _showEvent.Get())
        show->Unregister(AdHandler::Bind<&Self::OnShow>(*this));
    if (varnel::AdEventSignalContainer* hide = _hideEvent.Get())
        hide->Unregister(AdHandler::Bind<&Self::OnHide>(*this));
}

void InterstitialPanelHandlingState::SetOpacity(float alpha) {
    if (_useCanvasGroup) {
        _canvasGroup->alpha = alpha;
        return;
    }
    // The drawn alpha is the colour's alpha times the fade's. After a hide that is 1 x 0 = 0, so
    // setting the colour alone would show nothing.
    platform::Image& image = *_image;
    image.color.a = alpha;
    // A fade-out left the drawn alpha at 0; showing again draws the image at its colour's alpha.
    image.CrossFadeAlpha(1.0f, 0.0f, true);
}

void InterstitialPanelHandlingState::OnShow(const varnel::AdEventArgs&) { SetOpacity(1.0f); }

void InterstitialPanelHandlingState::OnHide(const varnel::AdEventArgs&) {
    if (_useCanvasGroup) {
        _canvasGroup->alpha = 0.0f;
        return;
    }
    // Works on the fade's alpha and leaves the colour as it is; the last argument makes it ignore
    // the time scale, so it also ends in a paused game.
    _image->CrossFadeAlpha(0.0f, kFadeSeconds, true);
}

void GameModeStartBlockerWhenDisplayingAd::OnStart() {
    VizizozApplicationBehaviour::OnStart();
    _gameModeStartDelegation->Register(*this);
}

void GameModeStartBlockerWhenDisplayingAd::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    // The event does not belong to this object; a binding left behind would call into a destroyed
    // one.
    AdEventProvider::onInterstitialHidden()
        .Remove<&GameModeStartBlockerWhenDisplayingAd::OnInterstitialHidden>(*this);
    if (varnel::EventDelegationContainer* delegation = _gameModeStartDelegation.Get())
        delegation->Unregister(*this);
}

// Without an ad the start is approved at once. With one the answer is false, and
// OnInterstitialHidden gives true later. The logged word is the answer, not the ad's state: a
// playing ad logs False.
void GameModeStartBlockerWhenDisplayingAd::OnDelegationBegin() {
    const bool playing = AdStatusProvider::IsInterstitialPlaying();
    if (playing)
        AdEventProvider::onInterstitialHidden()
            .Add<&GameModeStartBlockerWhenDisplayingAd::OnInterstitialHidden>(*this);
    varnel::VDebug::Log(std::string(kBlockerLine) + (playing ? "False" : "True"));
    _gameModeStartDelegation->UpdateDelegation(*this, !playing);
}

void GameModeStartBlockerWhenDisplayingAd::OnInterstitialHidden(const varnel::AdEventArgs&) {
    // Taken off first, so one subscription serves one delegation; the next begin subscribes again
    // if an ad is playing then.
    AdEventProvider::onInterstitialHidden()
        .Remove<&GameModeStartBlockerWhenDisplayingAd::OnInterstitialHidden>(*this);
    _gameModeStartDelegation->UpdateDelegation(*this, true);
}

}  // namespace qv

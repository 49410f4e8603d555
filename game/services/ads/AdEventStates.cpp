/*
 * Ties ad-event listeners to the time a state is entered with an actor: entering binds handlers
 * and registers the listeners, leaving unregisters them. AdEventState does this for the full set
 * of rewarded and interstitial events and leaves the reaction to its subclasses, while
 * AdEventTrackingState adds to two counters held in variables. QuenAdRequestMainState listens to
 * nothing and looks after a nested state, which it initialises once and makes leave when it leaves
 * itself.
 */
#include "game/services/ads/AdEventStates.h"

namespace qv {

namespace {
using Handler = platform::Delegate<void(varnel::AdEventArgs)>;
}  // namespace

void AdEventState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Looks the level index up on this actor's blackboard before the first listener is registered.
    _levelIndex.Get(VariableBlackboard());
    _rewardedAttempt.RegisterTry();
    _rewardedClicked.RegisterTry();
    _rewardedDisplayed.RegisterTry();
    _rewardedReceivedReward.RegisterTry();
    _rewardedFailedToDisplay.RegisterTry();
    _rewardedHidden.RegisterTry();
    _interstitialAttempt.RegisterTry();
    _interstitialClicked.RegisterTry();
    _interstitialDisplayed.RegisterTry();
    _interstitialHidden.RegisterTry();
    _interstitialFailedToDisplay.RegisterTry();
    // Bound to the virtual handlers, so a subclass's override is what runs.
    _rewardedAttempt.onInvoked = Handler::Bind<&AdEventState::OnRewardedAttempt>(*this);
    _rewardedClicked.onInvoked = Handler::Bind<&AdEventState::OnRewardedClicked>(*this);
    _rewardedDisplayed.onInvoked = Handler::Bind<&AdEventState::OnRewardedDisplayed>(*this);
    _rewardedReceivedReward.onInvoked = Handler::Bind<&AdEventState::OnRewardedReceivedReward>(*this);
    _rewardedFailedToDisplay.onInvoked = Handler::Bind<&AdEventState::OnRewardedFailedToDisplay>(*this);
    _rewardedHidden.onInvoked = Handler::Bind<&AdEventState::OnRewardedHidden>(*this);
    _interstitialAttempt.onInvoked = Handler::Bind<&AdEventState::OnInterstitialAttempt>(*this);
    _interstitialClicked.onInvoked = Handler::Bind<&AdEventState::OnInterstitialClicked>(*this);
    _interstitialDisplayed.onInvoked = Handler::Bind<&AdEventState::OnInterstitialDisplayed>(*this);
    _interstitialHidden.onInvoked = Handler::Bind<&AdEventState::OnInterstitialHidden>(*this);
    _interstitialFailedToDisplay.onInvoked =
        Handler::Bind<&AdEventState::OnInterstitialFailedToDisplay>(*this);
}

void AdEventState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The list must match the registrations in OnActorEnter: a listener missing here would stay
    // registered and go on calling a state that has been left.
    for (AdEventListener* listener :
         {&_rewardedAttempt, &_rewardedClicked, &_rewardedDisplayed, &_rewardedReceivedReward,
          &_rewardedFailedToDisplay, &_rewardedHidden, &_interstitialAttempt, &_interstitialClicked,
          &_interstitialDisplayed, &_interstitialHidden, &_interstitialFailedToDisplay})
        listener->UnregisterTry();
}

void AdEventTrackingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _rewardedDisplayedCount.Get(VariableBlackboard());
    _rewardReceivedCount.Get(VariableBlackboard());
    // Each handler is bound before its listener registers, so an event that arrives right after
    // registration is already counted.
    _rewardedDisplayed.onInvoked = Handler::Bind<&AdEventTrackingState::OnRewardedDisplayed>(*this);
    _rewardedDisplayed.RegisterTry();
    _rewardReceived.onInvoked = Handler::Bind<&AdEventTrackingState::OnRewardReceived>(*this);
    _rewardReceived.RegisterTry();
}

void AdEventTrackingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _rewardReceived.UnregisterTry();
    _rewardedDisplayed.UnregisterTry();
}

void AdEventTrackingState::OnRewardedDisplayed(const varnel::AdEventArgs&) {
    // Adds to the stored value, so 4 becomes 5. Nothing here sets it back to 0, and entering again
    // counts on from there.
    _rewardedDisplayedCount.SetValue(_rewardedDisplayedCount.Value() + 1);
}

void AdEventTrackingState::OnRewardReceived(const varnel::AdEventArgs&) {
    _rewardReceivedCount.SetValue(_rewardReceivedCount.Value() + 1);
}

void QuenAdRequestMainState::Initialize(varnel::IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    // Set before the nested call, so a call that comes back here while the running state
    // initialises returns at once. A later call with another pool is ignored too.
    _isInitialized = true;
    _adRunningState.InitializeIfNeedsInitialize(pool);
}

void QuenAdRequestMainState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_stateIsRunning) return;
    // Cleared before the nested state leaves, so an exit that comes back here during that call
    // stops at the guard above.
    _stateIsRunning = false;
    if (varnel::IActorState* state = _adRunningState.State()) state->CheckoutExit();
}

}  // namespace qv

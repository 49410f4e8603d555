/*
 * Connects buttons and signals around a level to ads, level changes and button visibility. The two
 * ad handlers act only after a rewarded ad reports success; the level requester fades, waits and
 * then signals that the level end may continue. The start-page handler reports the level start and
 * shows or hides its buttons as the rocket shop opens and closes. Subscriptions are made and
 * dropped in matching pairs of life-cycle methods.
 */
#include "game/meta/levelend/StartPageHandlers.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/input/Joystick.h"
#include "game/common/SignalLinks.h"
#include "game/meta/MetaViews.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/DebugPanelOptions.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Log.h"

namespace qv {

namespace {
void Close(const platform::Ref<varnel::PanelRequestSignalContainer>& request,
           const platform::Ref<varnel::UIPanelKey>& key) {
    if (request) request->Raise(varnel::PanelRequestArg{key, true, false});
}
}  // namespace

void ReviveRVHandle::OnActorEnter() {
    if (_reviveButton) _reviveButton->onClick().Add<&ReviveRVHandle::OnClick>(*this);
}

void ReviveRVHandle::OnActorExit() {
    if (_reviveButton) _reviveButton->onClick().Remove<&ReviveRVHandle::OnClick>(*this);
}

void ReviveRVHandle::OnClick() {
    // The ad reports back later, so the callback holds its own reference and tests it before
    // touching the handler.
    platform::Ref<ReviveRVHandle> self = this;
    PZAdsManager::showRewarded("level_fail_mfzs", [self](bool success, bool) {
        if (!success || !self) return;
        SignalLinks::Raise(self->_reviveRequest);
        Close(self->_panelCloseRequest, self->_closedPanelKey);
    });
}

void SkipLvlRVHandle::OnActorEnter() {
    if (_skipButton) _skipButton->onClick().Add<&SkipLvlRVHandle::OnClick>(*this);
    // Resolved on this actor's own blackboard, and early, because Skipped reads the value without
    // resolving it.
    _hasAbilityOffer.Get(VariableBlackboard());
}

void SkipLvlRVHandle::OnActorExit() {
    if (_skipButton) _skipButton->onClick().Remove<&SkipLvlRVHandle::OnClick>(*this);
}

void SkipLvlRVHandle::OnClick() {
    platform::Ref<SkipLvlRVHandle> self = this;
    PZAdsManager::showRewarded("pass_mfzs", [self](bool success, bool) {
        if (success && self) self->Skipped();
    });
}

void SkipLvlRVHandle::Skipped() {
    // The level is counted up first, whichever way this goes on. With an ability offer pending,
    // its signal is raised and this handler does not ask the hub to advance.
    SignalLinks::Raise(_incrementLevel);
    Close(_panelCloseRequest, _closedPanelKey);
    if (_hasAbilityOffer.Value()) {
        SignalLinks::Raise(_abilityOffer);
        return;
    }
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->LevelAdvance();
}

void QVDefaultNextLevelRequester::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (_nextLevelRequestEvent)
        _nextLevelRequestEvent->Register<&QVDefaultNextLevelRequester::OnRequest>(*this);
}

void QVDefaultNextLevelRequester::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (_nextLevelRequestEvent)
        _nextLevelRequestEvent->Unregister<&QVDefaultNextLevelRequester::OnRequest>(*this);
}

void QVDefaultNextLevelRequester::OnRequest() { StartRoutine(Request()); }

platform::Routine QVDefaultNextLevelRequester::Request() {
    SignalLinks::Raise(_fadePanelEvent);
    co_await platform::Seconds(_nextLevelDelay);
    _autoStartNextLevel.Get(nullptr);
    // Set before the signal is raised, so that whoever hears it already finds the auto start on.
    _autoStartNextLevel.SetValue(true);
    SignalLinks::Raise(_levelEndContinue);
}

void QVStartPageHandler::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    if (_firstTimeAnimationIconLockedInEvent)
        _firstTimeAnimationIconLockedInEvent->Register<&QVStartPageHandler::OnIconLockedIn>(*this);
    if (_rocketShopOpened) _rocketShopOpened->Register<&QVStartPageHandler::OnRocketShopOpened>(*this);
    if (_rocketShopClosed) _rocketShopClosed->Register<&QVStartPageHandler::OnRocketShopClosed>(*this);
    // Has to be resolved before the visibility test below and before OnRocketShopClosed, which
    // reads it without resolving.
    _isEverShownRocketShop.Get(nullptr);
    varnel::Joystick::onJoystickTouchStart().Add<&QVStartPageHandler::OnJoystickTouched>(*this);
    MetaViews::SetActive(_rocketShopButton, _isEverShownRocketShop.Value() ||
                                                PZAdsManager::IsCommonChannel() ||
                                                DebugPanelOptions::UnlockRocket_());
}

void QVStartPageHandler::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _levelIndex.Get(nullptr);
    QRBUIManager* hub = QRBUIManager::instance();
    // Index 3 is reported as 4, or as 10004 on a coin level; without a hub the plain number is
    // used. SkellanGameEndFlow::OnWin adds the same offsets, and the two must change together for
    // a start and its win to match.
    const int level = _levelIndex.Value() + (hub && hub->IsCoinLevel() ? 10001 : 1);
    PZAdsManager::OnLevelStart(level);
    PZAdsManager::OnSelf_Start(level, 1);
}

void QVStartPageHandler::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    if (_firstTimeAnimationIconLockedInEvent)
        _firstTimeAnimationIconLockedInEvent->Unregister<&QVStartPageHandler::OnIconLockedIn>(*this);
    if (_rocketShopOpened) _rocketShopOpened->Unregister<&QVStartPageHandler::OnRocketShopOpened>(*this);
    if (_rocketShopClosed) _rocketShopClosed->Unregister<&QVStartPageHandler::OnRocketShopClosed>(*this);
    varnel::Joystick::onJoystickTouchStart().Remove<&QVStartPageHandler::OnJoystickTouched>(*this);
}

// Shows the button without asking the flag, because CaveShopFirstTimePanelFlow sets that flag only
// after raising its locked-in signal.
void QVStartPageHandler::OnIconLockedIn() { MetaViews::SetActive(_rocketShopButton, true); }

void QVStartPageHandler::OnRocketShopOpened() {
    MetaViews::SetActive(_rocketShopButton, false);
    MetaViews::SetActive(_abilityButton, false);
    MetaViews::SetActive(_coniLevelButton, false);
}

void QVStartPageHandler::OnRocketShopClosed() {
    // The other two buttons come back in either case, the rocket button only once the flag is set;
    // the channel and debug conditions of the initialization are not asked here.
    if (_isEverShownRocketShop.Value()) MetaViews::SetActive(_rocketShopButton, true);
    MetaViews::SetActive(_abilityButton, true);
    MetaViews::SetActive(_coniLevelButton, true);
}

// The button then stays hidden until the icon locks in, the shop closes with the flag set, or a
// later initialization shows it again.
void QVStartPageHandler::OnJoystickTouched() { MetaViews::SetActive(_rocketShopButton, false); }

void PlayBtn::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    platform::Log::Message("Initialized");
}

void PlayBtn::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    platform::Log::Message("z");
    MetaViews::SetActive(obj, true);
    // Added at the start and removed at the end of the game mode, so OnFrame is called only in
    // between.
    varnel::StaticUpdater::onUpdate.Add<&PlayBtn::OnFrame>(*this);
}

void PlayBtn::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    varnel::StaticUpdater::onUpdate.Remove<&PlayBtn::OnFrame>(*this);
}

}  // namespace qv

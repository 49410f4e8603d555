/*
 * Decides what follows a won level. Each game-mode start works out the cave-shop flag from the
 * level number; the win signal then starts a routine that shows the ability offer, opens the cave
 * shop or asks the hub for the next level. When both offers are due, the routine stops after the
 * first, and the signal for the closed ability panel carries on to the shop. The fields are
 * resolved when the application is prepared, and the later handlers read them without resolving
 * them again.
 */
#include "game/meta/levelend/SkellanGameEndFlow.h"

#include "framework/foundation/devtools/VDebug.h"
#include "game/common/GameModeProviders.h"
#include "game/common/SignalLinks.h"
#include "game/common/Yielders.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/RocketShopHandler.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Errors.h"

namespace qv {

namespace {
// This wait and the fade wait run on scaled time, the win view's delay on real time, so slowing
// the game stretches the first two and leaves the third alone.
constexpr float kAbilityOfferSeconds = 3.0f;
constexpr float kCaveShopFadeSeconds = 1.0f;
constexpr float kIconMoveSeconds = 1.0f;
constexpr float kAfterIconLockInSeconds = 1.0f;
constexpr float kWinViewDelay = 1.0f;
// The cave shop's intro plays when it opens at the end of level number 5.
constexpr int kIntroLevel = 5;

// A panel may be missing and is then skipped, whereas the hub and the shop are required and their
// absence throws.
void Deactivate(const platform::Ref<platform::SceneObject>& object) {
    if (object) object->SetActive(false);
}
QRBUIManager& Hub() {
    QRBUIManager* hub = QRBUIManager::instance();
    if (!hub) throw platform::NullReferenceError("There is no QRBUIManager");
    return *hub;
}
platform::Ref<RocketShopHandler> Shop() {
    RocketShopHandler* shop = RocketShopHandler::Instance();
    if (!shop) throw platform::NullReferenceError("There is no RocketShopHandler");
    return shop;
}
}  // namespace

bool SkellanExtensions::HasItem(const varnel::InventoryData& inventory, const varnel::ItemKeyProvider& key) {
    return inventory.GetItemCount(key.Key()) > 0;
}

void SkellanGameEndFlow::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    GameModeEventProvider::onGameModeEnded().Add<&SkellanGameEndFlow::GameModeEnded>(*this);
    GameModeEventProvider::onGameModeStarted().Add<&SkellanGameEndFlow::GameModeStarted>(*this);
    _levelIndex.Get(nullptr);
    _isCaveShopEverShown.Get(nullptr);
    _hasAbilityOffer.Get(nullptr);
    _hasCaveShopOffer.Get(nullptr);
    _completedAllRocketPieces.Get(nullptr);
    _caveSceneOpened.Get(nullptr);
    _rocketShopRealButton.Get(nullptr);
    _rocketShopFirstTimePopUpPanel.Get(nullptr);
    _abilityOfferPanel.Get(nullptr);
    _caveShopPanel.Get(nullptr);
    _bossCompletePanel.Get(nullptr);
    _levelCamera.Get(nullptr);
    Listen(true);
}

void SkellanGameEndFlow::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    GameModeEventProvider::onGameModeEnded().Remove<&SkellanGameEndFlow::GameModeEnded>(*this);
    GameModeEventProvider::onGameModeStarted().Remove<&SkellanGameEndFlow::GameModeStarted>(*this);
    Listen(false);
}

// Adding and removing share this one list, so a signal put in here is also dropped in
// OnValidDestroy.
void SkellanGameEndFlow::Listen(bool add) {
    SignalLinks::Listen(_winEvent, varnel::EventAction::Bind<&SkellanGameEndFlow::OnWin>(*this), add);
    SignalLinks::Listen(_abilityOfferPanelClosed,
                        varnel::EventAction::Bind<&SkellanGameEndFlow::OnAbilityOfferPanelClosed>(*this),
                        add);
    SignalLinks::Listen(_openCaveSceneRequestEvent,
                        varnel::EventAction::Bind<&SkellanGameEndFlow::OnCaveSceneButtonPressed>(*this), add);
    SignalLinks::Listen(_rocketLaunchCompleted,
                        varnel::EventAction::Bind<&SkellanGameEndFlow::OnRocketLaunchcCompleted>(*this), add);
}

// Level numbers 6 and 10, 15, ..., 40 end with the cave shop while pieces are missing (5 gives its
// turn to 6); from 45 on every fifth level keeps what the flag held.
void SkellanGameEndFlow::GameModeStarted() {
    const int index = _levelIndex.Value();
    const int number = index + 1;
    const int remainder = number % 5;
    const bool completed = _completedAllRocketPieces.Value();
    // Number 10 leaves remainder 0 and sets the flag, 12 leaves 2 and clears it, and 45 is past
    // the limit and enters neither branch unless the pieces are complete.
    if (number >= 5 && remainder == 0 && number <= 41 && !completed) {
        varnel::VDebug::Log("_hasCaveShopOffer");
        _hasCaveShopOffer.SetValue(true);
    } else if (remainder != 0 || completed) {
        _hasCaveShopOffer.SetValue(false);
    }
    // These two cases must come after the general rule because they correct it. Number 6 has just
    // been cleared for its remainder of 1 and is set again; number 5 may just have been set and is
    // cleared.
    if (index == 5) {
        if (!completed) _hasCaveShopOffer.SetValue(true);
    } else if (index == 4) {
        _hasCaveShopOffer.SetValue(false);
    }
}

void SkellanGameEndFlow::OnWin() {
    QRBUIManager& hub = Hub();
    const int index = _levelIndex.Value();
    // Coin levels are reported from 10001 up, so index 3 gives 10004 there and 4 on a normal
    // level. QVStartPageHandler numbers the level start the same way.
    const int level = hub.IsCoinLevel() ? index + 10001 : index + 1;
    PZAdsManager::OnLevelWin(level);
    PZAdsManager::OnSelf_inGame(level, 0);
    StartRoutine(GameEndRoutine());
    platform::Ref<QRBUIManager> shown = &hub;
    BehaviourExt::InvokeAfterRealtime(*this, kWinViewDelay, [shown] { shown->ShowWinView(); });
}

// LevelLight stays at its default; the flow tries to resolve it and skips the light when there is
// no variable.
OfferPanelFlowArgs SkellanGameEndFlow::CaveShopArgs() {
    OfferPanelFlowArgs args;
    args.Panel = _caveShopPanel.Value();
    args.WaitSeconds = kCaveShopFadeSeconds;
    args.OpenMainCanvasEvent = _openMainCanvas;
    args.FadeOutEvent = _fadeCircleEvent;
    args.FadeInEvent = _fadeInCircleEvent;
    return args;
}

platform::Routine SkellanGameEndFlow::GameEndRoutine() {
    if (_hasAbilityOffer.Value()) {
        OfferPanelFlowArgs offer;
        offer.Panel = _abilityOfferPanel.Value();
        offer.WaitSeconds = kAbilityOfferSeconds;
        co_await SkellanUIFlows::OfferAbilityPanelFlow(std::move(offer));
    }
    // After an ability offer the cave shop comes when that offer is closed.
    if (!_hasCaveShopOffer.Value() || _hasAbilityOffer.Value()) co_return;
    platform::Ref<RocketShopHandler> shop = Shop();
    if (shop->UnpurchasedItems().empty()) co_return;
    // With items left but no money for them, the shop is passed over and the next level is
    // requested at once.
    if (!shop->hasMoneyToBuy) {
        Hub().LevelAdvance();
        co_return;
    }
    if (!_isCaveShopEverShown.Value()) {
        platform::SceneObject* holder = _rocketShopFirstTimePopUpPanel.Value().Get();
        auto* popUp = holder ? holder->GetComponent<RocketShopFirstTimePopUpPanelData>() : nullptr;
        if (!popUp) throw platform::NullReferenceError("The cave shop's first-time pop-up has no panel data");
        CaveShopFirstTimeFlowArgs intro;
        intro.ProgressionBBKey = _isCaveShopEverShown.BlackboardKey;
        intro.PopUpPanel = popUp->PanelGO();
        intro.PopUpOkayButton = popUp->OkayButton();
        intro.RealIcon = _rocketShopRealButton.Value();
        intro.IconMoveTime = kIconMoveSeconds;
        intro.FakeIconLockedInPlaceEvent = popUp->IconLockedInEvent();
        intro.PopUpIcon = popUp->FakeLerpedIcon();
        intro.AdditionalWaitTimeAfterIconLockIn = kAfterIconLockInSeconds;
        // Hands over the variable itself, not its value, so that the flow can set the flag tested
        // above and the introduction does not run a second time.
        intro.IsEverShownAnimation.Set(_isCaveShopEverShown.Variable());
        co_await SkellanUIFlows::CaveShopFirstTimePanelFlow(std::move(intro));
    }
    // Set before the shop is shown, so that closing it finds the trigger in place.
    shop->SetLoadNextLevelOnCloseTrigger(true);
    // Read before the fades are awaited, so an index that changes during the wait does not alter
    // the choice below.
    const int level = _levelIndex.Value() + 1;
    _caveSceneOpened.SetValue(true);
    SignalLinks::Raise(_updateShopItemUI);
    co_await SkellanUIFlows::OfferCaveShopPanelFlow(CaveShopArgs());
    if (level == kIntroLevel) {
        shop->CaveSceneIntroAnimation();
    } else {
        shop->PopUpPanelSetActive(false);
    }
    Deactivate(_bossCompletePanel.Value());
    co_await Yielders::Get(1.0f);
    SignalLinks::Raise(_updateShopItemUI);
}

void SkellanGameEndFlow::OnAbilityOfferPanelClosed() {
    Deactivate(_abilityOfferPanel.Value());
    if (!Shop()->UnpurchasedItems().empty()) StartRoutine(AbilityOfferClosedRoutine());
}

platform::Routine SkellanGameEndFlow::AbilityOfferClosedRoutine() {
    // Without a cave-shop offer the no-thanks button has moved on to the next level itself.
    if (!_hasCaveShopOffer.Value()) co_return;
    platform::Ref<RocketShopHandler> shop = Shop();
    if (!shop->hasMoneyToBuy) {
        Hub().LevelAdvance();
        co_return;
    }
    SignalLinks::Raise(_updateShopItemUI);
    _caveSceneOpened.SetValue(true);
    shop->SetLoadNextLevelOnCloseTrigger(true);
    // Unlike GameEndRoutine, this path runs no first-time introduction and tells the shop that it
    // opens.
    shop->NotifyOpen();
    co_await SkellanUIFlows::OfferCaveShopPanelFlow(CaveShopArgs());
}

void SkellanGameEndFlow::OnCaveSceneButtonPressed() { StartRoutine(CaveSceneRoutine()); }

// This opening does not follow a win, so the load-next-level trigger is not set here, and the
// offer flag, the unpurchased items and the money are not checked.
platform::Routine SkellanGameEndFlow::CaveSceneRoutine() {
    SignalLinks::Raise(_updateShopItemUI);
    _caveSceneOpened.SetValue(true);
    Shop()->NotifyOpen();
    co_await SkellanUIFlows::OfferCaveShopPanelFlow(CaveShopArgs());
}

void SkellanGameEndFlow::OnRocketLaunchcCompleted() { StartRoutine(RocketLaunchRoutine()); }

platform::Routine SkellanGameEndFlow::RocketLaunchRoutine() {
    // The next level is requested first; the shop panel stays up for one more second before it is
    // hidden.
    Hub().LevelAdvance();
    co_await Yielders::Get(1.0f);
    Deactivate(_caveShopPanel.Value());
}

}  // namespace qv

/*
 * Sells items in the rocket shop and closes the cave scene. A click on BuyItemButton pays with the
 * held currency when there is enough and asks for a rewarded video otherwise; both ways end in
 * Bought, which records the item, raises the buy event and marks the linked ItemUI as purchased.
 * ItemUI works out its own state from the same inventory counts whenever its signals fire.
 * Callbacks added at start or prepare are removed on destroy, and work that can outlast its button
 * tests a reference to it before going on.
 */
#include "game/meta/rocket/RocketShopItems.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/SignalLinks.h"
#include "game/common/Yielders.h"
#include "game/meta/MetaViews.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/QrbRocketShopButton.h"
#include "game/meta/RocketShopHandler.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/ads/AdProviders.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {
int Held(const platform::Ref<varnel::ItemKeyProvider>& key) {
    return varnel::DefaultPlayerInventory::GetItemCount(key.Get());
}
}  // namespace

void ItemUI::Start() {
    if (_itemBoughtEvent) _itemBoughtEvent->Register<&ItemUI::UpdateItemUI>(*this);
    if (_updateShopItemUI) _updateShopItemUI->Register<&ItemUI::UpdateItemUI>(*this);
    // Run once by hand, because the signals only tell of later changes and the item may be owned
    // already.
    UpdateItemUI();
}

// Rewrites the listed references in place through the map. Fields not named here, such as the
// signals, are left as they are, so a new reference that needs remapping has to be added to this
// method too.
void ItemUI::RemapRefs(const platform::RefMap& map) {
    for (platform::Ref<platform::Image>* image : {&Image, &Icon2, &Icon3}) map.RemapInPlace(*image);
    for (platform::Ref<platform::Text>* text : {&Glyphbox, &Glyphbox2, &Glyphbox3, &PriceText})
        map.RemapInPlace(*text);
    map.RemapInPlace(BuyItemButton);
    for (platform::Ref<platform::SceneObject>* object :
         {&Unpurchasable, &Purchasable, &Purchased, &LockedPrefab, &BuyButton, &RVNotReadyOverlay})
        map.RemapInPlace(*object);
}

void ItemUI::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    AdStatusProvider::onIsRewardedReadyChanged().Add<&ItemUI::OnRewardedReadyChanged>(*this);
    // The event tells of changes only, so the present state is applied once here.
    ShowReadiness(AdStatusProvider::IsRewardedReady());
}

// Undoes both Start and OnApplicationPrepare. The readiness event is static, so a handler left on
// it could be called after this object is gone.
void ItemUI::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (_itemBoughtEvent) _itemBoughtEvent->Unregister<&ItemUI::UpdateItemUI>(*this);
    if (_updateShopItemUI) _updateShopItemUI->Unregister<&ItemUI::UpdateItemUI>(*this);
    AdStatusProvider::onIsRewardedReadyChanged().Remove<&ItemUI::OnRewardedReadyChanged>(*this);
}

void ItemUI::OnRewardedReadyChanged(bool, bool newValue) { ShowReadiness(newValue); }
void ItemUI::ShowReadiness(bool ready) { MetaViews::SetActive(RVNotReadyOverlay, !ready); }

void ItemUI::UpdateItemUI() {
    if (BuyItemButton) {
        // Ownership is tested before price. With a price of 100 and 120 held, an item not yet
        // owned becomes purchasable, but one already owned shows as purchased however much
        // currency is left.
        if (Held(BuyItemButton->_itemToBuy) >= 1) {
            SetPurchased();
        } else if (Held(BuyItemButton->_buyWith) >= BuyItemButton->_price) {
            SetPurchasable();
        }
    }
    // Comes last, so a locked item overrides whichever state was set above.
    if (ItemLocked) SetLocked();
}

void ItemUI::SetUnpurchasable() {
    MetaViews::SetActive(Purchased, false);
    MetaViews::SetActive(Unpurchasable, true);
    MetaViews::SetActive(Purchasable, false);
}

void ItemUI::SetPurchasable() {
    MetaViews::SetActive(Purchased, false);
    MetaViews::SetActive(Unpurchasable, false);
    MetaViews::SetActive(Purchasable, true);
}

void ItemUI::SetPurchased() {
    MetaViews::SetActive(Purchased, true);
    MetaViews::SetActive(Unpurchasable, false);
    MetaViews::SetActive(Purchasable, false);
    // The buy button goes off as well, and none of the state setters here turns it on again.
    MetaViews::SetActive(BuyButton, false);
}

void ItemUI::SetLocked() {
    MetaViews::SetActive(Purchased, false);
    MetaViews::SetActive(Unpurchasable, false);
    MetaViews::SetActive(Purchasable, false);
    MetaViews::SetActive(BuyButton, false);
    MetaViews::SetActive(LockedPrefab, true);
}

void BuyItemButton::Start() {
    if (_updateItemShopUI) _updateItemShopUI->Register<&BuyItemButton::UpdateUI>(*this);
    if (_buyEvent) _buyEvent->Register<&BuyItemButton::UpdateUI>(*this);
}

void BuyItemButton::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(_buyWithCoinVisual);
    map.RemapInPlace(_buyWithRvVisual);
    map.RemapInPlace(ItemUI);
}

void BuyItemButton::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // Besides the two signals, the visuals are refreshed on every static update, so currency
    // gained elsewhere shows without an event of its own.
    varnel::StaticUpdater::onUpdate.Add<&BuyItemButton::UpdateUI>(*this);
}

void BuyItemButton::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (_updateItemShopUI) _updateItemShopUI->Unregister<&BuyItemButton::UpdateUI>(*this);
    if (_buyEvent) _buyEvent->Unregister<&BuyItemButton::UpdateUI>(*this);
    varnel::StaticUpdater::onUpdate.Remove<&BuyItemButton::UpdateUI>(*this);
}

void BuyItemButton::UpdateUI() {
    // The same test as in OnPointerClick, so the visual matches how a click will be paid. At a
    // price of 50, holding 50 shows the coin visual and holding 49 shows the video one.
    const bool coins = Held(_buyWith) >= _price;
    MetaViews::SetActive(_buyWithCoinVisual, coins);
    MetaViews::SetActive(_buyWithRvVisual, !coins);
}

void BuyItemButton::OnPointerClick(const platform::PointerEventData&) {
    // An equal count is enough, so holding 50 at a price of 50 buys the item and leaves 0. The
    // return keeps a paid click from also asking for a video.
    if (Held(_buyWith) >= _price) {
        varnel::DefaultPlayerInventory::AddItem(_itemToBuy.Get(), _buyCount);
        varnel::DefaultPlayerInventory::RemoveItem(_buyWith.Get(), _price);
        Bought();
        return;
    }
    // The video may end after the button is destroyed, so the callback captures a reference it can
    // test and touches no member until that test has passed. A video that did not succeed grants
    // nothing.
    platform::Ref<BuyItemButton> self = this;
    PZAdsManager::showRewarded("dj_mfzs", [self](bool success, bool) {
        if (!success || !self) return;
        varnel::DefaultPlayerInventory::AddItem(self->_itemToBuy.Get(), self->_buyCount);
        self->Bought();
    });
}

void BuyItemButton::Bought() {
    if (_itemToBuy) {
        // Stored before the buy event is raised, so a listener that reads the last bought item
        // finds this purchase.
        _lastBoughtItem.Get(nullptr);
        _lastBoughtItem.SetValue(_itemToBuy->Key());
    }
    SignalLinks::Raise(_buyEvent);
    // Called directly, so the linked view changes even if it has no bought signal assigned.
    if (ItemUI) ItemUI->SetPurchased();
    // Destroying the parent takes this button with it, so this has to stay the last step. A button
    // without a parent is left in place.
    if (DestroyParentOnBuy)
        if (platform::Transform* parent = GetTransform()->Parent())
            platform::Destroy(parent->GetSceneObject());
}

void HasMoneyToBuyIconHandler::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    _hasMoneyToBuy.Get(nullptr);
    // Sets the icon from the current value, while the callback added next takes care of later
    // changes.
    MetaViews::SetActive(_icon, _hasMoneyToBuy.Value());
    _hasMoneyToBuy.AddOnVariableValueChanged(
        decltype(_hasMoneyToBuy)::ValueCallback::Bind<&HasMoneyToBuyIconHandler::OnValueChanged>(*this));
}

void HasMoneyToBuyIconHandler::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    // Binds the same method on the same object as the initialise hook did, so the removal matches
    // the callback added there.
    _hasMoneyToBuy.RemoveOnVariableValueChanged(
        decltype(_hasMoneyToBuy)::ValueCallback::Bind<&HasMoneyToBuyIconHandler::OnValueChanged>(*this));
}

void HasMoneyToBuyIconHandler::OnValueChanged(const bool& value) { MetaViews::SetActive(_icon, value); }

void CaveSceneExitButton::Awake() {
    CaveSceneOpened.Get(nullptr);
    CaveScene.Get(nullptr);
    _levelIndex.Get(nullptr);
    // An index of 35 gives 36 and keeps the button; 36 gives 37 and hides it. This is decided once
    // in Awake, so a later change of the index does not bring the button back.
    if (_levelIndex.Value() + 1 > 36) {
        GetSceneObject()->SetActive(false);
        platform::Log::Message("ExitButton");
    }
}

void CaveSceneExitButton::OnEnable() {
    // Exit makes the button unusable, so it has to be made usable again each time the object is
    // enabled.
    if (auto* button = GetComponent<platform::Button>()) button->interactable = true;
}

void CaveSceneExitButton::ExitButton() {
    varnel::StaticUpdater::StartStaticCoroutine(Exit());
    PZPushItem::ShowCurrentPZPushItem();
    if (QrbRocketShopButton::OnHideRocketShop().HasSubscribers())
        QrbRocketShopButton::OnHideRocketShop().Raise();
}

// Runs on the static updater, so deactivating the button does not end it; the button may be gone
// between its waits.
platform::Routine CaveSceneExitButton::Exit() {
    platform::Ref<CaveSceneExitButton> self = this;
    // Blocks a second press during the waits below, which would start another exit alongside this
    // one.
    if (auto* button = GetComponent<platform::Button>()) button->interactable = false;
    RocketShopHandler* shop = RocketShopHandler::Instance();
    // With the trigger set, the level advances and the cave is hidden after one wait. Otherwise
    // the screen fades out, and after the first wait the fade-in is raised, the cave is hidden and
    // the previous panel opens, followed by a second wait.
    if (shop && shop->LoadNextLevelOnCloseTrigger()) {
        // Cleared before the level advances, so one trigger serves one close. Left set, the next
        // close would advance the level again.
        shop->SetLoadNextLevelOnCloseTrigger(false);
        if (QRBUIManager* hub = QRBUIManager::instance()) hub->LevelAdvance();
        co_await Yielders::Get(1.0f);
        if (!self) co_return;
        MetaViews::SetActive(CaveScene.Value(), false);
    } else {
        SignalLinks::Raise(_fadeOutEvent);
        co_await Yielders::Get(1.0f);
        if (!self) co_return;
        SignalLinks::Raise(_fadeInEvent);
        MetaViews::SetActive(CaveScene.Value(), false);
        // Looked up again after the wait, because the instance found earlier may no longer be the
        // current one. The lookup below does the same for both branches.
        if ((shop = RocketShopHandler::Instance())) shop->OpenPreviousPanel();
        co_await Yielders::Get(1.0f);
        if (!self) co_return;
    }
    if ((shop = RocketShopHandler::Instance())) shop->NotifyClose();
    // Changed only after the cave scene has been hidden, so listeners hear that it closed once it
    // is out of view. The button's own object is switched off last.
    CaveSceneOpened.SetValue(false);
    GetSceneObject()->SetActive(false);
}

}  // namespace qv

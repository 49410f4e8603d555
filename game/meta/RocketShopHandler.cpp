/*
 * Builds the rocket shop's item views, tracks the pieces still to be bought and publishes whether
 * one of them is affordable. Preparing the application binds the shared fields, subscribes to the
 * inventory and builds the first views. A purchase then takes two signals: OnItemAdded remembers
 * the key, and OnItemBought uses it to reveal the piece, shrink _unpurchasedItems and rebuild. The
 * item must therefore be added to the inventory before the buy event is raised.
 */
#include "game/meta/RocketShopHandler.h"

#include "framework/foundation/devtools/VDebug.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/SignalLinks.h"
#include "game/meta/rocket/RocketShopItems.h"
#include "game/services/DebugPanelOptions.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {
platform::Ref<RocketShopHandler>& Current() {
    static platform::Ref<RocketShopHandler> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

RocketShopHandler* RocketShopHandler::Instance() { return Current().Get(); }

void RocketShopHandler::OnEnable() {
    Current() = this;
    if (_buyEvent) _buyEvent->Register<&RocketShopHandler::OnItemBought>(*this);
    if (_onWin) _onWin->Register<&RocketShopHandler::OnWin>(*this);
}

void RocketShopHandler::OnDisable() {
    if (_buyEvent) _buyEvent->Unregister<&RocketShopHandler::OnItemBought>(*this);
    if (_onWin) _onWin->Unregister<&RocketShopHandler::OnWin>(*this);
}

void RocketShopHandler::OnItemAdded(const std::string& key, int count) {
    (void)count;
    // Overwritten by each added item, so OnItemBought sees just the latest key.
    _lastBoughtItemKey = key;
}

void RocketShopHandler::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // Every item added, for whatever reason, so a buy event can tell which piece it was.
    varnel::DefaultPlayerInventory::onItemAdded().Remove<&RocketShopHandler::OnItemAdded>(*this);
    // Removing the handler first keeps a repeated prepare from subscribing it twice; the shop
    // update signal below is handled the same way.
    varnel::DefaultPlayerInventory::onItemAdded().Add<&RocketShopHandler::OnItemAdded>(*this);
    _levelIndex.Get(nullptr);
    _lastBoughtItem.Get(nullptr);
    _hasCaveShopOffer.Get(nullptr);
    _hasAbilityOffer.Get(nullptr);
    _completedAllRocketPieces.Get(nullptr);
    _caveSceneOpened.Get(nullptr);
    _hasMoneyToBuyRocketPart.Get(nullptr);
    _visiblePanel.Get(nullptr);
    _caveShopPanel.Get(nullptr);
    if (_updateShopUi) {
        _updateShopUi->Unregister<&RocketShopHandler::OnUpdateShopUi>(*this);
        _updateShopUi->Register<&RocketShopHandler::OnUpdateShopUi>(*this);
    }
    _caveShopPanel.SetValue(CaveShopPanel);
    // Has to be set before UpdateShopUI, which reads it to place the tutorial object. Only level
    // index 0 turns it on.
    _tutorial = _levelIndex.Value() == 0;
    UpdateShopUI();
    // Runs after UpdateShopUI because it considers only items in _unpurchasedItems, which that
    // call fills.
    DecideHasMoneyToBuy();
}

bool RocketShopHandler::FinalPieceUnlocked() {
    // The index is 0-based, so 39 is the first that passes the level test. One unpurchased item is
    // allowed because the final piece itself may be the one left. The channel or the debug option
    // unlocks it regardless of both tests.
    return (_unpurchasedItems.size() <= 1 && _levelIndex.Value() + 1 >= 40) ||
           PZAdsManager::IsCommonChannel() || DebugPanelOptions::UnlockRocket_();
}

void RocketShopHandler::UpdateShopUI() {
    if (LayoutParent) {
        platform::Transform& parent = LayoutParent->GetTransform();
        // Children are visited from the last to the first, so destroying one cannot shift the
        // positions still to be visited.
        for (int i = parent.ChildCount() - 1; i >= 0; --i)
            platform::Destroy(parent.GetChild(i)->GetSceneObject());
    }
    for (size_t index = 0; index < AllItemsList.size(); ++index) {
        const Item& item = AllItemsList[index];
        ++itemCount;
        // This pass only adds: an item the player owns none of is recorded once, even if its key
        // appears twice in the list. Removal is left to OnItemBought.
        if (item.ItemKey && varnel::DefaultPlayerInventory::GetItemCount(item.ItemKey.Get()) < 1 &&
            !_unpurchasedItems.contains(item.ItemKey->Key()))
            _unpurchasedItems.emplace(item.ItemKey->Key(), item);
        // The check comes after the bookkeeping above, so unpurchased items are recorded even when
        // there is no prefab to show them with.
        if (!ItemPrefab) continue;
        platform::SceneObject* view =
            platform::Instantiate(ItemPrefab.Get(), platform::Vector3::zero, platform::Quaternion::identity,
                                  LayoutParent ? &LayoutParent->GetTransform() : nullptr);
        auto* ui = view->GetComponent<ItemUI>();
        auto* button = view->GetComponentInChildren<BuyItemButton>(true);
        if (!ui || !button)
            throw platform::NullReferenceError("The shop's item view lacks its view or buy button");
        for (platform::Image* image : {ui->Image.Get(), ui->Icon2.Get(), ui->Icon3.Get()})
            if (image) image->sprite = item.ItemImage;
        for (platform::Text* text : {ui->Glyphbox.Get(), ui->Glyphbox2.Get(), ui->Glyphbox3.Get()})
            if (text) text->SetText(item.ItemName);
        button->_itemToBuy = item.ItemKey;
        button->DestroyParentOnBuy = false;
        button->_price = item.ItemPrice;
        if (ui->PriceText) ui->PriceText->SetText(std::to_string(item.ItemPrice));
        // itemCount is 1 only during the first list entry, so the tutorial object is attached to
        // the first item's buy button.
        if (_tutorial && itemCount == 1 && _tutorialObject) {
            _tutorialObject->GetTransform().SetParent(button->GetTransform(), false);
            _tutorialObject->SetActive(true);
        }
        // Only the last list entry has its lock decided here. By now the loop has recorded every
        // unowned item, so FinalPieceUnlocked sees the full count.
        if (index + 1 == AllItemsList.size()) {
            ui->ItemLocked = !FinalPieceUnlocked();
            if (!ui->ItemLocked && ui->PriceText) ui->PriceText->SetText(std::to_string(button->_price));
        }
    }
    // Without this reset the next rebuild would continue counting and no longer recognise its
    // first entry.
    itemCount = 0;
}

void RocketShopHandler::DecideHasMoneyToBuy() {
    // Both flags are cleared first, so they fall back to false when nothing is affordable. A price
    // equal to the balance counts: with 300 coins, pieces at 500 and 300 give true, and with 299
    // they give false.
    hasMoneyToBuy = false;
    _hasMoneyToBuyRocketPart.SetValue(false);
    const int coins = varnel::DefaultPlayerInventory::GetItemCount(_coinKey.Get());
    for (const Item& item : AllItemsList) {
        if (!item.ItemKey || !_unpurchasedItems.contains(item.ItemKey->Key())) continue;
        if (item.ItemPrice <= coins) {
            hasMoneyToBuy = true;
            _hasMoneyToBuyRocketPart.SetValue(true);
        }
    }
}

void RocketShopHandler::OnUpdateShopUi() {
    if (_exitCaveButton) _exitCaveButton->SetActive(true);
    UpdateShopUI();
}

void RocketShopHandler::OnItemBought() {
    platform::Log::Message("OnItemBoughtEntered");
    // The hand belongs to the first visit: it does not come back on the rebuilt views.
    _tutorial = false;
    if (_tutorialObject) _tutorialObject->SetActive(false);
    // A key that is not awaiting purchase ends the handling here, leaving the views and the money
    // flags as they were.
    auto found = _unpurchasedItems.find(_lastBoughtItemKey);
    if (found == _unpurchasedItems.end()) {
        varnel::VDebug::Log("Last bought doesnt contain in unpurchused items : key : " + _lastBoughtItemKey);
        return;
    }
    varnel::VDebug::Log("_lastBought is " + _lastBoughtItemKey);
    if (found->second.PiecePrefab) found->second.PiecePrefab->SetActive(true);
    // The entry is erased only after its prefab has been used, as erasing invalidates the
    // iterator. The steps below rely on the smaller set: going from two pieces to one can unlock
    // the last one in the rebuild.
    _unpurchasedItems.erase(found);
    DecideHasMoneyToBuy();
    if (_unpurchasedItems.empty()) _completedAllRocketPieces.SetValue(true);
    varnel::VDebug::Log(std::to_string(_unpurchasedItems.size()));
    UpdateShopUI();
}

void RocketShopHandler::NotifyOpen() {
    if (_openPanelImmediately) _openPanelImmediately->Raise(varnel::PanelRequestArg{_panelKey, true, false});
    // Remembered for OpenPreviousPanel, which does nothing unless a visible panel was found here.
    _wasThereAVisiblePanelWhenOpen = static_cast<bool>(_visiblePanel.Value());
    SignalLinks::Raise(_rocketShopOpened);
}

void RocketShopHandler::NotifyClose() {
    SignalLinks::Raise(_rocketShopClosed);
    varnel::VDebug::Log("Rocket shop closed");
}

void RocketShopHandler::OpenPreviousPanel() {
    if (!_wasThereAVisiblePanelWhenOpen) return;
    SignalLinks::Raise(_openPreviousPanel);
    varnel::VDebug::Log("Rocket shop open previous panel");
}

void RocketShopHandler::LaunchRocket() { _caveSceneOpened.SetValue(false); }

void RocketShopHandler::CaveSceneIntroAnimation() {
    if (CaveShopAnimator) CaveShopAnimator->SetTrigger("Intro");
    platform::Log::Message("CaveSceneIntro");
}

void RocketShopHandler::PopUpPanelSetActive(bool active) {
    if (PopUpPanel) PopUpPanel->SetActive(active);
}

// Coins may have changed with the win, so affordability is worked out again; the views are not
// rebuilt.
void RocketShopHandler::OnWin() { DecideHasMoneyToBuy(); }

// Undoes the subscriptions made in OnApplicationPrepare. Those for buying and winning follow
// OnEnable and OnDisable instead, so a disabled shop still records added items.
void RocketShopHandler::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    _hasCaveShopOffer.SetValue(false);
    if (_updateShopUi) _updateShopUi->Unregister<&RocketShopHandler::OnUpdateShopUi>(*this);
    varnel::DefaultPlayerInventory::onItemAdded().Remove<&RocketShopHandler::OnItemAdded>(*this);
}

}  // namespace qv

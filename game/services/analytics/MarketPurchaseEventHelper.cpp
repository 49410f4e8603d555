/*
 * Grants market items and reports each purchase as an attempt followed by a completion. Both paths
 * first resolve the inventory, then run the attempt pack, which also yields the ad placement. The
 * coin path adds the item straight away, while the video path leaves that to the callback given to
 * the proxy. The cost is passed on for the report and is not deducted here.
 */
#include "game/services/analytics/MarketPurchaseEventHelper.h"

#include "framework/ui/store/RewardedVideoProxy.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace qv {

void MarketPurchaseEventHelper::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    _attemptPack.Initialize();
    _completePack.Initialize();
}

void MarketPurchaseEventHelper::SendPurchaseCompleted(const std::string& itemID,
                                                      const std::string& purchaseMethod,
                                                      const std::string& purchaseLocation, int purchaseCost) {
    _completePack.Send(itemID, purchaseMethod, purchaseLocation, purchaseCost);
}

std::string MarketPurchaseEventHelper::GetConfiguredText(const std::string& itemID,
                                                         const std::string& purchaseLocation,
                                                         const std::string& overridingPurchaseLocation) {
    return _attemptPack.GetConfiguredText(itemID, purchaseLocation, overridingPurchaseLocation);
}

void MarketPurchaseEventHelper::ShowRewardedVideoToAddItem(const std::string& itemID,
                                                           const std::string& purchaseMethod,
                                                           int purchaseCost,
                                                           const std::string& purchaseLocation,
                                                           std::function<void(bool)> onRvEndedCallback,
                                                           const std::string& overridingPurchaseLocation) {
    _playerInventory.Get(nullptr);
    std::shared_ptr<varnel::InventoryData> inventory = _playerInventory.Value();
    if (!inventory) {
        platform::Log::Error(kNoInventoryError, this);
        if (onRvEndedCallback) onRvEndedCallback(false);
        return;
    }
    // Also raises the attempt signal, so an attempt is announced even when the proxy turns out to
    // be missing.
    const std::string placement = GetConfiguredText(itemID, purchaseLocation, overridingPurchaseLocation);
    varnel::RewardedVideoProxy* proxy = varnel::RewardedVideoProxy::Instance();
    if (!proxy) {
        if (onRvEndedCallback) onRvEndedCallback(false);
        return;
    }
    // The callback may run after this call has returned, so it holds copies of the arguments
    // instead of references. The shared inventory pointer lets the item be granted even if the
    // helper is gone by then; the completion report is sent only while self still resolves.
    platform::Ref<MarketPurchaseEventHelper> self = this;
    proxy->ShowRV(
        [self, inventory, itemID, purchaseMethod, purchaseLocation, purchaseCost,
         callback = std::move(onRvEndedCallback)](bool success) {
            if (success) {
                inventory->AddItem(itemID, 1);
                if (MarketPurchaseEventHelper* helper = self.Get())
                    helper->SendPurchaseCompleted(itemID, purchaseMethod, purchaseLocation, purchaseCost);
            }
            // Comes last, so on success the caller finds the item already in the inventory. An
            // empty std::function would throw when called, hence the test.
            if (callback) callback(success);
        },
        placement);
}

void MarketPurchaseEventHelper::AddItemWithEvent(const std::string& itemID, const std::string& purchaseMethod,
                                                 int purchaseCost, const std::string& purchaseLocation,
                                                 const std::string& overridingPurchaseLocation) {
    if (!_playerInventory.Variable()) _playerInventory.Get(nullptr);
    std::shared_ptr<varnel::InventoryData> inventory = _playerInventory.Value();
    if (!inventory) {
        platform::Log::Error(kNoInventoryError, this);
        return;
    }
    // The placement is dropped; the call is made to raise the attempt signal, so that listeners
    // hear of an attempt before the completion.
    GetConfiguredText(itemID, purchaseLocation, overridingPurchaseLocation);
    inventory->AddItem(itemID, 1);
    SendPurchaseCompleted(itemID, purchaseMethod, purchaseLocation, purchaseCost);
}

}  // namespace qv

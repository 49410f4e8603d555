/*
 * Carries out the store's purchase paths: buying with currency, earning by a rewarded video,
 * buying the next upgrade level, and keeping a flag that says whether a video is the only way to
 * buy. Each state looks up its variables and subscribes on entry, acts when a button, inventory or
 * ad event arrives, and detaches on exit. The inventory is the shared ground: a sale checks the
 * balance, removes the price, adds one item and then raises its confirmation. Rewarded states also
 * share one map of pending requests, which decides which of them an arriving reward belongs to.
 */
#include "framework/ui/store/StorePurchases.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "framework/foundation/serialization/StringRead.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/store/StoreLookups.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/core/StaticReset.h"

namespace varnel {

namespace {

using StoreLookups::Local;

const char* const kNotEnoughFunds = "You cannot purchase this item due to not having enough funds.";

// The rewarded purchase whose request of each tag is unanswered: the last state that asked.
std::unordered_map<std::string, platform::Ref<AddItemByRewardedVideoState>>& PendingRewardedPurchases() {
    // Built on first use, so it exists whenever another static object or the reset below asks for
    // it.
    static std::unordered_map<std::string, platform::Ref<AddItemByRewardedVideoState>> pending;
    return pending;
}
// The map otherwise lives as long as the process, so a static reset has to empty it, or requests
// of an earlier run would still count as pending.
const platform::StaticReset::Registration kPendingReset([] { PendingRewardedPurchases().clear(); });

// A price that is not a finite number of 0 or more (a negative one would pay the buyer) sells
// nothing: true, with one line naming the item.
bool PriceRefused(bool sound, const std::string& price, const std::string& item) {
    if (sound) return false;
    platform::Log::Error("The price " + price + " of '" + item +
                         "' is not a finite number of 0 or more: the item is not sold");
    return true;
}

void RemapAll(const platform::RefMap& map, std::vector<platform::Ref<platform::Button>>& buttons) {
    for (auto& button : buttons) map.RemapInPlace(button);
}

// Records the live buttons it attached to, so that Unsubscribe works on exactly those even if the
// authored list is changed in between. Null entries are skipped, and the record starts empty on
// each entry.
template <auto Method, class Owner>
void Subscribe(const std::vector<platform::Ref<platform::Button>>& buttons,
               std::vector<platform::Ref<platform::Button>>& subscribed, Owner& owner) {
    subscribed.clear();
    for (const auto& button : buttons)
        if (platform::Button* live = button.Get()) {
            live->onClick().template Add<Method>(owner);
            subscribed.push_back(button);
        }
}

// Buttons destroyed since Subscribe give null and are passed over. Method must be the one given to
// Subscribe, or the handler stays attached.
template <auto Method, class Owner>
void Unsubscribe(std::vector<platform::Ref<platform::Button>>& subscribed, Owner& owner) {
    for (const auto& button : subscribed)
        if (platform::Button* live = button.Get()) live->onClick().template Remove<Method>(owner);
    subscribed.clear();
}

}  // namespace

// Currency purchase.

void StoreItemPurchaseHandlerState::OnActorEnter() {
    auto* inventory = StoreLookups::Global(_playerInventoryKey, _playerInventoryCVK);
    _inventory = inventory ? inventory->Value() : nullptr;
    IVariableBlackboard* own = VariableBlackboard();
    _itemBlackboard = Local(_itemBlackboardCVK, own);
    _isObtainable = Local(_isObtainableCVK, own);
    _isObtained = Local(_isObtainedCVK, own);
    _itemKey = Local(_itemKeyCVK, own);
    // RefreshObtained and OnItemChanged work on this copy, so it has to be filled before either
    // can run. A missing variable gives an empty key.
    _itemKeyText = _itemKey ? _itemKey->Value() : std::string();
    if (_itemKey)
        _itemKey->onVariableValueChanged().Add<&StoreItemPurchaseHandlerState::OnItemKeyChanged>(*this);
    // The cost lives on the item's own blackboard, not on the tile's, so it takes two lookups. The
    // variable is the one found at entry.
    _cost = _itemBlackboard ? Local(_costCVK, _itemBlackboard->Value().Get()) : nullptr;
    RefreshObtained();
    if (_inventory) _inventory->onItemChanged().Add<&StoreItemPurchaseHandlerState::OnItemChanged>(*this);
    // Exit detaches from this copy, so replacing _purchasingButton while the state runs cannot
    // leave the handler on the old button.
    _subscribedButton = _purchasingButton;
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Add<&StoreItemPurchaseHandlerState::OnPurchase>(*this);
}

void StoreItemPurchaseHandlerState::OnActorExit() {
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Remove<&StoreItemPurchaseHandlerState::OnPurchase>(*this);
    _subscribedButton = nullptr;
    if (_inventory) _inventory->onItemChanged().Remove<&StoreItemPurchaseHandlerState::OnItemChanged>(*this);
    _inventory = nullptr;
    if (_itemKey)
        _itemKey->onVariableValueChanged().Remove<&StoreItemPurchaseHandlerState::OnItemKeyChanged>(*this);
    _itemKey = nullptr;
}

// A count of 1 or more means obtained and a count of 0 means not. It writes nothing if the flag's
// variable or the inventory was not found on entry.
void StoreItemPurchaseHandlerState::RefreshObtained() {
    if (_isObtained && _inventory) _isObtained->SetValue(_inventory->GetItemCount(_itemKeyText) > 0);
}

void StoreItemPurchaseHandlerState::OnItemChanged(const std::string& key, int) {
    // Changes of other items, the currency among them, cannot alter this item's count and are
    // ignored.
    if (key == _itemKeyText) RefreshObtained();
}

void StoreItemPurchaseHandlerState::OnPurchase() {
    if (!_inventory || !_isObtainable || !_isObtained) return;
    // An item already owned is refused here, so a second press after a sale buys nothing once the
    // obtained flag has followed the count.
    if (!_isObtainable->Value() || _isObtained->Value()) return;
    const std::string currency = _currencyKey ? _currencyKey->Key() : std::string();
    const float cost = _cost ? _cost->Value() : 0.0f;
    // Tested before the conversion to a whole number, since infinity and NaN have no int value. A
    // cost of -2 is refused, while 0 passes and sells for nothing.
    if (PriceRefused(std::isfinite(cost) && cost >= 0.0f, StringRead::FloatText(cost), _itemKeyText)) return;
    const int price = StoreLookups::Price(cost);
    if (!_inventory->CanRemoveItem(currency, price)) {
        platform::Log::Message(kNotEnoughFunds);
        return;
    }
    // Payment comes before the item, and CanRemoveItem has just confirmed the balance for the same
    // currency and price. Inventory listeners can therefore see the reduced balance before the
    // item's count rises.
    _inventory->RemoveItem(currency, price);
    _inventory->AddItem(_itemKeyText, 1);
    _onPurchaseConfirmed.Raise();
}

// A copy takes over the authored fields only, so its button still refers to the source's object
// until the map replaces it. _subscribedButton needs no remapping because entry fills it.
void StoreItemPurchaseHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_purchasingButton);
}

// Rewarded purchase.

void AddItemByRewardedVideoState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _purchaseAttemptConfirmedAdLocation.Get(own);
    _inventoryData.Get(own);
    _itemKey.Get(own);
    Subscribe<&AddItemByRewardedVideoState::OnRewardedPurchase>(_rewardedVideoPurchase, _subscribedButtons,
                                                                *this);
    if (_rewardedRewardGiven)
        _rewardedRewardGiven->Register<&AddItemByRewardedVideoState::OnRewardGiven>(*this);
}

void AddItemByRewardedVideoState::OnActorExit() {
    if (_rewardedRewardGiven)
        _rewardedRewardGiven->Unregister<&AddItemByRewardedVideoState::OnRewardGiven>(*this);
    Unsubscribe<&AddItemByRewardedVideoState::OnRewardedPurchase>(_subscribedButtons, *this);
}

// The pending map outlives its states, so a destroyed one must take its entries out. Exit leaves
// them in place, and entries whose state is already gone are dropped in the same pass.
void AddItemByRewardedVideoState::OnDestroy() {
    auto& pending = PendingRewardedPurchases();
    for (auto it = pending.begin(); it != pending.end();) {
        if (!it->second || it->second.Get() == this) {
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
}

void AddItemByRewardedVideoState::OnRewardedPurchase() {
    // Raised before the placement is read, so a listener can still change the placement variable
    // for this request.
    _onBeforePurchaseAttempt.Raise();
    _adPlacement = _purchaseAttemptConfirmedAdLocation.Value();
    AdRequestArgs request;
    request.Placement = _adPlacement;
    request.RequestTag = AdRequestTag();
    // Entered before the request is raised, because a listener may answer at once and
    // OnRewardGiven grants only what it finds here. If two states of "sword" ask in turn, both use
    // "sword_RVPurchase" and the second replaces the first.
    PendingRewardedPurchases()[request.RequestTag] = this;
    if (_rewardedRequest) _rewardedRequest->Raise(request);
}

void AddItemByRewardedVideoState::OnRewardGiven(AdEventArgs args) {
    // The tag is built from the current item key, so a reward requested for another key does not
    // match.
    if (args.RequestTag != AdRequestTag()) return;
    auto& pending = PendingRewardedPurchases();
    auto it = pending.find(args.RequestTag);
    if (it == pending.end() || it->second.Get() != this) return;
    // Erased before the item is given, so a repeated event, even one raised from within AddItem,
    // finds no entry and grants nothing more.
    pending.erase(it);
    if (std::shared_ptr<InventoryData> inventory = _inventoryData.Value())
        inventory->AddItem(_itemKey.Value(), 1);
    _onPurchaseConfirmed.Raise();
}

void AddItemByRewardedVideoState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    RemapAll(map, _rewardedVideoPurchase);
}

// Upgrade purchase.

void UpgradableUpgradeHandlingState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _inventoryData.Get(own);
    _costList.Get(own);
    _itemKey.Get(own);
    Subscribe<&UpgradableUpgradeHandlingState::OnNormalPurchase>(_normalPurchaseButtons, _subscribedButtons,
                                                                 *this);
}

void UpgradableUpgradeHandlingState::OnActorExit() {
    Unsubscribe<&UpgradableUpgradeHandlingState::OnNormalPurchase>(_subscribedButtons, *this);
}

void UpgradableUpgradeHandlingState::OnNormalPurchase() {
    std::shared_ptr<InventoryData> inventory = _inventoryData.Value();
    if (!inventory) return;
    const std::string item = _itemKey.Value();
    const std::vector<int> costs = _costList.Value();
    const int level = inventory->GetItemCount(item);
    // With costs {5, 10, 20}, level 0 pays 5 and level 2 pays 20. Level 3 equals the size and is
    // the top, so nothing is sold. An empty list sells nothing at all, and the check keeps the
    // index below in range.
    if (level < 0 || level >= static_cast<int>(costs.size())) return;
    const int price = costs[static_cast<size_t>(level)];
    if (PriceRefused(price >= 0, std::to_string(price), item)) return;
    const std::string currency = _currencyKey ? _currencyKey->Key() : std::string();
    if (!inventory->CanRemoveItem(currency, price)) {
        platform::Log::Message(kNotEnoughFunds);
        return;
    }
    inventory->RemoveItem(currency, price);
    inventory->AddItem(item, 1);
    if (!_onPurchaseConfirmed.HasSubscribers()) return;
    UpgradePurchaseArgs args;
    // Read after AddItem, so going from level 2 to 3 at a price of 20 reports NewLevel 3, OldLevel
    // 2 and TotalCost 20.
    args.NewLevel = inventory->GetItemCount(item);
    args.OldLevel = args.NewLevel - 1;
    args.TotalCost = price;
    _onPurchaseConfirmed.Raise(args);
}

void UpgradableUpgradeHandlingState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    RemapAll(map, _normalPurchaseButtons);
}

// Rewarded-only flag.

void OnlyPurchaseableByRewardedHandlingState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _isOnlyPurchasableByRewarded.Get(own);
    _inventory = _inventoryData.Get(own) ? _inventoryData.Value() : nullptr;
    _itemKey.Get(own);
    // Only the cost field in use is looked up. Evaluate chooses by the same flag, so the flag has
    // to keep its value while the state runs.
    if (_costIsSingular) {
        _cost.Get(own);
    } else {
        _costList.Get(own);
    }
    // Sets the flag for the present balance, as the subscription below only reports later changes.
    Evaluate();
    if (_inventory)
        _inventory->onItemChanged().Add<&OnlyPurchaseableByRewardedHandlingState::OnItemChanged>(*this);
}

void OnlyPurchaseableByRewardedHandlingState::OnActorExit() {
    if (_inventory)
        _inventory->onItemChanged().Remove<&OnlyPurchaseableByRewardedHandlingState::OnItemChanged>(*this);
    _inventory = nullptr;
}

// The item's count can move the price to another list entry, and the currency's count is the
// balance, so either one calls for a new evaluation.
void OnlyPurchaseableByRewardedHandlingState::OnItemChanged(const std::string& key, int) {
    if (key == _itemKey.Value()) Evaluate();
    if (_currencyKey && key == _currencyKey->Key()) Evaluate();
}

void OnlyPurchaseableByRewardedHandlingState::Evaluate() {
    if (!_inventory) return;
    int price = 0;
    if (_costIsSingular) {
        price = StoreLookups::Price(_cost.Value());
    } else {
        const std::vector<int> costs = _costList.Value();
        // With no entries, last would be -1 and std::clamp would get a lower bound above its upper
        // one, which is undefined.
        if (costs.empty()) return;
        const int last = static_cast<int>(costs.size()) - 1;
        price = costs[static_cast<size_t>(std::clamp(_inventory->GetItemCount(_itemKey.Value()), 0, last))];
    }
    const std::string currency = _currencyKey ? _currencyKey->Key() : std::string();
    // With costs {5, 10, 20} at level 1 the price is 10: a balance of 8 sets the flag and a
    // balance of 10 clears it. At level 3 the index is held at 2, so the price is 20.
    _isOnlyPurchasableByRewarded.SetValue(_inventory->GetItemCount(currency) < price);
}

}  // namespace varnel

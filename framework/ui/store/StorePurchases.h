#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

struct StoreItemPurchaseHandlerStateAuthored {
    platform::Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    platform::Ref<BlackboardKey> _playerInventoryKey;
    platform::Ref<InventoryDataCVK> _playerInventoryCVK;
    platform::Ref<ItemKeyProvider> _currencyKey;
    platform::Ref<floatCVK> _costCVK;
    platform::Ref<boolCVK> _isObtainableCVK;
    platform::Ref<boolCVK> _isObtainedCVK;
    platform::Ref<stringCVK> _itemKeyCVK;
    platform::Ref<platform::Button> _purchasingButton;
};

// Sells a displayer's item for its price in the currency, while the item is obtainable and not yet
// owned; keeps the obtained flag on the item's count.
class StoreItemPurchaseHandlerState
    : public platform::Cloneable<StoreItemPurchaseHandlerState, MonoStateComponent>,
      public StoreItemPurchaseHandlerStateAuthored {
  public:
    StoreItemPurchaseHandlerState() = default;
    StoreItemPurchaseHandlerState(const StoreItemPurchaseHandlerState& o)
        : Cloneable(o), StoreItemPurchaseHandlerStateAuthored(o) {}

    // A price beyond the balance logs "You cannot purchase this item due to not having enough
    // funds." and sells nothing.
    void OnPurchase();
    platform::Event<>& onPurchaseConfirmed() { return _onPurchaseConfirmed; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnItemChanged(const std::string& key, int total);
    void OnItemKeyChanged(const std::string& key) { _itemKeyText = key; }
    void RefreshObtained();

    platform::Event<> _onPurchaseConfirmed;
    std::shared_ptr<InventoryData> _inventory;
    IVariable<platform::InterfaceRef<IVariableBlackboard>>* _itemBlackboard = nullptr;
    IVariable<float>* _cost = nullptr;
    IVariable<bool>* _isObtainable = nullptr;
    IVariable<bool>* _isObtained = nullptr;
    IVariable<std::string>* _itemKey = nullptr;
    // The item key's text, kept with its variable: every inventory change compares with it.
    std::string _itemKeyText;
    platform::Ref<platform::Button> _subscribedButton;
};

struct AddItemByRewardedVideoStateAuthored {
    VarField<stringCVK, std::string> _purchaseAttemptConfirmedAdLocation;
    std::vector<platform::Ref<platform::Button>> _rewardedVideoPurchase;
    platform::Ref<AdRequestSignalContainer> _rewardedRequest;
    platform::Ref<AdEventSignalContainer> _rewardedRewardGiven;
    RelationVariableField<stringCVK, std::string> _itemKey;
    RelationVariableField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
};

// Gives one of its item for a watched rewarded video. Only the request this state raised last,
// while still unanswered, is granted, and once: of several states of one item only the one whose
// request is pending receives the reward.
class AddItemByRewardedVideoState
    : public platform::Cloneable<AddItemByRewardedVideoState, MonoStateComponent>,
      public AddItemByRewardedVideoStateAuthored {
  public:
    AddItemByRewardedVideoState() = default;
    AddItemByRewardedVideoState(const AddItemByRewardedVideoState& o)
        : Cloneable(o), AddItemByRewardedVideoStateAuthored(o) {}

    // The item key followed by "_RVPurchase".
    std::string AdRequestTag() { return _itemKey.Value() + "_RVPurchase"; }
    const std::string& AdPlacement() const { return _adPlacement; }
    void OnRewardedPurchase();
    platform::Event<>& onBeforePurchaseAttempt() { return _onBeforePurchaseAttempt; }
    platform::Event<>& onPurchaseConfirmed() { return _onPurchaseConfirmed; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnDestroy() override;

  private:
    void OnRewardGiven(AdEventArgs args);

    platform::Event<> _onBeforePurchaseAttempt;
    platform::Event<> _onPurchaseConfirmed;
    std::string _adPlacement;
    std::vector<platform::Ref<platform::Button>> _subscribedButtons;
};

// The facts of one upgrade bought.
struct UpgradePurchaseArgs {
    int LevelDelta = 1;
    int NewLevel = 0;
    int OldLevel = 0;
    int TotalCost = 0;
};

struct UpgradableUpgradeHandlingStateAuthored {
    std::vector<platform::Ref<platform::Button>> _normalPurchaseButtons;
    platform::Ref<ItemKeyProvider> _currencyKey;
    // Entry i is the price from level i to level i + 1; the level is the item's count.
    RelationVariableField<ListintCVK, std::vector<int>> _costList;
    RelationVariableField<stringCVK, std::string> _itemKey;
    RelationVariableField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
};

// Sells the next level of an upgradable item.
class UpgradableUpgradeHandlingState
    : public platform::Cloneable<UpgradableUpgradeHandlingState, MonoStateComponent>,
      public UpgradableUpgradeHandlingStateAuthored {
  public:
    UpgradableUpgradeHandlingState() = default;
    UpgradableUpgradeHandlingState(const UpgradableUpgradeHandlingState& o)
        : Cloneable(o), UpgradableUpgradeHandlingStateAuthored(o) {}

    // At the top level nothing happens; without the funds it logs "You cannot purchase this item
    // due to not having enough funds.".
    void OnNormalPurchase();
    platform::Event<UpgradePurchaseArgs>& onPurchaseConfirmed() { return _onPurchaseConfirmed; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Event<UpgradePurchaseArgs> _onPurchaseConfirmed;
    std::vector<platform::Ref<platform::Button>> _subscribedButtons;
};

struct OnlyPurchaseableByRewardedHandlingStateAuthored {
    platform::Ref<ItemKeyProvider> _currencyKey;
    RelationVariableField<boolCVK, bool> _isOnlyPurchasableByRewarded;
    bool _costIsSingular = false;
    RelationVariableField<floatCVK, float> _cost;
    RelationVariableField<ListintCVK, std::vector<int>> _costList;
    RelationVariableField<stringCVK, std::string> _itemKey;
    RelationVariableField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
};

// Marks an item as purchasable only by video while the balance is below its price; the price of a
// cost list is the entry at the item's level, the last one beyond the list.
class OnlyPurchaseableByRewardedHandlingState
    : public platform::Cloneable<OnlyPurchaseableByRewardedHandlingState, MonoStateComponent>,
      public OnlyPurchaseableByRewardedHandlingStateAuthored {
  public:
    OnlyPurchaseableByRewardedHandlingState() = default;
    OnlyPurchaseableByRewardedHandlingState(const OnlyPurchaseableByRewardedHandlingState& o)
        : Cloneable(o), OnlyPurchaseableByRewardedHandlingStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnItemChanged(const std::string& key, int total);
    // An empty cost list leaves the flag as it is.
    void Evaluate();

    std::shared_ptr<InventoryData> _inventory;
};

}  // namespace varnel

/*
 * Declares the states that report purchases, each built from an Authored struct on top of the
 * shared report fields plus a private _subscribed reference. The split decides what a copy takes
 * over: the copy constructors pass on the Authored part and leave _subscribed empty. A copy
 * therefore holds no subscription until its own OnActorEnter. A new member belongs in the Authored
 * struct if copies must keep it, and in the class if it is state of one run.
 */
#pragma once

#include <string>

#include "framework/events/EventHandlers.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/store/StorePurchases.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The purchase-reporting variables a finished purchase fills and the event then raised.
struct PurchaseReportFields {
    // This and _location are the inputs of a report; Complete reads them and does not write them.
    VarField<stringCVK, std::string> _itemKey;
    VarField<stringCVK, std::string> _location;
    // Written by Complete with the value of _itemKey, so it keeps the last bought item when
    // _itemKey moves on to another.
    VarField<stringCVK, std::string> _purchasedItemID;
    VarField<stringCVK, std::string> _purchaseMethod;
    VarField<stringCVK, std::string> _purchaseCompletedLocation;
    VarField<intCVK, int> _purchaseCost;
    // Raised without arguments, so listeners take the details from the variables above.
    EventRaiseHandler _onPurchaseConfirmed;

    // Has to run before Complete, with the blackboard that holds the variables.
    void Resolve(IVariableBlackboard* blackboard);
    // Cost, method, location, item id; then "Sending Complete <cost> <method> <location> <id>" and
    // the event.
    void Complete(int cost, const std::string& method);
};

struct NormalItemPurchaseEventHandlerStateAuthored : PurchaseReportFields {
    platform::Ref<StoreItemPurchaseHandlerState> _purchaseHandler;
    // Resolved by the state itself on enter, as Resolve covers just the shared fields.
    VarField<floatCVK, float> _itemCost;
};

// Reports a currency purchase: the cost at its one price, method "Coin".
class NormalItemPurchaseEventHandlerState
    : public platform::Cloneable<NormalItemPurchaseEventHandlerState, MonoStateComponent>,
      public NormalItemPurchaseEventHandlerStateAuthored {
  public:
    NormalItemPurchaseEventHandlerState() = default;
    // Leaves _subscribed empty: the source's subscription is bound to the source object, and the
    // copy must not try to remove it.
    NormalItemPurchaseEventHandlerState(const NormalItemPurchaseEventHandlerState& o)
        : Cloneable(o), NormalItemPurchaseEventHandlerStateAuthored(o) {}

    void OnPurchaseConfirmed();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // The handler subscribed to between enter and exit, null otherwise. It may differ from
    // _purchaseHandler if that is reassigned meanwhile.
    platform::Ref<StoreItemPurchaseHandlerState> _subscribed;
};

struct RewardedVideoPurchaseEventHandlerStateAuthored : PurchaseReportFields {
    // Source of both events this state listens to, the attempt and the confirmation.
    platform::Ref<AddItemByRewardedVideoState> _rvPurchaseHandler;
    // Kept apart from _purchaseCompletedLocation, so attempts and completions can be read
    // independently.
    VarField<stringCVK, std::string> _purchaseAttemptLocation;
    VarField<stringCVK, std::string> _purchaseAttemptItemID;
    // Raised once the two attempt variables are set.
    EventRaiseHandler _onBeforePurchaseAttempt;
};

// Reports a rewarded purchase: its attempt, then its completion at cost 1, method "RV".
class RewardedVideoPurchaseEventHandlerState
    : public platform::Cloneable<RewardedVideoPurchaseEventHandlerState, MonoStateComponent>,
      public RewardedVideoPurchaseEventHandlerStateAuthored {
  public:
    RewardedVideoPurchaseEventHandlerState() = default;
    RewardedVideoPurchaseEventHandlerState(const RewardedVideoPurchaseEventHandlerState& o)
        : Cloneable(o), RewardedVideoPurchaseEventHandlerStateAuthored(o) {}

    // "Sending Attempt <location> <id>".
    void OnBeforePurchaseAttempt();
    // Uses the fixed cost and method, so this state has no cost field to resolve.
    void OnPurchaseConfirmed();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Ref<AddItemByRewardedVideoState> _subscribed;
};

struct UpgradableItemPurchaseEventHandlerStateAuthored : PurchaseReportFields {
    // Its confirmation event carries UpgradePurchaseArgs, unlike the argument-free one of the
    // currency handler.
    platform::Ref<UpgradableUpgradeHandlingState> _purchaseHandler;
};

// Reports an upgrade bought: its total cost, method "Coin".
class UpgradableItemPurchaseEventHandlerState
    : public platform::Cloneable<UpgradableItemPurchaseEventHandlerState, MonoStateComponent>,
      public UpgradableItemPurchaseEventHandlerStateAuthored {
  public:
    UpgradableItemPurchaseEventHandlerState() = default;
    UpgradableItemPurchaseEventHandlerState(const UpgradableItemPurchaseEventHandlerState& o)
        : Cloneable(o), UpgradableItemPurchaseEventHandlerStateAuthored(o) {}

    // The signature has to fit the handler's event, since the method is bound to it as a template
    // argument.
    void OnPurchaseConfirmed(UpgradePurchaseArgs args);
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Ref<UpgradableUpgradeHandlingState> _subscribed;
};

}  // namespace varnel

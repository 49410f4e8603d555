/*
 * Turns a confirmed purchase into a report: values in blackboard variables, a log line, then an
 * event. The states differ in the handler they listen to and in where the cost and method come
 * from, and they share Complete for the rest. Entering a state resolves its fields and subscribes,
 * exiting unsubscribes, so purchases are reported between the two.
 */
#include "framework/ui/store/PurchaseReports.h"

#include "framework/ui/store/StoreLookups.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

// Binds the shared fields to the given blackboard. Complete reads and writes through them, so each
// state calls this before it subscribes.
void PurchaseReportFields::Resolve(IVariableBlackboard* blackboard) {
    _itemKey.Get(blackboard);
    _location.Get(blackboard);
    _purchasedItemID.Get(blackboard);
    _purchaseMethod.Get(blackboard);
    _purchaseCompletedLocation.Get(blackboard);
    _purchaseCost.Get(blackboard);
}

void PurchaseReportFields::Complete(int cost, const std::string& method) {
    _purchaseCost.SetValue(cost);
    _purchaseMethod.SetValue(method);
    // The location and item key are read now, at completion, not when the state was entered.
    _purchaseCompletedLocation.SetValue(_location.Value());
    _purchasedItemID.SetValue(_itemKey.Value());
    platform::Log::Message("Sending Complete " + std::to_string(_purchaseCost.Value()) + " " +
                           _purchaseMethod.Value() + " " + _purchaseCompletedLocation.Value() + " " +
                           _purchasedItemID.Value());
    // Comes last so that listeners find all four purchase variables already filled for this
    // purchase.
    _onPurchaseConfirmed.Raise();
}

// Currency.

void NormalItemPurchaseEventHandlerState::OnActorEnter() {
    Resolve(VariableBlackboard());
    _itemCost.Get(VariableBlackboard());
    // Remembers the handler actually subscribed to. If _purchaseHandler is changed before the
    // exit, the removal still reaches the right one.
    _subscribed = _purchaseHandler;
    if (auto* handler = _subscribed.Get())
        handler->onPurchaseConfirmed().Add<&NormalItemPurchaseEventHandlerState::OnPurchaseConfirmed>(*this);
}

void NormalItemPurchaseEventHandlerState::OnActorExit() {
    if (auto* handler = _subscribed.Get())
        handler->onPurchaseConfirmed().Remove<&NormalItemPurchaseEventHandlerState::OnPurchaseConfirmed>(
            *this);
    // Drops the reference so that a second exit without an enter finds no handler and removes
    // nothing.
    _subscribed = nullptr;
}

void NormalItemPurchaseEventHandlerState::OnPurchaseConfirmed() {
    // The cost is read at confirmation, so a price changed since the enter is the one reported.
    // StoreLookups::Price supplies the whole number that Complete takes.
    Complete(StoreLookups::Price(_itemCost.Value()), "Coin");
}

void NormalItemPurchaseEventHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_purchaseHandler);
}

// Rewarded.

void RewardedVideoPurchaseEventHandlerState::OnActorEnter() {
    // Besides the shared fields this state resolves two attempt variables, which
    // OnBeforePurchaseAttempt writes.
    Resolve(VariableBlackboard());
    _purchaseAttemptLocation.Get(VariableBlackboard());
    _purchaseAttemptItemID.Get(VariableBlackboard());
    _subscribed = _rvPurchaseHandler;
    if (auto* handler = _subscribed.Get()) {
        handler->onBeforePurchaseAttempt()
            .Add<&RewardedVideoPurchaseEventHandlerState::OnBeforePurchaseAttempt>(*this);
        handler->onPurchaseConfirmed().Add<&RewardedVideoPurchaseEventHandlerState::OnPurchaseConfirmed>(
            *this);
    }
}

void RewardedVideoPurchaseEventHandlerState::OnActorExit() {
    if (auto* handler = _subscribed.Get()) {
        // Both subscriptions made on enter have to be undone here, or the handler would go on
        // calling a state that has exited.
        handler->onBeforePurchaseAttempt()
            .Remove<&RewardedVideoPurchaseEventHandlerState::OnBeforePurchaseAttempt>(*this);
        handler->onPurchaseConfirmed().Remove<&RewardedVideoPurchaseEventHandlerState::OnPurchaseConfirmed>(
            *this);
    }
    _subscribed = nullptr;
}

// Fills the attempt variables and leaves those of the completed purchase alone, so an attempt that
// is not confirmed does not alter the last completed report.
void RewardedVideoPurchaseEventHandlerState::OnBeforePurchaseAttempt() {
    _purchaseAttemptLocation.SetValue(_location.Value());
    _purchaseAttemptItemID.SetValue(_itemKey.Value());
    platform::Log::Message("Sending Attempt " + _purchaseAttemptLocation.Value() + " " +
                           _purchaseAttemptItemID.Value());
    _onBeforePurchaseAttempt.Raise();
}

void RewardedVideoPurchaseEventHandlerState::OnPurchaseConfirmed() { Complete(1, "RV"); }

void RewardedVideoPurchaseEventHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_rvPurchaseHandler);
}

// Upgrade.

void UpgradableItemPurchaseEventHandlerState::OnActorEnter() {
    // No cost field is resolved here, because the handler sends the cost along with its event.
    Resolve(VariableBlackboard());
    _subscribed = _purchaseHandler;
    if (auto* handler = _subscribed.Get())
        handler->onPurchaseConfirmed().Add<&UpgradableItemPurchaseEventHandlerState::OnPurchaseConfirmed>(
            *this);
}

void UpgradableItemPurchaseEventHandlerState::OnActorExit() {
    if (auto* handler = _subscribed.Get())
        handler->onPurchaseConfirmed().Remove<&UpgradableItemPurchaseEventHandlerState::OnPurchaseConfirmed>(
            *this);
    _subscribed = nullptr;
}

void UpgradableItemPurchaseEventHandlerState::OnPurchaseConfirmed(UpgradePurchaseArgs args) {
    // TotalCost is reported as it arrives, without going through StoreLookups::Price.
    Complete(args.TotalCost, "Coin");
}

void UpgradableItemPurchaseEventHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // Redirects the authored handler. _subscribed needs no remapping, since a copy starts with it
    // empty and OnActorEnter fills it from this reference.
    map.RemapInPlace(_purchaseHandler);
}

}  // namespace varnel

/*
 * Works out the ad placement for a purchase attempt by passing values through variables in a
 * shared global blackboard. A pack writes the attempt's variables and raises a signal; the
 * controller's handler reads them, writes the confirmed placement, and the pack reads that back.
 * This needs the handler to finish inside Raise, and both sides to be given the same blackboard,
 * keys and signal. Completed purchases take the same route, but the controller just logs the item
 * type and returns nothing.
 */
#include "game/services/analytics/MarketPurchaseEventController.h"

#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/core/Log.h"

namespace qv {

namespace {
// An unassigned or dead signal is skipped, so the variables are still written but no handler runs.
void Raise(const platform::Ref<varnel::EventSignalContainer>& signal) {
    if (varnel::EventSignalContainer* live = signal.Get()) live->Raise();
}

// The result holds at least one part, even for empty text, which lets callers use front()
// unchecked. Empty parts are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        // When the separator ends the text, from equals its size, which substr accepts: "a," gives
        // "a" and "".
        from = at + 1;
    }
}

// The value of a key=value pair; "UnKnown" without "=".
std::string PairValue(const std::string& pair) {
    // The first "=" splits the pair, so "a=b=c" gives "b=c" and "a=" gives an empty value rather
    // than "UnKnown".
    const size_t at = pair.find('=');
    return at == std::string::npos ? MarketPurchaseEventController::kUnknown : pair.substr(at + 1);
}
}  // namespace

void MarketPurchaseEventController::PurchaseAttemptPack::Initialize() {
    const auto& board = ItemPurchasingBlackboardKey;
    Bind(purchaseAttemptItemID_Variable, purchaseAttemptItemID_CVK, board);
    Bind(purchaseOverridingAttemptLocation_Variable, purchaseOverridingAttemptLocation_CVK, board);
    Bind(purchaseAttemptLocation_Variable, purchaseAttemptLocation_CVK, board);
    Bind(purchaseAttemptConfirmedAdLocation_Variable, purchaseAttemptConfirmedAdLocation_CVK, board);
    // Set even if Bind skipped a variable for lack of a key or blackboard, so later calls do not
    // try the binding again.
    isInitialized = true;
}

void MarketPurchaseEventController::PurchaseAttemptPack::ConfigureVariables(
    const std::string& itemID, const std::string& attemptLocation, const std::string& overridingAdPlacement) {
    if (!isInitialized) Initialize();
    purchaseAttemptItemID_Variable.SetValue(itemID);
    purchaseAttemptLocation_Variable.SetValue(attemptLocation);
    // Written on each attempt, empty or not, so that an override from an earlier attempt cannot
    // carry over. The signal follows last because the handler reads all three values.
    purchaseOverridingAttemptLocation_Variable.SetValue(overridingAdPlacement);
    Raise(onPurchaseItemAttemptSignal);
}

std::string MarketPurchaseEventController::PurchaseAttemptPack::GetConfiguredText(
    const std::string& itemID, const std::string& attemptLocation, const std::string& overridingAdPlacement) {
    ConfigureVariables(itemID, attemptLocation, overridingAdPlacement);
    // Holds this attempt's placement only once the signal has been answered; without a listener it
    // is whatever the variable held before.
    return purchaseAttemptConfirmedAdLocation_Variable.Value();
}

void MarketPurchaseEventController::PurchaseCompletePack::Initialize() {
    const auto& board = ItemPurchasingBlackboardKey;
    Bind(purchasedItemID_Variable, purchasedItemID_CVK, board);
    Bind(purchaseMethod_Variable, purchaseMethod_CVK, board);
    Bind(purchaseCompletedLocation_Variable, purchaseCompletedLocation_CVK, board);
    Bind(purchaseCost_Variable, purchaseCost_CVK, board);
    isInitialized = true;
}

void MarketPurchaseEventController::PurchaseCompletePack::Send(const std::string& itemID,
                                                               const std::string& purchaseMethod,
                                                               const std::string& purchasedLocation,
                                                               int purchaseCost) {
    if (!isInitialized) Initialize();
    purchasedItemID_Variable.SetValue(itemID);
    purchaseMethod_Variable.SetValue(purchaseMethod);
    purchaseCompletedLocation_Variable.SetValue(purchasedLocation);
    purchaseCost_Variable.SetValue(purchaseCost);
    Raise(onPurchaseItemCompletedSignal);
}

void MarketPurchaseEventController::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    inventoryRepKeeper.GetGlobal(this);
    inventoryData.GetGlobal(this);
    levelIndexData.GetGlobal(this);
    const auto& board = ItemPurchasingBlackboardKey;
    Bind(purchaseAttemptItemID_Variable, purchaseAttemptItemID_CVK, board);
    Bind(purchaseAttemptLocation_Variable, purchaseAttemptLocation_CVK, board);
    Bind(purchaseAttemptConfirmedAdLocation_Variable, purchaseAttemptConfirmedAdLocation_CVK, board);
    Bind(purchaseAttemptOverridingAdLocation_Variable, purchaseAttemptOverridingAdLocation_CVK, board);
    Bind(purchasedItemID_Variable, purchasedItemID_CVK, board);
    Bind(purchaseMethod_Variable, purchaseMethod_CVK, board);
    Bind(purchaseCompletedLocation_Variable, purchaseCompletedLocation_CVK, board);
    Bind(purchaseCost_Variable, purchaseCost_CVK, board);
    // Joined after the variables are bound, since the handlers read them as soon as a signal is
    // raised.
    _attempt.Join<&MarketPurchaseEventController::OnPurchaseAttempt>(onPurchaseItemAttemptSignal.Get(),
                                                                     *this);
    _completed.Join<&MarketPurchaseEventController::OnPurchaseCompleted>(onPurchaseItemCompletedSignal.Get(),
                                                                         *this);
}

void MarketPurchaseEventController::OnValidDestroy() {
    _attempt.Leave();
    _completed.Leave();
}

// A data blackboard named "Weapon_Sword_03" gives "Weapon_Sword", and one named "Coins" gives
// "Coins". A missing keeper counts as not holding the item. An item held with null data gives an
// empty type, which is still a result, so OnPurchaseAttempt does not go on to parse the id.
std::optional<std::string> MarketPurchaseEventController::RepresentedType(const std::string& itemID) {
    const std::shared_ptr<varnel::InventoryRepresentationKeeper> keeper = inventoryRepKeeper.Value();
    if (!keeper || !keeper->Contains(itemID)) return std::nullopt;
    const varnel::IVariableBlackboard* data = (*keeper)[itemID];
    const std::vector<std::string> parts = Split(data ? data->Name() : std::string(), '_');
    // A name of one part is the type as it stands.
    return parts.size() < 2 ? parts.front() : parts[0] + "_" + parts[1];
}

void MarketPurchaseEventController::OnPurchaseAttempt() {
    const std::string itemID = purchaseAttemptItemID_Variable.Value();
    const std::string location = purchaseAttemptLocation_Variable.Value();
    const std::optional<std::string> represented = RepresentedType(itemID);
    std::string type;
    std::string name = kUnknown;
    if (represented) {
        type = *represented;
        platform::Log::Message(kItemTypeLine + type, this);
    } else {
        // An id the keeper does not hold is read as key=value pairs by position; the keys are
        // ignored, and so are pairs after the second. At "Shop", "type=Skin,id=Red" gives type
        // "Skin", name "Skin_Red" and placement "RV_Skin_Skin_Red_Shop". With a single pair, both
        // type and name are "UnKnown".
        const std::vector<std::string> pairs = Split(itemID, ',');
        if (pairs.size() < 2) {
            type = kUnknown;
        } else {
            type = PairValue(pairs[0]);
            name = type + "_" + PairValue(pairs[1]);
        }
    }
    const std::string placement = "RV_" + type + "_" + name + "_" + location;
    const std::string overriding = purchaseAttemptOverridingAdLocation_Variable.Value();
    if (!overriding.empty()) {
        purchaseAttemptConfirmedAdLocation_Variable.SetValue(overriding);
        // Cleared once used, so the override counts for one attempt and the next falls back to the
        // built placement.
        purchaseAttemptOverridingAdLocation_Variable.SetValue(std::string());
    } else {
        purchaseAttemptConfirmedAdLocation_Variable.SetValue(placement);
    }
}

void MarketPurchaseEventController::OnPurchaseCompleted() {
    if (const std::optional<std::string> type = RepresentedType(purchasedItemID_Variable.Value()))
        platform::Log::Message(kItemTypeLine + *type, this);
}

}  // namespace qv

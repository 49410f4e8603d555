#include "game/services/analytics/MarketPurchaseEventHelper.h"

namespace qv {

namespace {
template <class TField, class TValue>
void Fill(TField& field, const TValue& value) {
    if (!field.Key) return;
    field.Get(nullptr);
    field.SetValue(value);
}
}  // namespace

void MarketPurchaseEventHelper::SendPurchaseCompleted(const std::string& itemID,
                                                      const std::string& purchaseMethod,
                                                      const std::string& purchaseLocation, int purchaseCost) {
    PurchaseCompletePack& pack = _completePack;
    Fill(pack.purchasedItemID_Variable, itemID);
    Fill(pack.purchaseMethod_Variable, purchaseMethod);
    Fill(pack.purchaseCompletedLocation_Variable, purchaseLocation);
    Fill(pack.purchaseCost_Variable, purchaseCost);
    if (pack.onPurchaseItemCompletedSignal) pack.onPurchaseItemCompletedSignal->Raise();
}

}  // namespace qv

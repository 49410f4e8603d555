#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct MarketPurchaseEventHelperAuthored {
    // The completion variables and signal: what was obtained, how, where and for what.
    struct PurchaseCompletePack {
        varnel::VarField<varnel::stringCVK, std::string> purchasedItemID_Variable;
        varnel::VarField<varnel::stringCVK, std::string> purchaseMethod_Variable;
        varnel::VarField<varnel::stringCVK, std::string> purchaseCompletedLocation_Variable;
        varnel::VarField<varnel::intCVK, int> purchaseCost_Variable;
        platform::Ref<varnel::EventSignalContainer> onPurchaseItemCompletedSignal;
    };
    PurchaseCompletePack _completePack;
};

// Reports items obtained with coins or a rewarded video through the market-purchase variables and
// their completed signal.
class MarketPurchaseEventHelper
    : public platform::Cloneable<MarketPurchaseEventHelper,
                                 varnel::InjectionPersistentSingleton<MarketPurchaseEventHelper>>,
      public MarketPurchaseEventHelperAuthored {
  public:
    MarketPurchaseEventHelper() = default;
    MarketPurchaseEventHelper(const MarketPurchaseEventHelper& o)
        : Cloneable(o), MarketPurchaseEventHelperAuthored(o) {}

    static MarketPurchaseEventHelper* Instance() { return instance(); }

    // Fills the completion variables that resolve and raises the completed signal.
    void SendPurchaseCompleted(const std::string& itemID, const std::string& purchaseMethod,
                               const std::string& purchaseLocation, int purchaseCost);
};

}  // namespace qv

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/fields/VarField.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "game/services/analytics/MarketPurchaseEventController.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct MarketPurchaseEventHelperAuthored {
    MarketPurchaseEventController::PurchaseAttemptPack _attemptPack;
    MarketPurchaseEventController::PurchaseCompletePack _completePack;
    // The player's inventory, resolved when first needed.
    varnel::VarField<varnel::InventoryDataCVK, std::shared_ptr<varnel::InventoryData>> _playerInventory;
};

// Grants market items obtained with coins or a rewarded video and reports them through the
// market-purchase variables and their attempt and completed signals.
class MarketPurchaseEventHelper
    : public platform::Cloneable<MarketPurchaseEventHelper,
                                 varnel::InjectionPersistentSingleton<MarketPurchaseEventHelper>>,
      public MarketPurchaseEventHelperAuthored {
  public:
    static constexpr const char* kNoInventoryError = "Player inventory is null, please assign variables";

    MarketPurchaseEventHelper() = default;
    MarketPurchaseEventHelper(const MarketPurchaseEventHelper& o)
        : Cloneable(o), MarketPurchaseEventHelperAuthored(o) {}

    static MarketPurchaseEventHelper* Instance() { return instance(); }

    // Fills the completion variables and raises the completed signal.
    void SendPurchaseCompleted(const std::string& itemID, const std::string& purchaseMethod,
                               const std::string& purchaseLocation, int purchaseCost);
    // The rewarded-video placement of an attempt.
    std::string GetConfiguredText(const std::string& itemID, const std::string& purchaseLocation,
                                  const std::string& overridingPurchaseLocation);
    // Shows a rewarded video for the attempt's placement; only a watched video adds one item and
    // reports it. The callback hears the result in every case.
    void ShowRewardedVideoToAddItem(const std::string& itemID, const std::string& purchaseMethod,
                                    int purchaseCost, const std::string& purchaseLocation,
                                    std::function<void(bool)> onRvEndedCallback,
                                    const std::string& overridingPurchaseLocation = {});
    // Adds one item and reports it without a video or a cost (callers pay beforehand).
    void AddItemWithEvent(const std::string& itemID, const std::string& purchaseMethod, int purchaseCost,
                          const std::string& purchaseLocation,
                          const std::string& overridingPurchaseLocation = {});

  protected:
    void OnInitializeInjected() override;
};

}  // namespace qv

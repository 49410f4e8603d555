#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// A purchase variable: its key asset and the variable bound through it in the purchase blackboard.
template <class TKey, class TValue>
using PurchaseVariable = varnel::VarField<TKey, TValue>;
using PurchaseText = PurchaseVariable<varnel::stringCVK, std::string>;
using PurchaseInt = PurchaseVariable<varnel::intCVK, int>;

struct MarketPurchaseEventControllerAuthored {
    varnel::VarField<varnel::InventoryRepresentationKeeperCVK,
                     std::shared_ptr<varnel::InventoryRepresentationKeeper>>
        inventoryRepKeeper;
    varnel::VarField<varnel::InventoryDataCVK, std::shared_ptr<varnel::InventoryData>> inventoryData;
    varnel::VarField<varnel::intCVK, int> levelIndexData;
    platform::Ref<varnel::BlackboardKey> ItemPurchasingBlackboardKey;
    platform::Ref<varnel::stringCVK> purchaseAttemptItemID_CVK;
    platform::Ref<varnel::stringCVK> purchaseAttemptLocation_CVK;
    platform::Ref<varnel::stringCVK> purchaseAttemptConfirmedAdLocation_CVK;
    platform::Ref<varnel::stringCVK> purchaseAttemptOverridingAdLocation_CVK;
    platform::Ref<varnel::stringCVK> purchasedItemID_CVK;
    platform::Ref<varnel::stringCVK> purchaseMethod_CVK;
    platform::Ref<varnel::stringCVK> purchaseCompletedLocation_CVK;
    platform::Ref<varnel::intCVK> purchaseCost_CVK;
    platform::Ref<varnel::EventSignalContainer> onPurchaseItemAttemptSignal;
    platform::Ref<varnel::EventSignalContainer> onPurchaseItemCompletedSignal;
};

// Describes each purchase attempt for the ads: from the item id and its location it builds the
// rewarded-video placement ("RV_" type "_" name "_" location) unless an overriding placement is set
// for this one attempt.
class MarketPurchaseEventController
    : public platform::Cloneable<MarketPurchaseEventController, varnel::VizizozApplicationBehaviour>,
      public MarketPurchaseEventControllerAuthored {
  public:
    static constexpr const char* kUnknown = "UnKnown";
    static constexpr const char* kItemTypeLine = "Item type : ";

    // The attempt variables and signal as one caller fills them.
    struct PurchaseAttemptPack {
        platform::Ref<varnel::BlackboardKey> ItemPurchasingBlackboardKey;
        platform::Ref<varnel::stringCVK> purchaseAttemptItemID_CVK;
        PurchaseText purchaseAttemptItemID_Variable;
        platform::Ref<varnel::stringCVK> purchaseOverridingAttemptLocation_CVK;
        PurchaseText purchaseOverridingAttemptLocation_Variable;
        platform::Ref<varnel::stringCVK> purchaseAttemptLocation_CVK;
        PurchaseText purchaseAttemptLocation_Variable;
        platform::Ref<varnel::stringCVK> purchaseAttemptConfirmedAdLocation_CVK;
        PurchaseText purchaseAttemptConfirmedAdLocation_Variable;
        platform::Ref<varnel::EventSignalContainer> onPurchaseItemAttemptSignal;
        bool isInitialized = false;

        void Initialize();
        // Fills the attempt and raises its signal, which the controller answers at once.
        void ConfigureVariables(const std::string& itemID, const std::string& attemptLocation,
                                const std::string& overridingAdPlacement);
        // The placement the controller confirmed for the attempt.
        std::string GetConfiguredText(const std::string& itemID, const std::string& attemptLocation,
                                      const std::string& overridingAdPlacement);
    };

    // The completion variables and signal.
    struct PurchaseCompletePack {
        platform::Ref<varnel::BlackboardKey> ItemPurchasingBlackboardKey;
        platform::Ref<varnel::stringCVK> purchasedItemID_CVK;
        PurchaseText purchasedItemID_Variable;
        platform::Ref<varnel::stringCVK> purchaseMethod_CVK;
        PurchaseText purchaseMethod_Variable;
        platform::Ref<varnel::stringCVK> purchaseCompletedLocation_CVK;
        PurchaseText purchaseCompletedLocation_Variable;
        platform::Ref<varnel::intCVK> purchaseCost_CVK;
        PurchaseInt purchaseCost_Variable;
        platform::Ref<varnel::EventSignalContainer> onPurchaseItemCompletedSignal;
        bool isInitialized = false;

        void Initialize();
        void Send(const std::string& itemID, const std::string& purchaseMethod,
                  const std::string& purchasedLocation, int purchaseCost);
    };

    MarketPurchaseEventController() = default;
    MarketPurchaseEventController(const MarketPurchaseEventController& o)
        : Cloneable(o), MarketPurchaseEventControllerAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnPurchaseAttempt();
    void OnPurchaseCompleted();

    // Binds the variable through its key in the named global blackboard; nothing without either.
    template <class TKey, class TValue>
    static void Bind(PurchaseVariable<TKey, TValue>& variable, const platform::Ref<TKey>& key,
                     const platform::Ref<varnel::BlackboardKey>& blackboard) {
        if (!key || !blackboard) return;
        variable.Key = key;
        variable.Options = varnel::VariableFieldOptions::Global;
        variable.BlackboardKey = blackboard;
        variable.GetGlobal();
    }

  protected:
    void OnValidDestroy() override;

  private:
    // The type of an item the representation keeper holds: the first two "_"-parts of its data
    // blackboard's name; none when the keeper does not hold it.
    std::optional<std::string> RepresentedType(const std::string& itemID);

    PurchaseText purchaseAttemptItemID_Variable;
    PurchaseText purchaseAttemptLocation_Variable;
    PurchaseText purchaseAttemptConfirmedAdLocation_Variable;
    PurchaseText purchaseAttemptOverridingAdLocation_Variable;
    PurchaseText purchasedItemID_Variable;
    PurchaseText purchaseMethod_Variable;
    PurchaseText purchaseCompletedLocation_Variable;
    PurchaseInt purchaseCost_Variable;
    JoinedSignal _attempt;
    JoinedSignal _completed;
};

}  // namespace qv

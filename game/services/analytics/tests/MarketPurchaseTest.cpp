/*
 * Follows a market purchase from the attempt, through an optional rewarded video, to the reported
 * completion. Packs, helper and controller share one set of blackboard variables and two signals:
 * an attempt yields the ad placement text, and a completion leaves item, method, location and cost
 * in the variables and raises its signal. The helper joins both halves and adds the item to the
 * inventory in between. The fixtures wire all of this up first, because the tests read results
 * back from the same variables. A fake video facade decides whether a video counts as watched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "framework/ui/store/RewardedVideoProxy.h"
#include "game/services/analytics/MarketPurchaseEventController.h"
#include "game/services/analytics/MarketPurchaseEventHelper.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

// A facade whose videos end at once with the outcome it is told; it notes each placement.
class FakeFacade : public platform::Cloneable<FakeFacade>, public varnel::IRewardedVideoFacade {
  public:
    bool IsRewardedVideoReady(const std::string&) override { return true; }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onEnded) override {
        placements.push_back(placement);
        // The callback runs before this method returns, so a test can check the outcome on its
        // next line without stepping any frames.
        onEnded(watched);
    }
    bool watched = false;
    std::vector<std::string> placements;
};

// The purchase variables on the application blackboard, a controller answering them, the player
// inventory and an item held by the representation keeper.
class MarketPurchaseTest : public testing::AnalyticsFixture {
  protected:
    MarketPurchaseTest() {
        inventory = std::make_shared<varnel::InventoryData>();
        keeper = std::make_shared<varnel::InventoryRepresentationKeeper>();
        itemData =
            platform::SceneObject::Create("Skin_Hat_Red")->AddComponent<varnel::ConfigurableBlackboard>();
        // Being held by the keeper sets this key apart in the tests: it yields the type Skin_Hat
        // although its text has no type part.
        keeper->Set("skin=hat,color=red", itemData);
        controller = platform::SceneObject::Create("Market")->AddComponent<MarketPurchaseEventController>();
        Hold(controller->inventoryRepKeeper, "RepKeeper", keeper, true);
        Hold(controller->inventoryData, "Inventory", inventory, true);
        Hold(controller->levelIndexData, "Level", 3, true);
        controller->ItemPurchasingBlackboardKey = gameKey;
        // The ids and signals match those in AttemptPack and CompletePack, so the controller meets
        // a pack or a helper in the same variables.
        controller->purchaseAttemptItemID_CVK = Text("AttemptItem");
        controller->purchaseAttemptLocation_CVK = Text("AttemptLocation");
        controller->purchaseAttemptConfirmedAdLocation_CVK = Text("Confirmed");
        controller->purchaseAttemptOverridingAdLocation_CVK = Text("Overriding");
        controller->purchasedItemID_CVK = Text("PurchasedItem");
        controller->purchaseMethod_CVK = Text("Method");
        controller->purchaseCompletedLocation_CVK = Text("CompletedLocation");
        controller->purchaseCost_CVK = Number("Cost");
        controller->onPurchaseItemAttemptSignal = attempt;
        controller->onPurchaseItemCompletedSignal = completed;
        // Prepared once the keys and signals are set, so that the controller has them when it
        // starts to answer.
        controller->OnApplicationPrepare(false);
        completions = Heard(*completed);
    }
    varnel::stringCVK* Text(const std::string& id) {
        varnel::stringCVK* key = Existing<varnel::stringCVK>(id);
        // The packs ask again for ids the constructor has already used. The check creates a
        // variable the first time and afterwards leaves it with the value it holds.
        if (!board->HasKey(*key, false)) board->AddAndCreate(*key, std::string());
        return key;
    }
    varnel::intCVK* Number(const std::string& id) {
        varnel::intCVK* key = Existing<varnel::intCVK>(id);
        if (!board->HasKey(*key, false)) board->AddAndCreate(*key, 0);
        return key;
    }
    std::string TextOf(const std::string& id) { return Read<std::string, varnel::stringCVK>(id); }
    MarketPurchaseEventController::PurchaseAttemptPack AttemptPack() {
        MarketPurchaseEventController::PurchaseAttemptPack pack;
        pack.ItemPurchasingBlackboardKey = gameKey;
        pack.purchaseAttemptItemID_CVK = Text("AttemptItem");
        pack.purchaseAttemptLocation_CVK = Text("AttemptLocation");
        pack.purchaseAttemptConfirmedAdLocation_CVK = Text("Confirmed");
        pack.purchaseOverridingAttemptLocation_CVK = Text("Overriding");
        pack.onPurchaseItemAttemptSignal = attempt;
        return pack;
    }
    MarketPurchaseEventController::PurchaseCompletePack CompletePack() {
        MarketPurchaseEventController::PurchaseCompletePack pack;
        pack.ItemPurchasingBlackboardKey = gameKey;
        pack.purchasedItemID_CVK = Text("PurchasedItem");
        pack.purchaseMethod_CVK = Text("Method");
        pack.purchaseCompletedLocation_CVK = Text("CompletedLocation");
        pack.purchaseCost_CVK = Number("Cost");
        pack.onPurchaseItemCompletedSignal = completed;
        return pack;
    }
    // Passing false leaves the inventory field unset, which is how the tests reach the helper's
    // error path. Passing true points it at the variable the controller uses, so both see one
    // inventory.
    MarketPurchaseEventHelper* Helper(bool withInventory) {
        auto* helper = platform::SceneObject::Create("Helper")->AddComponent<MarketPurchaseEventHelper>();
        helper->_attemptPack = AttemptPack();
        helper->_completePack = CompletePack();
        if (withInventory) Hold(helper->_playerInventory, "Inventory", inventory, true);
        return helper;
    }
    // The completion as the variables hold it.
    std::vector<std::string> Completion() {
        return {TextOf("PurchasedItem"), TextOf("Method"), TextOf("CompletedLocation"),
                std::to_string(Read<int, varnel::intCVK>("Cost"))};
    }

    std::shared_ptr<varnel::InventoryData> inventory;
    std::shared_ptr<varnel::InventoryRepresentationKeeper> keeper;
    varnel::ConfigurableBlackboard* itemData;
    MarketPurchaseEventController* controller;
    platform::Ref<varnel::EventSignalContainer> attempt = Signal("Attempt");
    platform::Ref<varnel::EventSignalContainer> completed = Signal("Completed");
    std::shared_ptr<int> completions;
};

TEST_F(MarketPurchaseTest, TheAttemptPlacementIsBuiltFromTheItemKeyAndLocation) {
    struct Case {
        const char* item;
        const char* placement;
    };
    // A part without an equals sign gives UnKnown in its place: "Weapon,name=Axe" loses the type
    // and keeps Axe, "type=Weapon,Axe" the other way round. A third part such as extra=1 changes
    // nothing. A key with a single part, like "Axe", yields a placement with one piece fewer.
    const Case cases[] = {
        {"type=Weapon,name=Axe", "RV_Weapon_Weapon_Axe_Shop"},
        {"type=Weapon,name=Axe,extra=1", "RV_Weapon_Weapon_Axe_Shop"},
        {"Axe", "RV_UnKnown_UnKnown_Shop"},
        {"Weapon,name=Axe", "RV_UnKnown_UnKnown_Axe_Shop"},
        {"type=Weapon,Axe", "RV_Weapon_Weapon_UnKnown_Shop"},
        {"skin=hat,color=red", "RV_Skin_Hat_UnKnown_Shop"},
    };
    MarketPurchaseEventController::PurchaseAttemptPack pack = AttemptPack();
    for (const Case& c : cases) EXPECT_EQ(pack.GetConfiguredText(c.item, "Shop", ""), c.placement) << c.item;
    // One message for six attempts: the represented item is logged, and the other five add
    // nothing.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Item type : Skin_Hat"});
}

TEST_F(MarketPurchaseTest, AnOverridingPlacementServesOneAttemptOnly) {
    MarketPurchaseEventController::PurchaseAttemptPack pack = AttemptPack();
    EXPECT_EQ(pack.GetConfiguredText("type=Weapon,name=Axe", "Shop", "rv_special"), "rv_special");
    // The overriding text is gone from its variable once the attempt is done, so the next attempt
    // without one falls back to the text built from the item key and location.
    EXPECT_EQ(TextOf("Overriding"), "");
    EXPECT_EQ(pack.GetConfiguredText("type=Weapon,name=Axe", "Shop", ""), "RV_Weapon_Weapon_Axe_Shop");
}

TEST_F(MarketPurchaseTest, TheCompletionFillsTheVariablesAndTheControllerNamesARepresentedType) {
    MarketPurchaseEventController::PurchaseCompletePack pack = CompletePack();
    pack.Send("type=Weapon,name=Axe", "Coin", "Shop", 30);
    EXPECT_EQ(Completion(), (std::vector<std::string>{"type=Weapon,name=Axe", "Coin", "Shop", "30"}));
    // An item the keeper does not hold completes without a message; the represented one sent next
    // logs its type.
    EXPECT_TRUE(log.Messages().empty());
    // Both completions raise the signal, so the count reaches 2 whether or not the item is
    // represented.
    pack.Send("skin=hat,color=red", "RV", "Wardrobe", 1);
    EXPECT_EQ(*completions, 2);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Item type : Skin_Hat"});
}

class RewardedPurchaseTest : public MarketPurchaseTest {
  protected:
    RewardedPurchaseTest() {
        proxy = platform::SceneObject::Create("Proxy")->AddComponent<varnel::RewardedVideoProxy>();
        proxy->Initialize();
        facade = platform::SceneObject::Create("Ads")->AddComponent<FakeFacade>();
        // The facade is set through the proxy class, not the instance, so the helper can reach it
        // without being given either object.
        varnel::RewardedVideoProxy::SetFacade(facade);
    }

    varnel::RewardedVideoProxy* proxy;
    FakeFacade* facade;
    std::vector<bool> ended;
    // Stands in for the caller of the helper and keeps the outcomes in order, so that a missing or
    // doubled answer shows as well as a wrong one.
    std::function<void(bool)> note = [this](bool watched) { ended.push_back(watched); };
};

TEST_F(RewardedPurchaseTest, OnlyAWatchedVideoAddsAndReportsTheItem) {
    MarketPurchaseEventHelper* helper = Helper(true);
    // The facade still has watched at false: the video is shown and the caller hears false, but
    // neither the inventory nor the completion signal is touched.
    helper->ShowRewardedVideoToAddItem("type=Weapon,name=Axe", "RV", 1, "Shop", note);
    EXPECT_EQ(inventory->GetItemCount("type=Weapon,name=Axe"), 0);
    EXPECT_EQ(*completions, 0);
    facade->watched = true;
    // Now the video counts as watched, and the overriding text replaces the built placement. The 1
    // comes back as the cost in the completion.
    helper->ShowRewardedVideoToAddItem("type=Weapon,name=Axe", "RV", 1, "Shop", note, "rv_override");
    EXPECT_EQ(facade->placements, (std::vector<std::string>{"RV_Weapon_Weapon_Axe_Shop", "rv_override"}));
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
    EXPECT_EQ(inventory->GetItemCount("type=Weapon,name=Axe"), 1);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(Completion(), (std::vector<std::string>{"type=Weapon,name=Axe", "RV", "Shop", "1"}));
}

TEST_F(RewardedPurchaseTest, WithoutAnInventoryTheVideoIsNotShownAndTheCallerHearsFailure) {
    MarketPurchaseEventHelper* helper = Helper(false);
    // Set to true so that the failure cannot come from an unwatched video; the missing inventory
    // has to cause it.
    facade->watched = true;
    helper->ShowRewardedVideoToAddItem("type=Weapon,name=Axe", "RV", 1, "Shop", note);
    helper->AddItemWithEvent("type=Weapon,name=Axe", "Coin", 5, "Shop");
    // One entry for two calls, since AddItemWithEvent takes no callback. Both calls log the same
    // error, and the facade is not asked for a video.
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_TRUE(facade->placements.empty());
    EXPECT_EQ(*completions, 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Player inventory is null, please assign variables",
                                                      "Player inventory is null, please assign variables"}));
}

TEST_F(RewardedPurchaseTest, AddingWithAnEventGrantsOneItemAndReportsIt) {
    MarketPurchaseEventHelper* helper = Helper(true);
    // The 5 is the cost, not an amount: the inventory gains one item and the completion reports 5.
    helper->AddItemWithEvent("type=Weapon,name=Axe", "Coin", 5, "Shop", "rv_unused");
    EXPECT_EQ(inventory->GetItemCount("type=Weapon,name=Axe"), 1);
    EXPECT_EQ(Completion(), (std::vector<std::string>{"type=Weapon,name=Axe", "Coin", "Shop", "5"}));
    // No video is involved, yet the overriding text has gone through an attempt: it ends up as the
    // confirmed placement and its own variable is emptied.
    EXPECT_EQ(TextOf("Confirmed"), "rv_unused");
    EXPECT_EQ(TextOf("Overriding"), "");
}

}  // namespace
}  // namespace qv

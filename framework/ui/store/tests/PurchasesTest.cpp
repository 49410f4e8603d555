/*
 * Checks how store purchases move counts in the inventory and what they report, for the three ways
 * of buying: with currency, by rewarded video and by upgrade level. A test wires a selling state
 * to blackboard entries, enters it, raises a button's click and compares item counts, flags and
 * log lines. Report states attached to a seller turn its purchases into "Sending ..." messages.
 * The recurring rules are that a price is checked before any count changes, that a refused sale
 * leaves the inventory alone, and that a state that has been left no longer responds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/ui/store/PurchaseReports.h"
#include "framework/ui/store/StorePurchases.h"
#include "framework/ui/store/tests/StoreFixture.h"

namespace varnel {
namespace {

using platform::DataAsset;
using platform::SceneObject;
using testing::NewKey;
using Strings = std::vector<std::string>;

// Common ground for the purchase tests. The derived fixtures put further entries on the tile's
// blackboard for their own kind of seller.
class PurchasesTest : public testing::StoreFixture {
  protected:
    static platform::Button* Button(const std::string& name = "Button") {
        return SceneObject::Create(name)->AddComponent<platform::Button>();
    }
    StoreItemPurchaseHandlerState* Seller(float itemCost) {
        // The base method has to be named in full: this overload hides it, and a plain Seller()
        // would not compile. The item is shown here, before the caller enters the state.
        StoreItemPurchaseHandlerState* seller = StoreFixture::Seller();
        ShowItem("sword", ItemData("Sword", itemCost));
        return seller;
    }
    // Report fields that keep their values in the state itself.
    static void Direct(PurchaseReportFields& report) {
        // The item name and place are fixed, whatever is really on sale. Reports in the upgrade
        // tests therefore say "sword" although the item bought there is "engine".
        report._itemKey = VarField<stringCVK, std::string>(std::string("sword"));
        report._location = VarField<stringCVK, std::string>(std::string("Shop"));
        report._purchasedItemID = VarField<stringCVK, std::string>(std::string());
        report._purchaseMethod = VarField<stringCVK, std::string>(std::string());
        report._purchaseCompletedLocation = VarField<stringCVK, std::string>(std::string());
        report._purchaseCost = VarField<intCVK, int>(0);
    }
};

TEST_F(PurchasesTest, ACurrencyPurchaseChargesTheRoundedPriceAndRefusesAChargeBeyondTheBalance) {
    struct Case {
        float cost;
        int balance;
        int balanceAfter;
        bool sold;
    };
    // Halves round to the even neighbour: 2.5 costs 2 and leaves 8 of 10, while 3.5 costs 4 and
    // leaves 6. The funds are compared with the rounded price, so 4.4 can be paid with 4 coins,
    // but 9.6 needs 10 and is refused at 9.
    for (const Case& c : {Case{2.5f, 10, 8, true}, Case{3.5f, 10, 6, true}, Case{4.4f, 4, 0, true},
                          Case{9.6f, 9, 9, false}, Case{9.6f, 10, 0, true}}) {
        SCOPED_TRACE(c.cost);
        inventory->RemoveAll();
        inventory->SetItemCount("coin", c.balance);
        log.Clear();
        StoreItemPurchaseHandlerState* seller = Seller(c.cost);
        auto* report = State<NormalItemPurchaseEventHandlerState>("Report");
        // The report follows this particular seller, so a new one is made for each round along
        // with it.
        report->_purchaseHandler = seller;
        Direct(*report);
        report->_itemCost = VarField<floatCVK, float>(c.cost);
        seller->CheckoutEnter(&tile);
        report->CheckoutEnter(&tile);
        // Selling requires the obtainable flag, so it is raised before the click; without it the
        // press would do nothing.
        obtainable->Get(*tileBoard)->SetValue(true);

        seller->_purchasingButton->onClick().Raise();
        EXPECT_EQ(inventory->GetItemCount("coin"), c.balanceAfter);
        EXPECT_EQ(inventory->GetItemCount("sword"), c.sold ? 1 : 0);
        EXPECT_EQ(Flag(obtained), c.sold);
        // The price is worked out from the coins that actually left, so the message is held to the
        // charge made and not to the unrounded cost. For a refused sale it is 0 and unused.
        const int price = c.balance - c.balanceAfter;
        EXPECT_EQ(log.Messages(),
                  c.sold ? Strings{"Sending Complete " + std::to_string(price) + " Coin Shop sword"}
                         : Strings{"You cannot purchase this item due to not having enough funds."});
        report->CheckoutExit();
        seller->CheckoutExit();
    }
}

// A price that is not a finite number of 0 or more sells nothing, with one line naming the item,
// before any count changes: a negative one would pay the buyer.
TEST_F(PurchasesTest, APriceThatIsNoFiniteNumberOfZeroOrMoreSellsNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float cost;
        const char* shown;
    };
    // The price must be judged before it is rounded: -0.4 would round to 0 and give the item away.
    // The large, infinite and NaN values have no int counterpart, so they must be turned down
    // before any conversion.
    for (const Case& c : {Case{-5.0f, "-5"}, Case{-0.6f, "-0.6"}, Case{-0.4f, "-0.4"}, Case{-1e30f, "-1e+30"},
                          Case{-inf, "-Infinity"}, Case{inf, "Infinity"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
        SCOPED_TRACE(c.shown);
        inventory->RemoveAll();
        // With 50 coins in hand, a lack of funds cannot be the reason for refusing.
        inventory->SetItemCount("coin", 50);
        log.Clear();
        StoreItemPurchaseHandlerState* seller = Seller(c.cost);
        seller->CheckoutEnter(&tile);
        obtainable->Get(*tileBoard)->SetValue(true);
        // Records each count that changes, so even a charge that was taken and then paid back
        // would be noticed.
        Strings changes;
        inventory->onItemChanged().Add(this, "changes",
                                       [&](const std::string& key, int) { changes.push_back(key); });
        seller->_purchasingButton->onClick().Raise();
        EXPECT_EQ(inventory->GetItemCount("coin"), 50);
        EXPECT_EQ(inventory->GetItemCount("sword"), 0);
        EXPECT_EQ(changes, Strings{});
        EXPECT_EQ(log.Errors(),
                  Strings{"The price " + std::string(c.shown) +
                          " of 'sword' is not a finite number of 0 or more: the item is not sold"});
        // The listener refers to `changes`, which ends with this round, so it has to be removed
        // before then.
        inventory->onItemChanged().Remove(this, "changes");
        seller->CheckoutExit();
    }
}

TEST_F(PurchasesTest, ACurrencyPurchaseTakesTheCurrencyThenGivesTheItemThenConfirms) {
    // Exactly the price, so the purchase also shows that a balance may go down to 0.
    inventory->SetItemCount("coin", 10);
    StoreItemPurchaseHandlerState* seller = Seller(10);
    seller->CheckoutEnter(&tile);
    Strings order;
    inventory->onItemChanged().Add(this, "order", [&](const std::string& key, int total) {
        order.push_back(key + " " + std::to_string(total));
    });
    // Notes the balance and the flag at the moment of confirmation. "confirmed 0 obtained" proves
    // that both were already up to date when listeners were told.
    seller->onPurchaseConfirmed().Add(this, "confirmed", [&] {
        order.push_back("confirmed " + std::to_string(inventory->GetItemCount("coin")) + " " +
                        (Flag(obtained) ? "obtained" : "not obtained"));
    });

    seller->_purchasingButton->onClick().Raise();
    EXPECT_EQ(order, Strings{}) << "not obtainable: nothing happens";
    obtainable->Get(*tileBoard)->SetValue(true);
    seller->_purchasingButton->onClick().Raise();
    EXPECT_EQ(order, (Strings{"coin 0", "sword 1", "confirmed 0 obtained"}));
    // Refills the coins so that only the obtained flag can block the next press. The record is
    // cleared afterwards because this refill adds a "coin 10" line of its own.
    inventory->SetItemCount("coin", 10);
    order.clear();
    seller->_purchasingButton->onClick().Raise();
    EXPECT_EQ(order, Strings{}) << "already obtained: nothing happens";

    seller->CheckoutExit();
    // Taking the sword away would clear the flag if the state still followed the inventory. After
    // the exit it keeps its last value.
    inventory->RemoveItem("sword", 1);
    EXPECT_TRUE(Flag(obtained)) << "after exit the item count is not followed";
    seller->_purchasingButton->onClick().Raise();
    EXPECT_EQ(inventory->GetItemCount("coin"), 10);
}

// Fixture for items paid for by watching a video. `requests` collects what the buyers ask for, and
// Reward plays the part of the ad side that answers, so the two halves can be driven separately.
class RewardedPurchaseTest : public PurchasesTest {
  protected:
    RewardedPurchaseTest() {
        tileBoard->AddAndCreate<std::string>(*location, "Shop");
        tileBoard->AddAndCreate<std::shared_ptr<InventoryData>>(*inventoryKey, inventory);
        itemKey->Get(*tileBoard)->SetValue("sword");
        // Joins placement and tag, so one string such as "Attempt sword_RVPurchase" shows both
        // parts of a request.
        request->Register(AdRequestSignalContainer::Action::FromLambda(
            this, "request",
            [this](AdRequestArgs args) { requests.push_back(args.Placement + " " + args.RequestTag); }));
    }
    // Wires a buyer and enters it at once. Each buyer has its own button but shares the request
    // and reward signals, so a reward reaches all buyers that are entered and they have to tell
    // whose it is.
    AddItemByRewardedVideoState* Buyer(const std::string& name) {
        auto* buyer = State<AddItemByRewardedVideoState>(name);
        buyer->_purchaseAttemptConfirmedAdLocation.Key = location;
        buyer->_rewardedVideoPurchase = {Button(name + " button")};
        buyer->_rewardedRequest = request;
        buyer->_rewardedRewardGiven = reward;
        buyer->_itemKey.Key = itemKey;
        buyer->_inventoryData.Key = inventoryKey;
        buyer->CheckoutEnter(&tile);
        return buyer;
    }
    void Reward(const std::string& tag) {
        AdEventArgs args;
        args.RequestTag = tag;
        // The placement deliberately differs from the one requested: a reward is matched by its
        // tag, not by where it was shown.
        args.Placement = "elsewhere";
        reward->Raise(args);
    }
    static void Press(AddItemByRewardedVideoState& buyer) {
        buyer._rewardedVideoPurchase[0]->onClick().Raise();
    }

    stringCVK* location = NewKey<stringCVK>("Location");
    AdRequestSignalContainer* request = DataAsset::Create<AdRequestSignalContainer>("Request");
    AdEventSignalContainer* reward = DataAsset::Create<AdEventSignalContainer>("Reward");
    Strings requests;
};

TEST_F(RewardedPurchaseTest, OnlyThePendingRequestOfThisStateIsGrantedAndOnlyOnce) {
    AddItemByRewardedVideoState* buyer = Buyer("Buyer");
    auto* report = State<RewardedVideoPurchaseEventHandlerState>("Report");
    report->_rvPurchaseHandler = buyer;
    Direct(*report);
    report->_purchaseAttemptLocation = VarField<stringCVK, std::string>(std::string());
    report->_purchaseAttemptItemID = VarField<stringCVK, std::string>(std::string());
    report->CheckoutEnter(&tile);
    // Changes the location just before the request goes out. A buyer that read it earlier would
    // ask with "Shop".
    buyer->onBeforePurchaseAttempt().Add(this, "attempt",
                                         [this] { location->Get(*tileBoard)->SetValue("Attempt"); });
    EXPECT_EQ(buyer->AdRequestTag(), "sword_RVPurchase");

    // The tag is right but nothing was asked for, so a matching tag alone does not earn the item.
    Reward("sword_RVPurchase");
    EXPECT_EQ(inventory->GetItemCount("sword"), 0) << "no request raised yet";
    Press(*buyer);
    EXPECT_EQ(requests, Strings{"Attempt sword_RVPurchase"}) << "the placement is read after the attempt";
    EXPECT_EQ(buyer->AdPlacement(), "Attempt");
    // The request for the sword stays pending after this foreign tag, as the next reward is still
    // granted.
    Reward("shield_RVPurchase");
    EXPECT_EQ(inventory->GetItemCount("sword"), 0) << "another item's tag";
    Reward("sword_RVPurchase");
    // The first reward used up the request, so the repeat finds nothing pending.
    Reward("sword_RVPurchase");
    EXPECT_EQ(inventory->GetItemCount("sword"), 1) << "one grant per request";
    // The blackboard reads "Attempt" by the time of the second message, so the "Shop" in it is the
    // report's own fixed value from Direct.
    EXPECT_EQ(log.Messages(), (Strings{"Sending Attempt Shop sword", "Sending Complete 1 RV Shop sword"}));
}

// Both buyers sell the sword and so use the same tag. Only the memory of having asked can separate
// them.
TEST_F(RewardedPurchaseTest, OfTwoStatesOfOneItemOnlyTheOneThatAskedReceivesTheReward) {
    AddItemByRewardedVideoState* first = Buyer("First");
    AddItemByRewardedVideoState* second = Buyer("Second");
    int firstConfirmed = 0, secondConfirmed = 0;
    first->onPurchaseConfirmed().Add(this, "first", [&] { ++firstConfirmed; });
    second->onPurchaseConfirmed().Add(this, "second", [&] { ++secondConfirmed; });
    Press(*second);
    Reward("sword_RVPurchase");
    EXPECT_EQ(inventory->GetItemCount("sword"), 1);
    EXPECT_EQ(firstConfirmed, 0);
    EXPECT_EQ(secondConfirmed, 1);

    // The first buyer now has a request open when it is left. The reward that arrives afterwards
    // must not be granted, and the count stays at 1.
    Press(*first);
    first->CheckoutExit();
    Reward("sword_RVPurchase");
    EXPECT_EQ(inventory->GetItemCount("sword"), 1) << "a state that has left hears nothing";
}

class UpgradeTest : public PurchasesTest {
  protected:
    UpgradeTest() {
        // The current level is the position in this list: going from level 0 to 1 costs 5, from 1
        // to 2 costs 10 and from 2 to 3 costs 20. Three entries therefore mean that level 3 is the
        // top.
        tileBoard->AddAndCreate<std::vector<int>>(*costs, std::vector<int>{5, 10, 20});
        tileBoard->AddAndCreate<std::shared_ptr<InventoryData>>(*inventoryKey, inventory);
        itemKey->Get(*tileBoard)->SetValue("engine");
    }
    // The blackboard entries must be in place before the call, since the state is entered here.
    // The owned count of the item serves as its level.
    UpgradableUpgradeHandlingState* Upgrader() {
        auto* upgrader = State<UpgradableUpgradeHandlingState>("Upgrader");
        upgrader->_normalPurchaseButtons = {Button("Upgrade")};
        upgrader->_currencyKey = coin;
        upgrader->_costList.Key = costs;
        upgrader->_itemKey.Key = itemKey;
        upgrader->_inventoryData.Key = inventoryKey;
        upgrader->CheckoutEnter(&tile);
        return upgrader;
    }
    static void Press(UpgradableUpgradeHandlingState& upgrader) {
        upgrader._normalPurchaseButtons[0]->onClick().Raise();
    }

    ListintCVK* costs = NewKey<ListintCVK>("Costs");
};

TEST_F(UpgradeTest, EachLevelCostsItsEntryAndTheTopLevelSellsNothing) {
    inventory->SetItemCount("coin", 100);
    UpgradableUpgradeHandlingState* upgrader = Upgrader();
    auto* report = State<UpgradableItemPurchaseEventHandlerState>("Report");
    report->_purchaseHandler = upgrader;
    Direct(*report);
    report->CheckoutEnter(&tile);
    Strings bought;
    upgrader->onPurchaseConfirmed().Add(this, "bought", [&](UpgradePurchaseArgs a) {
        bought.push_back(std::to_string(a.OldLevel) + "->" + std::to_string(a.NewLevel) + " +" +
                         std::to_string(a.LevelDelta) + " for " + std::to_string(a.TotalCost));
    });
    // One press more than there are levels. The fourth finds no price and must neither charge nor
    // confirm.
    for (int press = 0; press < 4; ++press) Press(*upgrader);
    EXPECT_EQ(bought, (Strings{"0->1 +1 for 5", "1->2 +1 for 10", "2->3 +1 for 20"}));
    // 100 - (5 + 10 + 20) = 65, so the extra press took nothing.
    EXPECT_EQ(inventory->GetItemCount("coin"), 65);
    EXPECT_EQ(inventory->GetItemCount("engine"), 3);
    EXPECT_EQ(log.Messages(),
              (Strings{"Sending Complete 5 Coin Shop sword", "Sending Complete 10 Coin Shop sword",
                       "Sending Complete 20 Coin Shop sword"}));
}

TEST_F(UpgradeTest, AnUpgradeBeyondTheFundsOrWithoutTheCurrencyChangesNothing) {
    struct Case {
        std::vector<int> prices;
        int balance;
        bool held;
    };
    // The first case is one coin short. In the second the level is free, yet the sale is refused
    // because the inventory holds no coin entry at all, so a price of 0 does not waive the need
    // for the currency.
    for (const Case& c : {Case{{5}, 4, true}, Case{{0}, 0, false}}) {
        inventory->RemoveAll();
        inventory->Initialize(nullptr);
        // The count is left unset in the second case on purpose. Setting it to 0 would be a
        // different situation from not having the currency.
        if (c.held) inventory->SetItemCount("coin", c.balance);
        costs->Get(*tileBoard)->SetValue(c.prices);
        log.Clear();
        UpgradableUpgradeHandlingState* upgrader = Upgrader();
        Press(*upgrader);
        EXPECT_EQ(inventory->GetItemCount("engine"), 0);
        EXPECT_EQ(log.Messages(), Strings{"You cannot purchase this item due to not having enough funds."});
        upgrader->CheckoutExit();
    }
}

TEST_F(UpgradeTest, ALevelPricedBelowZeroSellsNothing) {
    // Charging -1 would add a coin to the balance. The smallest int is the extreme case: its
    // negation does not fit in an int.
    for (int price : {-1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(price);
        inventory->RemoveAll();
        inventory->SetItemCount("coin", 50);
        // A single entry is enough, as the engine is at level 0 and its price is read from
        // position 0.
        costs->Get(*tileBoard)->SetValue(std::vector<int>{price});
        log.Clear();
        UpgradableUpgradeHandlingState* upgrader = Upgrader();
        Press(*upgrader);
        EXPECT_EQ(inventory->GetItemCount("coin"), 50);
        EXPECT_EQ(inventory->GetItemCount("engine"), 0);
        EXPECT_EQ(log.Errors(),
                  Strings{"The price " + std::to_string(price) +
                          " of 'engine' is not a finite number of 0 or more: the item is not sold"});
        upgrader->CheckoutExit();
    }
}

TEST_F(UpgradeTest, TheRewardedOnlyFlagComparesTheBalanceWithThePriceOfTheLevel) {
    auto* flag = NewKey<boolCVK>("RewardedOnly");
    tileBoard->AddAndCreate<bool>(*flag, false);
    // Rounds to 2, as halves go to the even neighbour. The singular cases below therefore turn
    // between 1 and 2 coins.
    tileBoard->AddAndCreate<float>(*cost, 2.5f);
    struct Case {
        bool singular;
        int level;
        int balance;
        bool rewardedOnly;
    };
    // Prices: the list entry at the level (the last one beyond it), or the single cost rounded (2).
    for (const Case& c : {Case{false, 1, 9, true}, Case{false, 1, 10, false}, Case{false, 7, 19, true},
                          Case{false, 7, 20, false}, Case{true, 0, 1, true}, Case{true, 0, 2, false}}) {
        // Level and balance are set before the state is entered, because the flag is expected to
        // be right on entry, without a change to trigger it. Each price is tried one coin below
        // and exactly at it: at level 1 the price is 10, so 9 coins give true and 10 give false.
        inventory->SetItemCount("engine", c.level);
        inventory->SetItemCount("coin", c.balance);
        auto* state = State<OnlyPurchaseableByRewardedHandlingState>("RewardedOnly");
        state->_currencyKey = coin;
        state->_isOnlyPurchasableByRewarded.Key = flag;
        // Chooses between the two price sources. Both keys are wired in each case, so the result
        // also shows that the right one was read.
        state->_costIsSingular = c.singular;
        state->_cost.Key = cost;
        state->_costList.Key = costs;
        state->_itemKey.Key = itemKey;
        state->_inventoryData.Key = inventoryKey;
        state->CheckoutEnter(&tile);
        EXPECT_EQ(Flag(flag), c.rewardedOnly) << c.singular << " " << c.level << " " << c.balance;
        // Lifts the balance above every price used here, the highest being 20, so the flag must
        // drop to false whichever case is running.
        inventory->AddItem("coin", 1000);
        EXPECT_FALSE(Flag(flag)) << "a currency change is followed";
        state->CheckoutExit();
    }
}

}  // namespace
}  // namespace varnel

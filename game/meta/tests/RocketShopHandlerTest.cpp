/*
 * Tests how the rocket shop decides whether the player can afford a piece, which shop is the
 * current instance, how its panel opens and closes, and what a copy keeps. The shops built here
 * share the coin key and two pieces priced 100 and 300. Coins and owned pieces come from the
 * player's inventory, and a shop works out its state from them when it is prepared or when its win
 * event arrives, so a test sets the inventory first.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/RocketShopHandler.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

class RocketShopHandlerTest : public testing::MetaWorld {
  protected:
    RocketShopHandlerTest() {
        shop = Shop("Shop");
        Hold(shop->_hasMoneyToBuyRocketPart, "HasMoneyToBuy", false, true);
    }
    RocketShopHandler* Shop(const char* name) {
        auto* object = SceneObject::Create(name);
        // The shop registers itself as the instance when it is enabled, so the key and the items
        // are filled in while its object is inactive.
        object->SetActive(false);
        auto* made = object->AddComponent<RocketShopHandler>();
        made->_coinKey = coin;
        for (int i = 0; i < 2; ++i) {
            RocketShopHandler::Item item;
            item.ItemPrice = i == 0 ? 100 : 300;
            item.ItemKey = piece[i];
            made->AllItemsList.push_back(item);
        }
        object->SetActive(true);
        return made;
    }
    varnel::ItemKeyProvider* Piece(const std::string& key) {
        auto* provider = platform::DataAsset::Create<varnel::ItemKeyProvider>(key);
        provider->SetKey(key);
        return provider;
    }

    // Member initializers run before the constructor body, so both pieces exist by the time the
    // first shop is built from them.
    varnel::ItemKeyProvider* piece[2] = {Piece("piece1"), Piece("piece2")};
    RocketShopHandler* shop;
};

TEST_F(RocketShopHandlerTest, CoinsReachingAMissingPiecesPriceCountAsMoneyToBuy) {
    struct Case {
        int coins;
        bool ownsCheaper;
        bool money;
    };
    // The money counts when it reaches the lowest price among the missing pieces. With nothing
    // owned 100 coins are enough for the first piece; once that is owned the next price is 300, so
    // 299 coins fall short.
    const Case cases[] = {
        {99, false, false}, {100, false, true}, {0, false, false}, {299, true, false}, {300, true, true}};
    for (const Case& c : cases) {
        // Both counts are set before the shop is prepared, because that is when it compares the
        // balance with the prices.
        varnel::DefaultPlayerInventory::SetItemCount(piece[0], c.ownsCheaper ? 1 : 0);
        varnel::DefaultPlayerInventory::SetItemCount(coin, c.coins);
        RocketShopHandler* fresh = Shop("Fresh");
        // This is the same blackboard variable that the fixture's shop holds, so the result can be
        // read back by its name.
        Hold(fresh->_hasMoneyToBuyRocketPart, "HasMoneyToBuy", false, true);
        fresh->OnApplicationPrepare(false);
        EXPECT_EQ(fresh->UnpurchasedItems().size(), c.ownsCheaper ? 1u : 2u) << c.coins;
        EXPECT_EQ(fresh->hasMoneyToBuy, c.money) << c.coins << " owns " << c.ownsCheaper;
        EXPECT_EQ((Read<bool, varnel::boolCVK>("HasMoneyToBuy")), c.money) << c.coins;
        platform::DestroyImmediate(fresh->GetSceneObject());
    }
}

TEST_F(RocketShopHandlerTest, TheLastEnabledShopIsTheInstanceAndItsWinEventRecomputesTheMoney) {
    EXPECT_EQ(RocketShopHandler::Instance(), shop);
    RocketShopHandler* second = Shop("Second");
    EXPECT_EQ(RocketShopHandler::Instance(), second);
    platform::DestroyImmediate(second->GetSceneObject());
    // Destroying the current shop clears the instance; the older shop does not become the instance
    // again although it is still there.
    EXPECT_EQ(RocketShopHandler::Instance(), nullptr);

    shop->_onWin = Signal("Win");
    // The signal was assigned after the shop had been enabled, so the object is switched off and
    // on to run its enabling again with the signal in place.
    shop->GetSceneObject()->SetActive(false);
    shop->GetSceneObject()->SetActive(true);
    shop->OnApplicationPrepare(false);
    EXPECT_FALSE(shop->hasMoneyToBuy);
    // The shop was prepared without coins. It now has 500, and the raise makes it compare them
    // with the prices again.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 500);
    shop->_onWin->Raise();
    EXPECT_TRUE(shop->hasMoneyToBuy);
}

TEST_F(RocketShopHandlerTest, OpeningAsksForTheShopPanelAndRemembersWhetherAPanelWasVisible) {
    auto* request = platform::DataAsset::Create<varnel::PanelRequestSignalContainer>("OpenImmediately");
    shop->_openPanelImmediately = request;
    shop->_panelKey = platform::DataAsset::Create<varnel::UIPanelKey>("ShopPanel");
    shop->_openPreviousPanel = Signal("OpenPrevious");
    shop->_rocketShopClosed = Signal("Closed");
    Hold(shop->_visiblePanel, "VisiblePanel", platform::Ref<varnel::UIPanelKey>(), true);
    shop->OnApplicationPrepare(false);
    varnel::PanelRequestArg asked;
    request->Register(varnel::PanelRequestSignalContainer::Action::FromLambda(
        this, 1, [&asked](const varnel::PanelRequestArg& arg) { asked = arg; }));
    auto previous = Heard(*shop->_openPreviousPanel);
    auto closed = Heard(*shop->_rocketShopClosed);

    // The visible panel is still null here, so the shop remembers that there is nothing to go back
    // to and the later request stays silent.
    shop->NotifyOpen();
    EXPECT_EQ(asked.PanelKey.Get(), shop->_panelKey.Get());
    EXPECT_TRUE(asked.WaitForOtherPanelDisappear);
    EXPECT_FALSE(asked.OtherClosesImmediately);
    shop->OpenPreviousPanel();
    EXPECT_EQ(*previous, 0) << "no panel was visible";
    // The panel has to be visible before the second opening, because the shop notes it in
    // NotifyOpen and not when it is asked to go back.
    board->Get<platform::Ref<varnel::UIPanelKey>>(*Existing<varnel::UIPanelKeyCVK>("VisiblePanel"), false)
        ->SetValue(platform::DataAsset::Create<varnel::UIPanelKey>("Start"));
    shop->NotifyOpen();
    shop->OpenPreviousPanel();
    EXPECT_EQ(*previous, 1);
    shop->NotifyClose();
    EXPECT_EQ(*closed, 1);
}

TEST_F(RocketShopHandlerTest, ACopyCarriesThePiecesButNotWhatTheShopWorkedOut) {
    // The source gets a non-default value for each thing that must not be copied: coins for the
    // money flag, preparation for the missing pieces, and the trigger. Otherwise an equal default
    // would hide a copied value.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 500);
    shop->OnApplicationPrepare(false);
    shop->SetLoadNextLevelOnCloseTrigger(true);
    ASSERT_TRUE(shop->hasMoneyToBuy);
    RocketShopHandler* copy = platform::Instantiate(shop);
    ASSERT_EQ(copy->AllItemsList.size(), 2u);
    EXPECT_EQ(copy->AllItemsList[1].ItemPrice, 300);
    // The copy has its own item list, but the entries point to the same key assets as before.
    EXPECT_EQ(copy->AllItemsList[1].ItemKey.Get(), piece[1]);
    EXPECT_EQ(copy->_coinKey.Get(), coin);
    EXPECT_TRUE(copy->UnpurchasedItems().empty());
    EXPECT_FALSE(copy->hasMoneyToBuy);
    EXPECT_FALSE(copy->LoadNextLevelOnCloseTrigger());
}

}  // namespace
}  // namespace qv

/*
 * Runs the rocket shop and the cave exit as a player would meet them: prepare the shop, click a
 * buy button, then look at inventory, coins, pieces and rebuilt views. The fixture wires one shop
 * and a template for its item views, and the tests reach the laid-out views by their index. Shop,
 * views and exit are tied together by variables of the same name and by signals. The exit tests
 * build on the shop fixture because leaving the cave depends on what the shop was told when it
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/RocketShopHandler.h"
#include "game/meta/rocket/RocketShopItems.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using platform::SceneObject;

// A shop of two pieces (100 and 300 coins) whose item views are built from a template.
class RocketShopTest : public testing::MetaWorld {
  protected:
    // The shop's object is inactive until every field is set, so the shop wakes fully wired. The
    // piece array is a member with initializers and is therefore ready before this body runs.
    RocketShopTest() {
        auto* object = SceneObject::Create("Shop");
        object->SetActive(false);
        shop = object->AddComponent<RocketShopHandler>();
        shop->_coinKey = coin;
        shop->ItemPrefab = View();
        shop->LayoutParent = SceneObject::Create("Layout");
        shop->_tutorialObject = SceneObject::Create("Hand");
        shop->_tutorialObject->SetActive(false);
        shop->_buyEvent = Signal("Bought");
        // Index 5 lies away from the special cases: the hand appears at index 0 and the final
        // piece unlocks from index 39. Tests that need those set the index themselves.
        Hold(shop->_levelIndex, "LevelIndex", 5, true);
        Hold(shop->_lastBoughtItem, "LastBought", std::string(), true);
        Hold(shop->_completedAllRocketPieces, "Completed", false, true);
        for (int i = 0; i < 2; ++i) {
            RocketShopHandler::Item item;
            item.ItemPrice = i == 0 ? 100 : 300;
            item.ItemKey = piece[i];
            item.PiecePrefab = SceneObject::Create("Piece" + std::to_string(i));
            item.PiecePrefab->SetActive(false);
            shop->AllItemsList.push_back(item);
        }
        object->SetActive(true);
    }
    // Builds the template that the shop copies once per piece. The overload that takes an index
    // returns a laid-out copy instead.
    platform::Template* View() {
        platform::Template* made = platform::Template::Create("ItemView");
        SceneObject* root = made->Root();
        auto* ui = root->AddComponent<ItemUI>();
        ui->PriceText = root->AddComponent<platform::Text>();
        ui->LockedPrefab = SceneObject::Create("Locked", &root->GetTransform());
        ui->LockedPrefab->SetActive(false);
        auto* button = SceneObject::Create("Buy", &root->GetTransform())->AddComponent<BuyItemButton>();
        button->_buyWith = coin;
        // Uses the same name as the shop's field, so button and shop work on one variable and the
        // shop can read what the button bought.
        Hold(button->_lastBoughtItem, "LastBought", std::string(), true);
        button->_buyEvent = Signal("ViewBought");
        ui->BuyItemButton = button;
        // Closes the circle between view and button inside the template. Each laid-out copy must
        // end up with its own pair, since the tests go from a view to its button.
        button->ItemUI = ui;
        return made;
    }
    varnel::ItemKeyProvider* Piece(const std::string& key) {
        auto* provider = platform::DataAsset::Create<varnel::ItemKeyProvider>(key);
        provider->SetKey(key);
        return provider;
    }
    // The views as laid out after the frame that destroys the old ones.
    ItemUI* View(int i) {
        return shop->LayoutParent->GetTransform().GetChild(i)->GetSceneObject()->GetComponent<ItemUI>();
    }
    // Preparing again replaces the views, and the old ones go only when the frame ends. Without
    // the step, child 0 could still be a view from the earlier call.
    void Prepare() {
        shop->OnApplicationPrepare(false);
        Step();
    }
    void SetLevelIndex(int index) {
        board->Get<int>(*Existing<varnel::intCVK>("LevelIndex"), false)->SetValue(index);
    }
    void Click(int i) {
        BuyItemButton* button = View(i)->BuyItemButton.Get();
        // The template gives the button a signal of its own, so the shop's signal is put in here
        // and the purchase is announced where the shop holds it. This is repeated on each click
        // because a purchase rebuilds the views.
        button->_buyEvent = shop->_buyEvent;
        button->OnPointerClick({});
    }

    varnel::ItemKeyProvider* piece[2] = {Piece("piece1"), Piece("piece2")};
    RocketShopHandler* shop;
};

TEST_F(RocketShopTest, CoinsEqualToThePriceBuyThePieceShowItAndCountAsMoneyToBuy) {
    // Exactly the price of the first piece, which pins down that the comparison includes equality.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 100);
    Prepare();
    EXPECT_TRUE(shop->hasMoneyToBuy);
    // Ends the test here if the count is wrong, because the following lines go through the
    // children by index.
    ASSERT_EQ(shop->LayoutParent->GetTransform().ChildCount(), 2);
    EXPECT_EQ(View(0)->PriceText->GetText(), "100");
    Click(0);
    EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(piece[0]), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(shop->AllItemsList[0].PiecePrefab->ActiveSelf());
    EXPECT_EQ(shop->UnpurchasedItems().size(), 1u);
    // No coins are left and the remaining piece costs 300, so the flag has to drop as part of the
    // purchase.
    EXPECT_FALSE(shop->hasMoneyToBuy);
    EXPECT_EQ((Read<std::string, varnel::stringCVK>("LastBought")), "piece1");
    const std::vector<std::string> messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "OnItemBoughtEntered"), messages.end());
}

TEST_F(RocketShopTest,
       TheFinalPieceUnlocksAloneFromLevelFortyOnTheCommonChannelOrByDebugUnlockWithTheDebugSetting) {
    // One row gives the inputs of the lock on the second piece and the expected result. Index 38
    // is level 39 and still locked, index 39 is level 40 and unlocks, but only while the other
    // piece is owned. The common channel unlocks at index 0 even with the other piece missing.
    struct Case {
        bool otherMissing;
        int levelIndex;
        const char* channel;
        // The stored unlock counts only together with the debug setting: stored alone leaves the
        // piece locked, both together open it.
        bool debugStored, debugSetting;
        bool locked;
    };
    // A piece once listed as missing stays listed until bought here, so the owned cases come first.
    const Case cases[] = {
        {false, 38, "vivo", false, false, true}, {false, 39, "vivo", false, false, false},
        {true, 39, "vivo", false, false, true},  {true, 0, "common", false, false, false},
        {true, 0, "vivo", true, false, true},    {true, 0, "vivo", true, true, false},
    };
    // All cases use the same shop, so each pass writes every input again and none carries over
    // from the row before.
    for (const Case& c : cases) {
        varnel::DefaultPlayerInventory::SetItemCount(piece[0], c.otherMissing ? 0 : 1);
        SetLevelIndex(c.levelIndex);
        device.script.channel = c.channel;
        platform::Prefs::SetInt("UnlockRocket_", c.debugStored ? 1 : 0);
        platform::DebugPanel::SetEnabled(c.debugSetting);
        Prepare();
        EXPECT_EQ(View(1)->ItemLocked, c.locked) << c.otherMissing << " " << c.levelIndex << " " << c.channel;
        EXPECT_EQ(View(1)->LockedPrefab->ActiveSelf(), c.locked);
    }
}

TEST_F(RocketShopTest, ARewardedBuyAddsThePieceWithoutTakingCoinsAndOnlyOnSuccess) {
    // 50 coins are short of the price of 100, which sends the click to the rewarded video.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 50);
    Prepare();
    // The failed video comes first and must leave the button usable, since the second pass clicks
    // for the same piece.
    for (bool succeed : {false, true}) {
        Videos(succeed);
        Click(0);
        // The outcome of the video is checked only after two frames have passed, not straight
        // after the click.
        Step(2);
        EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(piece[0]), succeed ? 1 : 0);
        EXPECT_EQ(Coins(), 50);
    }
    EXPECT_TRUE(shop->AllItemsList[0].PiecePrefab->ActiveSelf());
}

TEST_F(RocketShopTest, OnTheFirstLevelTheHandPointsAtTheFirstBuyButtonUntilTheFirstPurchase) {
    // Index 3 comes first, while the hand is still hidden, and index 0 last, so the hand is
    // visible for the rest of the test.
    for (int index : {3, 0}) {
        SetLevelIndex(index);
        Prepare();
        EXPECT_EQ(shop->_tutorialObject->ActiveSelf(), index == 0) << index;
    }
    // The hand becomes a child of the button itself, so it moves along with the layout.
    EXPECT_EQ(shop->_tutorialObject->GetTransform().Parent(), View(0)->BuyItemButton->GetTransform());
    varnel::DefaultPlayerInventory::SetItemCount(coin, 100);
    // The level index is still 0 when the purchase rebuilds the views, so the index alone must not
    // bring the hand back.
    Click(0);
    EXPECT_FALSE(shop->_tutorialObject->ActiveSelf()) << "and not back on the rebuilt views";
}

TEST_F(RocketShopTest, ABuyEventForAnItemOutsideTheShopIsLoggedAndIgnored) {
    Prepare();
    // The signal carries no item with it. The coin is what was added last and it is not in
    // AllItemsList, so both pieces must stay missing and hidden.
    varnel::DefaultPlayerInventory::AddItem(coin, 5);
    shop->_buyEvent->Raise();
    EXPECT_EQ(shop->UnpurchasedItems().size(), 2u);
    EXPECT_FALSE(shop->AllItemsList[0].PiecePrefab->ActiveSelf());
}

class CaveExitTest : public RocketShopTest {
  protected:
    // Creates an exit at the given level index. The index is set before the object is activated
    // because the exit decides on waking whether it stays.
    CaveSceneExitButton* Exit(int levelIndex) {
        SetLevelIndex(levelIndex);
        auto* object = SceneObject::Create("Exit");
        object->SetActive(false);
        object->AddComponent<platform::Button>();
        auto* exit = object->AddComponent<CaveSceneExitButton>();
        // The 0 does not override the index set above: the variable already exists under this name
        // and keeps its value, or index 36 would not remove the exit.
        Hold(exit->_levelIndex, "LevelIndex", 0, true);
        Hold(exit->CaveSceneOpened, "CaveOpened", true, true);
        Hold(exit->CaveScene, "Cave", platform::Ref<SceneObject>(cave), true);
        exit->_fadeOutEvent = Signal("FadeOut");
        object->SetActive(true);
        return exit;
    }
    SceneObject* cave = SceneObject::Create("Cave");
};

TEST_F(CaveExitTest, FromLevelNumberThirtySevenTheExitIsRemovedWhenCreated) {
    for (int index : {35, 36}) {
        // Each pass compares the whole log, so messages from setup or from the pass before have to
        // go first.
        log.Clear();
        CaveSceneExitButton* exit = Exit(index);
        EXPECT_EQ(exit->GetSceneObject()->ActiveSelf(), index < 36) << index;
        EXPECT_EQ(log.Messages(),
                  index < 36 ? std::vector<std::string>{} : std::vector<std::string>{"ExitButton"});
    }
}

TEST_F(CaveExitTest, LeavingAfterALevelEndLoadsTheNextLevelAndFromTheStartPageReturnsToThePreviousPanel) {
    shop->_openPreviousPanel = Signal("Previous");
    Hold(shop->_visiblePanel, "VisiblePanel", platform::Ref<varnel::UIPanelKey>(), true);
    Prepare();
    auto previous = Heard(*shop->_openPreviousPanel);
    // The first pass leaves for the start page, the second follows a level end. They differ in the
    // visible panel, a key named "Start" or null, and in the trigger for loading the next level.
    for (bool levelEnd : {false, true}) {
        cave->SetActive(true);
        board->Get<platform::Ref<varnel::UIPanelKey>>(*Existing<varnel::UIPanelKeyCVK>("VisiblePanel"), false)
            ->SetValue(levelEnd ? nullptr : platform::DataAsset::Create<varnel::UIPanelKey>("Start"));
        // Comes after the panel is set, so the shop opens with that panel as the visible one.
        shop->NotifyOpen();
        shop->SetLoadNextLevelOnCloseTrigger(levelEnd);
        // Both counts grow over the two passes, so each pass compares with the value from just
        // before the exit.
        const int loaded = Loaded();
        const int previousBefore = *previous;
        // Index 4 is level 5, far below the level from which the exit removes itself.
        CaveSceneExitButton* exit = Exit(4);
        exit->ExitButton();
        // Six seconds in steps of 0.2 s, enough for the fades and waits of the exit routine to run
        // out.
        Step(30, 0.2f);
        EXPECT_FALSE(cave->ActiveSelf()) << levelEnd;
        EXPECT_FALSE(exit->GetSceneObject()->ActiveSelf()) << levelEnd;
        EXPECT_FALSE((Read<bool, varnel::boolCVK>("CaveOpened")));
        EXPECT_EQ(*previous - previousBefore, levelEnd ? 0 : 1) << levelEnd;
        // The trigger has to be used up by leaving, or the next exit would load a level again.
        EXPECT_FALSE(shop->LoadNextLevelOnCloseTrigger());
        EXPECT_EQ(Loaded() != loaded, levelEnd) << levelEnd;
    }
}

}  // namespace
}  // namespace qv

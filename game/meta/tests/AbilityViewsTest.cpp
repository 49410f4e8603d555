/*
 * Covers the ability property view and the card that offers a new ability at the end of a level.
 * The view is opened through the hub for one ability, its buttons are raised by hand, and the
 * tests read back level, coins and texts. The card plays its unlock after a delay and moves on
 * after another, so its tests advance time before they look. Both use the three abilities of the
 * shared world, whose base values explain the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/AbilityViews.h"
#include "game/meta/tests/AbilityWorld.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

class AbilityViewsTest : public testing::AbilityWorld {
  protected:
    // Fills every button and text of the view before handing it to the hub. The object stays
    // inactive, because opening the view is what should show it.
    AbilityViewsTest() {
        auto* object = SceneObject::Create("View");
        object->SetActive(false);
        view = object->AddComponent<AbilityPropertyView>();
        view->coinUpgradeBtn = Button("Coin");
        view->rvUpgradeBtn = Button("Rv");
        view->switchBtn = Button("Switch");
        view->selectBtn = Button("Select");
        view->closeBtn = Button("Close");
        view->coinUpgradeBtnDisable = SceneObject::Create("Short");
        view->levelText = Text("Level");
        view->costText = Text("Cost");
        view->rangeText = Text("Range");
        view->damageText = Text("Damage");
        view->speedText = Text("Speed");
        view->upgradeCostText = Text("Up");
        hub->abilityPropertyView = view;
    }
    static bool Shown(const platform::Ref<platform::Button>& button) {
        return button->GetSceneObject()->ActiveSelf();
    }
    // Opens ability 1, the second of the three. Tests that do not press switch or select leave the
    // two actions empty.
    void Open(std::function<void()> switchAction = {}, std::function<void()> selectAction = {}) {
        hub->ShowAbilityPropertyView(std::move(switchAction), std::move(selectAction), 1);
    }

    AbilityPropertyView* view;
};

TEST_F(AbilityViewsTest, RewardedUpgradesStandAtLevelsFourSevenAndNineAndNoneAtTen) {
    struct Case {
        int level;
        bool coinButton, rvButton;
    };
    // The levels on both sides of each rewarded step are listed too, so a shift by one shows. At
    // level 10 neither button is left.
    const Case cases[] = {{0, true, false}, {3, true, false}, {4, false, true}, {5, true, false},
                          {7, false, true}, {8, true, false}, {9, false, true}, {10, false, false}};
    // Plenty of coins, so a missing coin button is due to the level and not to the price.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 100000);
    for (const Case& c : cases) {
        QRBAbilityManager::SetAbilityLevel(1, c.level);
        Open();
        EXPECT_EQ(Shown(view->coinUpgradeBtn), c.coinButton) << c.level;
        EXPECT_EQ(Shown(view->rvUpgradeBtn), c.rvButton) << c.level;
        if (c.level == 0) {
            // The base damage is 50, so the view already shows 2 more than the base at level 0.
            EXPECT_EQ(view->damageText->GetText(), "伤害:52.0");
        }
    }
}

TEST_F(AbilityViewsTest, TheCoinUpgradeTakesTheCostOfTheLevelBeforeAndTheTextsFollow) {
    // Enough for one upgrade only: 900 less 850 leaves 50, and the next one costs 1200.
    varnel::DefaultPlayerInventory::SetItemCount(coin, 900);
    QRBAbilityManager::SetAbilityLevel(1, 1);
    Open();
    EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(view->coinUpgradeBtn->interactable);
    EXPECT_FALSE(view->coinUpgradeBtnDisable->ActiveSelf());
    EXPECT_EQ(view->upgradeCostText->GetText(), "850");
    // Raises the click event, so the listener that the view attached is tested as well as the
    // upgrade.
    view->coinUpgradeBtn->onClick().Raise();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(1), 2);
    EXPECT_EQ(view->levelText->GetText(), "等级:2");
    // At level 2 the card price has grown from 300 to 330, the range from 10 to 11 and the damage
    // from 50 to 57, while the speed text still shows the base value of 1.0.
    EXPECT_EQ(view->costText->GetText(), "单价:330");
    EXPECT_EQ(view->rangeText->GetText(), "范围:11.0");
    EXPECT_EQ(view->damageText->GetText(), "伤害:57.0");
    EXPECT_EQ(view->speedText->GetText(), "攻速:1.0");
    EXPECT_EQ(view->upgradeCostText->GetText(), "1200");
    EXPECT_FALSE(view->coinUpgradeBtn->interactable) << "50 coins are short of 1200";
    EXPECT_TRUE(view->coinUpgradeBtnDisable->ActiveSelf());
}

TEST_F(AbilityViewsTest, ARewardedUpgradeActsOnlyOnASuccessfulVideo) {
    QRBAbilityManager::SetAbilityLevel(1, 4);
    Open();
    Step(2);
    // The failed video leaves the ability at level 4, where the rewarded button still stands, so
    // the second pass can press it again.
    for (bool succeed : {false, true}) {
        Videos(succeed);
        view->rvUpgradeBtn->onClick().Raise();
        Step(2);
        EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(1), succeed ? 5 : 4);
    }
    // The view was not opened again, so the successful upgrade itself must have switched the
    // buttons.
    EXPECT_TRUE(Shown(view->coinUpgradeBtn)) << "refreshed at level 5";
}

TEST_F(AbilityViewsTest, SwitchNeedsASelectedDeckCardAndSelectHidesTheView) {
    int selected = 0, switched = 0;
    // The actions only count their calls, which shows whether the view passed the press on.
    Open([&switched] { ++switched; }, [&selected] { ++selected; });
    EXPECT_TRUE(Shown(view->selectBtn)) << "no builder: the deck is not complete";
    EXPECT_FALSE(Shown(view->switchBtn));
    // Called directly because the switch button is hidden here. Without a selected deck card it
    // shows a tip and must not run the action.
    view->OnSwitch();
    Step(2);
    EXPECT_EQ(tip->infoText->GetText(), "原技能未选中");
    EXPECT_EQ(switched, 0);
    view->selectBtn->onClick().Raise();
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
}

// A card that offers the third ability while the deck holds the keys of the first two, so a
// granted ability can be told from those already there.
class UnlockCardTest : public testing::AbilityWorld {
  protected:
    UnlockCardTest() {
        MakeWinView();
        auto* object = platform::SceneObject::Create("Unlock");
        object->SetActive(false);
        card = object->AddComponent<UnlockAbilityRV>();
        card->_getItButtonRV = object->AddComponent<platform::Button>();
        card->AbilityKey = ability[2];
        card->_abilityOfferPanelClosed = Signal("OfferClosed");
        card->_animator = object->AddComponent<platform::Animator>();
        // The two delays add up to 1 s. A test that waits for the whole course has to step past
        // that.
        card->_delayToCardAnimation = 0.5f;
        card->_delayToNextLevel = 0.5f;
        Hold(card->_abilities, "Deck", std::vector<std::string>{ability[0]->Key(), ability[1]->Key()}, true);
        Hold(card->_hasCaveShopOffer, "CaveOffer", false, true);
        object->SetActive(true);
        Step();
        // Drops the messages of the setup, so what a test finds in the log comes from its own
        // actions.
        log.Clear();
    }
    std::vector<std::string> Deck() { return Read<std::vector<std::string>, varnel::ListstringCVK>("Deck"); }

    UnlockAbilityRV* card;
};

// Leaves _showRV as it is, unlike the next test. The card then goes through its animation and
// closes the offer, but inventory and deck stay unchanged.
TEST_F(UnlockCardTest, WithoutTheVideoTheCardPlaysItsUnlockAndMovesOnGrantingNothing) {
    auto closed = Heard(*card->_abilityOfferPanelClosed);
    const int loaded = Loaded();
    card->_getItButtonRV->onClick().Raise();
    // Each group of four steps covers 0.8 s, longer than one delay of 0.5 s, so the animation and
    // then the move to the next level both come due.
    Step(4, 0.2f);
    Step(4, 0.2f);
    EXPECT_TRUE(card->_animator->IsTriggerSet("Unlocked"));
    const std::vector<std::string> messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "animunlocked"), messages.end());
    EXPECT_EQ(*closed, 1);
    EXPECT_NE(Loaded(), loaded) << "moved on to the next level";
    EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(ability[2]), 0);
    EXPECT_EQ(Deck()[0], ability[0]->Key());
}

TEST_F(UnlockCardTest, AWatchedVideoGrantsTheAbilityIntoTheFirstSlot) {
    card->_showRV = true;
    Videos(true);
    card->_getItButtonRV->onClick().Raise();
    Step(2);
    EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(ability[2]), 1);
    // The new key replaces the first entry and the second stays, so the deck keeps its length of
    // two.
    EXPECT_EQ(Deck(), (std::vector<std::string>{ability[2]->Key(), ability[1]->Key()}));
}

}  // namespace
}  // namespace qv

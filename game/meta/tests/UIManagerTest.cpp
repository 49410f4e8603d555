/*
 * Drives one UIManager through its public calls and checks what lands on the widgets it holds. The
 * fixture builds a canvas with text, icon, animator and panel objects for each test and wires them
 * straight into the manager's fields, so a test calls a method, steps frames where a routine or
 * smoothing is involved, and reads the widget back. Inventory counts, the time scale, the ad's
 * showing flag and the current push item are reached through static calls, so they are state
 * outside the fixture's own members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/UIManager.h"
#include "game/services/PZAdsManager.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

class UIManagerTest : public platform::testing::WorldFixture {
  protected:
    UIManagerTest() {
        auto* canvas = SceneObject::Create("Canvas");
        ui = canvas->AddComponent<UIManager>();
        ui->_coinText = SceneObject::Create("Coins")->AddComponent<platform::Text>();
        ui->enemyCountText = SceneObject::Create("Enemies")->AddComponent<platform::Text>();
        ui->completedIcon = SceneObject::Create("Done")->AddComponent<platform::Image>();
        ui->fpsText = SceneObject::Create("Fps")->AddComponent<platform::Text>();
        ui->fadeAnimator = SceneObject::Create("Fade")->AddComponent<platform::Animator>();
        ui->_joystickPanel = SceneObject::Create("Joystick");
        ui->PowerUpPanel = SceneObject::Create("PowerUps");
        ui->ChangeSkillsButton = SceneObject::Create("ChangeSkills");
        // Starts hidden, so a button found active later was switched on by the manager.
        ui->ChangeSkillsButton->SetActive(false);
        coin = platform::DataAsset::Create<varnel::ItemKeyProvider>("Coin");
        // The tests count coins in the inventory under this same string; if the two differ, the
        // coin text no longer follows those counts.
        coin->SetKey("coin");
        ui->_coinKey = coin;
        ui->FadeInEvent = platform::DataAsset::Create<varnel::EventSignalContainer>("FadeIn");
        ui->_openPowerUpPanelRequest = platform::DataAsset::Create<varnel::EventSignalContainer>("Open");
    }
    // A panel child with a priced card.
    SkillCardCoinItem* Card(int cost) {
        // The child goes under whatever PowerUpPanel holds at this moment, so a test that swaps
        // the panel must do it before making cards.
        auto* child = SceneObject::Create("Card", &ui->PowerUpPanel->GetTransform());
        // Cards begin switched off, so an active one can only be the routine's doing.
        child->SetActive(false);
        auto* card = child->AddComponent<SkillCard>();
        card->coinItem = child->AddComponent<SkillCardCoinItem>();
        card->coinItem->needCoin = cost;
        return card->coinItem.Get();
    }
    std::vector<bool> CardsActive() {
        std::vector<bool> active;
        platform::Transform& panel = ui->PowerUpPanel->GetTransform();
        // Results are in child order and read each card's own flag, so the state of the panel
        // above it does not matter.
        for (int i = 0; i < panel.ChildCount(); ++i)
            active.push_back(panel.GetChild(i)->GetSceneObject()->ActiveSelf());
        return active;
    }
    UIManager* ui;
    varnel::ItemKeyProvider* coin;
};

TEST_F(UIManagerTest, TheCoinTextFollowsTheCoinItemFromTheInventory) {
    varnel::DefaultPlayerInventory::Data().SetItemCount("coin", 12);
    ui->OnGameModeInitialize(false);
    EXPECT_EQ(ui->CoinText()->GetText(), "12");
    varnel::DefaultPlayerInventory::Data().SetItemCount("gem", 5);
    EXPECT_EQ(ui->CoinText()->GetText(), "12");
    varnel::DefaultPlayerInventory::Data().AddItem("coin", 30);
    EXPECT_EQ(ui->CoinText()->GetText(), "42");
    ui->OnItemChanged("coin", 1000);
    EXPECT_EQ(ui->CoinText()->GetText(), "42") << "read from the inventory, not the event";
    // The manager has to be gone before the next line changes the coin count, because that change
    // would reach a listener left subscribed.
    platform::DestroyImmediate(ui->GetSceneObject());
    varnel::DefaultPlayerInventory::Data().AddItem("coin", 1);  // no listener is left behind
}

TEST_F(UIManagerTest, ACountOfZeroShowsTheCompletedIconAndACountAboveZeroTheNumberAgain) {
    struct Step {
        int count;
        bool textShown;
    };
    // Going 3, 0, 2 crosses zero in both directions, which shows that the completed state is
    // undone and not latched.
    for (const Step& step : {Step{3, true}, Step{0, false}, Step{2, true}}) {
        ui->UpdateEnemyCountText(step.count);
        // The text is written even for a count of 0, when the label itself is disabled.
        EXPECT_EQ(ui->enemyCountText->GetText(), std::to_string(step.count));
        EXPECT_EQ(ui->enemyCountText->Enabled(), step.textShown) << step.count;
        EXPECT_EQ(ui->completedIcon->Enabled(), !step.textShown) << step.count;
    }
}

TEST_F(UIManagerTest, TheChangeDeckButtonShowsFromFourAbilitiesUnlessSuppressed) {
    auto* deck = SceneObject::Create("Deck")->AddComponent<DeckManager>();
    auto* ads = SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
    ads->originAds = SceneObject::Create("NativeAd")->AddComponent<OriginAdsRect>();
    ads->originAds->realTrans = SceneObject::Create("Area")->AddComponent<platform::RectTransform>();
    struct Case {
        int abilities;
        bool suppressed, shown;
    };
    // Three and four abilities sit on either side of the threshold; the last case has enough
    // abilities but is held back by the flag.
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{4, true, false}}) {
        // The second case leaves the button on, so without this reset the third would start with
        // it already active.
        ui->ChangeSkillsButton->SetActive(false);
        deck->AbilityCount = c.abilities;
        ui->DontShowChangeSkillDeckButton = c.suppressed;
        ui->OpenPowerUpPanel();
        EXPECT_EQ(ui->ChangeSkillsButton->ActiveSelf(), c.shown) << c.abilities << c.suppressed;
        EXPECT_FALSE(ui->IsJoystickPanelActive());
        EXPECT_TRUE(OriginAdsRect::isShowing());
    }
    ui->ClosePowerUpPanel();
    EXPECT_TRUE(ui->IsJoystickPanelActive());
    EXPECT_FALSE(ui->PowerUpPanel->ActiveSelf());
    EXPECT_FALSE(OriginAdsRect::isShowing());
}

TEST_F(UIManagerTest, TheCardRoutineActivatesTwoCardsOrAllThreeAndRunsWhileTimeStands) {
    struct Case {
        int cards;
        std::vector<bool> active;
    };
    // A single card stays off, three all come on, and of five only the first two do.
    const Case cases[] = {{1, {false}}, {3, {true, true, true}}, {5, {true, true, false, false, false}}};
    // With scaled time at zero, a routine that waited on it would never get to the cards.
    platform::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        // A new panel for each case keeps the cards of earlier cases out of the child count.
        auto* panel = SceneObject::Create("PowerUps");
        ui->PowerUpPanel = panel;
        std::vector<SkillCardCoinItem*> items;
        for (int i = 0; i < c.cards; ++i) items.push_back(Card(100 + 10 * i));
        ui->OnActivatePowerUpButtons();
        Step(4);
        EXPECT_EQ(CardsActive(), c.active) << c.cards;
    }
    // The parentheses pick the count constructor: three copies of the message, one for each case.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>(3, "ActivatePowerUpButtonCo")));
}

TEST_F(UIManagerTest, TheFramesPerSecondAreSmoothedAndFadesSetTheirTriggers) {
    // Smoothing from 0 takes a tenth of the frame time, 0.3125 * 0.1 = 0.03125 s, and 1 / 0.03125
    // gives 32.
    Step(1, 0.3125f);
    EXPECT_EQ(ui->fpsText->GetText(), "32") << "a tenth of the way from 0 to 0.3125 s";
    ui->OnGameModeInitialize(false);
    ui->FadeInEvent->Raise();
    EXPECT_TRUE(ui->fadeAnimator->IsTriggerSet("FadeIn"));
    // The whole log is compared, so neither the frame step nor the initialise call may write a
    // message of its own.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"fadeIn"}));
    ui->DoFadeOut();
    EXPECT_TRUE(ui->fadeAnimator->IsTriggerSet("FadeOut"));
}

TEST_F(UIManagerTest, TheGameModePhasesMoveTheJoystickAndThePanel) {
    int starts = 0;
    UIManager::OnGameModeStartEvent().Add(&starts, 1, [&] { ++starts; });
    auto* push = SceneObject::Create("Push")->AddComponent<PZPushItem>();
    push->Show();
    ASSERT_EQ(PZPushItem::currentPZPushItem(), push);
    // Switched off first, so that finding it active after the start proves the start turned it on.
    ui->ToggleJoystickPanel(false);
    ui->OnGameModeStart(false);
    EXPECT_EQ(PZPushItem::currentPZPushItem(), nullptr);
    EXPECT_TRUE(ui->IsJoystickPanelActive());
    EXPECT_EQ(starts, 1);
    ui->OnGameModeStopped(false);
    EXPECT_FALSE(ui->IsJoystickPanelActive());
    EXPECT_FALSE(ui->PowerUpPanel->ActiveSelf());
    ui->OnGameModeContinue();
    EXPECT_TRUE(ui->IsJoystickPanelActive());
    // Stopping left the panel closed, so it is opened again to give the end phase something to
    // close.
    ui->PowerUpPanel->SetActive(true);
    ui->OnGameModeEnd(false);
    EXPECT_FALSE(ui->PowerUpPanel->ActiveSelf());
}

}  // namespace
}  // namespace qv

/*
 * Drives the end of a level from the start event through the win to the next level, and checks
 * which of the competing panels gets the screen. A test sets its flags, calls Prepare with a
 * number of coins, plays and wins an index, then steps time and reads event counters, panel states
 * and CoinLevelButton::CurrentLevel(). Flags have to be set before the event that reads them, and
 * Prepare has to run before the win. CurrentLevel tells who advances: it goes to 1 when the flow
 * moves on by itself and stays 0 when that is left to the shop's exit or to a button.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/GameModeProviders.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/levelend/tests/LevelEndWorld.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;

// The cast in Seconds drops part frames, so durations should be multiples of 0.25: 1.25 gives five
// frames, and so would 1.3.
class LevelEndFlowTest : public testing::LevelEndWorld {
  protected:
    // Quarter-second frames; the checks keep a frame clear of each wait's end.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }
};

TEST_F(LevelEndFlowTest, EveryFifthLevelUpToFortyEndsWithTheCaveShopWhilePiecesAreMissing) {
    struct Case {
        int index;
        bool completed;
        bool before;
        bool offer;
    };
    // The start event overwrites the flag for the lower indices: 4 and 7 lose a flag that was set,
    // while 5, 9 and 39 gain one. At 44 and 49 the flag keeps the value it had, which is why 44
    // appears with both starting values. Completed pieces clear it at 5, 9 and 44 alike.
    const Case cases[] = {
        {4, false, true, false},  {5, false, false, true}, {5, true, true, false},  {9, false, false, true},
        {39, false, false, true}, {9, true, true, false},  {44, false, true, true}, {44, false, false, false},
        {49, false, true, true},  {44, true, true, false}, {7, false, true, false}, {0, false, true, false},
    };
    Prepare(0);
    for (const Case& c : cases) {
        Flag("HasCaveShopOffer", c.before);
        Flag("CompletedAllRocketPieces", c.completed);
        Play(c.index);
        GameModeEventProvider::onGameModeStarted().Raise();
        EXPECT_EQ(FlagOf("HasCaveShopOffer"), c.offer) << c.index << " completed " << c.completed;
    }
}

TEST_F(LevelEndFlowTest, AWinIsReportedByLevelNumberAndTheWinViewFollowsASecondOfRealTimeLater) {
    struct Case {
        int index;
        std::string number;
    };
    Prepare(0);
    // Index 6 is reported as its one-based number 7, while index 11 is reported as 10012, so the
    // reported number is not simply index plus one.
    for (const Case& c : {Case{11, "10012"}, Case{6, "7"}}) {
        log.Clear();
        StartAndWin(c.index);
        EXPECT_TRUE(log.Contains("--OnLevelWin level:" + c.number)) << c.index;
        EXPECT_TRUE(log.Contains("--self_InGame level:" + c.number + ",result 0")) << c.index;
        // Three frames make 0.75 seconds, short of the one-second wait; the two frames below bring
        // it to 1.25.
        Seconds(0.75f);
        EXPECT_FALSE(WinView::IsShowing());
        Seconds(0.5f);
        EXPECT_TRUE(WinView::IsShowing());
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
        // Without this the view would still be showing, with time stopped, when the second round
        // expects it to be away.
        view->Hide();
    }
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0) << "without an offer the level-complete handler moves on";
}

TEST_F(LevelEndFlowTest, ACaveShopOfferWithoutCoinsForAPieceMovesOnAtOnce) {
    Prepare(99);  // the cheaper piece costs 100: one coin short
    StartAndWin(9);
    EXPECT_FALSE(shop->hasMoneyToBuy);
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 1);
    EXPECT_EQ(*fadeOuts, 0);
    Step();
    EXPECT_EQ(*nextLevels, 1);
    EXPECT_FALSE(caveShopPanel->ActiveSelf());
}

TEST_F(LevelEndFlowTest, ACaveShopOfferOpensTheShopBehindItsFadesAndLeavesTheAdvanceToItsExit) {
    Prepare(100);       // exactly the cheaper piece's price
    view->ScaleHide();  // the win view stays away and does not pause the level
    StartAndWin(9);
    EXPECT_TRUE(shop->hasMoneyToBuy) << "the shop heard the win first";
    EXPECT_TRUE(shop->LoadNextLevelOnCloseTrigger());
    EXPECT_TRUE(FlagOf("CaveSceneOpened"));
    EXPECT_EQ(*shopRefreshes, 1);
    EXPECT_EQ(*fadeOuts, 1);
    EXPECT_EQ(*bannerHides, 1) << "the banner goes with the fade";
    Seconds(0.75f);
    EXPECT_FALSE(caveShopPanel->ActiveSelf());
    // Switched on by hand between the two fades, so that finding it inactive below shows that
    // opening the shop closed it.
    shop->PopUpPanel->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(*fadeIns, 1);
    EXPECT_TRUE(caveShopPanel->ActiveSelf());
    EXPECT_EQ(*mainCanvases, 1);
    EXPECT_FALSE(shop->PopUpPanel->ActiveSelf()) << "no intro at level number 10";
    EXPECT_FALSE(bossPanel->ActiveSelf());
    EXPECT_EQ(*shopOpens, 0) << "this path does not notify the shop";
    // Bringing the scaled-away view back stops game time in the middle of the flow's last wait.
    // The eight frames that follow therefore do not count towards it, and the second refresh comes
    // only after Hide lets time run again.
    view->ScaleShow();
    Seconds(2.0f);
    EXPECT_EQ(*shopRefreshes, 1) << "the last wait stands still under the win view";
    view->Hide();
    Seconds(1.25f);
    EXPECT_EQ(*shopRefreshes, 2);
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0);
}

TEST_F(LevelEndFlowTest, WithBothOffersOnlyTheAbilityOfferShowsAndItsClosingOpensTheShop) {
    Flag("HasAbilityOffer", true);
    Prepare(500);
    // Keeps the win view from stopping time, so the 3.5 seconds below really pass for the flow and
    // the missing fade is not just a paused wait.
    view->ScaleHide();
    StartAndWin(9);
    EXPECT_TRUE(abilityPanel->ActiveSelf());
    Seconds(3.5f);
    EXPECT_EQ(*fadeOuts, 0) << "the end routine leaves the shop to the closed offer";
    EXPECT_TRUE(abilityPanel->ActiveSelf());

    // Closing the offer opens the shop by another path than the win does: here the shop is
    // notified, so shopOpens becomes 1, where the direct path leaves it at 0.
    flow->_abilityOfferPanelClosed->Raise();
    EXPECT_FALSE(abilityPanel->ActiveSelf());
    EXPECT_EQ(*shopRefreshes, 1);
    EXPECT_EQ(*shopOpens, 1);
    EXPECT_TRUE(shop->LoadNextLevelOnCloseTrigger());
    EXPECT_EQ(*fadeOuts, 1);
    Seconds(1.25f);
    EXPECT_TRUE(caveShopPanel->ActiveSelf());
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0);
}

TEST_F(LevelEndFlowTest, AClosedAbilityOfferMovesOnWhenTheCoinsBuyNoPieceAndOtherwiseLeavesItToTheButton) {
    struct Case {
        bool caveShop;
        int level;
    };
    // Both rounds hold 50 coins, less than the cheaper piece's 100. With a cave shop offer the
    // flow has to advance itself because no shop will open; without one it must not, or the level
    // would be counted twice once the button advances too.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        CoinLevelButton::SetCurrentLevel(0);
        Prepare(50);
        Flag("HasCaveShopOffer", c.caveShop);
        flow->_abilityOfferPanelClosed->Raise();
        Step();
        EXPECT_EQ(CoinLevelButton::CurrentLevel(), c.level) << c.caveShop;
        EXPECT_EQ(*fadeOuts, 0);
    }
}

TEST_F(LevelEndFlowTest, TheFirstCaveShopOfferIntroducesTheShopOnceAndSavesThatItDid) {
    Flag("IsCaveShopEverShown", false);
    Prepare(500);
    StartAndWin(9);
    EXPECT_TRUE(popUp->PanelGO()->ActiveSelf());
    EXPECT_TRUE(view->IsHiding());
    Seconds(2.0f);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "the view shown while scaled away does not pause";
    EXPECT_EQ(*fadeOuts, 0) << "waits for the okay button";

    popUp->OkayButton()->onClick().Raise();
    EXPECT_FALSE(popUp->PanelGO()->ActiveSelf());
    EXPECT_FALSE(view->IsHiding());
    // The okay button has brought the win view back, so it is hidden for game time to run through
    // the icon's flight.
    view->Hide();
    auto locked = Heard(*popUp->IconLockedInEvent());
    Seconds(0.5f);
    EXPECT_EQ(*locked, 0);
    Seconds(1.0f);
    // These are the local position and scale of realButton from LevelEndWorld: the icon has to
    // land exactly on the button it stands for before the locked-in event is raised.
    EXPECT_EQ(popUp->FakeLerpedIcon()->GetTransform().LocalPosition(), (platform::Vector3{100, 50, 0}));
    EXPECT_EQ(popUp->FakeLerpedIcon()->GetTransform().LocalScale(), (platform::Vector3{2, 2, 2}));
    EXPECT_EQ(*locked, 1);
    EXPECT_FALSE(FlagOf("IsCaveShopEverShown"));
    Seconds(1.5f);
    EXPECT_TRUE(FlagOf("IsCaveShopEverShown"));
    EXPECT_TRUE(log.Contains("Writing Blackboard Data = Game"));
    EXPECT_EQ(*fadeOuts, 1);
    Seconds(3.0f);

    StartAndWin(14);
    EXPECT_EQ(*fadeOuts, 2) << "the second offer opens the shop at once";
    EXPECT_FALSE(popUp->PanelGO()->ActiveSelf());
}

TEST_F(LevelEndFlowTest, TheStartPageOpensTheShopAndTheLaunchMovesOnAndClosesIt) {
    Prepare(500);
    flow->_openCaveSceneRequestEvent->Raise();
    EXPECT_EQ(*shopOpens, 1);
    EXPECT_TRUE(FlagOf("CaveSceneOpened"));
    // Opened from the start page, the shop must not advance on closing, because the rocket launch
    // below already moves the level from 0 to 1.
    EXPECT_FALSE(shop->LoadNextLevelOnCloseTrigger());
    Seconds(1.25f);
    EXPECT_TRUE(caveShopPanel->ActiveSelf());

    flow->_rocketLaunchCompleted->Raise();
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 1);
    Seconds(0.75f);
    EXPECT_TRUE(caveShopPanel->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(caveShopPanel->ActiveSelf());

    // Held separately because the flow that owns this reference is destroyed on the next line, and
    // the event still has to be raised afterwards.
    platform::Ref<varnel::EventSignalContainer> request = flow->_openCaveSceneRequestEvent;
    platform::DestroyImmediate(flow->GetSceneObject());
    request->Raise();
    GameModeEventProvider::onGameModeStarted().Raise();
    EXPECT_EQ(*shopOpens, 1) << "unsubscribed when destroyed";
}

TEST_F(LevelEndFlowTest, TheAbilityOfferEndsAfterItsGameTimeAndNotWhileTheGameIsPaused) {
    bool ended = false;
    OfferPanelFlowArgs args;
    args.Panel = abilityPanel;
    args.WaitSeconds = 3.0f;
    // The state is passed as parameters and not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object. The flag is still a reference, so the
    // local must outlive the routine.
    auto run = [](OfferPanelFlowArgs a, bool& done) -> platform::Routine {
        co_await SkellanUIFlows::OfferAbilityPanelFlow(std::move(a));
        done = true;
    };
    flow->StartRoutine(run(args, ended));
    EXPECT_TRUE(abilityPanel->ActiveSelf());
    // Only unpaused time counts towards the 3 seconds: 1.0 here and 1.75 after the pause make
    // 2.75, still running, and another 0.5 makes 3.25, ended. The 5 paused seconds add nothing.
    Seconds(1.0f);
    platform::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_FALSE(ended);
    platform::Time::SetTimeScale(1.0f);
    Seconds(1.75f);
    EXPECT_FALSE(ended);
    Seconds(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(abilityPanel->ActiveSelf()) << "closing the offer hides it";
}

}  // namespace
}  // namespace qv

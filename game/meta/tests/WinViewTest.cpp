/*
 * Plays the win view from showing it to paying out: the arrow's angle picks a multiplier, a
 * watched video adds that many times the new coins, and cancel closes without a bonus. The base
 * amount is the static coinNewGotNum, which the payout tests set before showing the view. Showing
 * sets the time scale to zero, while closing or scaling away brings it back to one, so the tests
 * follow the time scale together with the show and hide counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/CoinHolderUI.h"
#include "game/meta/WinView.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;

class WinViewTest : public testing::MetaWorld {
  protected:
    WinViewTest() {
        view = MakeWinView();
        WinView::OnShow().Add(this, 1, [this] { ++shows; });
        WinView::OnHide().Add(this, 2, [this] { ++hides; });
    }
    // Shows the view and stops the arrow at the signed angle.
    void StopAt(float angle) {
        hub->ShowWinView();
        Step();  // the view starts
        // Written after the step, because a running frame swings the arrow and would replace the
        // angle.
        view->arrow->SetLocalEulerAngles({0, 0, angle});
    }

    WinView* view;
    int shows = 0, hides = 0;
};

TEST_F(WinViewTest, TheArrowAngleChoosesTheMultiplierWithEachZoneHoldingItsUpperBound) {
    struct Case {
        float angle;
        int multi;
    };
    // The first five angles lie on zone edges, which is why mirrored values differ: 40 still gives
    // 2, but -40 wraps to 320, just outside its zone, and gives 5; likewise 4 gives 5 while -4, as
    // 356, gives 4.
    const Case cases[] = {{40, 2}, {-40, 5}, {25, 3}, {4, 5},   {-4, 4}, {30, 2}, {-30, 2},
                          {20, 3}, {-20, 3}, {10, 4}, {-10, 4}, {0, 5},  {60, 5}, {-60, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(WinView::MultiplierFor(c.angle < 0 ? c.angle + 360.0f : c.angle), c.multi) << c.angle;
}

TEST_F(WinViewTest, AWatchedVideoAddsTheMultipliedCoinsAndCloses) {
    struct Case {
        float angle;
        int bonus;
    };
    for (const Case& c : {Case{30, 80}, Case{-30, 80}, Case{20, 120}, Case{-20, 120}, Case{10, 160},
                          Case{-10, 160}, Case{0, 200}}) {
        // The loop reuses one inventory, so the count is cleared to make it equal this case's
        // bonus alone.
        varnel::DefaultPlayerInventory::SetItemCount(coin, 0);
        CoinHolderUI::coinNewGotNum() = 40;
        StopAt(c.angle);
        log.Clear();
        view->rvBtn->onClick().Raise();
        Step();
        EXPECT_EQ(Coins(), c.bonus) << c.angle;
        EXPECT_FALSE(WinView::IsShowing());
        EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
        // Dividing by the 40 base coins recovers the multiplier, so a bonus of 120 expects "qrb
        // x3".
        EXPECT_TRUE(log.Contains("qrb x" + std::to_string(c.bonus / 40) + ",new :40")) << c.angle;
    }
}

TEST_F(WinViewTest, ShowingPausesTheLevelWhileTheArrowSwingsInRealTime) {
    CoinHolderUI::coinNewGotNum() = 0;
    hub->ShowWinView();
    EXPECT_EQ(view->coinText->GetText(), "+0");
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(WinView::IsShowing());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(device.NamesOf("openAd").size(), 0u);
    // Fifty steps of 0.02 s make one second; the time scale is zero, so only unscaled time can
    // move the arrow.
    Step(50, 0.02f);  // a quarter of the swing, eased: 40 down to 5 degrees
    EXPECT_EQ(view->GetMulti(), 4);
    EXPECT_EQ(view->coinText_btn->GetText(), "0");
    view->rvBtn->onClick().Raise();
    Step();
    EXPECT_EQ(Coins(), 0) << "no coins, no bonus";
}

TEST_F(WinViewTest, AFailedVideoKeepsTheViewPausedWithTheArrowWhereItStopped) {
    CoinHolderUI::coinNewGotNum() = 40;
    StopAt(10);
    Videos(false);
    view->rvBtn->onClick().Raise();
    // Ten frames give a still swinging arrow time to leave the 10 degree mark.
    Step(10);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(WinView::IsShowing());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "still paused behind the view";
    EXPECT_EQ(view->GetMulti(), 4) << "the arrow stays stopped";
    Videos(true);
    view->rvBtn->onClick().Raise();
    Step();
    EXPECT_EQ(Coins(), 160) << "the same angle again";
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(hides, 1);
}

TEST_F(WinViewTest, ScalingAwayHandsTheScreenOverAndCancelClosesWithTimeScaleOne) {
    hub->ShowWinView();
    Step();
    hub->ScaleHideWinView();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(view->GetTransform()->LocalScale(), platform::Vector3::zero);
    EXPECT_TRUE(WinView::IsShowing());
    // A show request while scaled away raises no event; the second one comes from scaling back in.
    hub->ShowWinView();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "shown while scaled away: still away";
    EXPECT_EQ(shows, 1);
    hub->ScaleShowWinView();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_EQ(view->GetTransform()->LocalScale(), platform::Vector3::one);
    EXPECT_EQ(shows, 2);
    hub->ScaleHideWinView();
    // Scaling away already set the scale to one, so it is zeroed by hand to prove that cancel
    // restores it.
    platform::Time::SetTimeScale(0.0f);
    device.script.allowedInLevel = false;  // the interstitial after it stays closed
    view->cancelBtn->onClick().Raise();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(WinView::IsShowing());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace qv

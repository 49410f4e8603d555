/*
 * Drives the frame-rate tracker, the banner switch and the click sender frame by frame and checks
 * what reaches the blackboard and the signals. Step advances time by a number of frames of a given
 * length, and Read fetches a variable by its id. The tracker writes the rate that the banner
 * switch acts on, but the banner tests put that rate in by hand. A click travels from the platform
 * button through UIEventButton to a variable and a signal, and from there to the relay that sends
 * the design event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "framework/ui/ItemKeyProvider.h"
#include "game/services/analytics/FPSTracking.h"
#include "game/services/analytics/UIEventButton.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv {
namespace {

class FpsTrackingTest : public testing::AnalyticsFixture {
  protected:
    FpsTrackingTest() {
        tracker = platform::SceneObject::Create("Tracker")->AddComponent<FPSTrackingState>();
        Hold(tracker->_latestFPS, "LatestFPS", 0.0f);
        tracker->_resetSignal = reset;
    }
    float Latest() { return Read<float, varnel::floatCVK>("LatestFPS"); }

    FPSTrackingState* tracker;
    platform::Ref<varnel::EventSignalContainer> reset = Signal("Reset");
};

TEST_F(FpsTrackingTest, AWindowPastAQuarterSecondGivesTheRateAndCarriesTheRest) {
    tracker->CheckoutEnter(actor);
    Step(12, 0.02f);
    EXPECT_EQ(Latest(), 0.0f) << "0.24 s is not past the window";
    // The thirteenth frame brings the window to 0.26 s, past 0.25, and 13 / 0.26 gives 50. The
    // count goes back to 0 while the time keeps 0.26 - 0.25 = 0.01 s for the next window.
    Step(1, 0.02f);
    EXPECT_NEAR(Latest(), 50.0f, 1e-3f);
    EXPECT_EQ(tracker->FrameCount(), 0);
    EXPECT_NEAR(tracker->TotalDeltaTime(), 0.01f, 1e-5f);
}

TEST_F(FpsTrackingTest, ResetStartsTheWindowAgainAndExitStopsTheCount) {
    tracker->CheckoutEnter(actor);
    // Entering twice must leave one subscription, or a frame would be counted twice.
    tracker->CheckoutEnter(actor);
    EXPECT_EQ(actor->Subscribers(), 1);
    // Five frames make 0.1 s, so the window is still open and the cleared count below is the work
    // of the reset signal.
    Step(5, 0.02f);
    EXPECT_EQ(tracker->FrameCount(), 5);
    reset->Raise();
    EXPECT_EQ(tracker->FrameCount(), 0);
    EXPECT_EQ(tracker->TotalDeltaTime(), 0.0f);
    tracker->CheckoutExit();
    EXPECT_EQ(actor->Subscribers(), 0);
    // Twenty frames make 0.4 s, enough to close a window, so a rate still at 0 shows that the
    // tracker no longer hears the frames.
    Step(20, 0.02f);
    EXPECT_EQ(tracker->FrameCount(), 0);
    EXPECT_EQ(Latest(), 0.0f);
}

TEST_F(FpsTrackingTest, APausedTrackerCountsNothing) {
    tracker->_paused = true;
    tracker->CheckoutEnter(actor);
    Step(20, 0.02f);
    EXPECT_EQ(tracker->FrameCount(), 0);
    EXPECT_EQ(Latest(), 0.0f);
}

class BannerSwitchTest : public testing::AnalyticsFixture {
  protected:
    BannerSwitchTest() {
        noAds = platform::DataAsset::Create<varnel::ItemKeyProvider>("NoAds");
        noAds->SetKey("noads");
        banner = platform::SceneObject::Create("Banner")->AddComponent<FPSDisableBanner>();
        banner->_interval.SetDuration(0.5f);
        banner->_noAdsKey = noAds;
        Hold(banner->_latestFPS, "LatestFPS", 60.0f);
        Hold(banner->_mainBannerEnabled, "BannerEnabled", true);
        // Entered with the interval, the item key and both variables in place; the banner starts
        // enabled at a rate of 60.
        banner->CheckoutEnter(actor);
    }
    // The banner variable after one check interval at the given rate.
    bool After(float fps) {
        board->Get<float>(*Existing<varnel::floatCVK>("LatestFPS"), false)->SetValue(fps);
        // Two quarter-second frames make exactly the 0.5 s interval, so one check falls into each
        // call.
        Step(2, 0.25f);
        return Read<bool, varnel::boolCVK>("BannerEnabled");
    }

    varnel::ItemKeyProvider* noAds;
    FPSDisableBanner* banner;
};

// From 30 to 55, both included, the banner keeps the state it has: 40 and 55 leave it off after
// 20, while 30 and 45 leave it on after 56. It takes 29 to turn it off again.
TEST_F(BannerSwitchTest, TheBannerGoesOffBelowThirtyAndComesBackOnlyAboveFiftyFive) {
    EXPECT_FALSE(After(20.0f));
    EXPECT_FALSE(After(40.0f));
    EXPECT_FALSE(After(55.0f));
    EXPECT_TRUE(After(56.0f));
    EXPECT_TRUE(After(30.0f));
    EXPECT_TRUE(After(45.0f));
    EXPECT_FALSE(After(29.0f));
}

TEST_F(BannerSwitchTest, TheRateIsCheckedOncePerInterval) {
    board->Get<float>(*Existing<varnel::floatCVK>("LatestFPS"), false)->SetValue(10.0f);
    // Half an interval has passed, so the low rate is on the blackboard but has not been acted on
    // yet.
    Step(1, 0.25f);
    EXPECT_TRUE((Read<bool, varnel::boolCVK>("BannerEnabled")));
    Step(1, 0.25f);
    EXPECT_FALSE((Read<bool, varnel::boolCVK>("BannerEnabled")));
}

TEST_F(BannerSwitchTest, APlayerWithoutAdsNeverGetsTheBannerBack) {
    EXPECT_FALSE(After(10.0f));
    varnel::DefaultPlayerInventory::AddItem(noAds, 1);
    // A rate of 60 is above the upper threshold and would bring the banner back, so it is the
    // owned item that holds it off.
    EXPECT_FALSE(After(60.0f));
}

TEST_F(BannerSwitchTest, ExitStopsTheChecks) {
    banner->CheckoutExit();
    // A rate of 10 would turn the banner off if a check still ran.
    EXPECT_TRUE(After(10.0f));
}

class ClickTest : public testing::AnalyticsFixture {
  protected:
    ClickTest() {
        auto* object = platform::SceneObject::Create("PlayButton");
        uiButton = object->AddComponent<platform::Button>();
        button = object->AddComponent<UIEventButton>();
        button->buttonName = "Play";
        Hold(button->eventVariable, "Click", UIButtonClickEvent(), true);
        button->uiButtonEventSignal = clicked;
        heard = Heard(*clicked);
    }
    std::string LastClick() { return Read<UIButtonClickEvent, UIButtonClickEventCVK>("Click").ButtonName; }

    platform::Button* uiButton;
    UIEventButton* button;
    platform::Ref<varnel::EventSignalContainer> clicked = Signal("Clicked");
    // Counts the raises of clicked; the count is shared with the listener, so a test can set it
    // back to 0.
    std::shared_ptr<int> heard;
};

TEST_F(ClickTest, AClickCountsOnlyAfterMoreThanTheCooldown) {
    struct Case {
        float cooldown;
        float wait;
        bool counted;
    };
    // The wait has to be longer than the cooldown, not equal to it: with 0 for both, a click right
    // after preparation does not count. With a cooldown of 0.5, a wait of 0.3 is dropped and 0.55
    // counts, reached as two frames of 0.275.
    const Case cases[] = {{0.5f, 0.0f, false}, {0.5f, 0.2f, false}, {0.5f, 0.3f, false},
                          {0.5f, 0.55f, true}, {0.0f, 0.0f, false}, {0.0f, 0.25f, true}};
    for (const Case& c : cases) {
        *heard = 0;
        button->eventCooldown = c.cooldown;
        button->OnApplicationPrepare(false);
        // Frames are cut to a third of a second, so longer waits take two.
        if (c.wait > 0.0f) Step(c.wait > 0.3f ? 2 : 1, c.wait > 0.3f ? c.wait / 2 : c.wait);
        uiButton->onClick().Raise();
        EXPECT_EQ(*heard, c.counted ? 1 : 0) << c.cooldown << " " << c.wait;
    }
    EXPECT_EQ(LastClick(), "Play");
}

TEST_F(ClickTest, ACountedClickStartsTheCooldownAgain) {
    button->eventCooldown = 0.5f;
    button->OnApplicationPrepare(false);
    Step(2, 0.3f);
    uiButton->onClick().Raise();
    // The next click comes 0.85 s after preparation but 0.25 s after the counted one. Measured
    // from the counted click it is still within the 0.5 s cooldown and is dropped.
    Step(1, 0.25f);
    uiButton->onClick().Raise();
    EXPECT_EQ(*heard, 1);
}

TEST_F(ClickTest, ADisabledButtonIsNotHeardUntilEnabledAgain) {
    button->OnApplicationPrepare(false);
    EXPECT_TRUE(button->Assigned());
    button->SetEnabled(false);
    EXPECT_FALSE(button->Assigned());
    Step(1, 0.25f);
    uiButton->onClick().Raise();
    EXPECT_EQ(*heard, 0);
    // No time passes before the next click, so the quarter second stepped while disabled still
    // counts and the unheard click did not start a new cooldown.
    button->SetEnabled(true);
    uiButton->onClick().Raise();
    EXPECT_EQ(*heard, 1);
}

TEST_F(ClickTest, AGlobalClickVariableMissingFromItsBlackboardLeavesTheButtonUnbound) {
    auto* object = platform::SceneObject::Create("Orphan");
    auto* orphanButton = object->AddComponent<platform::Button>();
    auto* orphan = object->AddComponent<UIEventButton>();
    // The key exists, but no variable was put on the blackboard under it, which is the case the
    // message reports.
    orphan->eventVariable.Key = Existing<UIButtonClickEventCVK>("Missing");
    orphan->eventVariable.Options = varnel::VariableFieldOptions::Global;
    orphan->eventVariable.BlackboardKey = gameKey;
    orphan->uiButtonEventSignal = clicked;
    log.Clear();
    orphan->OnApplicationPrepare(false);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "Variable do not exist globally, if you are aware of this, ignore this massage"});
    EXPECT_FALSE(orphan->Assigned());
    // The same wait lets the click of a bound button through, so the silence here comes from the
    // missing binding.
    Step(1, 0.25f);
    orphanButton->onClick().Raise();
    EXPECT_EQ(*heard, 0);
}

TEST_F(ClickTest, TheRelaySendsTheClickOfTheLevelWhileOnline) {
    auto* relay = platform::SceneObject::Create("Relay")->AddComponent<HandleUIButtonEvents>();
    Hold(relay->uiButtonClickEventData, "Click", UIButtonClickEvent(), true);
    Hold(relay->LevelIndexVariable, "Level", 6, true);
    relay->EventSignal = clicked;
    relay->OnApplicationPrepare(false);
    // Preparing the relay twice must leave one subscription, or the click would be sent twice.
    relay->OnApplicationPrepare(true);
    button->OnApplicationPrepare(false);
    Step(1, 0.25f);
    uiButton->onClick().Raise();
    platform::Analytics::SetInternetReachable(false);
    Step(1, 0.25f);
    uiButton->onClick().Raise();
    // Index 6 is sent as level 7, padded to three digits, while a four-digit level is written
    // uncut. The second click, made while offline, adds no event.
    EXPECT_EQ(Designs(), std::vector<std::string>{"UIClickEvent:Play:Level_007"});
    EXPECT_EQ(UIButtonClickEvent("Menu").GetEventName(1234), "UIClickEvent:Menu:Level_1234");
}

TEST_F(ClickTest, TheOverriderPutsAnEmptyRecordUnderItsKey) {
    board->Get<UIButtonClickEvent>(*Existing<UIButtonClickEventCVK>("Click"), false)
        ->SetValue(UIButtonClickEvent("Old"));
    auto* vbo = platform::SceneObject::Create("VBO")->AddComponent<UIButtonClickEventVBO>();
    vbo->_key = Existing<UIButtonClickEventCVK>("Fresh");
    vbo->ApplyOverrides(static_cast<varnel::BaseVariableBlackboard&>(*board));
    EXPECT_EQ((Read<UIButtonClickEvent, UIButtonClickEventCVK>("Fresh")), UIButtonClickEvent());
    // Under a key that already has a variable the record is replaced, so the name "Old" is gone
    // afterwards.
    vbo->_key = Existing<UIButtonClickEventCVK>("Click");
    vbo->ApplyOverrides(static_cast<varnel::BaseVariableBlackboard&>(*board));
    EXPECT_EQ(LastClick(), "");
}

}  // namespace
}  // namespace qv

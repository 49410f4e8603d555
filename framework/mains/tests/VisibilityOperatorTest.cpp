/*
 * Tests a VisibilityOperator as a state machine over time, with hidden, appearing, visible, hiding
 * and reverting states. The fixture sets both durations to 0.5 s and writes the events to a
 * journal, so a full transition takes four default frames of 0.125 s and half of one takes two.
 * The operator is a plain member and not a scene object, so a test has to call its Update after
 * each world step for a transition to move on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/mains/VisibilityOperator.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using State = VisibilityOperator::State;

class VisibilityOperatorTest : public platform::testing::WorldFixture {
  protected:
    VisibilityOperatorTest() {
        // Makes the operator use its own fields, so that the two durations below count, and not a
        // settings asset.
        visibility.useDataSettings = false;
        visibility.showDuration = 0.5f;
        visibility.hideDuration = 0.5f;
        auto note = [this](const char* name) {
            return platform::Delegate<void()>::FromLambda(nullptr, name,
                                                          [this, name] { journal.push_back(name); });
        };
        VisibilityEvents& events = visibility.Events();
        events.onFullVisible().AddListener(note("full visible"));
        events.onFullHidden().AddListener(note("full hidden"));
        events.onStartAppearing().AddListener(note("start appearing"));
        events.onStartHiding().AddListener(note("start hiding"));
        events.onBeginVisible().AddListener(note("begin visible"));
        events.onBeginHidden().AddListener(note("begin hidden"));
        // Kept apart from the shared helper because this event passes a bool, which is written as
        // a word.
        visibility.onActiveStatusChanged().AddListener(platform::Delegate<void(bool)>::FromLambda(
            nullptr, "active", [this](bool active) { journal.push_back(active ? "active" : "inactive"); }));
    }
    // Frames of `dt` seconds, each followed by the operator's update.
    void Frames(int count, float dt = 0.125f) {
        // The default step of 0.125 is exact in binary, so four steps add up to exactly 0.5 and
        // rounding cannot shift the frame in which a transition ends.
        for (int i = 0; i < count; ++i) {
            Step(1, dt);
            visibility.Update();
        }
    }

    VisibilityOperator visibility;
    std::vector<std::string> journal;
};

TEST_F(VisibilityOperatorTest, BeginStartsHiddenOrVisibleWithItsEvents) {
    visibility.Begin();
    EXPECT_EQ(journal, (std::vector<std::string>{"full hidden", "begin hidden"}));
    EXPECT_EQ(visibility.VisibilityPercentage(), 0.0f);
    journal.clear();
    visibility.visibleAtStart = true;
    auto* settings = platform::DataAsset::Create<VisibilityOperatorSettings>("Fade");
    // A level other than 1 shows that the percentage at the second Begin is taken from the
    // settings asset.
    settings->visibleValue = 0.8f;
    visibility.useDataSettings = true;
    visibility.operatorSettings = settings;
    visibility.Begin();
    EXPECT_EQ(journal, (std::vector<std::string>{"full visible", "begin visible"}));
    EXPECT_EQ(visibility.VisibilityPercentage(), 0.8f);
}

TEST_F(VisibilityOperatorTest, TheDefaultEaseIsHalfwayAfterHalfTheAppearanceAndTheOperatorThenStopsItself) {
    visibility.Begin();
    journal.clear();
    visibility.Show();
    // Two frames make 0.25 s, half of the 0.5 s; the next two complete the appearance, and within
    // two more the operator goes inactive.
    Frames(2);
    EXPECT_FLOAT_EQ(visibility.VisibilityPercentage(), 0.5f);
    EXPECT_TRUE(visibility.IsAppearing());
    Frames(2);
    EXPECT_EQ(visibility.CurrentState(), State::Visible);
    Frames(2);
    EXPECT_FALSE(visibility.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"start appearing", "active", "full visible", "inactive"}));
}

TEST_F(VisibilityOperatorTest, ARequestHalfwayThroughTheOppositeTransitionRevertsFromWhereItStands) {
    visibility.SetVisible();
    visibility.Hide();
    Frames(2);
    // Hiding stands at 0.25 s. Only that part has to be undone, so two more frames are enough
    // where a fresh appearance would need four.
    visibility.Show();
    EXPECT_EQ(visibility.CurrentState(), State::RevertingHiding);
    Frames(1);
    EXPECT_EQ(visibility.CurrentState(), State::RevertingHiding);
    Frames(1);
    EXPECT_EQ(visibility.CurrentState(), State::Visible) << "a further 0.25 s";
    EXPECT_EQ(visibility.VisibilityPercentage(), 1.0f);

    // Already visible, so the operator does not start to appear again, and the Hide one frame
    // later enters Hiding and not a reverting state.
    visibility.Show();
    Frames(1);
    visibility.Hide();
    EXPECT_EQ(visibility.CurrentState(), State::Hiding) << "a visible operator hides anew";
}

TEST_F(VisibilityOperatorTest, HidingWhileHiddenChangesNothing) {
    visibility.SetHidden();
    journal.clear();
    visibility.Hide();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(visibility.IsActive());
}

TEST_F(VisibilityOperatorTest, CompletingAnAppearanceShowsAtOnceAndReportsAtTheNextUpdate) {
    visibility.SetHidden();
    visibility.Show();
    Frames(1);
    journal.clear();
    // Comes 0.125 s into the 0.5 s. The value jumps to 1 at once, but the event waits for the next
    // Update, so listeners learn of it later than code that reads the percentage.
    visibility.CompleteCurrent();
    EXPECT_EQ(visibility.VisibilityPercentage(), 1.0f);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"full visible"}));
}

TEST_F(VisibilityOperatorTest, AZeroDurationTransitionEndsAtItsEndValueAtTheFirstUpdate) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        // The fixture's operator has durations of 0.5 s. This one gets none, so the case rests on
        // the default durations being zero.
        VisibilityOperator instant;
        instant.useDataSettings = false;
        if (show) {
            instant.SetHidden();
            instant.Show();
        } else {
            instant.SetVisible();
            instant.Hide();
        }
        // No time has passed yet, and dividing an elapsed time of 0 by a duration of 0 would give
        // NaN.
        EXPECT_FALSE(std::isnan(instant.VisibilityPercentage()));
        Step(1, 0.125f);
        instant.Update();
        EXPECT_EQ(instant.CurrentState(), show ? State::Visible : State::Hidden);
        EXPECT_EQ(instant.VisibilityPercentage(), show ? 1.0f : 0.0f);
    }
}

TEST_F(VisibilityOperatorTest, SettingThePercentageMovesTheElapsedTimeOfTheCurrentFlow) {
    visibility.SetHidden();
    visibility.Show();
    visibility.SetVisibilityPercentage(0.5f);
    // With the default ease, 50 % lies halfway through the duration: 0.5 * 0.5 s = 0.25 s. Both
    // checks leave room for a small error between time and percentage.
    EXPECT_NEAR(visibility.ElapsedShowTime(), 0.25f, 0.001f);
    EXPECT_NEAR(visibility.VisibilityPercentage(), 0.5f, 0.005f);
}

}  // namespace
}  // namespace varnel

#include <gtest/gtest.h>

#include <cmath>

#include "companion/core/Timer.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// Frames of 0.25 s, so the ticks below add exact binary fractions.
class TimerTest : public platform::testing::WorldFixture {
  protected:
    void SetUp() override { Step(1, 0.25f); }
};

TEST_F(TimerTest, TickingToExactlyTheDurationDoesNotFinishTheNextTickDoes) {
    Timer timer;
    for (int i = 0; i < 4; ++i) timer.Tick();
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
    EXPECT_FALSE(timer.IsFinished());
    timer.Tick();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f) << "clamped to the duration";
    timer.Tick();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
}

TEST_F(TimerTest, TicksOfNoLengthAndNegativeDurations) {
    Timer zero(0.0f);
    zero.Tick(0.0f);
    EXPECT_FALSE(zero.IsFinished()) << "a zero tick never finishes";
    zero.Tick();
    EXPECT_TRUE(zero.IsFinished()) << "a timer of no length finishes on its first positive tick";

    Timer negative(-2.0f);
    EXPECT_FLOAT_EQ(negative.Duration(), -2.0f) << "the constructor keeps the duration as given";
    negative.Tick();
    EXPECT_TRUE(negative.IsFinished());
    EXPECT_FLOAT_EQ(negative.ElapsedTime(), -2.0f);
}

TEST_F(TimerTest, ScaledUnscaledAndFixedTicks) {
    world->SetTimeScale(0.5f);
    Step(1, 0.25f);
    Timer scaled(10.0f);
    scaled.Tick(2.0f);
    EXPECT_FLOAT_EQ(scaled.ElapsedTime(), 0.25f) << "0.125 s of game time, twice";
    Timer unscaled(10.0f);
    unscaled.isUnscaled = true;
    unscaled.Tick();
    EXPECT_FLOAT_EQ(unscaled.ElapsedTime(), 0.25f);

    Timer fixed(10.0f);
    fixed.TickFixed();
    EXPECT_FLOAT_EQ(fixed.ElapsedTime(), platform::Time::FixedDeltaTime());
    Timer fixedUnscaled(10.0f);
    fixedUnscaled.isUnscaled = true;
    fixedUnscaled.TickFixed();
    EXPECT_FLOAT_EQ(fixedUnscaled.ElapsedTime(), platform::Time::FixedDeltaTime() / 0.5f);
}

TEST_F(TimerTest, RewindAlwaysCountsScaledTimeAndKeepsTheFlag) {
    Timer timer;
    timer.isUnscaled = true;
    timer.ElapsedTime(2.0f);
    ASSERT_TRUE(timer.IsFinished());
    world->SetTimeScale(0.5f);
    Step(1, 0.25f);
    timer.Rewind(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.875f);
    EXPECT_TRUE(timer.IsFinished());
    timer.Rewind(100.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0f) << "never below 0";
}

TEST_F(TimerTest, SettersClampAndMoveTheFlag) {
    struct Case {
        const char* name;
        float startElapsed;  // reached with the ElapsedTime setter on a timer of duration 1
        bool setDuration;
        float value;
        float elapsed, duration;
        bool finished;
    };
    const Case cases[] = {
        {"elapsed above the duration finishes", 0.5f, false, 3.0f, 1.0f, 1.0f, true},
        {"elapsed below the duration runs again", 2.0f, false, 0.5f, 0.5f, 1.0f, false},
        {"elapsed equal keeps a finished flag", 2.0f, false, 1.0f, 1.0f, 1.0f, true},
        {"elapsed equal keeps a running flag", 0.5f, false, 1.0f, 1.0f, 1.0f, false},
        {"negative elapsed reads 0", 0.5f, false, -4.0f, 0.0f, 1.0f, false},
        {"duration -3 is 0 and finishes past it", 0.5f, true, -3.0f, 0.0f, 0.0f, true},
        {"duration below elapsed finishes", 0.75f, true, 0.5f, 0.5f, 0.5f, true},
        {"duration above elapsed runs again", 2.0f, true, 4.0f, 1.0f, 4.0f, false},
        {"duration equal keeps a finished flag", 2.0f, true, 1.0f, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timer timer;
        timer.ElapsedTime(c.startElapsed);
        if (c.setDuration) {
            timer.Duration(c.value);
        } else {
            timer.ElapsedTime(c.value);
        }
        EXPECT_FLOAT_EQ(timer.ElapsedTime(), c.elapsed);
        EXPECT_FLOAT_EQ(timer.Duration(), c.duration);
        EXPECT_EQ(timer.IsFinished(), c.finished);
    }
}

TEST_F(TimerTest, PercentagesAndReset) {
    Timer timer(4.0f);
    timer.Percentage(0.25f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer.InversePercentage(), 0.75f);
    timer.InversePercentage(0.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 4.0f);
    timer.Percentage(2.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 8.0f) << "unclamped";
    EXPECT_FALSE(timer.IsFinished()) << "the flag is untouched";
    timer.Tick(0.0f);
    EXPECT_TRUE(timer.IsFinished()) << "a zero tick past the duration clamps and finishes";
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0f);
    EXPECT_FALSE(timer.IsFinished());

    Timer empty(0.0f);
    EXPECT_FLOAT_EQ(empty.Percentage(), 0.0f) << "no NaN before it finishes";
    empty.Tick();
    EXPECT_FLOAT_EQ(empty.Percentage(), 1.0f);
    EXPECT_FALSE(std::isnan(empty.InversePercentage()));
}

}  // namespace
}  // namespace tavik

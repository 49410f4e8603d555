/*
 * Steps a Timer through scaled and unscaled frames and checks when it counts as finished. Tick
 * moves the elapsed time up and Rewind moves it down, and each finishes at its own end and raises
 * the finish event, which the setters tested here do not. Three kinds of finish state are kept
 * apart: the current one, the remembered forward and backward flags, and a trigger that reads true
 * once. FrameDriver provides the frame time, so tests that use setters alone need no fixture.
 */
#include <gtest/gtest.h>

#include "framework/foundation/timing/Timer.h"
#include "framework/foundation/timing/tests/FrameDriver.h"

namespace {

using varnel::Timer;
using varnel::testing::FrameDriver;

// Counts the finish events of one timer.
struct FinishCounter : platform::LifetimeToken {
    int count = 0;
    void OnFinish(Timer&) { ++count; }
};

class TimerTest : public ::testing::Test {
  protected:
    FrameDriver frames;
};

TEST(TimerConstruction, DefaultsAndBeginFinished) {
    const Timer plain;
    EXPECT_EQ(1.0f, plain.Duration());
    EXPECT_EQ(0.0f, plain.ElapsedTime());
    EXPECT_FALSE(plain.IsFinished());

    Timer finished(2.0f, true);
    EXPECT_EQ(2.0f, finished.ElapsedTime());
    EXPECT_TRUE(finished.IsFinished());
    // Starting at the end is not the same as having run there: the timer is finished, but the
    // trigger and the direction flags stay unset.
    EXPECT_FALSE(finished.IsFinishedTrigger());
    EXPECT_FALSE(finished.IsFinishedForward());

    const Timer negative(-1.0f);
    EXPECT_EQ(-1.0f, negative.Duration());  // the constructor takes the duration as given
}

TEST_F(TimerTest, TickFinishesInTheCallThatReachesTheDuration) {
    Timer timer(0.1f);
    FinishCounter counter;
    timer.onFinishAny().Add<&FinishCounter::OnFinish>(counter);

    frames.Step(0.05f, [&] { timer.Tick(); });
    EXPECT_FALSE(timer.IsFinished());
    EXPECT_FLOAT_EQ(0.5f, timer.Percentage());
    frames.Step(0.05f, [&] { timer.Tick(); });
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsFinishedForward());
    EXPECT_FALSE(timer.IsFinishedBackward());
    EXPECT_EQ(0.1f, timer.ElapsedTime());
    EXPECT_EQ(1, counter.count);

    // Reading the trigger clears it, so the second read is false although the timer is still
    // finished.
    EXPECT_TRUE(timer.IsFinishedTrigger());
    EXPECT_FALSE(timer.IsFinishedTrigger());

    frames.Step(0.05f, [&] { timer.Tick(); });  // a finished timer ignores Tick
    EXPECT_EQ(1, counter.count);
}

TEST_F(TimerTest, TimeScaleMultipliesTheFrameTime) {
    Timer timer(1.0f);
    frames.Step(0.1f, [&] { timer.Tick(3.0f); });
    EXPECT_FLOAT_EQ(0.3f, timer.ElapsedTime());
    // 0.3 − 0.1 × 2 = 0.1, so the scale applies to rewinding as well.
    frames.Step(0.1f, [&] { timer.Rewind(2.0f); });
    EXPECT_FLOAT_EQ(0.1f, timer.ElapsedTime());
}

TEST_F(TimerTest, ZeroDurationFinishesOnTheFirstTickAndReadsAsComplete) {
    Timer timer(0.0f);
    // A zero duration reads as complete even before the first Tick, and the inverse is 1 − 1 = 0.
    EXPECT_EQ(1.0f, timer.Percentage());
    EXPECT_EQ(0.0f, timer.InversePercentage());
    // With the world stopped, Tick adds nothing. The timer finishes because its elapsed time of 0
    // already meets the duration of 0.
    frames.world.SetTimeScale(0.0f);
    frames.Step(0.1f, [&] { timer.Tick(); });  // zero scaled frame time
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsFinishedTrigger());
    EXPECT_EQ(1.0f, timer.Percentage());
}

TEST_F(TimerTest, UnscaledTimerTicksWithUnscaledTimeButRewindsWithScaledTime) {
    Timer timer(1.0f);
    timer.SetIsUnscaled(true);
    frames.world.SetTimeScale(0.0f);
    frames.Step(0.25f, [&] { timer.Tick(); });
    EXPECT_FLOAT_EQ(0.25f, timer.ElapsedTime());
    // Rewind takes the scaled frame time, which is 0 here, so the 0.25 s gathered by Tick stay.
    frames.Step(0.25f, [&] { timer.Rewind(); });
    EXPECT_FLOAT_EQ(0.25f, timer.ElapsedTime());

    frames.world.SetTimeScale(0.5f);
    Timer scaled(1.0f);
    // An ordinary timer follows the world: 0.25 × 0.5 = 0.125.
    frames.Step(0.25f, [&] { scaled.Tick(); });
    EXPECT_FLOAT_EQ(0.125f, scaled.ElapsedTime());
}

TEST_F(TimerTest, NegativeTimeScalesRunPastTheEndsWithoutFinishing) {
    Timer timer(1.0f);
    // Tick finishes at the duration and Rewind at zero. A negative scale moves each towards the
    // other end, which neither stops at: 0 − 0.1 = −0.1 here, and 0.95 + 0.1 = 1.05 below.
    frames.Step(0.1f, [&] { timer.Tick(-1.0f); });
    EXPECT_FLOAT_EQ(-0.1f, timer.ElapsedTime());
    EXPECT_FALSE(timer.IsFinished());

    Timer back(1.0f);
    back.SetElapsedTime(0.95f);
    frames.Step(0.1f, [&] { back.Rewind(-1.0f); });
    EXPECT_FLOAT_EQ(1.05f, back.ElapsedTime());
    EXPECT_FALSE(back.IsFinished());
}

TEST_F(TimerTest, RewindFinishesAtZeroAndBothDirectionsAreRemembered) {
    Timer timer(0.2f);
    FinishCounter counter;
    timer.onFinishAny().Add<&FinishCounter::OnFinish>(counter);
    frames.Step(0.25f, [&] { timer.Tick(); });
    EXPECT_TRUE(timer.IsFinishedForward());
    // This read also clears the trigger, so the later one can be true only because of the Rewind.
    EXPECT_TRUE(timer.IsFinishedTrigger());

    timer.SetElapsedTime(0.1f);  // back to running
    EXPECT_FALSE(timer.IsFinished());
    frames.Step(0.25f, [&] { timer.Rewind(); });
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    // Setting the elapsed time made the timer unfinished again but kept the forward flag, so now
    // both flags are set. Reset is what clears them.
    EXPECT_TRUE(timer.IsFinishedForward());
    EXPECT_TRUE(timer.IsFinishedBackward());
    EXPECT_TRUE(timer.IsFinishedTrigger());
    EXPECT_EQ(2, counter.count);

    timer.Reset();
    EXPECT_FALSE(timer.IsFinishedForward());
    EXPECT_FALSE(timer.IsFinishedBackward());
    EXPECT_FALSE(timer.IsFinished());
    EXPECT_EQ(0.0f, timer.ElapsedTime());
}

TEST(TimerSetters, DurationAndElapsedTimeStayInRange) {
    Timer timer(2.0f);
    timer.SetElapsedTime(1.5f);
    timer.SetDuration(1.0f);  // now past the end: finished, no event or trigger
    EXPECT_EQ(1.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsFinishedTrigger());
    timer.SetDuration(1.0f);  // equal: unchanged
    EXPECT_TRUE(timer.IsFinished());
    // The elapsed time is still 1, which is short of the new end at 3, so the timer is no longer
    // finished.
    timer.SetDuration(3.0f);
    EXPECT_FALSE(timer.IsFinished());
    // The setter turns a negative duration into 0, unlike the constructor, and the elapsed time of
    // 1 is cut to 0 with it.
    timer.SetDuration(-4.0f);
    EXPECT_EQ(0.0f, timer.Duration());
    EXPECT_TRUE(timer.IsFinished());

    Timer other(2.0f);
    other.SetElapsedTime(-3.0f);
    EXPECT_EQ(0.0f, other.ElapsedTime());
    other.SetElapsedTime(5.0f);
    EXPECT_EQ(2.0f, other.ElapsedTime());
    EXPECT_TRUE(other.IsFinished());
    other.SetElapsedTime(2.0f);
    EXPECT_TRUE(other.IsFinished());
    other.SetElapsedTime(1.0f);
    EXPECT_FALSE(other.IsFinished());
}

TEST(TimerSetters, PercentagesAndJumpsToTheEnds) {
    Timer timer(4.0f);
    timer.SetPercentage(1.5f);  // not clamped
    EXPECT_EQ(6.0f, timer.ElapsedTime());
    EXPECT_FALSE(timer.IsFinished());
    // (1 − 0.25) × 4 = 3.
    timer.SetInversePercentage(0.25f);
    EXPECT_EQ(3.0f, timer.ElapsedTime());
    EXPECT_EQ(0.75f, timer.Percentage());
    EXPECT_EQ(0.25f, timer.InversePercentage());

    FinishCounter counter;
    timer.onFinishAny().Add<&FinishCounter::OnFinish>(counter);
    // The jumps set the elapsed time, the direction flag and the trigger but raise no event, so
    // the counter is still 0 at the end.
    timer.SetFinishedForward();
    EXPECT_EQ(4.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinishedForward());
    EXPECT_TRUE(timer.IsFinishedTrigger());
    timer.SetFinishedBackward();
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinishedBackward());
    EXPECT_EQ(0, counter.count);
}

}  // namespace

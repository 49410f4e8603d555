/*
 * Drives ProgressFlow frame by frame along a trip between two values, then checks Progresser on
 * its own. A flow is configured through its setters, Initialize applies the starting type and
 * elapsed time, and after that direction changes and updates move it. FrameDriver supplies the
 * frame time, so the flow is updated inside a Step.
 */
#include <gtest/gtest.h>

#include "framework/foundation/timing/ProgressFlow.h"
#include "framework/foundation/timing/Progresser.h"
#include "framework/foundation/timing/tests/FrameDriver.h"

namespace {

using varnel::Progresser;
using varnel::ProgressFlow;
using varnel::ProgressFlowType;
using varnel::testing::FrameDriver;

class ProgressFlowTest : public ::testing::Test {
  protected:
    // Gives the flow one Update in each of frameCount frames, so a dt of 0.05 with 2 frames moves
    // a running flow by 0.1 s.
    void Update(ProgressFlow& flow, float dt, int frameCount = 1) {
        for (int i = 0; i < frameCount; ++i) frames.Step(dt, [&] { flow.Update(); });
    }
    FrameDriver frames;
};

TEST_F(ProgressFlowTest, StandsStillAfterInitialize) {
    ProgressFlow flow;
    flow.Initialize();
    EXPECT_TRUE(flow.IsFinished());
    EXPECT_TRUE(flow.IsEmpty());
    EXPECT_FALSE(flow.IsFull());
    EXPECT_TRUE(flow.IsAdvancing());
    Update(flow, 0.1f);
    EXPECT_EQ(0.0f, flow.ElapsedTime());
    flow.SetToAdvancing();  // already advancing: nothing
    EXPECT_TRUE(flow.IsFinished());
}

TEST_F(ProgressFlowTest, TheWayBackTakesAsLongAsTheWaySoFar) {
    ProgressFlow flow;
    flow.SetFromFloat(10.0f);
    flow.SetToFloat(20.0f);
    // Emptied: a hindering flow at the end of its trip.
    flow.SetStartingType(ProgressFlowType::Hindering);
    flow.SetStartingElapsedTime(0.5f);
    flow.Initialize();
    EXPECT_TRUE(flow.IsEmpty());

    flow.SetToAdvancing();
    // The hindering trip was at its full 0.5 s, so the way back gets the whole duration.
    EXPECT_EQ(0.5f, flow.DynamicDuration());
    Update(flow, 0.05f, 2);
    // Fraction 0.2 through the default curve 3t² − 2t³.
    EXPECT_NEAR(10.0f + 10.0f * 0.104f, flow.GetValue(), 1e-4f);
    // Four frames of 0.05 s add up to 0.2 s, and that becomes the length of the hindering trip
    // below.
    Update(flow, 0.05f, 2);
    EXPECT_FALSE(flow.IsEmpty());

    flow.SetToHindering();
    EXPECT_NEAR(0.2f, flow.DynamicDuration(), 1e-6f);
    EXPECT_EQ(20.0f, flow.GetValue());  // a hindering trip starts from the full value
    Update(flow, 0.05f, 2);
    // 0.1 s of 0.2 s is fraction 0.5, where the curve also gives 0.5: 20 − 10 × 0.5 = 15.
    EXPECT_NEAR(15.0f, flow.GetValue(), 1e-4f);
    Update(flow, 0.05f, 3);
    EXPECT_TRUE(flow.IsFinished());
    EXPECT_TRUE(flow.IsEmpty());
    EXPECT_EQ(10.0f, flow.GetValue());
}

TEST_F(ProgressFlowTest, AFullTripEndsFullAndPauseFreezesIt) {
    ProgressFlow flow;
    flow.SetDuration(0.1f);
    flow.SetStartingType(ProgressFlowType::Hindering);
    flow.Initialize();
    flow.SetToAdvancing();
    flow.Pause();
    // A paused flow does not count as advancing, although that is still the direction it continues
    // in.
    EXPECT_FALSE(flow.IsAdvancing());
    Update(flow, 0.05f);
    EXPECT_EQ(0.0f, flow.ElapsedTime());
    flow.Continue();
    // Two frames cover the 0.1 s; the third would overshoot, and the elapsed time still ends at
    // exactly the duration.
    Update(flow, 0.05f, 3);
    EXPECT_TRUE(flow.IsFinished());
    EXPECT_TRUE(flow.IsFull());
    EXPECT_EQ(0.1f, flow.ElapsedTime());
    EXPECT_EQ(1.0f, flow.GetValue());
}

TEST_F(ProgressFlowTest, StartingValuesAreClampedIntoTheTrip) {
    ProgressFlow flow;
    flow.SetStartingElapsedTime(3.0f);
    flow.Initialize();
    EXPECT_EQ(0.5f, flow.ElapsedTime());
    EXPECT_TRUE(flow.IsFull());
    EXPECT_FALSE(flow.IsEmpty());
    flow.SetToHindering();  // from full: the whole duration back
    EXPECT_EQ(0.5f, flow.DynamicDuration());
}

TEST(ProgressFlowValue, ATripWithoutLengthReadsAsComplete) {
    ProgressFlow flow;
    flow.SetDuration(0.0f);
    flow.SetFromFloat(2.0f);
    flow.SetToFloat(4.0f);
    flow.Initialize();
    // With no duration there is no fraction to compute, so the flow reads as the end value 4 and
    // not the start value 2.
    EXPECT_EQ(4.0f, flow.GetValue());
}

TEST(ProgresserTest, StaysBetweenZeroAndTheMaximum) {
    Progresser progress(10.0f);
    progress.IncreaseProgress(4.0f);
    EXPECT_EQ(0.4f, progress.Percentage());
    // 4 + 40 is cut to the maximum of 10, and 10 − 25 below is cut to 0.
    progress.IncreaseProgress(40.0f);
    EXPECT_EQ(10.0f, progress.CurrentValue());
    progress.DecreaseProgress(25.0f);
    EXPECT_EQ(0.0f, progress.CurrentValue());
    progress.SetPercentage(0.5f);
    EXPECT_EQ(5.0f, progress.CurrentValue());

    Progresser empty(0.0f);
    // A maximum of zero reads as complete instead of dividing by zero.
    EXPECT_EQ(1.0f, empty.Percentage());
    EXPECT_EQ(1.0f, Progresser().MaxValue());
}

}  // namespace

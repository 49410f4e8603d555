/*
 * Exercises UpdateTimer, which is started in one direction and then moves by itself on each
 * Update. A run ends when an Update or a setter brings it to its own end, and one callback then
 * reports the direction. CallLog collects the callbacks in a list, so the tests check their order
 * and number along with the timer's state. An idle or paused timer stays where it is, and the
 * elapsed time is kept between zero and the duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/timing/UpdateTimer.h"
#include "framework/foundation/timing/tests/FrameDriver.h"

namespace {

using varnel::UpdateTimer;
using varnel::testing::FrameDriver;

// Records every callback of a timer, in order.
struct CallLog : platform::LifetimeToken {
    std::vector<std::string> calls;
    void Forward(UpdateTimer&) { calls.push_back("forward"); }
    void Backward(UpdateTimer&) { calls.push_back("backward"); }
    void Paused(UpdateTimer&) { calls.push_back("paused"); }
    void Unpaused(UpdateTimer&) { calls.push_back("unpaused"); }
    void Reset(UpdateTimer&) { calls.push_back("reset"); }

    // Assignment replaces whatever callbacks the timer held. What the timer reports before this
    // call is not in the log, so its place in a test matters.
    void Attach(UpdateTimer& timer) {
        timer.OnForwardFinished = UpdateTimer::Callback::Bind<&CallLog::Forward>(*this);
        timer.OnBackwardFinished = UpdateTimer::Callback::Bind<&CallLog::Backward>(*this);
        timer.OnPaused = UpdateTimer::Callback::Bind<&CallLog::Paused>(*this);
        timer.OnUnpaused = UpdateTimer::Callback::Bind<&CallLog::Unpaused>(*this);
        timer.OnReset = UpdateTimer::Callback::Bind<&CallLog::Reset>(*this);
    }
};

using Calls = std::vector<std::string>;

class UpdateTimerTest : public ::testing::Test {
  protected:
    void Update(UpdateTimer& timer, float dt) {
        frames.Step(dt, [&] { timer.Update(); });
    }
    FrameDriver frames;
};

TEST(UpdateTimerConstruction, StartsIdleFromZeroOrTheDuration) {
    const UpdateTimer plain;
    EXPECT_EQ(1.0f, plain.Duration());
    EXPECT_EQ(1.0f, plain.TimeScale());
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(0.0f, plain.ElapsedTime());
    const UpdateTimer full(3.0f, true);
    EXPECT_EQ(3.0f, full.ElapsedTime());
    // The timer stands at its duration, but no run has begun, so it is neither finished nor headed
    // in a direction.
    EXPECT_FALSE(full.IsForward() || full.IsBackward() || full.IsFinished());
}

TEST_F(UpdateTimerTest, ForwardRunLandingOnTheDurationFinishesOnTheNextUpdate) {
    UpdateTimer timer(0.1f, false);
    CallLog log;
    log.Attach(timer);
    timer.BeginForward();
    Update(timer, 0.05f);
    Update(timer, 0.05f);
    // Landing on the duration leaves the run active. The next update goes past it, is cut back to
    // 0.1 and finishes the run.
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(0.1f, timer.ElapsedTime());
    Update(timer, 0.05f);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsForward());
    EXPECT_EQ(0.1f, timer.ElapsedTime());
    EXPECT_EQ(Calls{"forward"}, log.calls);
    // The finished run is inactive, so a further update neither moves the time nor reports again.
    Update(timer, 0.05f);
    EXPECT_EQ(Calls{"forward"}, log.calls);
}

TEST_F(UpdateTimerTest, ResetAndBeginBackwardRunsDownFromTheDuration) {
    // Frames of 1.5 s and 1.0 s are passed below; a lower maximum frame time would shorten them.
    frames.world.SetMaximumDeltaTime(10.0f);
    UpdateTimer timer(2.0f, false);
    CallLog log;
    log.Attach(timer);
    // Puts the elapsed time at the duration before starting backward, and the reset is reported.
    timer.ResetAndBegin(true);
    EXPECT_EQ(Calls{"reset"}, log.calls);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_TRUE(timer.IsBackward());
    EXPECT_EQ(2.0f, timer.ElapsedTime());
    Update(timer, 1.5f);
    EXPECT_FLOAT_EQ(0.5f, timer.ElapsedTime());
    // 0.5 − 1.0 would fall below zero, so the time stops at 0 and the run ends in this same
    // update.
    Update(timer, 1.0f);
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ((Calls{"reset", "backward"}), log.calls);
}

TEST_F(UpdateTimerTest, OwnTimeScaleAndUnscaledTime) {
    UpdateTimer timer(10.0f, false);
    timer.SetTimeScale(2.0f);
    timer.BeginForward();
    frames.world.SetTimeScale(0.5f);
    Update(timer, 0.2f);
    EXPECT_FLOAT_EQ(0.2f, timer.ElapsedTime());  // 0.2 × 0.5 × 2
    timer.SetIsUnscaled(true);
    frames.world.SetTimeScale(0.0f);
    // Unscaled time leaves out the world's scale but not the timer's own: 0.2 + 0.2 × 2 = 0.6.
    Update(timer, 0.2f);
    EXPECT_FLOAT_EQ(0.6f, timer.ElapsedTime());
}

TEST_F(UpdateTimerTest, PauseStopsUpdatesAndSurvivesReset) {
    UpdateTimer timer(1.0f, false);
    CallLog log;
    log.Attach(timer);
    timer.Continue();  // not paused: nothing
    timer.BeginForward();
    timer.Pause();
    // Already paused, so this reports nothing; the log below holds paused once.
    timer.Pause();
    Update(timer, 0.1f);
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    // Reset sets the time back but leaves the pause in place, so Continue is still needed.
    timer.Reset();
    EXPECT_TRUE(timer.IsPaused());
    timer.Continue();
    EXPECT_EQ((Calls{"paused", "reset", "unpaused"}), log.calls);
}

TEST(UpdateTimerSetters, ElapsedTimePastTheDurationEndsAForwardRunOnce) {
    UpdateTimer timer(1.0f, false);
    CallLog log;
    log.Attach(timer);
    timer.BeginForward();
    // The value is cut to 1, the end of the forward run, and the run finishes inside the setter
    // without an Update.
    timer.SetElapsedTime(5.0f);
    EXPECT_EQ(1.0f, timer.ElapsedTime());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(timer.IsFinished());
    // The run is over, so reaching the end again brings no second callback.
    timer.SetElapsedTime(5.0f);
    EXPECT_EQ(Calls{"forward"}, log.calls);
}

TEST_F(UpdateTimerTest, ARunEndedByItsElapsedTimeIgnoresLaterUpdates) {
    UpdateTimer timer(1.0f, false);
    CallLog log;
    log.Attach(timer);
    timer.BeginForward();
    timer.SetElapsedTime(5.0f);
    Update(timer, 0.1f);
    EXPECT_EQ(1.0f, timer.ElapsedTime());
    EXPECT_EQ(Calls{"forward"}, log.calls);
}

// One row of the table: a 5 s timer is put at startElapsed, started in the direction of run and
// given newDuration. The last three fields are what must hold afterwards.
struct DurationCase {
    const char* name;
    float startElapsed;
    int run;  // 0 idle, 1 forward, -1 backward
    float newDuration;
    float elapsed;
    bool finished;
    Calls calls;
};

TEST(UpdateTimerSetters, DurationSetterEndsTheRunItCuts) {
    // A run finishes just at the end it heads for. At 3 s, a new duration of 2 cuts either
    // direction to 2: the forward run is then at its end and finishes, while the backward run goes
    // on towards 0.
    const DurationCase cases[] = {
        {"forward run passed by a shorter duration", 3.0f, 1, 2.0f, 2.0f, true, {"forward"}},
        {"forward run inside a shorter duration", 1.0f, 1, 2.0f, 1.0f, false, {}},
        {"backward run cut to no duration", 3.0f, -1, 0.0f, 0.0f, true, {"backward"}},
        {"backward run passed by a shorter duration", 3.0f, -1, 2.0f, 2.0f, false, {}},
        {"idle timer cut to no duration", 3.0f, 0, 0.0f, 0.0f, true, {}},
        {"negative duration counts as none", 0.0f, 1, -1.0f, 0.0f, true, {"forward"}},
    };
    for (const DurationCase& c : cases) {
        UpdateTimer timer(5.0f, false);
        CallLog log;
        timer.SetElapsedTime(c.startElapsed);
        if (c.run > 0) timer.BeginForward();
        if (c.run < 0) timer.BeginBackward();
        // Attached once the run has started, so the log holds what SetDuration causes and nothing
        // from the setup.
        log.Attach(timer);
        timer.SetDuration(c.newDuration);
        EXPECT_EQ(c.elapsed, timer.ElapsedTime()) << c.name;
        EXPECT_EQ(c.finished, timer.IsFinished()) << c.name;
        EXPECT_EQ(c.calls, log.calls) << c.name;
        // Activity is checked for finished rows only, since the unfinished ones are runs that go
        // on.
        if (c.finished) {
            EXPECT_FALSE(timer.IsActive()) << c.name;
        }
        EXPECT_GE(timer.Duration(), 0.0f) << c.name;
    }
}

TEST(UpdateTimerSetters, ElapsedTimeOfZeroEndsABackwardRun) {
    UpdateTimer timer(1.0f, true);
    CallLog log;
    log.Attach(timer);
    timer.BeginBackward();
    // −2 is cut to 0, which is where a backward run ends.
    timer.SetElapsedTime(-2.0f);
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(Calls{"backward"}, log.calls);
}

TEST(UpdateTimerSetters, ZeroDurationEndsAForwardRunOnce) {
    UpdateTimer timer(5.0f, false);
    CallLog log;
    log.Attach(timer);
    timer.BeginForward();
    timer.SetElapsedTime(3.0f);
    // The 3 s are cut to 0 along with the duration. Although 0 is also the backward end, the run
    // reports forward, the direction it had.
    timer.SetDuration(0.0f);
    EXPECT_EQ(0.0f, timer.ElapsedTime());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(Calls{"forward"}, log.calls);
    EXPECT_EQ(1.0f, timer.Percentage());
    EXPECT_EQ(0.0f, timer.InversePercentage());
}

TEST(UpdateTimerSetters, ARunThatStartsAtItsEndIsFinishedAndInactive) {
    UpdateTimer timer(1.0f, true);
    timer.ResetAndBegin(false);  // Reset to 0: a forward run starts active
    EXPECT_TRUE(timer.IsActive());
    timer.SetElapsedTime(1.0f);
    // The time already stands at the duration, so this run is finished as soon as it begins.
    timer.BeginForward();
    EXPECT_TRUE(timer.IsFinished());

    UpdateTimer empty(1.0f, false);
    // The same at the other end: a backward run begun at 0 has nowhere to go.
    empty.BeginBackward();
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_FALSE(empty.IsActive());
    // Takes the new duration first and the elapsed time second, and clears the finished state; 1
    // of 4 is then 0.25.
    empty.Reset(4.0f, 1.0f);
    EXPECT_EQ(4.0f, empty.Duration());
    EXPECT_EQ(1.0f, empty.ElapsedTime());
    EXPECT_FALSE(empty.IsFinished());
    EXPECT_FLOAT_EQ(0.25f, empty.Percentage());
    // (1 − 0.25) × 4 = 3.
    empty.SetInversePercentage(0.25f);
    EXPECT_EQ(3.0f, empty.ElapsedTime());
}

}  // namespace

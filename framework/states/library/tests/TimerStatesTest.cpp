/*
 * Checks states that measure time or react to another state or value. The timers are entered and
 * then driven frame by frame with a chosen frame length, and the number of frames until they
 * finish is compared with a count worked out by hand. Frame lengths of 0.25 and 0.125 s add up
 * exactly in binary floating point, which keeps most of those counts free of rounding. The last
 * two tests need no frames: they change the watched state or value directly and look at the
 * effect.
 */
#include <gtest/gtest.h>

#include "framework/states/library/EmptyState.h"
#include "framework/states/library/TimerStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Time.h"

namespace varnel {
namespace {

class TimerStatesTest : public testing::LibraryFixture {
  protected:
    TimerStatesTest() { actor = MakeActor("Hero"); }
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    template <class S>
    S* AddState() {
        return actor->GetSceneObject()->AddComponent<S>();
    }
    // Frames of `dt` until the state finishes; -1 when it has not after `limit` frames.
    int FramesUntilFinished(const IActorState& state, float dt, int limit) {
        // The check follows the step, so 1 is the smallest possible result, even for a state that
        // had finished before the call. Tests that care about the entry look at IsFinished first.
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1, dt);
            if (state.IsFinished()) return frame;
        }
        return -1;
    }

    testing::TickingActor* actor;
};

// Frames of 0.2 s give 0.2, 0.4 and 0.6, so the third is the first to reach 0.5.
TEST_F(TimerStatesTest, ATimerFinishesOnTheUpdateThatReachesItsDuration) {
    auto* timer = AddState<TimerState>();
    timer->_duration = 0.5f;
    timer->CheckoutEnter(actor);
    EXPECT_EQ(FramesUntilFinished(*timer, 0.2f, 10), 3);
    EXPECT_FLOAT_EQ(timer->_timer.ElapsedTime(), 0.5f) << "clamped to the duration";
    timer->CheckoutExit();
    // Leaving has to drop the timer's subscription to the actor, or the actor would go on ticking
    // it.
    EXPECT_EQ(actor->Subscribers(), 0);

    timer->_duration = 0.0f;
    timer->CheckoutEnter(actor);
    EXPECT_FALSE(timer->IsFinished()) << "a zero duration finishes at the first update, not on entry";
    EXPECT_EQ(FramesUntilFinished(*timer, 0.2f, 10), 1);
}

// The variable counts down from 2: two frames of 0.25 leave 1.5, and 1.5 / 0.25 = 6 more end it.
// The last check is exact, so no small remainder may stay in the variable.
TEST_F(TimerStatesTest, AVariableTimerWritesTheTimeLeftAndEndsAtExactlyZero) {
    auto* timer = AddState<VariableTimerState>();
    timer->_maxDuration.Key = Bind<floatCVK>(Board(), "max", 2.0f);
    // Starts at -1, a value the countdown does not produce, so the 2.0 after entry must have been
    // written by the state.
    auto* left = Bind<floatCVK>(Board(), "left", -1.0f);
    timer->_currentDuration.Key = left;
    timer->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(left->Get(Board())->Value(), 2.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(left->Get(Board())->Value(), 1.5f);
    EXPECT_EQ(FramesUntilFinished(*timer, 0.25f, 10), 6);
    EXPECT_EQ(left->Get(Board())->Value(), 0.0f);
}

// The wait keeps its default length, which the first case shows to be one second: 8 × 0.125. At
// half scale a frame counts for 0.0625 s and 16 are needed; at scale 0 the scaled wait makes no
// progress, while the real-time wait still takes 8.
TEST_F(TimerStatesTest, AWaitCountsScaledSecondsOnceAndRealSecondsWhenItIgnoresTheTimeScale) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int frames;  // of 0.125 s real time
    };
    const Case cases[] = {
        {1.0f, false, 8}, {0.5f, false, 16}, {0.5f, true, 8}, {0.0f, false, -1}, {0.0f, true, 8}};
    for (const Case& c : cases) {
        // Packs both settings into one number for the failure message: 10.5 means a scale of 0.5
        // that is ignored.
        SCOPED_TRACE(c.timeScale + (c.ignoreTimeScale ? 10.0f : 0.0f));
        platform::Time::SetTimeScale(c.timeScale);
        // The entry ticks with the frame before it, so that frame runs at the scale too.
        Step(1, 0.125f);
        auto* wait = AddState<WaitAndFinishState>();
        wait->_ignoreTimeScale = c.ignoreTimeScale;
        // Entered without a main, so the wait cannot depend on an actor's ticks.
        wait->CheckoutEnter(nullptr);
        EXPECT_EQ(FramesUntilFinished(*wait, 0.125f, 40), c.frames);
        wait->CheckoutExit();
    }
}

// The first run is left after 0.375 of its 0.5 s, and the 1.25 s that follow must not complete it.
// The next entry needs the full 4 frames, not the remainder.
TEST_F(TimerStatesTest, AWaitLeftEarlyNeverFinishesAndAFreshEntryWaitsAnew) {
    auto* wait = AddState<WaitAndFinishState>();
    wait->_waitTimeInSeconds = 0.5f;
    wait->CheckoutEnter(actor);
    Step(3, 0.125f);
    wait->CheckoutExit();
    Step(10, 0.125f);
    EXPECT_FALSE(wait->IsFinished());
    wait->CheckoutEnter(actor);
    EXPECT_EQ(FramesUntilFinished(*wait, 0.125f, 20), 4) << "the entry ticks too";

    wait->CheckoutExit();
    wait->_waitTimeInSeconds = 0.0f;
    wait->CheckoutEnter(actor);
    EXPECT_EQ(FramesUntilFinished(*wait, 0.125f, 20), 1) << "a wait of 0 finishes one frame after entry";
}

TEST_F(TimerStatesTest, TheFinishFlagIsWrittenWhenTheWatchedStateFinishesAndStays) {
    auto* watched = AddState<EmptyState>();
    auto* flag = AddState<StateFinishedFlagState>();
    flag->_monoStateComponent = watched;
    auto* key = Bind<boolCVK>(Board(), "done", false);
    flag->_boolean.Key = key;
    flag->_valueOnFinish = true;
    // Entered before the watched state, so it is already watching when that one starts. The start
    // alone must not set the flag.
    flag->CheckoutEnter(actor);
    watched->CheckoutEnter(actor);
    EXPECT_FALSE(key->Get(Board())->Value());
    watched->FinishIfNot();
    // The variable is read after this exit, which shows that leaving does not reset it.
    flag->CheckoutExit();
    EXPECT_TRUE(key->Get(Board())->Value());
    EXPECT_FALSE(flag->IsFinished());
}

// Starts at 3 against 5. Lowering the other value to 4 is not enough; raising the first to 5
// passes it and stops the actor. The later writes keep the condition true without a second stop.
TEST_F(TimerStatesTest, AFloatReachingTheOtherStopsTheActorOnce) {
    // An actor that counts its stops.
    class Counting : public platform::Cloneable<Counting, testing::StillActor> {
      public:
        int stops = 0;
        // The call is passed on after counting, so the actor really ends up stopped, which the
        // last check relies on.
        void Stop() override {
            ++stops;
            StillActor::Stop();
        }
    };
    auto* counting = MakeActor<Counting>("Counting");
    counting->Begin();
    auto* state = counting->GetSceneObject()->AddComponent<ActorStopOnFloatState>();
    // This actor has its own blackboard; keys bound in the hero's would not be found through it.
    IVariableBlackboard& board = counting->VariableBlackboard();
    state->_valueCVK = Bind<floatCVK>(board, "value", 3.0f);
    state->_comparedCVK = Bind<floatCVK>(board, "compared", 5.0f);
    state->CheckoutEnter(counting);
    state->_comparedCVK->Get(board)->SetValue(4.0f);
    EXPECT_EQ(counting->stops, 0);
    state->_valueCVK->Get(board)->SetValue(5.0f);
    EXPECT_EQ(counting->stops, 1);
    state->_valueCVK->Get(board)->SetValue(6.0f);
    state->_comparedCVK->Get(board)->SetValue(1.0f);
    EXPECT_EQ(counting->stops, 1) << "a stopped actor is not stopped again";
}

}  // namespace
}  // namespace varnel

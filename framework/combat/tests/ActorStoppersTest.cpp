/*
 * Drives the actor stoppers one at a time on a running actor and checks when each ends its run.
 * The fixture begins the actor before a test body starts; a test adds a state, sets its fields and
 * then enters it with CheckoutEnter, because entering is what starts the listening. Time and
 * movement reach the state through frames, while contacts and other states' finishes are raised by
 * hand. IsRunning on the shared actor is the main result.
 */
#include <gtest/gtest.h>

#include "framework/combat/ActorStoppers.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

using StopMode = ModalStopperState::StopMode;

// A running actor whose per-frame update its states hear.
class ActorStoppersTest : public testing::DetectionFixture {
  protected:
    ActorStoppersTest() { actor->BeginIfNot(); }
    // The state is returned without being entered, so that a test can set its fields first. For a
    // type not derived from ModalStopperState the mode argument is ignored.
    template <class S>
    S* Add(StopMode mode = StopMode::StopActor) {
        S* state = actor->GetSceneObject()->template AddComponent<S>();
        if constexpr (std::is_base_of_v<ModalStopperState, S>) state->_stopMode = mode;
        return state;
    }
    // One frame of the actor's update, after moving it by `step` along x.
    void Frame(float step = 0.0f) {
        platform::Transform& t = actor->GetSceneObject()->GetTransform();
        t.SetPosition(t.Position() + platform::Vector3{step, 0, 0});
        Step();
    }

    testing::LateTickingActor* actor = MakeActor<testing::LateTickingActor>("Runner");
};

TEST_F(ActorStoppersTest, TheDistanceStopperActsOnlyOnceTheDistanceIsStrictlyOverTheLimit) {
    auto* state = Add<StopActorAfterTravelledDistanceState>();
    state->_distanceToReturn = 10.0f;
    state->CheckoutEnter(actor);
    // Four moves of 2.5 add up to exactly 10 in floating point, so the check meets the limit
    // itself; the later 0.5 makes 10.5.
    for (int i = 0; i < 4; ++i) Frame(2.5f);
    EXPECT_FLOAT_EQ(10.0f, state->TravelledDistance());
    EXPECT_TRUE(actor->IsRunning()) << "exactly 10 is not past the limit";
    Frame(0.5f);
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorStoppersTest, EachStopModeStopsTheActorOrFinishesTheState) {
    for (StopMode mode : {StopMode::StopActor, StopMode::Finish}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The StopActor pass leaves the actor stopped, so the Finish pass has to begin it again.
        actor->BeginIfNot();
        auto* state = Add<StopActorOnTimerFinishState>(mode);
        state->_timer.SetDuration(0.1f);
        state->CheckoutEnter(actor);
        Step(3);
        EXPECT_TRUE(actor->IsRunning());
        Step(5);
        EXPECT_EQ(mode == StopMode::Finish, actor->IsRunning());
        EXPECT_EQ(mode == StopMode::Finish, state->IsFinished());
        // Each pass adds another stopper to the same actor, so the earlier one is left before the
        // next is entered.
        state->CheckoutExit();
    }
}

TEST_F(ActorStoppersTest, AReenteredTimerStopperRestartsFromZero) {
    auto* state = Add<StopActorOnTimerFinishState>(StopMode::Finish);
    state->_timer.SetDuration(0.1f);
    state->CheckoutEnter(actor);
    Step(4);
    state->CheckoutExit();
    // Four frames before and three after would together outlast 0.1 s if the elapsed time survived
    // re-entry.
    state->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(0.0f, state->_timer.ElapsedTime());
    Step(3);
    EXPECT_FALSE(state->IsFinished());
}

TEST_F(ActorStoppersTest, OnlyAContactWithTheTagStopsTheActor) {
    auto* detector = actor->GetSceneObject()->AddComponent<TriggerDetector>();
    auto* state = Add<StopActorAfterHitState>();
    state->_triggerDetector = detector;
    state->_triggerTag = "Wall";
    state->CheckoutEnter(actor);
    platform::BoxCollider* other = MakeBox("Other", {});
    // The event is raised directly, so no physical overlap is needed.
    detector->onTriggerEnter().Raise(*other);
    EXPECT_TRUE(actor->IsRunning());
    platform::BoxCollider* wall = MakeBox("Wall", {});
    wall->GetSceneObject()->SetTag("Wall");
    detector->onTriggerEnter().Raise(*wall);
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorStoppersTest, AnotherStateFinishingStopsTheActorWhileEntered) {
    auto* watched = actor->GetSceneObject()->AddComponent<MonoStateComponent>();
    auto* state = Add<StopActorOnStateFinishState>();
    state->_state = watched;
    state->CheckoutEnter(actor);
    state->CheckoutExit();
    watched->CheckoutEnter(actor);
    watched->FinishIfNot();
    EXPECT_TRUE(actor->IsRunning()) << "a left stopper no longer listens";
    // The watched state is left and entered again so that it can finish a second time, now with
    // the stopper listening.
    watched->CheckoutExit();
    state->CheckoutEnter(actor);
    watched->CheckoutEnter(actor);
    watched->FinishIfNot();
    EXPECT_FALSE(actor->IsRunning());
}

}  // namespace
}  // namespace varnel

/*
 * Tests a rigidbody that follows a spline by travelled distance, and the two states that control
 * it through blackboard keys. The track is 10 units long, so a distance of 4 is a percentage of
 * 0.4. Mover builds a follower and counts its end reports in a member shared by every mover of a
 * test. Speeds and positions are then checked frame by frame, with 0.02 s to a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/variables/EngineKeys.h"
#include "game/abilities/level/SplineMovers.h"
#include "game/abilities/level/tests/LevelObjectsFixture.h"
#include "platform/core/Boxed.h"
#include "platform/math/AnimationCurve.h"

namespace qv {
namespace {

using platform::Vector3;

// A ten-unit straight spline along +x and a free body that follows it.
class SplineMoversTest : public testing::LevelObjectsFixture {
  protected:
    SplineMoversTest() {
        splineObject = platform::SceneObject::Create("Track");
        spline = splineObject->AddComponent<platform::SplineContainer>();
        spline->GetSpline().SetKnots({{0, 0, 0}, {10, 0, 0}});
    }
    // The object stays inactive until every field is set, so the mover wakes with its final start,
    // speed and end rule. The body member is replaced on each call and belongs to the latest
    // mover.
    SplineRigidbodyMovement* Mover(float start, float speed, bool stopAtEnd) {
        platform::SceneObject* object = platform::SceneObject::Create("Platform");
        object->SetActive(false);
        body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        auto* mover = object->AddComponent<SplineRigidbodyMovement>();
        mover->_rigidbody = body;
        mover->_spline = spline;
        mover->_currentTraveledDistance = start;
        mover->_moveSpeed = speed;
        mover->_stopAtEnd = stopAtEnd;
        mover->onEndReached().Add(nullptr, "e", [this] { ++ends; });
        object->SetActive(true);
        return mover;
    }

    platform::SceneObject* splineObject = nullptr;
    platform::SplineContainer* spline = nullptr;
    platform::Rigidbody* body = nullptr;
    int ends = 0;
};

TEST_F(SplineMoversTest, AStartBeyondTheLengthWrapsAround) {
    // 13 on a 10 unit track wraps to 3, and the zero speed keeps it there. The body's position is
    // checked a frame later than the distance.
    SplineRigidbodyMovement* mover = Mover(13, 0, true);
    Frames(1);
    EXPECT_FLOAT_EQ(3.0f, mover->CurrentTraveledDistance());
    EXPECT_FLOAT_EQ(0.3f, mover->Percentage());
    Frames(1);
    EXPECT_NEAR(3.0f, body->Position().x, 1e-4f);
}

TEST_F(SplineMoversTest, TheEndIsReportedInTheStepThatWouldPassItOnceForALoopingMover) {
    struct Case {
        bool stopAtEnd;
        float afterEnd;
        bool canMove;
    };
    // From 9.5 the next step would give 10.5. A stopping mover is held at 10 and can no longer
    // move; a looping one carries the extra 0.5 into the next lap.
    for (const Case c : {Case{true, 10.0f, false}, Case{false, 0.5f, true}}) {
        SCOPED_TRACE(c.stopAtEnd);
        // The counter is shared, so it has to start again for the second mover.
        ends = 0;
        // One unit a step, from 8.5.
        SplineRigidbodyMovement* mover = Mover(8.5f, 1.0f / kFrame, c.stopAtEnd);
        Frames(1);
        EXPECT_FLOAT_EQ(9.5f, mover->CurrentTraveledDistance());
        EXPECT_EQ(0, ends);
        EXPECT_FALSE(mover->IsAtEnd());
        Frames(1);
        EXPECT_EQ(1, ends) << "9.5 + 1 reaches the end";
        EXPECT_TRUE(mover->IsAtEnd());
        EXPECT_NEAR(c.afterEnd, mover->CurrentTraveledDistance(), 1e-4f);
        EXPECT_EQ(c.canMove, mover->CanMove());
        // At one unit a step, the looping mover passes the end three more times here, and none of
        // these may be reported.
        Frames(30);
        EXPECT_EQ(1, ends) << "once in the mover's life";
    }
}

TEST_F(SplineMoversTest, ALoopingMoverIsPulledBackInProportionToDistanceAndSpeed) {
    for (float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        Mover(2, speed, false);
        Frames(2);
        // The earlier frames let the body settle on the track, so this lift is its whole error. An
        // offset of 2 should give a downward speed of 2 at speed 1 and of 8 at speed 4.
        body->SetPosition(body->Position() + Vector3(0, 2, 0));
        Frames(1);
        EXPECT_NEAR(-2.0f * speed, body->Velocity().y, 1e-3f);
    }
}

TEST_F(SplineMoversTest, ResetAndMovePlacesTheMoverAndPastTheEndStopsIt) {
    SplineRigidbodyMovement* mover = Mover(0, 0, true);
    Frames(1);
    mover->ResetAndMove(4);
    EXPECT_FLOAT_EQ(0.4f, mover->Percentage());
    EXPECT_FALSE(mover->IsAtEnd());
    // A reset past the end is clamped to 10, unlike a start past the end, which wraps; wrapping
    // would have given 5 here. It also counts as reaching the end, which is the single report
    // expected below.
    mover->ResetAndMove(25);
    EXPECT_FLOAT_EQ(10.0f, mover->CurrentTraveledDistance());
    EXPECT_TRUE(mover->IsAtEnd());
    EXPECT_FALSE(mover->CanMove());
    EXPECT_EQ(1, ends);
}

TEST_F(SplineMoversTest, TheSpeedStateDrivesTheSpeedByTheCurveAndLeavesZero) {
    SplineRigidbodyMovement* mover = Mover(0, 0, false);
    auto* moverKey = Key<SplineRigidbodyMovementCVK>("Mover");
    auto* speedKey = Key<varnel::floatCVK>("Speed");
    auto* objectKey = Key<varnel::GameObjectCVK>("TrackObject");
    auto* curveKey = Key<varnel::AnimationCurveCVK>("SpeedCurve");
    auto* trackBoard = splineObject->AddComponent<varnel::ConfigurableBlackboard>();
    // The curve sits on the track object's own blackboard, not the owner's, so the state has to
    // reach it through the object key. It rises from 1 to 3, which makes curve(0.5) equal to 2.
    trackBoard->SetValueOrCreateNewAndSet(*curveKey,
                                          platform::Boxed(platform::AnimationCurve::Linear(0, 1, 1, 3)));
    auto* end = Key<varnel::boolCVK>("AtEnd");
    QVMain* owner = PlainMain("Owner");
    owner->_blackboard->SetValueOrCreateNewAndSet(
        *moverKey, platform::Boxed(platform::Ref<SplineRigidbodyMovement>(mover)));
    owner->_blackboard->SetValueOrCreateNewAndSet(*speedKey, platform::Boxed(2.0f));
    owner->_blackboard->SetValueOrCreateNewAndSet(
        *objectKey, platform::Boxed(platform::Ref<platform::SceneObject>(splineObject)));
    // Starts as true so that the clearing on entry can be seen.
    owner->_blackboard->SetValueOrCreateNewAndSet(*end, platform::Boxed(true));
    auto* speed = platform::SceneObject::Create("Speed")->AddComponent<SplineMovementState>();
    speed->_splineControllerCVK = moverKey;
    speed->_moveSpeedCVK = speedKey;
    speed->_splineObjectCVK = objectKey;
    speed->_moveSpeedCurveCVK = curveKey;
    auto* flag = platform::SceneObject::Create("Flag")->AddComponent<OnSplineControllerFinishSetBoolState>();
    flag->_splineRigidbodyMovementCVK = moverKey;
    flag->_booleanCVK = end;
    speed->CheckoutEnter(owner);
    flag->CheckoutEnter(owner);
    EXPECT_FLOAT_EQ(2.0f, mover->MoveSpeed()) << "speed x curve(0)";
    EXPECT_FALSE(owner->_blackboard->Get<bool>(*end)->Value()) << "cleared on entry";
    Frames(1);
    mover->ResetAndMove(5);
    Frames(1);
    // The tolerance leaves room for the frame's own travel: about 0.08 units at speed 4, which
    // raises the curve's value by some 0.016.
    EXPECT_NEAR(2.0f * 2.0f, mover->MoveSpeed(), 0.1f) << "curve(0.5) is 2";
    // The flag is expected straight after the reset, with no frame in between, so the end report
    // has to arrive during the call.
    mover->ResetAndMove(10);
    EXPECT_TRUE(owner->_blackboard->Get<bool>(*end)->Value());
    speed->CheckoutExit();
    flag->CheckoutExit();
    EXPECT_EQ(0.0f, mover->MoveSpeed());
    // A velocity given from outside must be wiped by the mover itself once its speed is zero.
    body->SetVelocity({5, 5, 5});
    Frames(1);
    EXPECT_EQ(Vector3(0, 0, 0), body->Velocity()) << "no speed, no velocity";
}

}  // namespace
}  // namespace qv

/*
 * Tests the relay of an animator's root motion and the force based plane movement handler. In the
 * first group, a world step evaluates the animator, after which the relay stores the motion and
 * notifies its listeners. In the second, a handler call adds forces to a body and AfterOneStep
 * turns them into a velocity to compare. The body's own gravity is off there, so the gravity in
 * the expected forces comes from the handler.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/mains/movement/AnimatorMotion.h"
#include "framework/mains/movement/TopDownPlaneMovementHandler.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Vector3;

struct MotionListener : platform::LifetimeToken {
    // The velocity is read from inside the callback, so the recorded values also prove that the
    // motion is stored before the event is raised.
    void OnMove(AnimatorMotion& motion) { velocities.push_back(motion.Velocity()); }
    void OnRebind() { ++rebinds; }
    std::vector<Vector3> velocities;
    int rebinds = 0;
};

class AnimatorMotionTest : public platform::testing::WorldFixture {
  protected:
    // Members are initialised in the order they are declared, and the next two use rig, so it must
    // stay first.
    platform::SceneObject* rig = platform::SceneObject::Create("Rig");
    platform::Animator* animator = rig->AddComponent<platform::Animator>();
    AnimatorMotion* motion = rig->AddComponent<AnimatorMotion>();
    MotionListener listener;
};

TEST_F(AnimatorMotionTest, RecordsTheAnimatorsRootMotionAfterEachEvaluationWhileEnabled) {
    EXPECT_EQ(motion->Animator(), animator) << "the animator on its own object";
    motion->onAnimatorMove().Add<&MotionListener::OnMove>(listener);
    animator->SetRootMotion({0, 0, 3}, {0, 2, 0});
    Step();
    EXPECT_EQ(motion->Velocity(), Vector3(0, 0, 3));
    EXPECT_EQ(motion->AngularVelocity(), Vector3(0, 2, 0));
    EXPECT_EQ(listener.velocities, std::vector<Vector3>{Vector3(0, 0, 3)});
    EXPECT_EQ(rig->GetTransform().Position(), Vector3()) << "it does not move the object";

    motion->SetEnabled(false);
    animator->SetRootMotion({1, 0, 0});
    Step();
    // While disabled, the relay keeps its last recorded motion and does not reset it to zero.
    EXPECT_EQ(motion->Velocity(), Vector3(0, 0, 3));
    motion->SetEnabled(true);
    Step();
    EXPECT_EQ(motion->Velocity(), Vector3(1, 0, 0));
    // Three steps ran but only two were reported; the one taken while disabled raised no event.
    EXPECT_EQ(listener.velocities.size(), 2u);
}

TEST_F(AnimatorMotionTest, RebindRestartsTheAnimatorAndTellsItsListenersWhenThereAreAny) {
    animator->SetFloat("Speed", 1.0f);
    motion->Rebind();
    // The parameter falling back to 0 is the visible sign that the animator was restarted.
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f) << "with no rebind listener it only rebinds";
    motion->onAnimatorRebind().Add<&MotionListener::OnRebind>(listener);
    motion->Rebind();
    EXPECT_EQ(listener.rebinds, 1);
}

TEST_F(AnimatorMotionTest, ACopyRelaysItsOwnAnimatorAndStartsWithoutMotion) {
    animator->SetRootMotion({0, 0, 3});
    Step();
    auto* copy = platform::Instantiate(motion);
    EXPECT_EQ(copy->Animator(), copy->GetComponent<platform::Animator>());
    // The original already holds (0, 0, 3) at this point, so a zero here shows that recorded
    // motion is not copied.
    EXPECT_EQ(copy->Velocity(), Vector3());
    motion->onAnimatorMove().Add<&MotionListener::OnMove>(listener);
    copy->Animator()->SetRootMotion({2, 0, 0});
    Step();
    // The same step drives both rigs with different root motion, and each relay must report only
    // its own animator's.
    EXPECT_EQ(copy->Velocity(), Vector3(2, 0, 0));
    EXPECT_EQ(listener.velocities, std::vector<Vector3>{Vector3(0, 0, 3)})
        << "listeners stay with the original";
}

class PlaneMovementTest : public platform::testing::WorldFixture {
  protected:
    PlaneMovementTest() {
        body = platform::SceneObject::Create("Body")->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
    }
    // The velocity one physics step of the forces added so far gives.
    Vector3 AfterOneStep() {
        Step(1, platform::Time::FixedDeltaTime());
        // The velocity stays on the body, so a test that compares velocities after an earlier step
        // has to clear it first.
        return body->Velocity();
    }
    platform::Rigidbody* body;
    TopDownPlaneMovementHandler handler;
};

// The smallest ground record the handler's template accepts: it reads nothing but GroundVelocity.
struct Ground {
    Vector3 GroundVelocity;
};

TEST_F(PlaneMovementTest, SteersTowardTheTargetWithGravityAlongTheGroundOrThreefoldInTheAir) {
    const float dt = platform::Time::FixedDeltaTime();
    const float g = platform::Physics::Gravity().y;
    struct ForceCase {
        const char* name;
        Vector3 desired;
        float control;
        bool grounded;
        bool snap;
        Vector3 groundVelocity;
        Vector3 force;  // expected, on a body of mass 2 at rest
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Steering is control times mass times the horizontal gap: 10 * 2 * 1 = 20, and the desired y
    // of 5 adds nothing. Control is held between 0 and 100, so 500 gives 200 and -3 gives 0.
    // Weight is 2 * g on the ground and three times that in the air, where the snap flag has no
    // effect. Snap adds the grounder force of 100 unscaled by mass. An invalid target removes the
    // steering but leaves the weight.
    const ForceCase cases[] = {
        {"grounded", {1, 5, 0}, 10, true, false, {}, {20, 2 * g, 0}},
        {"grounded with snap", {1, 0, 0}, 10, true, true, {}, {20, 2 * g - 100, 0}},
        {"control capped", {1, 0, 0}, 500, true, false, {}, {200, 2 * g, 0}},
        {"negative control", {1, 0, 0}, -3, true, false, {}, {0, 2 * g, 0}},
        {"in the air", {0, 0, 1}, 4, false, true, {}, {0, 6 * g, 8}},
        {"not a number", {nan, 1, 1}, 10, true, false, {}, {0, 2 * g, 0}},
        {"moving ground", {0, 0, 0}, 10, true, false, {0, 0, 1}, {0, 2 * g, 20}},
    };
    for (const ForceCase& c : cases) {
        body->SetVelocity(Vector3());
        // A new handler for each case keeps its stored velocities from carrying over.
        TopDownPlaneMovementHandler mover;
        mover.InitializeIfNot(body);
        mover.UpdateMovementWithGround(c.desired, nullptr, c.control, c.control, c.grounded, c.snap, true,
                                       100.0f, {0, 1, 0}, Ground{c.groundVelocity}, false, 10.0f, false);
        const Vector3 v = AfterOneStep();
        // Velocity gained in one step is force / mass * dt, with mass 2.
        const Vector3 expected = c.force * (dt / 2.0f);
        EXPECT_NEAR(v.x, expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(v.y, expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(v.z, expected.z, 1e-4f) << c.name;
    }
}

TEST_F(PlaneMovementTest, DoesNothingBeforeItsBodyIsBoundAndBindsOnlyOnce) {
    handler.UpdateMovement({1, 0, 0}, body, 10, 10, true, true, false, 100, {0, 1, 0}, false, 10, false);
    EXPECT_EQ(handler.MoveVelocity(), Vector3());
    EXPECT_EQ(AfterOneStep(), Vector3());
    handler.InitializeIfNot(body);
    auto* other = platform::SceneObject::Create("Other")->AddComponent<platform::Rigidbody>();
    handler.InitializeIfNot(other);
    // The second body is ignored without an error, so an owner may repeat the call but cannot
    // switch bodies this way.
    EXPECT_EQ(handler.Rigidbody(), body);
}

TEST_F(PlaneMovementTest, AStepFromTheFrameScalesTheSteeringByFrameOverPhysicsStep) {
    handler.InitializeIfNot(body);
    const float dt = platform::Time::FixedDeltaTime();
    // This sets the frame time to twice the physics step, so the steering of 10 * 2 * 1 = 20
    // becomes 40. The update must come before AfterOneStep, which runs a frame of normal length.
    Step(1, 2.0f * dt);
    body->SetVelocity(Vector3());
    handler.UpdateMovement({1, 0, 0}, body, 10, 10, false, false, true, 100, {0, 1, 0}, true, 10, false);
    EXPECT_NEAR(AfterOneStep().x, 40.0f * (dt / 2.0f), 1e-4f);
}

TEST_F(PlaneMovementTest, TurnsTowardTheHorizontalMoveUnlessToldNotTo) {
    handler.InitializeIfNot(body);
    // With control and grounder force at 0 there is no steering, and the purely vertical target
    // gives no direction to face.
    handler.UpdateMovement({0, -3, 0}, body, 0, 0, true, false, false, 0, {0, 1, 0}, false, 50, false);
    AfterOneStep();
    EXPECT_EQ(body->Rotation(), platform::Quaternion::identity) << "no horizontal move: no turn";
    handler.UpdateMovement({1, 0, 0}, body, 0, 0, true, false, true, 0, {0, 1, 0}, false, 50, false);
    AfterOneStep();
    EXPECT_EQ(body->Rotation(), platform::Quaternion::identity) << "doNotRotate";
    // Facing speed 50 over one physics step reaches the target.
    handler.UpdateMovement({1, 0, 0}, body, 0, 0, true, false, false, 0, {0, 1, 0}, false, 50, false);
    AfterOneStep();
    EXPECT_EQ(handler.DesiredFacing(), platform::Quaternion::LookRotation({1, 0, 0}));
    EXPECT_EQ(body->Rotation(), handler.DesiredFacing());
}

}  // namespace
}  // namespace varnel

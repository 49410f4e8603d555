/*
 * Measures the push and turn that the velocity based handler and the climb handler give to one
 * body. A test calls UpdateMovement, then ForceOfOneStep lets one physics step apply the result
 * and converts the gained velocity back to a force. That conversion holds only if the body starts
 * the step at rest, so the helper clears the velocity afterwards. The case tables also call each
 * handler before it is bound and expect no force.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/mains/movement/TopDownPlaneMovementHandler.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Vector3;

// One such component is enough to cancel the whole target: the cases below pair it with ordinary
// numbers and still expect zero force.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// A body of mass 2 at rest without its own gravity; the force of one call is read back from the
// velocity one physics step gives.
class FrictionMovementTest : public platform::testing::WorldFixture {
  protected:
    FrictionMovementTest() {
        body = platform::SceneObject::Create("Body")->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
    }
    Vector3 ForceOfOneStep() {
        const float dt = platform::Time::FixedDeltaTime();
        Step(1, dt);
        // Force is mass times velocity change over time, and the 2 must match the mass set in the
        // constructor. With a step of 0.02, a gained velocity of 0.1 reads as 0.1 * 2 / 0.02 = 10.
        const Vector3 force = body->Velocity() * (2.0f / dt);
        body->SetVelocity(Vector3());
        return force;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* name) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << name;
    }
    platform::Rigidbody* body;
};

TEST_F(FrictionMovementTest, TheVelocityBasedHandlerPushesAgainstTheGapWithGroundOrAirFriction) {
    // This is the signed y component, negative for downward gravity, so -g in the table is a lift.
    const float g = platform::Physics::Gravity().y;
    struct Case {
        const char* name;
        Vector3 target;
        float friction;
        bool grounded;
        bool snap;
        Vector3 force;
    };
    // The push is friction times mass along the gap and does not grow with the gap: friction 5
    // gives 5 * 2 = 10 for a gap of 3. The snap force of 10 is not multiplied by mass. In the air,
    // friction 50 lifts with 50 / 100 of the weight, 2 * g * 0.5. Friction 150 still pushes with
    // 300, but its lift stops at the full weight.
    const Case cases[] = {
        {"grounded", {3, 0, 0}, 5, true, false, {10, 0, 0}},
        {"grounded with snap", {3, 0, 0}, 0, true, true, {0, -10, 0}},
        {"in the air lifts by the friction's share of gravity", {0, 0, 3}, 50, false, false, {0, -g, 100}},
        {"air friction above 100 lifts like 100", {1, 0, 0}, 150, false, false, {300, -2 * g, 0}},
        {"not a number stands still", {kNan, 4, 4}, 5, true, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        TopDownPlaneMovementHandlerVelocityBased mover;
        mover.UpdateMovement(c.target, body, c.friction, c.friction, c.grounded, c.snap, true, {0, 1, 0});
        ExpectNear(ForceOfOneStep(), {}, "unbound");
        mover.Initialize(body);
        mover.UpdateMovement(c.target, body, c.friction, c.friction, c.grounded, c.snap, true, {0, 1, 0});
        ExpectNear(ForceOfOneStep(), c.force, c.name);
    }
}

TEST_F(FrictionMovementTest, TheVelocityBasedHandlerTurnsAtItsFixedRateUnlessToldNotTo) {
    TopDownPlaneMovementHandlerVelocityBased mover;
    mover.Initialize(body);
    mover.UpdateMovement({1, 0, 0}, body, 0, 0, true, false, true, {0, 1, 0});
    // Called for its physics step only; the returned force is not needed.
    ForceOfOneStep();
    EXPECT_EQ(body->Rotation(), platform::Quaternion::identity);
    mover.UpdateMovement({1, 0, 0}, body, 0, 0, true, false, false, {0, 1, 0});
    ForceOfOneStep();
    const platform::Quaternion facing = platform::Quaternion::LookRotation({1, 0, 0});
    EXPECT_EQ(mover.DesiredFacing(), facing);
    // The turn covers a fraction of the way, the physics step times 10. At a step of 0.02 that is
    // 0.2, or 18 of the 90 degrees from +z to +x.
    EXPECT_EQ(body->Rotation(), platform::Quaternion::Slerp(platform::Quaternion::identity, facing,
                                                            platform::Time::FixedDeltaTime() * 10.0f));
}

TEST_F(FrictionMovementTest, TheClimbHandlerMovesAtHalfTheTargetUpTheSurface) {
    // Friction 4 times mass 2 gives a push of 8. Split evenly over y and z, each part is 8 /
    // sqrt(2). The loose case drops the y part after that split, so z keeps this value and does
    // not grow to 8.
    const float r = 8.0f / std::sqrt(2.0f);
    struct Case {
        const char* name;
        Vector3 velocity;
        bool convert;
        bool snapped;
        Vector3 normal;
        bool fromNormal;
        Vector3 move;
        Vector3 force;
    };
    const Case cases[] = {
        {"snapped", {0, 2, 0}, false, true, {0, 0, -1}, false, {0, 1, 0}, {0, 8, 0}},
        {"loose: no vertical push", {0, 2, 2}, false, false, {0, 0, -1}, false, {0, 1, 1}, {0, 0, r}},
        {"turned up the wall worked out from its normal",
         {2, 0, 0},
         true,
         true,
         {0, 0, -1},
         true,
         {0, 1, 0},
         {0, 8, 0}},
        {"turned along the given upwards", {2, 0, 0}, true, true, {0, 0, -1}, false, {0, 0, 1}, {0, 0, 8}},
        {"not a number stands still", {kNan, 2, 0}, false, true, {0, 0, -1}, false, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        TopDownClimbMovementHandler climber;
        // The given upwards direction is +z while the wall's own is +y, so the result shows which
        // of the two was used.
        climber.UpdateMovement(c.velocity, c.convert, body, 4, 4, c.snapped, c.normal, c.fromNormal,
                               {0, 0, 1});
        ExpectNear(ForceOfOneStep(), {}, "unbound");
        climber.Initialize(body);
        climber.UpdateMovement(c.velocity, c.convert, body, 4, 4, c.snapped, c.normal, c.fromNormal,
                               {0, 0, 1});
        ExpectNear(climber.MoveVelocity(), c.move, c.name);
        ExpectNear(ForceOfOneStep(), c.force, c.name);
        // The climb handler has no flag to stop it turning the body, so the rotation is put back
        // before the next case.
        body->SetRotation(platform::Quaternion::identity);
    }
}

TEST_F(FrictionMovementTest, TheClimbHandlerAlwaysTurnsToFaceIntoTheSurface) {
    TopDownClimbMovementHandler climber;
    climber.Initialize(body);
    climber.UpdateMovement({}, false, body, 0, 0, true, {0, 0, 0}, false, {0, 1, 0});
    ForceOfOneStep();
    EXPECT_EQ(body->Rotation(), platform::Quaternion::identity) << "no normal: no turn";
    // The target velocity is zero, yet the body turns: the facing comes from the normal alone,
    // here the reverse of +x.
    climber.UpdateMovement({}, false, body, 0, 0, true, {1, 0, 0}, false, {0, 1, 0});
    ForceOfOneStep();
    const platform::Quaternion facing = platform::Quaternion::LookRotation({-1, 0, 0});
    EXPECT_EQ(climber.DesiredFacing(), facing);
    EXPECT_EQ(body->Rotation(), platform::Quaternion::Slerp(platform::Quaternion::identity, facing,
                                                            platform::Time::FixedDeltaTime() * 10.0f));
}

}  // namespace
}  // namespace varnel

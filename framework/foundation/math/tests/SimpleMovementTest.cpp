/*
 * Exercises the joystick movement functions on a real rigid body, plus the normalising and
 * midpoint helpers. A fixture puts a body, a fixed joystick and a behaviour on one object; each
 * test gives the behaviour a function that calls the movement code, and stepping the world runs
 * it. Speeds and directions carried between steps live in state structs owned by the test and
 * passed by reference. Gravity is off, so what the body does comes from the movement code alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "framework/foundation/engine/DDSimpleMovement.h"
#include "framework/foundation/math/DDVectorMath.h"
#include "framework/mains/DirectionalInput.h"
#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::Quaternion;
using platform::Ref;
using platform::Rigidbody;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
namespace Move = varnel::DDSimpleMovement;
namespace VM = varnel::DDVectorMath;

// Each axis is checked separately against the tolerance.
void ExpectMoveNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A joystick held at one position.
class HeldInput final : public varnel::DirectionalInput {
  public:
    void Hold(Vector2 output) { _output = output; }
    // True even for a zero vector, so the cases without input reach the movement code as an output
    // of length 0, not as a missing input.
    bool HasInput() const override { return true; }
    float OutputMagnitude() const override { return _output.Magnitude(); }
    Vector2 OutputVector() const override { return _output; }
    // A diagonal of (1, 1) has length 1.41 and is reported as 1 here, while OutputMagnitude gives
    // the full length.
    float NormalizedOutputMagnitude() const override { return platform::Mathf::Clamp01(_output.Magnitude()); }
    Vector2 NormalizedOutputVector() const override { return _output.Normalized(); }

  private:
    Vector2 _output;
};

// Runs a movement step in every physics step of its object.
class Mover final : public platform::Behaviour {
  public:
    std::function<void(Mover&)> step;
    void FixedUpdate() override {
        // An empty function would throw when called; this lets a step run with nothing assigned,
        // as after a test clears it.
        if (step) step(*this);
    }
};

class SimpleMovementTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the world already exists when the object is
    // created.
    SimpleMovementTest() {
        SceneObject* object = SceneObject::Create("Walker");
        body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        input = object->AddComponent<HeldInput>();
        mover = object->AddComponent<Mover>();
    }
    // Physics steps of the default 0.02 s.
    void FixedSteps(int count) {
        // The loop passes the step length explicitly; the expected values below rely on 0.02.
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }

    platform::World world;
    // Plain pointers to components of the walker, set in the constructor; the fixture does not
    // delete them.
    Rigidbody* body;
    HeldInput* input;
    Mover* mover;
};

// Caller-owned state of the exact movement.
struct ExactState {
    Vector3 pastVelocity, currentVelocity, pastAngularVelocity, currentAngularVelocity;
    float forwardSpeed = 0, turnSpeed = 0;
};

TEST_F(SimpleMovementTest, ExactMovementDrivesTheBodyAcrossPhysicsSteps) {
    ExactState state;
    mover->step = [&](Mover& m) {
        Move::SimpleRigidbodyExactMovementXZ(
            *input, *m.GetTransform(), *body, 2.0f, 2.5f, 1.0f, state.pastVelocity, state.currentVelocity,
            state.pastAngularVelocity, state.currentAngularVelocity, state.forwardSpeed, state.turnSpeed);
    };
    input->Hold({1, 0});  // steer right while facing forward

    FixedSteps(1);
    // 0.02 s × 2.5 × 100 at full strength.
    EXPECT_FLOAT_EQ(5.0f, state.forwardSpeed);
    // The full turn rate of 2 is reached in the first step, with no build-up.
    EXPECT_FLOAT_EQ(2.0f, state.turnSpeed);
    ExpectMoveNear({5, 0, 0}, body->Velocity());
    ExpectMoveNear({0, 2, 0}, body->AngularVelocity());
    // 5 × 0.02 = 0.1: the velocity set during the fixed update already moves the body in the same
    // step.
    ExpectMoveNear({0.1f, 0, 0}, body->Position());
    const float turned = 2.0f * 0.02f;  // radians in the first step
    // Forward starts on +z and turns 0.04 radians towards +x, hence sine on x and cosine on z.
    ExpectMoveNear({std::sin(turned), 0, std::cos(turned)}, body->GetTransform()->Forward());
    EXPECT_TRUE(state.pastVelocity.ExactlyEquals(state.currentVelocity));

    FixedSteps(1);
    // Another 0.1: the speed is set anew each step and does not pile up to 10.
    ExpectMoveNear({0.2f, 0, 0}, body->Position(), 1e-5f);

    // 200 steps are 4 s; a quarter turn at 2 radians per second takes about 0.79 s, or 40 steps,
    // so there is ample time to settle and to reveal any overshoot.
    FixedSteps(200);
    // The turn rate is capped by the angle left, so the facing settles on the steering direction.
    EXPECT_NEAR(1.0f, Vector3::Dot(body->GetTransform()->Forward(), Vector3::right), 1e-3f);
    // The velocity follows the steering direction throughout, not the facing, which is why it is
    // the same as after the first step.
    ExpectMoveNear({5, 0, 0}, body->Velocity(), 1e-4f);
}

TEST_F(SimpleMovementTest, ExactMovementWithoutInputStopsTheBody) {
    ExactState state;
    mover->step = [&](Mover& m) {
        Move::SimpleRigidbodyExactMovementXZ(
            *input, *m.GetTransform(), *body, 2.0f, 2.5f, 1.0f, state.pastVelocity, state.currentVelocity,
            state.pastAngularVelocity, state.currentAngularVelocity, state.forwardSpeed, state.turnSpeed);
    };
    // Starts with motion in both forms so that stopping is visible; Hold is not called, so the
    // input keeps its initial value.
    body->SetVelocity({3, 0, 1});
    body->SetAngularVelocity({0, 1, 0});
    const Quaternion facing = body->Rotation();
    FixedSteps(1);
    ExpectMoveNear(Vector3::zero, body->Velocity());
    ExpectMoveNear(Vector3::zero, body->AngularVelocity());
    EXPECT_TRUE(state.currentVelocity.ExactlyEquals(Vector3::zero));
    EXPECT_TRUE(state.pastVelocity.ExactlyEquals(Vector3::zero));
    // Read before the step and compared after it: the initial spin must be cancelled before it can
    // turn the body at all.
    EXPECT_TRUE(body->Rotation() == facing);
}

// Caller-owned state of the physical movement.
struct PhysicalState {
    Vector3 lastDesired, velocityDirection;
    float forwardSpeed = 0, turnSpeed = 0;
};

// One row of the table: joystick position, starting speed and speed factor, then the speeds
// expected after a single step.
struct PhysicalCase {
    const char* name;
    Vector2 input;
    float startSpeed;
    float speedFactor;
    float expectedSpeed;
    float expectedTurn;
};

TEST_F(SimpleMovementTest, PhysicalMovementShapesSpeedAndTurnByTheInput) {
    // turn acceleration 3, max turn 5, max forward 1 (cap 100), forward acceleration 10, dt 0.02.
    const PhysicalCase cases[] = {
        // ahead 1: accel 3 × 10, cap 100 × 1.45 cut to 100.
        {"straight ahead", {0, 1}, 0.0f, 1.0f, 0.6f, 0.0f},
        // ahead −1: accel −10.
        {"straight behind", {0, -1}, 0.0f, 1.0f, -0.2f, 0.0f},
        // No input: only the clamp to ±cap × dt (cap 100 × 0.5 × 1.2) and the factor act.
        {"no input", {0, 0}, 5.0f, 0.5f, 0.6f, 0.0f},
        // side 1: the turn grows by 0.02 × 3 × 100, within the cap of 5.
        {"full right", {1, 0}, 0.0f, 1.0f, 0.0f, 5.0f},
        // side −0.5: grows by −6 and is cut to the cap of 2.5.
        {"half left", {-0.5f, 0}, 0.0f, 1.0f, 0.0f, -2.5f},
    };
    for (const PhysicalCase& c : cases) {
        // All rows share one body, so facing and both velocities are reset; otherwise the turn
        // left by one row would change what counts as ahead in the next.
        body->SetRotation(Quaternion::identity);
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
        PhysicalState state;
        state.forwardSpeed = c.startSpeed;
        input->Hold(c.input);
        mover->step = [&](Mover& m) {
            Move::SimpleRigidbodyRotatingMovementXZ(*input, *m.GetTransform(), *body, 3.0f, 5.0f, 1.0f, 10.0f,
                                                    c.speedFactor, state.lastDesired, state.velocityDirection,
                                                    state.forwardSpeed, state.turnSpeed);
            // Makes the step run once per row. It comes last because the assignment destroys the
            // function with its captures.
            m.step = nullptr;
        };
        FixedSteps(1);
        // For the row without input, the cap 100 × 0.5 × 1.2 = 60 times 0.02 s cuts the starting 5
        // to 1.2, and the factor 0.5 then gives 0.6. Straight ahead it is 30 × 0.02 = 0.6.
        EXPECT_NEAR(c.expectedSpeed, state.forwardSpeed, 1e-5f) << c.name;
        EXPECT_NEAR(c.expectedTurn, state.turnSpeed, 1e-5f) << c.name;
        // Joystick x maps to world x and joystick y to world z; the height stays 0.
        EXPECT_TRUE((state.lastDesired == Vector3{c.input.x, 0, c.input.y})) << c.name;
    }
}

// The starting speeds of ±5 lie beyond every cap in the table, so the clamp alone decides the
// result; the negative one tests the lower bound.
struct ShapeCase {
    const char* name;
    Vector3 output;
    float startSpeed;
    float expectedSpeed;
};

TEST_F(SimpleMovementTest, PhysicalMovementCapsTheSpeedByTheSteeringShape) {
    // Magnitude 0.5 halves the cap of 100, so the shape factor shows: cap × dt = 50 × shape × 0.02.
    const ShapeCase cases[] = {
        {"straight ahead: shape 1.45", Vector3::forward, 5.0f, 1.45f},
        {"straight behind: shape 1.15", Vector3::back, -5.0f, -1.15f},
        {"sideways: shape 1.2", Vector3::right, 5.0f, 1.2f},
    };
    for (const ShapeCase& c : cases) {
        PhysicalState state;
        state.forwardSpeed = c.startSpeed;
        mover->step = [&](Mover& m) {
            // Called directly because the direction has length 1 while the strength is 0.5; the
            // joystick stub derives its magnitude from the vector and could not supply that pair.
            Move::PhysicalMovementXZ(c.output, 0.5f, 0.5f, c.output, *m.GetTransform(), *body, 3.0f, 5.0f,
                                     1.0f, 10.0f, 1.0f, state.lastDesired, state.velocityDirection,
                                     state.forwardSpeed, state.turnSpeed);
            m.step = nullptr;
        };
        FixedSteps(1);
        // Straight ahead gives 50 × 1.45 × 0.02 = 1.45; with the halved cap, the numbers happen to
        // equal the shape factors.
        EXPECT_NEAR(c.expectedSpeed, state.forwardSpeed, 1e-5f) << c.name;
    }
}

TEST_F(SimpleMovementTest, PhysicalMovementPushesAndDampsTowardsTheWantedVelocity) {
    PhysicalState state;
    mover->step = [&](Mover& m) {
        // Steering and facing agree here, so only the forward push is at work.
        Move::PhysicalMovementXZ(Vector3::forward, 1.0f, 1.0f, Vector3::forward, *m.GetTransform(), *body,
                                 3.0f, 5.0f, 1.0f, 10.0f, 1.0f, state.lastDesired, state.velocityDirection,
                                 state.forwardSpeed, state.turnSpeed);
    };
    FixedSteps(1);
    EXPECT_NEAR(0.6f, state.forwardSpeed, 1e-6f);
    // Blend clamp01(|30 + 1| × 0.02) = 0.62 of the way to the push direction.
    ExpectMoveNear({0, 0, 0.62f}, state.velocityDirection);
    // Acceleration 0.6 plus a damping force of 0.6 on a unit mass, for 0.02 s.
    ExpectMoveNear({0, 0, 0.024f}, body->Velocity(), 1e-6f);
    // No side component in the steering, so no spin may appear.
    ExpectMoveNear(Vector3::zero, body->AngularVelocity());
}

TEST(DDVectorMath, NormaliseGivesTheLengthToo) {
    float length = 0;
    // A vector this short gives zero instead of a blown-up direction, yet the length is still
    // reported truthfully; a non-zero length therefore does not prove that a direction came back.
    EXPECT_TRUE(VM::Normalize(Vector3{1e-6f, 0, 0}, length).ExactlyEquals(Vector3::zero));
    EXPECT_FLOAT_EQ(1e-6f, length);
    ExpectMoveNear({0, 0.6f, 0.8f}, VM::Normalize(Vector3{0, 3, 4}, length));
    EXPECT_FLOAT_EQ(5.0f, length);
    const Vector2 flat = VM::Normalize(Vector2{3, 4}, length);
    EXPECT_FLOAT_EQ(0.6f, flat.x);
    EXPECT_FLOAT_EQ(5.0f, length);
}

TEST(DDVectorMath, MidPoints) {
    ExpectMoveNear({1, 1, 1}, VM::GetMidPoint(Vector3{0, 0, 0}, Vector3{2, 2, 2}));
    const std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {0, 3, 3}};
    ExpectMoveNear({1, 1, 1}, VM::GetMidPoint(points));
    const Vector3 none = VM::GetMidPoint(std::vector<Vector3>{});
    // An empty list gives NaN and not the origin, so a caller has to rule out emptiness before
    // using the point.
    EXPECT_TRUE(std::isnan(none.x));
}

TEST(DDVectorMathWorld, AbsentComponentsStillCountInTheDivisor) {
    platform::World world;
    SceneObject* object = SceneObject::Create("Marker");
    object->GetTransform().SetPosition({2, 0, 0});
    const std::vector<Ref<platform::Transform>> components{&object->GetTransform(), nullptr};
    // The null entry adds nothing to the sum but is counted: (2, 0, 0) / 2 = (1, 0, 0).
    ExpectMoveNear({1, 0, 0}, VM::GetMidPoint(components));

    SceneObject* other = SceneObject::Create("Other");
    other->GetTransform().SetPosition({0, 4, 0});
    ExpectMoveNear({1, 2, 0}, VM::GetMidPoint(std::vector<Ref<SceneObject>>{object, other}));
    // A list of scene objects does not tolerate null as the transform list does: it throws instead
    // of averaging the rest.
    EXPECT_THROW(VM::GetMidPoint(std::vector<Ref<SceneObject>>{object, nullptr}),
                 platform::NullReferenceError);
}

}  // namespace

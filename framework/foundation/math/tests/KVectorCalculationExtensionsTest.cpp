/*
 * Checks the vector calculation helpers in two groups. The plain tests feed fixed vectors to the
 * angle, clamped rotation and difference functions, with forward, right and up as the usual frame.
 * The fixture tests build scene objects in a world and check which position stands for a
 * transform, component, rigid body or actor when it is passed as an operand. Exact comparison is
 * used where a result must be returned untouched or without rounding, and a tolerance where
 * trigonometry or normalising is involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/foundation/math/KVectorCalculationExtensions.h"
#include "framework/mains/IActor.h"
#include "framework/mains/tests/MainStub.h"
#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
namespace KV = varnel::KVectorCalculationExtensions;

constexpr float kPi = platform::Mathf::PI;

// Compares axis by axis, so a failure names the component that is off; the tolerance bounds each
// axis, not the distance.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Forward turned clockwise about up by `degrees` (a positive turn takes forward to right).
Vector3 Turned(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up) * Vector3::forward; }

TEST(KVectorCalculationExtensions, PlaneAnglesRunFromZeroToTwoPi) {
    // From +x to +y is a quarter turn counter-clockwise, so the clockwise way round is the
    // remaining 270°. The two directions add up to a full turn unless the angle is 0.
    EXPECT_FLOAT_EQ(3 * kPi / 2, KV::ClockwiseRadians2D({1, 0}, {0, 1}));
    EXPECT_FLOAT_EQ(kPi / 2, KV::CounterClockwiseRadians2D({1, 0}, {0, 1}));
    EXPECT_FLOAT_EQ(kPi, KV::ClockwiseRadians2D({1, 0}, {-1, 0}));
    // The lengths 2 and 3 differ on purpose of the inputs: only the directions count, and opposite
    // ones give π.
    EXPECT_FLOAT_EQ(kPi, KV::CounterClockwiseRadians2D({0, 2}, {0, -3}));
    // Against itself the cross term is a negated zero: 0, not 2π.
    EXPECT_EQ(0.0f, KV::ClockwiseRadians2D({0.6f, 0.8f}, {0.6f, 0.8f}));
    EXPECT_EQ(0.0f, KV::CounterClockwiseRadians2D({1, 0}, {1, 0}));
}

TEST(KVectorCalculationExtensions, SpatialAnglesAreSeenFromTheNormalsSide) {
    EXPECT_FLOAT_EQ(kPi / 2, KV::ClockwiseRadians3D(Vector3::forward, Vector3::right, Vector3::up));
    // Flipping the normal looks at the same pair from the other side, so 90° clockwise becomes
    // 270°.
    EXPECT_FLOAT_EQ(3 * kPi / 2, KV::ClockwiseRadians3D(Vector3::forward, Vector3::right, Vector3::down));
    EXPECT_FLOAT_EQ(3 * kPi / 2,
                    KV::CounterClockwiseRadians3D(Vector3::forward, Vector3::right, Vector3::up));
    // Tilted plane: the angle is measured within the plane of the two vectors.
    EXPECT_NEAR(kPi / 2, KV::ClockwiseRadians3D(Vector3::up, Vector3::forward, Vector3::right), 1e-5f);
}

// One row of the clamp table; all angles are in degrees and a positive request is clockwise.
struct ClampCase {
    const char* name;
    float currentDegrees;  // clockwise from forward
    float request;
    float expected;
};

TEST(KVectorCalculationExtensions, ClampedRotationStaysInsideTheArc) {
    // The arc runs clockwise about up from forward to right.
    const ClampCase cases[] = {
        {"inside, small clockwise step", 45, 30, 30},
        {"inside, clockwise step past the end", 45, 60, 44.99f},
        {"inside, small counter-clockwise step", 45, -10, -10},
        {"inside, counter-clockwise step past the start", 45, -60, -44.99f},
        {"outside, counter-clockwise request comes back inside the start", -10, -5, 10.01f},
        {"outside, clockwise request goes round to inside the end", -10, 5, -260.01f},
        {"no request", 45, 0, 0},
    };
    for (const ClampCase& c : cases) {
        // With the arc from 0° to 90°, a clamped turn ends 0.01° inside a limit: from 45° a
        // request of 60 leaves 90 − 45 − 0.01 = 44.99. From −10° a negative request is answered
        // with +10.01, landing at 0.01°, and a positive one with −260.01, landing at −270.01°,
        // which is 89.99°. So outside the arc the result can have the opposite sign to the
        // request.
        const float r = KV::GetClampedRotationAngle(Turned(c.currentDegrees), c.request, Vector3::forward,
                                                    Vector3::right, Vector3::up);
        EXPECT_NEAR(c.expected, r, 1e-4f) << c.name;
    }
}

TEST(KVectorCalculationExtensions, ClampedRotationAtTheLimitIsASignedZero) {
    // Standing on the end limit, a clockwise request has nothing left: +0.
    const float r =
        KV::GetClampedRotationAngle(Vector3::right, 10, Vector3::forward, Vector3::right, Vector3::up);
    EXPECT_NEAR(0.0f, r, 2e-3f);
    // Equality treats +0 and −0 alike, so the sign needs its own signbit check.
    EXPECT_EQ(0.0f, r);
    EXPECT_FALSE(std::signbit(r));
    // Standing on the start limit, a counter-clockwise request has nothing left: −0.
    const float back =
        KV::GetClampedRotationAngle(Vector3::forward, -10, Vector3::forward, Vector3::right, Vector3::up);
    EXPECT_EQ(0.0f, back);
    // The sign of the zero still tells which way the request pointed, even though no turn is left.
    EXPECT_TRUE(std::signbit(back));
    // Either way the direction stays where it is.
    EXPECT_TRUE(Vector3::forward.ExactlyEquals(
        KV::RotateClamped(Vector3::forward, -10, Vector3::forward, Vector3::right, Vector3::up)));
}

TEST(KVectorCalculationExtensions, RotateClampedTurnsByTheLimitedAngle) {
    ExpectNear(Turned(75), KV::RotateClamped(Turned(45), 30, Vector3::forward, Vector3::right, Vector3::up));
    // The request of 90 is cut to 44.99, so the direction stops at 89.99° instead of on the limit;
    // the tolerance is wider than in the unclamped case above.
    ExpectNear(Turned(89.99f),
               KV::RotateClamped(Turned(45), 90, Vector3::forward, Vector3::right, Vector3::up), 1e-4f);
    // Angle 0 returns the input unchanged, even outside the arc.
    const Vector3 outside = Turned(-30);
    // At −30° any non-zero request would pull the direction into the arc; a zero request must not,
    // and the exact comparison also rules out rounding from a needless rotation.
    EXPECT_TRUE(
        outside.ExactlyEquals(KV::RotateClamped(outside, 0, Vector3::forward, Vector3::right, Vector3::up)));
}

TEST(KVectorCalculationExtensions, RotationHelpers) {
    ExpectNear(Vector3::right, KV::Rotate(Vector3::forward, Vector3::up, 90));
    // The turn that carries the old normal, forward, onto the new one, up, is applied to the
    // vector; as the vector equals the old normal it must end on the new one.
    ExpectNear(Vector3::up, KV::RotateToNewNormal(Vector3::forward, Vector3::forward, Vector3::up));
    EXPECT_EQ(32.0f, KV::Dot({1, 2, 3}, {4, 5, 6}));
    EXPECT_TRUE(KV::Absolute({-1, 2, -3}).ExactlyEquals({1, 2, 3}));
}

TEST(KVectorCalculationExtensions, PointDifferences) {
    const Vector3 a{1, 2, 3};
    // About 5e-6 from a: too short for DirectionTo, which gives zero, while VectorTo and
    // VelocityTo keep the raw difference.
    const Vector3 near{1.000005f, 2, 3};
    EXPECT_TRUE(KV::DirectionTo(a, near).ExactlyEquals(Vector3::zero));
    EXPECT_TRUE(KV::VectorTo(a, near).ExactlyEquals(near - a));
    EXPECT_TRUE(KV::VelocityTo(a, near).ExactlyEquals(near - a));
    // VelocityTo keeps the length of 5; DirectionTo below scales the same difference to length 1.
    EXPECT_TRUE(KV::VelocityTo(Vector3::zero, Vector3{3, 4, 0}).ExactlyEquals({3, 4, 0}));
    ExpectNear({0.6f, 0.8f, 0}, KV::DirectionTo(Vector3::zero, Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(5.0f, KV::DistanceTo(Vector3::zero, Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(5.0f, KV::DistanceTo(Vector2{0, 0}, Vector2{3, 4}));
    const Vector2 d = KV::DirectionTo(Vector2{0, 0}, Vector2{0, 2});
    EXPECT_TRUE(d.x == 0 && d.y == 1);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own world.
class KVectorCalculationWorldTest : public ::testing::Test {
  protected:
    platform::World world;
};

TEST_F(KVectorCalculationWorldTest, OperandsStandForTheirWorldPositions) {
    platform::SceneObject* parent = platform::SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({1, 2, 3});
    platform::SceneObject* child = platform::SceneObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({-2, 0, 2});  // world (−1, 2, 5)
    platform::Transform& from = parent->GetTransform();
    platform::Transform& to = child->GetTransform();

    // The result is the absolute difference per axis: x goes from 1 to −1 and counts as 2.
    // VelocityTo further down keeps the sign and gives −2.
    EXPECT_TRUE(KV::VectorDistanceTo(from, to).ExactlyEquals({2, 0, 2}));
    EXPECT_TRUE(KV::VectorDistanceTo(from, Vector3{-1, 2, 5}).ExactlyEquals({2, 0, 2}));
    EXPECT_TRUE(KV::VectorDistanceTo(Vector3{1, 2, 3}, to).ExactlyEquals({2, 0, 2}));
    EXPECT_FLOAT_EQ(std::sqrt(8.0f), KV::DistanceTo(from, to));
    // The cast hides that the operand is a transform, so the call goes through its static type
    // Component and must still find the same position.
    EXPECT_FLOAT_EQ(std::sqrt(8.0f), KV::DistanceTo(static_cast<const platform::Component&>(from), to));
    ExpectNear({-1 / std::sqrt(2.0f), 0, 1 / std::sqrt(2.0f)}, KV::DirectionTo(from, to));
    EXPECT_TRUE(KV::VelocityTo(from, Vector3{-1, 2, 5}).ExactlyEquals({-2, 0, 2}));
    EXPECT_TRUE(KV::Pos(to).ExactlyEquals({-1, 2, 5}));
}

TEST_F(KVectorCalculationWorldTest, ARigidBodyStandsForItsSimulatedPosition) {
    platform::SceneObject* object = platform::SceneObject::Create("Body");
    platform::Rigidbody* body = object->AddComponent<platform::Rigidbody>();
    // Without this the step below would also pull the body down and the distance would no longer
    // be exactly 4.
    body->SetUseGravity(false);
    // Moved by hand: the body takes the new place over only at the next physics step.
    object->GetTransform().SetPosition({0, 0, 4});
    // The body still reports the origin while its transform already reads 4, so the two kinds of
    // operand can disagree until a step has run.
    EXPECT_FLOAT_EQ(0.0f, KV::DistanceTo(*body, Vector3::zero));
    EXPECT_FLOAT_EQ(4.0f, KV::DistanceTo(object->GetTransform(), Vector3::zero));
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(4.0f, KV::DistanceTo(*body, Vector3::zero));
    EXPECT_TRUE(KV::VectorDistanceTo(*body, *body).ExactlyEquals(Vector3::zero));
}

// An actor that is only its movement transform.
class StubActor final : public varnel::testing::ActorStub {
  public:
    // Keeps only a reference, so the transform has to outlive the actor.
    explicit StubActor(platform::Transform& movement) : _movement(movement) {}
    platform::Transform* MovementTransform() const override { return &_movement; }
    void Begin() override {}
    varnel::IVariableBlackboard& VariableBlackboard() override {
        // Position helpers have no need of a blackboard; a call that reaches for one fails the
        // test instead of getting a dummy.
        throw platform::NotSupportedError("no blackboard");
    }

  private:
    platform::Transform& _movement;
};

TEST_F(KVectorCalculationWorldTest, AnActorStandsForItsMovementTransform) {
    platform::SceneObject* a = platform::SceneObject::Create("A");
    platform::SceneObject* b = platform::SceneObject::Create("B");
    b->GetTransform().SetPosition({0, 0, -3});
    const StubActor from(a->GetTransform());
    const StubActor to(b->GetTransform());
    // The difference (0, 0, −3) is scaled to unit length, which is back; both operands are passed
    // as actors, not as transforms.
    ExpectNear(Vector3::back, KV::DirectionTo(from, to));
}

}  // namespace

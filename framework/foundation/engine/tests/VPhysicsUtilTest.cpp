/*
 * Checks launch velocities, velocity clamping, placement velocities, collision ignoring and random
 * points around a box against values that can be worked out by hand. The launch, clamp and arc
 * tests are plain calculations on vectors; the tests that need bodies, colliders or the fixed time
 * step run in a world fixture. Vector results are mostly compared through a shared helper with a
 * tolerance, while exact comparison is kept for results such as the zero vector that marks a
 * refused or empty case.
 */
#include <gtest/gtest.h>

#include "framework/foundation/engine/KPhysicsExtension.h"
#include "framework/foundation/engine/VPhysicsUtil.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Vector2;
using platform::Vector3;

// Compares each axis separately with an absolute tolerance, so a failure names the axis that is
// off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A strength of 10 instead of 9.81 keeps the expected launch values round.
const Vector3 kGravity(0.0f, -10.0f, 0.0f);

TEST(LaunchSolverTest, HitAtTimeOnLevelGround) {
    // In one second gravity pulls the shot down by half of 10, so it needs 5 upward, plus 10
    // forward to cover the distance.
    ExpectNear(VPhysicsUtil::HitTargetAtTime({0, 0, 0}, {0, 0, 10}, kGravity, 1.0f), {0, 5, 10});
}

TEST(LaunchSolverTest, BySpeedAtAndBeyondMaximumRangeFallsBackTo45Degrees) {
    // s^2 = g x: exactly the maximum range.
    const float s = 10.0f;
    // Speed 10 under gravity 10 reaches 100 / 10 = 10 units at most. At that limit the flat and
    // the high arc become one, so both entries hold the same 45 degree launch.
    auto atRange = VPhysicsUtil::HitTargetBySpeed({0, 0, 0}, {0, 0, 10}, kGravity, s);
    ExpectNear(atRange[0], {0, s * 0.70710677f, s * 0.70710677f});
    ExpectNear(atRange[1], atRange[0]);
    auto beyond = VPhysicsUtil::HitTargetBySpeed({0, 0, 0}, {0, 0, 50}, kGravity, s);
    ExpectNear(beyond[0], {0, s * 0.70710677f, s * 0.70710677f});
    ExpectNear(beyond[1], beyond[0]);
}

TEST(LaunchSolverTest, BySpeedGivesFlatThenHighArc) {
    auto arcs = VPhysicsUtil::HitTargetBySpeed({0, 0, 0}, {0, 0, 5}, kGravity, 10.0f);
    // Distance 5 is half the maximum range, which gives launch angles of 15 and 75 degrees: upward
    // speeds of about 2.59 and 9.66 at the same total speed.
    EXPECT_LT(arcs[0].y, arcs[1].y);
    EXPECT_NEAR(arcs[0].Magnitude(), 10.0f, 1e-3f);
    EXPECT_NEAR(arcs[1].Magnitude(), 10.0f, 1e-3f);
}

TEST(LaunchSolverTest, ByAngleRefusesVerticalAndTargetsAboveTheLine) {
    EXPECT_EQ(VPhysicsUtil::HitTargetByAngle({0, 0, 0}, {0, 0, 10}, kGravity, 90.0f), Vector3::zero);
    // A 45 degree line is only 10 high at distance 10. The target at height 20 lies above it, and
    // since gravity only bends the path down, no speed can reach it.
    EXPECT_EQ(VPhysicsUtil::HitTargetByAngle({0, 0, 0}, {0, 20, 10}, kGravity, 45.0f), Vector3::zero);
    // 45 degrees on level ground over 10 units under g = 10 needs speed 10.
    ExpectNear(VPhysicsUtil::HitTargetByAngle({0, 0, 0}, {0, 0, 10}, kGravity, 45.0f),
               {0, 7.0710678f, 7.0710678f});
}

TEST(LaunchSolverTest, SideGravityBendsTheFrame) {
    // Gravity along -x: "up" is +x, so a target 10 along z at the same x is level.
    ExpectNear(VPhysicsUtil::HitTargetAtTime({0, 0, 0}, {0, 0, 10}, {-10, 0, 0}, 1.0f), {5, 0, 10});
}

TEST(ClampVelocityTest, SlowsAndTurnsWhenNotFacing) {
    Vector2 v = VPhysicsUtil::ClampVelocity({0, -5}, 10, 1, true, {0, 1});
    // The expected vector has length 2 and leans 20 degrees away from the facing direction (0, 1),
    // although the input pointed the opposite way at speed 5.
    EXPECT_NEAR(v.x, 0.684f, 1e-3f);
    EXPECT_NEAR(v.y, 1.879f, 1e-3f);
    // With turning off the direction is kept; only the speed drops, from 50 to 5, which is the
    // limit 10 times 0.5.
    Vector2 plain = VPhysicsUtil::ClampVelocity({0, -50}, 10, 0.5f, false, {0, 1});
    EXPECT_NEAR(plain.y, -5.0f, 1e-4f);
    EXPECT_NEAR(plain.x, 0.0f, 1e-4f);
}

TEST(ArcTest, StartForceAndPlacementVelocity) {
    EXPECT_EQ(VPhysicsUtil::CalculateArcStartForce({1, 2, 3}, {1, 2, 3}, 1.0f), Vector3::zero);
    // The result points at the target and has the length of the last argument, 3. Equal positions
    // leave no direction to scale, so the next check expects zero.
    ExpectNear(VPhysicsUtil::CalculateDeltaPlacementVelocity({0, 0, 0}, {0, 0, 2}, 4, 10, 3), {0, 0, 3});
    EXPECT_EQ(VPhysicsUtil::CalculateDeltaPlacementVelocity({0, 0, 0}, {0, 0, 0}, 4, 10, 3), Vector3::zero);
}

class PhysicsHelperTest : public platform::testing::WorldFixture {};

TEST_F(PhysicsHelperTest, AngularVelocityOfAQuarterTurn) {
    // The angular result depends on the fixed step. A quarter turn is 1.5708 radians, or 78.54 per
    // second over 0.02; the expected 74.61 is 0.95 of that.
    platform::Time::SetFixedDeltaTime(0.02f);
    ExpectNear(VPhysicsUtil::CalculateDeltaPlacementAngularVelocity(platform::Quaternion::identity,
                                                                    platform::Quaternion::Euler(0, 90, 0)),
               {0, 74.61f, 0}, 0.01f);
    EXPECT_EQ(VPhysicsUtil::CalculateDeltaPlacementAngularVelocity(platform::Quaternion::identity,
                                                                   platform::Quaternion::identity),
              Vector3::zero);
}

TEST_F(PhysicsHelperTest, OwnerIgnoresAreSwappedAndDestroyedOnesSkipped) {
    auto* owner = platform::SceneObject::Create("Owner");
    platform::Ref<platform::Collider> own = owner->AddComponent<platform::BoxCollider>();
    auto* a = platform::SceneObject::Create("A")->AddComponent<platform::BoxCollider>();
    auto* b = platform::SceneObject::Create("B")->AddComponent<platform::SphereCollider>();
    VPhysicsUtil::ColliderList current;
    VPhysicsUtil::OwnerIgnoreCollision(current, {own}, {a});
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*own, *a));
    // The list remembers what the owner ignores now. Passing a new set first lifts the ignore on a
    // and then records b in its place.
    VPhysicsUtil::OwnerIgnoreCollision(current, {own}, {b});
    EXPECT_FALSE(platform::IgnoredCollisions::IsIgnored(*own, *a));
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*b, *own));
    ASSERT_EQ(current.size(), 1u);

    // Leaves a dead entry in the list, which the clearing call must pass over and still remove.
    platform::DestroyImmediate(b->GetSceneObject());
    VPhysicsUtil::ClearOwnerIgnoreCollision(current, {own});
    EXPECT_TRUE(current.empty());
}

TEST_F(PhysicsHelperTest, AimFlipsRotationPastTheSeam) {
    auto* body = platform::SceneObject::Create("B")->AddComponent<platform::Rigidbody2D>();
    body->SetRotation(100.0f);
    KMechanicalExtension::AimAtTarget(*body, {1, 0}, 1.0f);
    // -270 is the same heading as 90, one full turn lower. The check is on the raw angle, so 90
    // would fail.
    EXPECT_EQ(body->Rotation(), -270.0f);
}

TEST_F(PhysicsHelperTest, ClampVelocity2DKeepsSpeedBetweenLimits) {
    auto* body = platform::SceneObject::Create("B")->AddComponent<platform::Rigidbody2D>();
    body->SetVelocity({0, 1});
    // The arguments are the upper limit, then the lower: speed 1 is raised to 2 and 30 is cut to
    // 10, each along its own direction.
    KPhysicsExtension::ClampVelocity2D(*body, 10, 2);
    EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-5f);
    body->SetVelocity({30, 0});
    KPhysicsExtension::ClampVelocity2D(*body, 10, 2);
    EXPECT_NEAR(body->Velocity().x, 10.0f, 1e-5f);
    body->SetVelocity({0, 0});
    KPhysicsExtension::ClampVelocity2D(*body, 10, 2);
    // A body at rest has no direction to speed up in, so the lower limit does not apply to it.
    EXPECT_EQ(body->Velocity(), Vector2(0, 0));
}

TEST(BoundsTest, PointsOutsideLieBeyondEveryAxisAndStayFinite) {
    platform::Bounds box({0, 0, 0}, {2, 2, 2});
    // The points are random, so each rule is tried on many draws.
    for (int i = 0; i < 50; ++i) {
        Vector3 p = KBoundsExtension::GetRandomPointOutOfBounds(box, -5, 5, -5, 5, -5, 5);
        for (float c : {p.x, p.y, p.z}) {
            // The box spans -1 to 1. Each coordinate must lie outside that span by itself, which
            // is stricter than the point merely being outside the box.
            EXPECT_TRUE(c <= -1.0f || c >= 1.0f) << c;
            EXPECT_TRUE(c >= -5.0f && c <= 5.0f) << c;
        }
        // Without limits there is no range to check, so only finite coordinates are required.
        Vector3 open = KBoundsExtension::GetRandomPointOutOfBounds(box);
        EXPECT_TRUE(std::isfinite(open.x) && std::isfinite(open.y) && std::isfinite(open.z));
        Vector3 in = KBoundsExtension::GetRandomPointInBounds(box);
        EXPECT_TRUE(box.Contains(in));
    }
}

}  // namespace
}  // namespace varnel

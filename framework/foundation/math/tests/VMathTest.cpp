/*
 * Checks the VMath helpers against hand-worked figures: quadratic roots, launch angles and
 * ballistic paths, lead aiming, scalar mapping, rotations and random values. The plain cases build
 * no world of their own. The cases on VMathWorldTest each own one, for scene objects, colliders,
 * changed gravity or a stepped clock. Vector results mostly go through ExpectVNear, while exact
 * comparison is kept for results that must be a fixed value, such as a zero vector or the −45
 * degree fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/foundation/math/VMath.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/testing/LogCapture.h"

namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
namespace VMath = varnel::VMath;

// Compares component by component with non-fatal checks, so one wrong vector reports each axis
// that is off. The tolerance is absolute: 1e-4 suits the magnitudes here, which stay around 20 or
// below.
void ExpectVNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Coefficients of a·x² + b·x + c = 0. In roots, x holds the root taken with the plus sign and y
// the one with the minus sign.
struct QuadraticCase {
    float a, b, c;
    Vector2 roots;
};

// The discriminant b² − 4ac picks the case. For (1, −3, 2) it is 9 − 8 = 1, giving (3 ± 1) / 2 = 2
// and 1. For (1, 2, 5) it is 4 − 20 = −16, and both slots get −2 / 2 = −1.
TEST(VMathQuadratic, RootsByDiscriminant) {
    const QuadraticCase cases[] = {
        {1, -3, 2, {2, 1}},   // two real roots, larger first
        {1, 2, 5, {-1, -1}},  // complex pair: the real part twice
        {1, -2, 1, {1, 1}},   // double root
    };
    for (const QuadraticCase& c : cases) {
        const Vector2 roots = VMath::Quadratic(c.a, c.b, c.c);
        EXPECT_FLOAT_EQ(c.roots.x, roots.x) << c.a << " " << c.b << " " << c.c;
        EXPECT_FLOAT_EQ(c.roots.y, roots.y) << c.a << " " << c.b << " " << c.c;
    }
    // The single-root functions must agree with the x and y that Quadratic gives for the same
    // coefficients.
    EXPECT_FLOAT_EQ(2.0f, VMath::QuadriaticPlus(1, -3, 2));
    EXPECT_FLOAT_EQ(1.0f, VMath::QuadriaticNeg(1, -3, 2));
}

// The angle comes out in degrees and takes the sign of gravity: sin 2θ = −9.81 × 10 / 10² =
// −0.981, so 2θ = −78.81 and θ = −39.41.
TEST(VMathTrajectory, ReachableTargetGivesNegativeLaunchAngleUnderDownwardGravity) {
    float angle = 0.0f;
    EXPECT_TRUE(VMath::CalculateTrajectory(Vector3::zero, {10, 0, 0}, 10.0f, -9.81f, angle));
    EXPECT_NEAR(-39.40662f, angle, 1e-4f);
}

// Here 9.81 × 100 / 1² = 981 is far above 1, so no angle has that sine. The output is still
// written: the 0 set beforehand becomes exactly −45, so callers must go by the return value.
TEST(VMathTrajectory, OutOfReachReturnsFalseAndMinus45) {
    float angle = 0.0f;
    EXPECT_FALSE(VMath::CalculateTrajectory(Vector3::zero, {100, 0, 0}, 1.0f, -9.81f, angle));
    EXPECT_EQ(-45.0f, angle);
}

// The range is v² / g = 100 / 9.81 = 10.19368, and the time is 2 × 10 × sin 90° / 9.81 = 2.038736;
// both are positive although gravity is passed as negative. The time function takes its angle in
// radians, whereas CalculateTrajectory gives degrees. The 123 plays no part in the expected time.
TEST(VMathTrajectory, RangeAndTimeOfFlight) {
    EXPECT_NEAR(10.19368f, VMath::CalculateMaxTrajectoryRange(10.0f, -9.81f), 1e-4f);
    EXPECT_NEAR(2.038736f, VMath::GetTimeOfFlight(10.0f, platform::Mathf::PI / 2.0f, 123.0f, -9.81f), 1e-5f);
}

// The first estimate is 10 / 10 = 1 s, which puts the target at (1, 0, 10). That point is √101 =
// 10.049876 away, so the second estimate is 1.0049876 s, and this is the x expected. Solving the
// intercept fully would give about 1.00504, which the tolerance of 1e-5 tells apart.
TEST(VMathAim, StraightShotRefinesTheInterceptOnce) {
    const Vector3 aim =
        VMath::CalculateMovingTargetProjectileAimPosition(Vector3::zero, {1, 0, 0}, {0, 0, 10}, 10);
    ExpectVNear({1.0049876f, 0, 10}, aim, 1e-5f);
}

// Without a distance or a speed there is no usable flight time, so the target's velocity of 5 is
// left out and its present position comes back. The overload with gravity keeps the same rule.
TEST(VMathAim, TargetAtLaunchPositionOrNoSpeedAimsAtTheTarget) {
    ExpectVNear({1, 2, 3},
                VMath::CalculateMovingTargetProjectileAimPosition({1, 2, 3}, {5, 0, 0}, {1, 2, 3}, 10));
    ExpectVNear({0, 0, 10},
                VMath::CalculateMovingTargetProjectileAimPosition(Vector3::zero, {5, 0, 0}, {0, 0, 10}, 0));
    ExpectVNear({1, 2, 3}, VMath::CalculateMovingTargetProjectileAimPosition({1, 2, 3}, {5, 0, 0}, {1, 2, 3},
                                                                             10, -9.81f));
}

TEST(VMathAim, BallisticShotIsFiveUnitsAlongTheTurnedFlatDirection) {
    // The launch angle of −39.41 degrees is turned back as a turn of +39.41 about x.
    const Vector3 launch = VMath::CalculateMovingTargetProjectileAimPosition(Vector3::zero, Vector3::zero,
                                                                             {0, 0, 10}, 10.0f, -9.81f);
    // With gravity the result is a point on the launch line, not the target: y = −5 × sin 39.41° =
    // −3.1741 and z = 5 × cos 39.41° = 3.8633. A positive turn about x tips forward downwards,
    // hence the negative y.
    ExpectVNear({0, -3.174099f, 3.863301f}, launch, 1e-4f);
    EXPECT_NEAR(5.0f, launch.Magnitude(), 1e-5f);
}

TEST(VMathBallisticPath, SamplesUnderWorldGravityUntilTheFlightTimeBound) {
    // Flight time 2 × 10 × sin 90° / 9.81 = 2.0387 s: ceil(2.0387 / 0.5) = 5 points.
    const std::vector<Vector3> path =
        VMath::GetBallisticPath(Vector3::zero, Vector3::forward, 10.0f, 0.5f, -9.81f);
    // A fatal check, because the lines after it index the path and a shorter one would be read
    // past its end.
    ASSERT_EQ(5u, path.size());
    ExpectVNear(Vector3::zero, path[0]);
    // The first step shows no drop yet: a point is moved with the velocity from before gravity is
    // added for that step. The drops are then 9.81 × 0.5² = 2.4525 times 1, 3 and 6.
    ExpectVNear({0, 0, 5}, path[1]);
    ExpectVNear({0, -2.4525f, 10}, path[2]);
    ExpectVNear({0, -7.3575f, 15}, path[3]);
    ExpectVNear({0, -14.715f, 20}, path[4]);
}

// The limit of 1 s replaces the longer flight time of 2.0387 s: ceil(1 / 0.5) = 2 points.
TEST(VMathBallisticPath, MaxTimeShortensThePath) {
    const std::vector<Vector3> path =
        VMath::GetBallisticPath(Vector3::zero, Vector3::forward, 10.0f, 0.5f, -9.81f, 1.0f);
    EXPECT_EQ(2u, path.size());
}

// Gravity divides the flight time, so zero gives no finite time, and a limit of 3 s does not turn
// that into 3 / 0.5 = 6 points. Upward gravity makes the time negative. The angle counts from the
// vertical, so a throw straight up has a sine of 0 and no flight. A step of 1e-9 would ask for
// about two billion points.
TEST(VMathBallisticPath, NoFiniteFlightTimeGivesNoPoints) {
    struct Case {
        const char* name;
        Vector3 forward;
        float gravity;
        float resolution;
        float maxTime;
    };
    const float inf = platform::Mathf::Infinity;
    const Case cases[] = {
        {"zero gravity", Vector3::forward, 0.0f, 0.5f, inf},
        {"zero gravity with a time limit", Vector3::forward, 0.0f, 0.5f, 3.0f},
        {"upward gravity", Vector3::forward, 9.81f, 0.5f, inf},
        {"thrown straight up", Vector3::up, -9.81f, 0.5f, inf},
        {"zero time step", Vector3::forward, -9.81f, 0.0f, inf},
        {"negative time step", Vector3::forward, -9.81f, -0.5f, inf},
        {"time step far below the flight time", Vector3::forward, -9.81f, 1e-9f, inf},
    };
    // Has to exist before the loop, since the whole run of cases is checked against a single list
    // holding one error.
    platform::testing::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_TRUE(
            VMath::GetBallisticPath(Vector3::zero, c.forward, 10.0f, c.resolution, c.gravity, c.maxTime)
                .empty())
            << c.name;
    }
    // Only the refused point count is reported; a flight that has no time is no error.
    EXPECT_EQ((std::vector<std::string>{
                  "VMath.GetBallisticPath: the time step is too small for the flight time; no path"}),
              log.Errors());
}

// Equal bounds give 1 whichever side the value lies on, instead of a division by zero. Otherwise
// the result is not clamped: (25 − 10) / 10 = 1.5 and (5 − 10) / 10 = −0.5.
TEST(VMathPercentage, EqualBoundsCountAsComplete) {
    EXPECT_EQ(1.0f, VMath::GetPercentage(0, 0, 7));
    EXPECT_EQ(1.0f, VMath::GetPercentage(0, 0, -3));
    EXPECT_EQ(1.0f, VMath::GetPercentage(5, 5, 2));
    EXPECT_FLOAT_EQ(1.5f, VMath::GetPercentage(10, 20, 25));
    EXPECT_FLOAT_EQ(-0.5f, VMath::GetPercentage(10, 20, 5));
}

// The value is the last argument. 15 lies at 1.5 of the source range and is held to 1, giving 200.
// An empty source range (3, 3) gives the first target bound, even for a value above it. The target
// range may also fall: halfway from 200 to 100 is 150.
TEST(VMathMapping, MapToClampsToTheTargetRange) {
    EXPECT_FLOAT_EQ(200.0f, VMath::MapTo(0, 10, 100, 200, 15));
    EXPECT_FLOAT_EQ(150.0f, VMath::MapTo(0, 10, 100, 200, 5));
    EXPECT_FLOAT_EQ(100.0f, VMath::MapTo(0, 10, 100, 200, -5));
    EXPECT_FLOAT_EQ(100.0f, VMath::MapTo(3, 3, 100, 200, 9));
    EXPECT_FLOAT_EQ(150.0f, VMath::MapTo(0, 10, 200, 100, 5));
}

// Sigma follows n(n + 1) / 2: 4 × 5 / 2 = 10, and for a negative number −4 × −3 / 2 = 6. The time
// threshold is inclusive: 3.0 − 1.0 = 2.0 passes, 1.9 does not.
TEST(VMathScalars, SigmaClampsAndThreshold) {
    EXPECT_EQ(10, VMath::Sigma(4));
    EXPECT_EQ(6, VMath::Sigma(-4));
    EXPECT_EQ(0, VMath::Sigma(0));
    EXPECT_EQ(3.0f, VMath::ClampMin(1.0f, 3.0f));
    EXPECT_EQ(5, VMath::ClampMin(5, 3));
    EXPECT_EQ(3.0f, VMath::ClampMax(4.0f, 3.0f));
    EXPECT_EQ(-2, VMath::ClampMax(-2, 3));
    EXPECT_TRUE(VMath::IsCachedTimePassedThreshold(1.0f, 3.0f, 2.0f));
    EXPECT_FALSE(VMath::IsCachedTimePassedThreshold(1.0f, 2.9f, 2.0f));
}

TEST(VMathRotation, DifferencePlaneRotationAndDirectionTransformer) {
    const Quaternion difference =
        VMath::QuaternionDifference(Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(difference == Quaternion::Euler(0, 60, 0));
    EXPECT_TRUE(VMath::PlaneRotation({0, 0, 1}) == Quaternion::identity);

    // The matrix turns forward into the given direction and carries no translation, so the origin
    // stays where it is.
    const platform::Matrix4x4 m = VMath::CreateDirectionTransformer(Vector3::right);
    ExpectVNear(Vector3::right, m.MultiplyVector(Vector3::forward));
    ExpectVNear(Vector3::zero, m.MultiplyPoint3x4(Vector3::zero));
}

TEST(VMathRandom, ValuesStayInsideTheirRanges) {
    platform::Random::InitState(7);
    // Bounds takes a centre and a full size, so the ranges are 1 ± 1, 2 ± 2 and 3 ± 3, which are
    // the limits checked in the loop.
    const platform::Bounds bounds({1, 2, 3}, {2, 4, 6});
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = VMath::RandomVector3(bounds);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 4 && p.z >= 0 && p.z <= 6) << p;
    }
    // For 200 fair draws the expected count is 100 with a standard deviation of about 7, so 50 and
    // 150 only catch a heavily one-sided result. The seed set above keeps the run repeatable.
    int trues = 0;
    for (int i = 0; i < 200; ++i) trues += VMath::RandomBool() ? 1 : 0;
    EXPECT_GT(trues, 50);
    EXPECT_LT(trues, 150);
}

// googletest builds a new fixture for each test, so every test here starts with a world of its
// own.
class VMathWorldTest : public ::testing::Test {
  protected:
    platform::World world;
};

// Gravity 5 shows up in the drops: 5 × 0.5² = 1.25, then three times that, 3.75. Had it also set
// the flight time, 20 / 5 = 4 s would give 8 points rather than 5.
TEST_F(VMathWorldTest, BallisticPathMovesUnderTheWorldsGravityNotTheArgument) {
    platform::Physics::SetGravity({0, -5, 0});
    // The argument only bounds the flight: 2 × 10 / 9.81 s, 5 points at 0.5 s.
    const std::vector<Vector3> path =
        VMath::GetBallisticPath(Vector3::zero, Vector3::forward, 10.0f, 0.5f, -9.81f);
    ASSERT_EQ(5u, path.size());
    ExpectVNear({0, 0, 5}, path[1]);
    ExpectVNear({0, -1.25f, 10}, path[2]);
    ExpectVNear({0, -3.75f, 15}, path[3]);
}

TEST_F(VMathWorldTest, RandomVector3IsTakenAsLocalToTheReferencedTransform) {
    platform::SceneObject* anchor = platform::SceneObject::Create("Anchor");
    anchor->GetTransform().SetPosition({10, 0, 0});
    anchor->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    // Each range has equal ends, which pins the random point to (1, 2, 3) and makes the transform
    // the only thing tested.
    const Vector3 p = VMath::RandomVector3({1, 1}, {2, 2}, {3, 3}, &anchor->GetTransform());
    // Local (1, 2, 3) turned 90 degrees about up: (3, 2, −1), then moved by the anchor.
    ExpectVNear({13, 2, -1}, p);
}

TEST_F(VMathWorldTest, RotateTowardsStepsByRateTimesDeltaTime) {
    // Sets the delta time that RotateTowards multiplies its rate by.
    world.Step(1.0f / 30.0f);
    // 90 degrees per second for 1/30 s: 5.236 % of the quarter turn, 4.712 degrees.
    const Vector3 forward =
        VMath::RotateTowards(Quaternion::identity, Vector3::right, Vector3::up, Vector3::forward, 90.0f);
    // The step is a fraction of the remaining turn, formed from the rate in radians: 90 × π / 180
    // / 30 = 0.05236. The result is therefore 4.712 degrees and not 90 / 30 = 3. A rate of 3000
    // gives 1.745, which is past the whole turn.
    const float expected = 0.052359876f * 90.0f * platform::Mathf::Deg2Rad;
    ExpectVNear({std::sin(expected), 0, std::cos(expected)}, forward, 1e-5f);

    // A fraction above 1 snaps to the target.
    ExpectVNear(Vector3::right, VMath::RotateTowards(Quaternion::identity, Vector3::right, Vector3::up,
                                                     Vector3::forward, 3000.0f));
}

// Flattening removes the part along up, so (1, 1, 0) becomes (1, 0, 0). Passing false as the last
// argument keeps the slope and yields (0.7071, 0.7071, 0).
TEST_F(VMathWorldTest, RotateTowardsFlattensTheTargetOnlyWhenPlanar) {
    world.Step(1.0f / 30.0f);
    const Vector3 raised{1, 1, 0};
    // A fraction above 1 snaps to the (flattened) target.
    ExpectVNear(Vector3::right,
                VMath::RotateTowards(Quaternion::identity, raised, Vector3::up, Vector3::forward, 3000.0f));
    ExpectVNear(raised.Normalized(), VMath::RotateTowards(Quaternion::identity, raised, Vector3::up,
                                                          Vector3::forward, 3000.0f, false));
}

// Flattening (0, 5, 0) leaves no direction at all. The result is then exactly zero rather than the
// current forward, so callers must expect a vector without a direction.
TEST_F(VMathWorldTest, RotateTowardsAlongTheUpAxisGivesZero) {
    world.Step(1.0f / 30.0f);
    const Vector3 result =
        VMath::RotateTowards(Quaternion::identity, {0, 5, 0}, Vector3::up, Vector3::forward, 90);
    EXPECT_TRUE(result.ExactlyEquals(Vector3::zero));
}

TEST_F(VMathWorldTest, HitPositionIsTheFirstSegmentThatMeetsACollider) {
    // With no collider in the world, the zero vector stands for no hit.
    EXPECT_TRUE(VMath::GetHitPosition(Vector3::zero, Vector3::forward, 10.0f).ExactlyEquals(Vector3::zero));

    platform::SceneObject* wall = platform::SceneObject::Create("Wall");
    wall->GetTransform().SetPosition({0, 0, 7});
    // The thickness of 0.2 around z = 7 puts the near face at 6.9, and the height of 20 leaves
    // room for the drop of the path.
    wall->AddComponent<platform::BoxCollider>()->SetSize({20, 20, 0.2f});
    // The segment from (0, 0, 3.5) to (0, −1.2017, 7) meets the wall's face at z = 6.9.
    const Vector3 hit = VMath::GetHitPosition(Vector3::zero, Vector3::forward, 10.0f);
    // A segment covers 3.5 units, or 0.35 s at speed 10, and this one drops 9.81 × 0.35² = 1.2017.
    // The face lies 3.4 / 3.5 of the way along it, so y = −1.1674.
    ExpectVNear({0, -1.16739f, 6.9f}, hit, 1e-4f);
}

}  // namespace

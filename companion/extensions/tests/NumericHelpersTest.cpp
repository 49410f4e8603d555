/*
 * Pins the numeric helpers to worked values: vectors, random vectors, signed angles, range
 * mapping, curve calculus, Bezier sampling and rigid bodies. Tests of random results seed the
 * shared generator, call the helper, then reseed and repeat the draws by hand. The mapping, curve
 * and rigid body tests also read the fixture's captured log, whose entries add up within a test,
 * so their counts depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "companion/extensions/AnimationCurveExtensions.h"
#include "companion/extensions/MathExtension.h"
#include "companion/extensions/RigidbodyExtension.h"
#include "companion/extensions/Vector3Extensions.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;
namespace V3 = Vector3Extensions;

class NumericHelpersTest : public platform::testing::WorldFixture {};

// Compares by component within 1e-4, which leaves room for single-precision rounding in roots and
// rotations.
void ExpectVector(Vector3 got, Vector3 expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    EXPECT_NEAR(got.z, expected.z, 1e-4f);
}

// The first draw after seeding with 3.
float FirstDraw() {
    platform::Random::InitState(3);
    return platform::Random::Value();
}

TEST_F(NumericHelpersTest, VectorHelpersFollowTheirAxisRules) {
    const Vector3 o{1, 2, 3}, n{7, 8, 9};
    ExpectVector(V3::Set(o, n, V3AxisCombination::XZ), {7, 2, 9});
    // 7 is no enumerator, so this takes the fallback that hands back the original.
    ExpectVector(V3::Set(o, n, static_cast<V3AxisCombination>(7)), o);
    // The target is 1 away and the move is 3, so the result lies 2 beyond it.
    ExpectVector(V3::TowardsTarget(o, o + Vector3{1, 0, 0}, 3), o + Vector3{3, 0, 0});
    EXPECT_FLOAT_EQ(V3::ToDistance({0, 0, 0}, {3, 4, 12}), 13.0f);
    EXPECT_FLOAT_EQ(V3::ToDistance({0, 0, 0}, {3, 4, 12}, V3AxisCombination::XY), 5.0f);
    // Only y and z count: 4 * 4 + 12 * 12 = 160, with no root taken.
    EXPECT_FLOAT_EQ(V3::ToDistanceSqr({0, 0, 0}, {3, 4, 12}, V3AxisCombination::YZ), 160.0f);
    EXPECT_FLOAT_EQ(V3::GetMinOrMaxValue({4, -1, 2}, MinMaxValueType::Max), 4.0f);
    EXPECT_FLOAT_EQ(V3::GetMinOrMaxValue({4, -1, 2}, static_cast<MinMaxValueType>(5)), -1.0f);
    // The root is taken of |-8| and the sign put back, giving -2; std::pow of a negative base with
    // a fractional exponent would be NaN.
    ExpectVector(V3::GetSignedPower({-8, 0, 4}, 1.0f / 3.0f), {-2, 0, std::cbrt(4.0f)});
    ExpectVector(V3::GetSignedPower({0, 0, 0}, 0.0f), {1, 1, 1});
    ExpectVector(V3::GetClamped({5, -5, 5}, 2.0f, 3.0f, std::nullopt), {2, -3, 5});
    ExpectVector(V3::WithValues(o, std::nullopt, 0.0f), {1, 0, 3});
    // The line direction has length 2, yet the answer is the plain projection (3, 0, 0), so
    // callers need not pass a unit vector.
    ExpectVector(V3::NearestPointOnLine({0, 0, 0}, {2, 0, 0}, {3, 4, 0}), {3, 0, 0});
}

TEST_F(NumericHelpersTest, RandomVectorsDrawOnlyForTheirAxes) {
    platform::Random::InitState(3);
    const Vector3 none = V3::CreateRandomVector(static_cast<V3AxisCombination>(5), 1, 2);
    ExpectVector(none, Vector3::zero);
    // Read before FirstDraw, which reseeds the generator and would wipe out any trace of a draw
    // taken by the helper.
    const float next = platform::Random::Value();
    EXPECT_EQ(next, FirstDraw()) << "no draw for an unknown value";

    platform::Random::InitState(3);
    const Vector3 all = V3::CreateRandomVector(V3AxisCombination::XYZ, 1, 2);
    platform::Random::InitState(3);
    const float x = platform::Random::Range(1.0f, 2.0f), y = platform::Random::Range(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(all.x, x);
    EXPECT_FLOAT_EQ(all.y, y) << "x is drawn first";
    platform::Random::InitState(3);
    const Vector3 xz = V3::CreateRandomVector(V3AxisCombination::XZ, 1, 2);
    EXPECT_FLOAT_EQ(xz.y, 0.0f);
    // The second draw belongs to whichever chosen axis comes next, so y's value from the XYZ
    // replay is z's value here.
    EXPECT_FLOAT_EQ(xz.z, y) << "z takes the second draw";
}

TEST_F(NumericHelpersTest, SignedAngleTurnsAboutUp) {
    // A new object is unrotated and faces +z, so +x lies 90 degrees to its right and -x 90 degrees
    // to its left.
    platform::Transform& t = platform::SceneObject::Create("Turret")->GetTransform();
    EXPECT_NEAR(V3::CalculateSignedAngleTowards(t, {1, 0, 0}), 90.0f, 1e-3f)
        << "a turn to the right about up";
    EXPECT_NEAR(V3::CalculateSignedAngleTowards(t, {-1, 0, 0}), -90.0f, 1e-3f);
    EXPECT_NEAR(V3::CalculateSignedAngleTowards(t, {1, 0, 0}, Vector3::zero, Vector3{0, -1, 0}), -90.0f,
                1e-3f)
        << "a zero custom forward falls back to the transform's forward; a custom up flips the sign";
    // The angle is -90 and the given up has length 2, so y is 2 * -90 = -180.
    ExpectVector(V3::CalculateAngularVectorToward(t, {-1, 0, 0}, std::nullopt, Vector3{0, 2, 0}),
                 {0, -180, 0});
}

TEST_F(NumericHelpersTest, ReMapAndItsFailures) {
    EXPECT_FLOAT_EQ(MathExtension::ReMap(5, 0, 10, 0, 100), 50.0f);
    EXPECT_TRUE(log.Errors().empty());
    // (1 - 2) / (2 - 2) is a division of -1 by zero, hence the infinity message, while the next
    // case is 0 / 0 and logs the NaN one.
    EXPECT_FLOAT_EQ(MathExtension::ReMap(1, 2, 2, 0, 1), 0.0f) << "an empty range answers 0";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"infinity warning"});
    EXPECT_FLOAT_EQ(MathExtension::ReMap(2, 2, 2, 0, 1), 0.0f);
    EXPECT_EQ(log.Errors().back(), "NaN (not a number) warning");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(MathExtension::ReMap(inf, 0, 1, 0, 1), inf) << "other infinite results are returned";
    // The infinite input is returned unchanged but still logs, which makes it the third error.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(NumericHelpersTest, CurveCalculus) {
    // Both keys have slope 1, so the curve is the straight line from (0, 0) to (1, 1), with area
    // 0.5 and derivative 1 throughout.
    const platform::AnimationCurve ramp({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NEAR(AnimationCurveExtensions::AreaUnderCurve(ramp, 1, 1), 0.5f, 1e-5f);
    // A single key spans no segment, so there is no area even though its value is 1.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::AreaUnderCurve(platform::AnimationCurve({{0, 1, 0, 0}}), 1, 1),
                    0.0f);
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(ramp), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::Integrate(ramp, 0, 1, 1), 0.5f) << "one slice: the trapezoid";
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::IntegrateNew(ramp, 0.2f, 0.9f, 7),
                    AnimationCurveExtensions::Integrate(ramp, 0.2f, 0.9f, 7));
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(ramp, 0.5f), 1.0f,
                0.15f);  // two millionths apart in single precision
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(ramp, 1.0f), 1.0f, 0.15f)
        << "one-sided at the last key";

    // Four samples fall at 0, 0.25, 0.5 and 0.75; a smoothing of 0 keeps them all.
    const platform::AnimationCurve slopes = AnimationCurveExtensions::Derivative(ramp, 4, 0.0f);
    ASSERT_EQ(slopes.Length(), 4);
    EXPECT_FLOAT_EQ(slopes[3].time, 0.75f) << "the samples never reach 1";
    EXPECT_LE(AnimationCurveExtensions::Derivative(ramp, 100).Length(), 100) << "smoothing drops points";

    EXPECT_FLOAT_EQ(AnimationCurveExtensions::Integrate(ramp, 0, 1, 0), 0.0f);
    EXPECT_EQ(AnimationCurveExtensions::Derivative(ramp, 0).Length(), 0);
    // The count covers the whole test, so it also shows that the calls before these two logged
    // nothing.
    EXPECT_EQ(log.Errors().size(), 2u) << "no slices and no resolution are each one error";
}

TEST_F(NumericHelpersTest, BezierSamplesElevenPoints) {
    // The list starts with a stray point; a size of 11 afterwards shows that old content is
    // replaced, not extended.
    std::vector<Vector3> points{{9, 9, 9}};
    BezierCurve::GetBezierCurve({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}, points);
    ASSERT_EQ(points.size(), 11u);
    ExpectVector(points.front(), {0, 0, 0});
    EXPECT_EQ(points.back(), (Vector3{3, 0, 0}));
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x = 0.375 + 0.75 + 0.375 = 1.5 and y =
    // 0.75 + 0.75 = 1.5.
    ExpectVector(points[5], {1.5f, 1.5f, 0});  // the middle sample of a symmetric curve
}

TEST_F(NumericHelpersTest, RigidbodyHelpersReachTheBodiesBelow) {
    platform::SceneObject* root = platform::SceneObject::Create("Crate");
    auto* body = root->AddComponent<platform::Rigidbody>();
    platform::SceneObject* twin = platform::SceneObject::Create("Crate", &root->GetTransform());
    auto* twinBody = twin->AddComponent<platform::Rigidbody>();
    platform::SceneObject* child = platform::SceneObject::Create("Lid", &root->GetTransform());
    auto* childBody = child->AddComponent<platform::Rigidbody>();
    // The first flag goes to the bodies below and the second to the root, with bodies matched to
    // the root by object name.
    RigidbodyExtension::SetRigidbodyKinematics(*body, false, true);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(twinBody->IsKinematic()) << "a child named as the root takes the root's value";
    EXPECT_FALSE(childBody->IsKinematic());

    RigidbodyExtension::ApplyAngularVelocity(*body, {0, 100, 0});
    // 100 degrees are 1.7453 radians, and one call leaves the body at half of that, about 0.8727.
    EXPECT_NEAR(body->AngularVelocity().y, 100 * 0.017453292f * 0.5f, 1e-5f);

    // A cap of 7 is too low for a speed of 30, so the helper raises it to 31 and logs the old
    // value; the second call adds no message.
    body->SetMaxAngularVelocity(7);
    RigidbodyExtension::ApplyAngularVelocityTowards(*body, {-1, 0, 0}, 30);
    EXPECT_FLOAT_EQ(body->MaxAngularVelocity(), 31.0f);
    RigidbodyExtension::ApplyAngularVelocityTowards(*body, {-1, 0, 0}, 30);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"max angular velocity : 7"}) << "logged once";
}

}  // namespace
}  // namespace tavik

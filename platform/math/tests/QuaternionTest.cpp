/*
 * Fixes the rotation conventions and checks the conversions to and from quaternions. Since a
 * quaternion and its negation describe the same rotation while operator== tells them apart, many
 * checks rotate a vector or measure the angle between rotations instead of comparing components.
 * Tolerances vary with how much rounding the compared quantity collects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"

namespace platform {
namespace {

constexpr float kTol = 1e-4f;

// Streams the whole actual vector on failure, so one bad component is shown with the other two.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// One turn by angle degrees about axis, with a vector before and after it.
struct TurnCase {
    Vector3 axis;
    float angle;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, PositiveTurnsFollowTheLeftHandedAxes) {
    const TurnCase cases[] = {
        {Vector3::up, 90.0f, Vector3::forward, Vector3::right},
        {Vector3::up, 90.0f, Vector3::right, Vector3::back},
        {Vector3::up, -90.0f, Vector3::forward, Vector3::left},
        {Vector3::right, 90.0f, Vector3::up, Vector3::forward},
        {Vector3::right, 90.0f, Vector3::forward, Vector3::down},
        {Vector3::forward, 90.0f, Vector3::right, Vector3::up},
        {Vector3::up, 180.0f, Vector3::forward, Vector3::back},
        {Vector3::up * 5.0f, 90.0f, Vector3::forward, Vector3::right},  // axis length does not matter
        {Vector3::zero, 90.0f, Vector3::forward, Vector3::forward},     // no axis: no turn
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " angle " << c.angle << " input " << c.input);
        ExpectNear(Quaternion::AngleAxis(c.angle, c.axis) * c.input, c.expected);
        // The matching single Euler angle turns the same way.
        if (c.axis == Vector3::up) ExpectNear(Quaternion::Euler(0, c.angle, 0) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    const Vector3 euler{30.0f, 40.0f, 50.0f};
    // In a product the rightmost factor acts on the vector first, so this reads z, then x, then y.
    const Quaternion composed = Quaternion::AngleAxis(euler.y, Vector3::up) *
                                Quaternion::AngleAxis(euler.x, Vector3::right) *
                                Quaternion::AngleAxis(euler.z, Vector3::forward);
    const Quaternion q = Quaternion::Euler(euler);
    EXPECT_EQ(q, composed);
    // Applying the turns to a vector one after another: z first, y last.
    const Vector3 v{0.3f, -0.7f, 1.1f};
    const Vector3 stepwise = Quaternion::AngleAxis(euler.y, Vector3::up) *
                             (Quaternion::AngleAxis(euler.x, Vector3::right) *
                              (Quaternion::AngleAxis(euler.z, Vector3::forward) * v));
    ExpectNear(q * v, stepwise);
    // Another order gives another rotation.
    EXPECT_NE(q, Quaternion::AngleAxis(euler.z, Vector3::forward) *
                     Quaternion::AngleAxis(euler.x, Vector3::right) *
                     Quaternion::AngleAxis(euler.y, Vector3::up));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},      {{30, 40, 50}, {30, 40, 50}},     {{-30, -40, -50}, {330, 320, 310}},
        {{10, 370, 0}, {10, 10, 0}}, {{80, 200, 300}, {80, 200, 300}}, {{0, 90, 0}, {0, 90, 0}},
        {{270, 0, 0}, {270, 0, 0}},  {{-0.00001f, 0, 0}, {0, 0, 0}},  // tiny negatives do not come back as
                                                                      // 360
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in);
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // The angles are in degrees and go through inverse trigonometry, so they get a wider
        // tolerance than unit vectors.
        ExpectNear(e, c.out, 2e-3f);
        // The same rotation, though possibly as the negated quaternion (-30 and 330 differ in sign).
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 1e-2f);
    }
}

TEST(Quaternion, EulerAnglesAtStraightUpOrDownStillRebuildTheRotation) {
    // With x at 90 or -90 the y and z turns share one axis, and just their combination can be
    // recovered. The first row depends on y - z = 10 and the second on y + z = 55, so z is
    // reported as 0 and y carries the whole turn.
    for (const Vector3 in : {Vector3{90, 30, 20}, Vector3{-90, 10, 45}}) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.EulerAngles();
        EXPECT_EQ(e.z, 0.0f);
        const Vector3 v{0.2f, 0.5f, 0.9f};
        ExpectNear(Quaternion::Euler(e) * v, q * v, 2e-3f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpInPlane) {
    const struct {
        Vector3 forward;
        Vector3 up;
    } cases[] = {
        {{1, 0, 0}, Vector3::up},        {{0, 0, -1}, Vector3::up},
        {{1, 1, 1}, Vector3::up},        {{0, 0, 1}, {1, 1, 0}},
        {{0.2f, -3, 0.5f}, Vector3::up}, {{0, 1, 0}, Vector3::up},  // up along forward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        ExpectNear(q * Vector3::forward, c.forward.Normalized());
        const Vector3 up = q * Vector3::up;
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, kTol);
        // An up parallel to forward defines no plane or side, so that row checks just the
        // direction, the unit length and the right angle.
        if (Vector3::Cross(c.up, c.forward).SqrMagnitude() > 1e-6f) {
            // Up lies on the side of the given up, in the plane of forward and up.
            EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
            EXPECT_NEAR(Vector3::Dot(Vector3::Cross(c.forward, c.up), up), 0.0f, kTol);
        }
    }
    // Without a forward direction the result is exactly the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero).ExactlyEquals(Quaternion::identity));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, FromToRotationTurnsTheShortestWay) {
    // The pairs include opposite vectors, where the turning axis is not determined, equal ones,
    // and ones of different length, since length must not affect the turn.
    const Vector3 pairs[][2] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 0}}, {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left},    {{1, 2, 3}, {1, 2, 3}},   {{0, 0, 2}, {0, 5, 0}},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << p[0] << " -> " << p[1]);
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        ExpectNear(q * p[0].Normalized(), p[1].Normalized());
        // Equal angles show that no extra twist was added. The tolerance is loose because the arc
        // cosine is coarse near 1: one float step below 1 already gives about 0.02 degrees.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(p[0], p[1]), 0.05f);
    }
}

TEST(Quaternion, EqualityUsesTheDotThresholdAndNegationIsUnequal) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    // The dot product of a unit quaternion and its negation is -1, far below the equality
    // threshold.
    EXPECT_NE(q, negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);  // still the same rotation
    EXPECT_EQ(Quaternion::kEqualDot, 0.99999899f);
    // Turns whose dot with the identity is cos(angle / 2): just above and just below the threshold.
    const float limit = 2.0f * std::acos(0.999999f) * Mathf::Rad2Deg;
    EXPECT_EQ(Quaternion::AngleAxis(limit * 0.8f, Vector3::up), Quaternion::identity);
    EXPECT_NE(Quaternion::AngleAxis(limit * 1.2f, Vector3::up), Quaternion::identity);
    EXPECT_FALSE(Quaternion::AngleAxis(limit * 0.8f, Vector3::up).ExactlyEquals(Quaternion::identity));
}

TEST(Quaternion, InverseAngleAxisAndInterpolation) {
    const Quaternion q = Quaternion::Euler(15, -70, 120);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);

    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 3, and the one read back is the unit vector (1/3, 2/3, -2/3).
    Quaternion::AngleAxis(75.0f, Vector3{1, 2, -2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3{1, 2, -2}.Normalized());
    // A zero turn has no axis of its own, so a fixed one, right, is reported.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);

    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(120, Vector3::up);
    // A quarter of 120 degrees is 30; unclamped, 1.25 carries on past b to 150.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.25f)), 150.0f, 1e-2f);
    // The shorter way round even when the target is given negated.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    // Without flipping the sign of the negated target, the path would cover the long way of 240
    // degrees and stand at 120 halfway.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negatedB, 0.5f)), 60.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, negatedB, 1.0f)), 120.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 45.0f)), 45.0f, 1e-2f);
    // A step larger than the 120 degrees left stops at b and does not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 500.0f), b);
    EXPECT_TRUE(Quaternion::Normalize(Quaternion{}).ExactlyEquals(Quaternion::identity));
}

}  // namespace
}  // namespace platform

/*
 * Pins down the numeric rules of the float and integer vectors, chiefly at the limits where plain
 * arithmetic goes wrong: nearly equal or nearly zero vectors, lengths whose square overflows,
 * opposite directions and the ends of the int range. Most expectations use ==, which is
 * approximate for the float vectors; ExactlyEquals appears where that tolerance would hide a
 * difference. SmoothDamp is the one operation here that carries state, a velocity, from call to
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {
namespace {

TEST(Vector, EqualityHoldsBelowASquaredDistanceOf1eMinus10) {
    EXPECT_EQ(Vector3::kEqualSqrDistance, 9.99999944e-11f);
    // Offsets along x whose squares fall just below and just above the threshold.
    const float below = std::sqrt(9.0e-11f);
    const float above = std::sqrt(1.1e-10f);
    // Next to 1 a float moves in steps of about 1.19e-7, so the offsets round to about 9.54e-6 and
    // 1.049e-5. Their squares, about 9.1e-11 and 1.1e-10, still fall on either side of the
    // threshold.
    EXPECT_EQ((Vector3{1 + below, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_NE((Vector3{1 + above, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_FALSE((Vector3{1 + below, 2, 3}).ExactlyEquals(Vector3{1, 2, 3}));
    EXPECT_EQ((Vector2{below, 0}), Vector2::zero);
    EXPECT_NE((Vector2{above, 0}), Vector2::zero);
    EXPECT_EQ((Vector4{0, 0, 0, below}), Vector4::zero);
    EXPECT_NE((Vector4{0, 0, 0, above}), Vector4::zero);
}

TEST(Vector, NormalisingGivesZeroUnlessLongerThan1eMinus5) {
    // A length of 0.00001 sits at the limit and still gives zero, as does the diagonal case, whose
    // length is about 0.0000071; 0.00002 is long enough to become a unit vector.
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{0.00001f, 0, 0}, {0, 0, 0}}, {{0.000005f, 0.000005f, 0}, {0, 0, 0}},
        {{0.00002f, 0, 0}, {1, 0, 0}}, {{0, 3, 4}, {0, 0.6f, 0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.x);
        EXPECT_TRUE(c.in.Normalized().ExactlyEquals(c.out) || c.in.Normalized() == c.out)
            << c.in.Normalized();
        // Normalized leaves its source alone, while Normalize changes the vector itself; both must
        // agree.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_EQ(v, c.out);
    }
    // An exact comparison is needed because == would also accept a tiny leftover such as 0.000005
    // as zero.
    EXPECT_TRUE((Vector2{0.00001f, 0}).Normalized().ExactlyEquals(Vector2::zero));
    EXPECT_TRUE((Vector4{0, 0, 0, 0.00001f}).Normalized().ExactlyEquals(Vector4::zero));
}

TEST(Vector, AVectorTooLongToSquareKeepsItsDirectionWhenNormalisedOrClamped) {
    // Squaring 1e30 gives 1e60, far above the float limit of about 3.4e38, so a length taken
    // directly in float would be infinite and the direction lost. In the last case even the true
    // length, about 4.8e38, does not fit in a float.
    const float big = std::numeric_limits<float>::max();
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{1e30f, 0, 0}, {1, 0, 0}},
        {{3e30f, 0, -4e30f}, {0.6f, 0, -0.8f}},
        {{-big, big, 0}, {-0.70710677f, 0.70710677f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.ToString());
        EXPECT_EQ(c.in.Normalized(), c.out) << c.in.Normalized();
    }
    EXPECT_EQ((Vector2{0, -1e30f}).Normalized(), Vector2::down);
    EXPECT_EQ((Vector4{0, 0, 3e30f, 4e30f}).Normalized(), (Vector4{0, 0, 0.6f, 0.8f}));
    // The direction (0.6, 0, -0.8) survives and is scaled by the limit 2.
    EXPECT_EQ(Vector3::ClampMagnitude({3e30f, 0, -4e30f}, 2.0f), (Vector3{1.2f, 0, -1.6f}));
    EXPECT_EQ(Vector2::ClampMagnitude({0, -1e30f}, 40.0f), (Vector2{0, -40}));
}

TEST(Vector, AnglesAreDegreesAndSignedAngleFollowsTheAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f);
    // A zero vector has no direction, so its angle is defined as 0 instead of coming out of a
    // division by zero.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    // The sign is positive when the cross product of from and to points along the axis. Forward to
    // right is 90 about up, and turning the axis to down flips it to -90.
    const struct {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float expected;
    } cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f},
        {Vector3::forward, Vector3::left, Vector3::up, -90.0f},
        {Vector3::forward, Vector3::right, Vector3::down, -90.0f},
        {Vector3::up, Vector3::forward, Vector3::right, 90.0f},
        {{1, 0, 1}, {1, 0, 1}, Vector3::up, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " about " << c.axis);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    }
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(Vector, ProjectionReflectionAndLengthLimits) {
    const Vector3 v{3, 4, 5};
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // 2 times (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3::up * 2.0f), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), (Vector3{3, 0, 5}));
    // The part along the normal, -1, is taken away twice, which turns y from -1 to 1.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude({0, 30, 40}, 5).Magnitude(), 5.0f);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 4), (Vector3{4, 0, 0}));
    // The step of 4 exceeds the distance of 1, so the move stops at the target instead of passing
    // it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 4), (Vector3{1, 0, 0}));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3::one * 2.0f);
}

TEST(Vector, SlerpAndRotateTowardsTurnDirectionAndBlendLength) {
    // The lengths 1 and 3 blend to 2 while the direction turns half of 90 degrees. A straight Lerp
    // would give (1.5, 0, 0.5), whose length is only about 1.58.
    const Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward), 45.0f, 1e-3f);
    // Opposite directions still turn (about some perpendicular axis).
    const Vector3 opposite = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    // The cross product of opposite vectors is zero and offers no axis, so only the angle is
    // checked, not the side taken.
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::forward), 90.0f, 1e-3f);

    // Angle and length have separate limits: the turn stops at 30 of 90 degrees, and the length
    // grows from 1 by at most 0.5 although the target's is 2.
    const Vector3 turned =
        Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, Mathf::PI / 6.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.5f, 1e-5f);
    // Limits larger than needed land on the target without overshooting.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right);
}

TEST(Vector, SmoothDampReachesTheTargetAndCapsSpeed) {
    Vector3 position = Vector3::zero;
    Vector3 velocity;
    const Vector3 target{10, 0, -10};
    // The same velocity variable must be passed every frame, since each call reads and updates it.
    // The 400 frames make 8 seconds, ample for a distance of about 14.1 at up to 6 per second.
    for (int frame = 0; frame < 400; ++frame) {
        const Vector3 previous = position;
        position = Vector3::SmoothDamp(position, target, velocity, 0.5f, 6.0f, 0.02f);
        // The cap allows 0.12 per frame; the factor 1.001 leaves room for rounding.
        EXPECT_LE(Vector3::Distance(previous, position), 6.0f * 0.02f * 1.001f);
    }
    EXPECT_LT(Vector3::Distance(position, target), 0.01f);
}

TEST(Vector, ConversionsIndexersAndText) {
    const Vector2 flat = Vector3{1, 2, 3};
    EXPECT_EQ(flat, (Vector2{1, 2}));
    const Vector3 lifted = Vector2{1, 2};
    EXPECT_TRUE(lifted.ExactlyEquals({1, 2, 0}));
    const Vector4 wide = Vector3{1, 2, 3};
    EXPECT_TRUE(wide.ExactlyEquals({1, 2, 3, 0}));
    const Vector2 fromInt = Vector2Int{3, -4};
    EXPECT_EQ(fromInt, (Vector2{3, -4}));
    // The cast cuts toward zero, so -2.9 becomes -2 and not -3.
    EXPECT_EQ(static_cast<Vector2Int>(Vector2{2.9f, -2.9f}), (Vector2Int{2, -2}));
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), (Vector2Int{2, 4}));

    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], ArgumentOutOfRangeError);
    EXPECT_THROW((Vector2Int{}[-1]), ArgumentOutOfRangeError);

    // The float nearest to -2.345 lies slightly further from zero, so two decimals give -2.35.
    EXPECT_EQ((Vector3{1, -2.345f, 0.006f}).ToString(), "(1.00, -2.35, 0.01)");
    EXPECT_EQ((Vector2{0.5f, 10}).ToString(), "(0.50, 10.00)");
    EXPECT_EQ((Vector4{1, 2, 3, 4}).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ((Vector2Int{3, -4}).ToString(), "(3, -4)");
}

TEST(Vector, IntVectorArithmeticIsDefinedAtTheEdges) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Signed overflow is undefined in C++, so this wrap has to be produced deliberately, for
    // example through unsigned arithmetic.
    EXPECT_EQ((Vector2Int{kMax, 0} + Vector2Int{1, 0}).x, kMin);  // wraps
    // The true quotient, 2^31, does not fit in an int, and a plain division would be undefined; x
    // therefore stays at the minimum while y divides normally.
    EXPECT_EQ((Vector2Int{kMin, 4} / -1), (Vector2Int{kMin, -4}));
    EXPECT_THROW((Vector2Int{1, 1} / 0), ArgumentError);
    // The difference of 2^32 - 1 must be formed in a wider type than int.
    EXPECT_FLOAT_EQ(Vector2Int::Distance({kMin, 0}, {kMax, 0}), 4294967295.0f);
    EXPECT_EQ((Vector2Int{3, 4}).SqrMagnitude(), 25);
}

TEST(Vector, HashFollowsExactComponents) {
    std::unordered_set<Vector3> set{Vector3{1, 2, 3}, Vector3{0.0f, 0, 0}};
    EXPECT_TRUE(set.contains(Vector3{1, 2, 3}));
    // Zero and negative zero compare equal but differ in their bits, so hashing the raw bits would
    // break the rule that equal keys have equal hashes.
    EXPECT_EQ(std::hash<Vector3>{}(Vector3{-0.0f, 0, 0}), std::hash<Vector3>{}(Vector3::zero));
}

}  // namespace
}  // namespace platform

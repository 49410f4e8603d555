/*
 * Checks the scalar helpers mostly at their edges: ties, NaN, infinities, int limits, wrapped
 * angles, equal interpolation ends and empty lists. Rounding and damping run through case tables
 * whose trace names the failing row, and damping is simulated frame by frame because its velocity
 * carries over between calls.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. NaN becomes 0, and
// values outside the int range stop at its nearest end; 2147483648 is one past the largest int.
TEST(Mathf, RoundingHalvesToEvenAndSaturates) {
    const struct {
        float in;
        int round;
        int floor;
        int ceil;
    } cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.4999998f, 2, 2, 3},
        {2.5000002f, 3, 2, 3},
        {kNaN, 0, 0, 0},
        {Mathf::Infinity, kIntMax, kIntMax, kIntMax},
        {Mathf::NegativeInfinity, kIntMin, kIntMin, kIntMin},
        {3e9f, kIntMax, kIntMax, kIntMax},
        {-3e9f, kIntMin, kIntMin, kIntMin},
        {2147483648.0f, kIntMax, kIntMax, kIntMax},
        {-2147483648.0f, kIntMin, kIntMin, kIntMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::ToIntSaturated(-7.9f), -7);                  // truncates toward zero
    // Floats just below 2^31 lie 128 apart, so this one is 2^31 - 128 and must convert exactly
    // instead of saturating.
    EXPECT_EQ(Mathf::ToIntSaturated(2147483520.0f), 2147483520);  // largest float below 2^31
}

// The vectors' SignedAngle depends on this: opposite vectors have a zero cross product, and a sign
// of 0 would turn their 180 degrees into 0.
TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    // The raw difference is -340; adding a full turn gives the shorter way, 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Half of the 20 degree difference is added to 350, and the sum is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step exceeds the 20 degrees left, so the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value climbs to 2 and falls back, so 3 reads 1; the pattern repeats after 4, so 5 reads
    // the same as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
}

TEST(Mathf, InterpolationClampsAndInverseLerpGuardsEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, -1, 9}), -1);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndHonoursMaxSpeed) {
    const struct {
        float start;
        float target;
        float maxSpeed;
    } cases[] = {{0.0f, 10.0f, Mathf::Infinity}, {10.0f, -5.0f, Mathf::Infinity}, {0.0f, 100.0f, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        float value = c.start;
        float velocity = 0.0f;
        // 600 frames of 1/60 second make 10 seconds. The capped case needs at least 100 / 20 = 5
        // seconds, which leaves time to settle.
        for (int frame = 0; frame < 600; ++frame) {
            const float previous = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, 0.3f, c.maxSpeed, 1.0f / 60.0f);
            // Moves monotonically toward the target, never past it.
            if (c.target > c.start) {
                EXPECT_GE(value, previous);
                EXPECT_LE(value, c.target);
            } else {
                EXPECT_LE(value, previous);
                EXPECT_GE(value, c.target);
            }
            // A cap of 20 allows 0.333 per frame, with 0.1 percent of slack for rounding. For an
            // infinite cap the bound is infinite and the check passes trivially.
            EXPECT_LE(Mathf::Abs(value - previous), c.maxSpeed / 60.0f * 1.001f);
        }
        EXPECT_NEAR(value, c.target, 0.05f);
    }
    // Resting on the target with no time passing stays finite.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, ApproximatelyAndPowersOfTwo) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    // The next power would be 2^31, which does not fit in an int, so the result is 0.
    EXPECT_EQ(Mathf::NextPowerOfTwo(kIntMax), 0);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    // The smallest int has a single bit set, so a bare bit test would accept it; negative values
    // must be ruled out separately.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(kIntMin));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
}

}  // namespace
}  // namespace platform

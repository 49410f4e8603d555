/*
 * Exercises the static generator behind Random: seeding, integer and float ranges, and points on
 * and inside unit shapes. Draws advance one shared state, so the sequence tests compare values
 * only from a known seed, while the range and shape tests check bounds over many samples and need
 * no particular seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/math/Random.h"

namespace {

using platform::Random;

std::vector<float> Draw(int count) {
    std::vector<float> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    auto first = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(43);
    EXPECT_NE(Draw(20), first);
}

TEST(Random, ResetReturnsToTheFixedSeed) {
    // Nothing seeds the generator here, so the test also needs it to stand at the default seed
    // when the test begins.
    auto first = Draw(5);
    platform::StaticReset::ResetAll();
    EXPECT_EQ(Draw(5), first);
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Draw(5), first);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range yields its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so it must not be computed as a
    // plain int difference.
    int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    for (int i = 0; i < 2000; ++i) {
        float value = Random::Range(1.0f, 2.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 2.0f);
        float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, PointsOnAndInsideTheUnitShapes) {
    bool sawInner = false;
    for (int i = 0; i < 500; ++i) {
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        float inside = Random::InsideUnitSphere().Magnitude();
        ASSERT_LE(inside, 1.0f + 1e-5f);
        ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
        // A sampler that returned only surface points would pass the bounds above, so at least one
        // draw must fall well inside.
        sawInner = sawInner || inside < 0.5f;
    }
    EXPECT_TRUE(sawInner);
}

}  // namespace

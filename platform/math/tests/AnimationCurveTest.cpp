/*
 * Pins down how a curve is evaluated, how its keys stay ordered by time and how tangents are
 * smoothed. Expected values are worked out by hand from the cubic Hermite formula, with a key
 * written as time, value, incoming tangent and outgoing tangent.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsToTheEndKeys) {
    // Halfway, the Hermite weights are 0.5 for the values and 0.125 and -0.125 for the tangents
    // times the length 2: 0.5 * 1 + 0.125 * 2 * 2 + 0.5 * 3 - 0.125 * 2 * -1 = 2.75.
    const AnimationCurve custom{{2.0f, 3.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 2.0f}};  // given out of order
    // Flat end tangents reduce the segment to 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 =
    // 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 5.0f, 7.0f);
    const struct {
        const AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {&custom, 1.0f, 2.75f}, {&custom, 0.0f, 1.0f},    {&custom, 2.0f, 3.0f},    {&custom, -10.0f, 1.0f},
        {&custom, 10.0f, 3.0f}, {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f},      {&ease, 0.75f, 0.84375f},
        {&ease, -1.0f, 0.0f},   {&ease, 2.0f, 1.0f},      {&linear, 0.5f, 1.0f},    {&linear, 1.5f, 3.0f},
        {&linear, 3.0f, 4.0f},  {&constant, 2.5f, 7.0f},  {&constant, -1.0f, 7.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f);
    }
    // No keys evaluate to 0, and a single key gives its value at a time before it.
    EXPECT_EQ(AnimationCurve{}.Evaluate(1.0f), 0.0f);
    EXPECT_EQ((AnimationCurve{Keyframe{1.0f, 4.0f}}.Evaluate(-3.0f)), 4.0f);
    // An infinite tangent makes the segment a step.
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, Mathf::Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedThroughAddMoveAndRemove) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // The returned index is the place after sorting, so an earlier time goes in front of the first
    // key.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // time taken
    EXPECT_EQ(curve.Length(), 3);

    // Times 0, 1, 2 become 1, 2, 3, and the moved key ends up last.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_EQ(curve[0].time, 1.0f);
    // Onto another key's time: the moved key keeps its old time.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.0f, 15.0f}), 0);
    EXPECT_EQ(curve[0].time, 1.0f);
    // The new value is taken even though the new time was refused.
    EXPECT_EQ(curve[0].value, 15.0f);

    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[1].time, 3.0f);
    // Two keys are left, so 2 is the first index out of range.
    EXPECT_THROW(curve.RemoveKey(2), ArgumentOutOfRangeError);
    EXPECT_THROW(curve.MoveKey(-1, Keyframe{}), ArgumentOutOfRangeError);
    EXPECT_THROW(curve[5], ArgumentOutOfRangeError);
}

TEST(AnimationCurve, SmoothTangentsAverageTheNeighbouringSlopes) {
    AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, 2.0f}};
    curve.SmoothTangents(1, 0.0f);
    // The slopes on either side are 2 / 1 = 2 and 0 / 2 = 0, averaging 1 at weight 0. An end key
    // has one neighbour and takes that slope.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.0f);
    curve.SmoothTangents(0, 0.0f);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2.0f);
    // At weight 1 the result equals the right-hand slope, 0.
    curve.SmoothTangents(1, 1.0f);
    EXPECT_EQ(curve[1].outTangent, 0.0f);
}

}  // namespace
}  // namespace platform

/*
 * Walks one interpolator along an L-shaped path, 4 units along x and then 3 along z, and checks
 * the cursor after each move. The steps of the first test build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/pathfinding/PathInterpolator.h"

namespace platform {
namespace {

class PathInterpolatorTest : public ::testing::Test {
  protected:
    PathInterpolatorTest() { interpolator.SetPath(&points); }

    std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}};
    PathInterpolator interpolator;
};

TEST_F(PathInterpolatorTest, TheCursorWalksToTheClosestPointAndOutOfACircle) {
    EXPECT_FLOAT_EQ(7.0f, interpolator.RemainingDistance());
    // The first segment gives (3, 0, 0) at squared distance 26, the second its corner at 27, so
    // the first wins and 1 + 3 units remain.
    interpolator.MoveToLocallyClosestPoint({3, 5, -1});
    EXPECT_EQ(Vector3(3, 0, 0), interpolator.Position());
    EXPECT_FLOAT_EQ(4.0f, interpolator.RemainingDistance());
    // Height does not count in the plane: the circle of 2 around (4, 9, 0) is left at (4, 0, 2).
    interpolator.MoveToCircleIntersection2D({4, 9, 0}, 2.0f, GraphTransform::Identity());
    EXPECT_EQ(Vector3(4, 0, 2), interpolator.Position());
    // The whole rest of the path lies inside this circle, so the cursor runs to the end.
    interpolator.MoveToCircleIntersection2D({4, 0, 0}, 10.0f, GraphTransform::Identity());
    EXPECT_EQ(Vector3(4, 0, 3), interpolator.Position());
    EXPECT_FLOAT_EQ(0.0f, interpolator.RemainingDistance());
    std::vector<Vector3> rest;
    interpolator.GetRemainingPath(rest);
    EXPECT_EQ(std::vector<Vector3>{Vector3(4, 0, 3)}, rest);
}

TEST_F(PathInterpolatorTest, FewerThanTwoPointsIsNoPath) {
    const std::vector<Vector3> one{{1, 0, 0}};
    // The fixture has already set a valid path, so this also checks that a refused list replaces
    // it.
    interpolator.SetPath(&one);
    EXPECT_FALSE(interpolator.Valid());
    EXPECT_FLOAT_EQ(0.0f, interpolator.RemainingDistance());
    interpolator.SetPath(nullptr);
    EXPECT_FALSE(interpolator.Valid());
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

#include "platform/splines/Spline.h"

namespace platform {
namespace {

// An L-shaped course: 10 along x, then 10 along z.
Spline Course() { return Spline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}); }

TEST(SplineTest, TheParameterRunsWithTheDistanceAlongTheCourse) {
    const Spline course = Course();
    EXPECT_FLOAT_EQ(course.Length(), 20.0f);
    struct Case {
        Vector3 point;
        float t;
    };
    for (const Case& c : {Case{{-3, 0, 0}, 0.0f}, Case{{5, 2, 1}, 0.25f}, Case{{10, 0, 0}, 0.5f},
                          Case{{12, 0, 5}, 0.75f}, Case{{10, 0, 30}, 1.0f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(course.NearestParameter(c.point), c.t);
    }
    EXPECT_FLOAT_EQ(course.DistanceAt(0.75f), 15.0f);
    EXPECT_FLOAT_EQ(course.DistanceAt(1.5f), 20.0f);
    EXPECT_FLOAT_EQ(course.DistanceAt(-1.0f), 0.0f);
    EXPECT_EQ(course.Evaluate(0.75f), (Vector3{10, 0, 5}));
    EXPECT_EQ(course.Evaluate(0.25f), (Vector3{5, 0, 0}));
}

TEST(SplineTest, ASplineWithoutLengthGivesTheStart) {
    for (const Spline& spline : {Spline(), Spline({{1, 2, 3}}), Spline({{1, 2, 3}, {1, 2, 3}})}) {
        EXPECT_EQ(spline.Length(), 0.0f);
        EXPECT_EQ(spline.NearestParameter({5, 5, 5}), 0.0f);
    }
    EXPECT_EQ(Spline({{1, 2, 3}}).Evaluate(0.5f), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace platform

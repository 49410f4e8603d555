/*
 * Checks the spline's distance and parameter conversions on an L-shaped course of length 20, then
 * runs a controller in a stepped world. The pure spline tests need no world; the controller test
 * uses the fixture so that Start and Update run as they do in a frame.
 */
#include <gtest/gtest.h>

#include "platform/objects/SceneObject.h"
#include "platform/splines/Spline.h"
#include "platform/testing/WorldFixture.h"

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
    // The points lie before the start, beside the first leg, on the corner, beside the second leg
    // and past the end. (5, 2, 1) projects to 5 along the first leg, and 5 / 20 is 0.25.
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
    // No knots, one knot and two equal knots all have a length of 0, by different routes through
    // the code.
    for (const Spline& spline : {Spline(), Spline({{1, 2, 3}}), Spline({{1, 2, 3}, {1, 2, 3}})}) {
        EXPECT_EQ(spline.Length(), 0.0f);
        EXPECT_EQ(spline.NearestParameter({5, 5, 5}), 0.0f);
    }
    EXPECT_EQ(Spline({{1, 2, 3}}).Evaluate(0.5f), (Vector3{1, 2, 3}));
}

TEST(SplineTest, DistancesMapToClampedParametersAndTangentsFollowTheSegments) {
    const Spline course = Course();
    struct Case {
        float distance;
        float t;
        Vector3 tangent;
    };
    // Distances of -4 and 25 lie outside the course and clamp to its ends, where the tangent is
    // still that of the end segment.
    for (const Case& c : {Case{-4, 0.0f, {1, 0, 0}}, Case{5, 0.25f, {1, 0, 0}}, Case{15, 0.75f, {0, 0, 1}},
                          Case{25, 1.0f, {0, 0, 1}}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(course.ParameterAt(c.distance), c.t);
        EXPECT_EQ(course.Tangent(course.ParameterAt(c.distance)), c.tangent);
    }
    EXPECT_EQ(course.Tangent(0.5f), (Vector3{1, 0, 0})) << "a knot belongs to the segment before it";
    EXPECT_EQ(Spline({{1, 1, 1}}).Tangent(0.5f), Vector3{});
    EXPECT_FLOAT_EQ(Spline({{1, 1, 1}}).ParameterAt(3), 0.0f);
}

class SplineControllerTest : public testing::WorldFixture {};

TEST_F(SplineControllerTest, PlayingMovesTheTransformAlongAndPauseKeepsItsPlace) {
    SceneObject* track = SceneObject::Create("Track");
    // Raising the track by 2 tells the container's space from world space, as the knots themselves
    // have y 0.
    track->GetTransform().SetPosition({0, 2, 0});
    auto* container = track->AddComponent<SplineContainer>();
    container->GetSpline().SetKnots({{0, 0, 0}, {10, 0, 0}});
    SceneObject* rider = SceneObject::Create("Rider");
    auto* controller = rider->AddComponent<SplineController>();
    controller->_spline = container;
    controller->_speed = 5;
    // Ten steps of 0.1 s at speed 5 cover 5 units.
    Step(10, 0.1f);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_NEAR(rider->GetTransform().Position().x, 5.0f, 1e-3f) << "moving from the first frame on";
    EXPECT_FLOAT_EQ(rider->GetTransform().Position().y, 2.0f) << "in the container's space";
    controller->Pause();
    Step(10, 0.1f);
    EXPECT_NEAR(rider->GetTransform().Position().x, 5.0f, 1e-3f);
    controller->Play();
    // Twelve more steps add 6 units: 11 wraps by the length of 10 to 1.
    Step(12, 0.1f);
    EXPECT_NEAR(controller->TravelledDistance(), 1.0f, 1e-3f) << "looping past the end";
}

}  // namespace
}  // namespace platform

/*
 * Checks script-driven moving, rotating and scaling animations by stepping frames of a chosen
 * length and comparing the object's state. Moving animations read their points and options on
 * waking, so those objects are configured while inactive. The rotating and scaling tests mostly
 * set fields on a live object before the first step. A constant curve of 1 makes the progress
 * linear, so the expected values follow from simple arithmetic on elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/ScriptAnimations.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

class ScriptAnimationsTest : public platform::testing::WorldFixture {
  protected:
    // Places a marker on the x axis, so one number is enough to tell the points apart.
    platform::Transform* Point(float x) {
        platform::Transform* t = &platform::SceneObject::Create("Point")->GetTransform();
        t->SetPosition({x, 0, 0});
        return t;
    }
    // The x of each point the object heads for, in order, over `frames` quarter-second frames.
    std::vector<float> Visits(MovingScriptAnimation& animation, int frames) {
        std::vector<float> xs;
        // No real index is -1, so the first target is recorded as well.
        int index = -1;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.25f);
            if (animation.CurrentIndex() != index) {
                index = animation.CurrentIndex();
                // Reads the animation's own resolved points rather than the marker transforms, so
                // the recorded values are those it moves by.
                xs.push_back(animation.MovementPoints()[static_cast<size_t>(index)].x);
            }
        }
        return xs;
    }
};

TEST_F(ScriptAnimationsTest, MovesVisitThePointsInTurn) {
    for (bool looping : {true, false}) {
        SCOPED_TRACE(looping);
        platform::SceneObject* object = platform::SceneObject::Create("Mover");
        object->SetActive(false);
        auto* animation = object->AddComponent<MovingScriptAnimation>();
        animation->looping = looping;
        animation->movementPointTransforms = {Point(0), Point(10), Point(20)};
        object->SetActive(true);
        // The first target is 10 because the object begins at the point with index 0. In 4.5
        // seconds the looping run wraps from 20 back to 0 and goes on, while the other run records
        // two targets and stops.
        EXPECT_EQ(Visits(*animation, 18),
                  looping ? (std::vector<float>{10, 20, 0, 10, 20}) : (std::vector<float>{10, 20}));
        if (!looping) {
            EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 20.0f) << "it stays at the last point";
        }
    }
}

TEST_F(ScriptAnimationsTest, RandomizingDrawsEvenWithZeroAmounts) {
    platform::SceneObject* object = platform::SceneObject::Create("Mover");
    object->SetActive(false);
    auto* animation = object->AddComponent<MovingScriptAnimation>();
    animation->useMovementPoints = false;
    animation->movementOffset = {2, 0, 0};
    animation->randomizeParameters = true;
    animation->useLocalPoint = true;  // ignored without a parent
    // A fixed seed makes the number of draws visible through the next value produced.
    platform::Random::InitState(9);
    object->SetActive(true);
    Step();
    // If waking and the first step made four draws, this is the fifth value after the seed.
    const float next = platform::Random::Value();
    platform::Random::InitState(9);
    // Discards four values from the same seed, so the comparison fails if the animation draws more
    // or fewer times. Changing the number of draws would shift the random sequence for everything
    // that runs later.
    for (int i = 0; i < 4; ++i) platform::Random::Value();
    EXPECT_EQ(next, platform::Random::Value()) << "two points, the delay and the duration each drew";
    // With zero amounts the draws change nothing: the points remain start + offset and start -
    // offset around the origin.
    EXPECT_EQ(animation->MovementPoints(), (std::vector<Vector3>{{2, 0, 0}, {-2, 0, 0}}));
}

TEST_F(ScriptAnimationsTest, RotationSweepsAndTurnsBack) {
    platform::SceneObject* object = platform::SceneObject::Create("Fan");
    auto* rotating = object->AddComponent<RotatingScriptAnimation>();
    rotating->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
    rotating->RotateTime = 2;
    // Eight frames of 0.25 seconds are exactly the two seconds of RotateTime, and the direction
    // has not turned yet.
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(rotating->Current(), 1.0f) << "two seconds reach the end of the sweep";
    EXPECT_FLOAT_EQ(rotating->TurnDirection(), 1.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(rotating->TurnDirection(), -1.0f) << "the step past it turns back";
    Step(2, 0.25f);
    // Each frame moves the sweep by 0.25 / 2 = 0.125. Two frames back from 1 give 0.75, so the
    // frame that turned the direction left the sweep at its end.
    EXPECT_FLOAT_EQ(rotating->Current(), 0.75f);
}

TEST_F(ScriptAnimationsTest, PhysicsRotationTurnsTheObjectsOwnBodyAndLeavesItsChildrensBodies) {
    platform::SceneObject* object = platform::SceneObject::Create("Wheel");
    object->SetActive(false);
    platform::SceneObject* child = platform::SceneObject::Create("Spoke", &object->GetTransform());
    // The child has a body while the wheel has none. A search that included children would find
    // this one and spin the spoke instead.
    auto* spoke = child->AddComponent<platform::Rigidbody>();
    auto* rotating = object->AddComponent<RotatingScriptAnimation>();
    rotating->RotateInFixedUpdate = true;
    rotating->OneDirection = true;
    rotating->RotateSpeed = 90.0f;
    rotating->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
    object->SetActive(true);
    // The frame is as long as one physics step, so the fixed update gets a chance to run.
    Step(1, platform::Time::FixedDeltaTime());
    // The test gave the wheel no body, so one found here was added by the animation.
    auto* own = object->GetComponent<platform::Rigidbody>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(child->GetComponent<platform::Rigidbody>(), spoke) << "a child's body is its own";
    // 90 degrees a second, whatever the step: pi / 2 radians a second about the turn's axis.
    EXPECT_NEAR(own->AngularVelocity().y, platform::Mathf::PI / 2, 1e-3);
    EXPECT_FLOAT_EQ(own->AngularVelocity().x, 0.0f);
}

TEST_F(ScriptAnimationsTest, AZeroSweepTimeLogsOnceAndLeavesTheObjectStill) {
    // Hides the fixture's log inside this test, so the errors compared below are those captured
    // from here on.
    platform::testing::LogCapture log;
    platform::SceneObject* object = platform::SceneObject::Create("Stuck");
    auto* rotating = object->AddComponent<RotatingScriptAnimation>();
    rotating->RotateTime = 0.0f;
    rotating->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
    auto* scaling = object->AddComponent<ScalingScriptAnimation>();
    scaling->ScaleTime = 0.0f;
    // Direction and curve are both non-zero, so the zero time is the one thing that can keep the
    // scale still.
    scaling->ScaleDir = {1, 1, 1};
    scaling->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
    // Ten frames but one error for each animation: the complaint is not repeated every frame.
    Step(10, 0.1f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"RotateTime is 0, so the animation stays still",
                                                      "ScaleTime is 0, so the animation stays still"}));
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(object->GetTransform().LocalRotation(), platform::Quaternion::identity);
}

TEST_F(ScriptAnimationsTest, ScalingFollowsTheTimeNotTheFrameCount) {
    std::vector<Vector3> reached;
    for (float dt : {0.1f, 0.05f}) {
        platform::SceneObject* object = platform::SceneObject::Create("Blob");
        auto* scaling = object->AddComponent<ScalingScriptAnimation>();
        // Ten seconds per sweep keep the one second measured here well inside the first sweep, so
        // no turn back disturbs the result.
        scaling->ScaleTime = 10.0f;
        scaling->ScaleDir = {1, 0, 0};
        scaling->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
        // The cast truncates, so adding 0.5 rounds to the nearest count: 10 frames of 0.1 or 20
        // frames of 0.05, one second either way.
        Step(static_cast<int>(1.0f / dt + 0.5f), dt);
        reached.push_back(object->GetTransform().LocalScale());
        // The scale was copied before this, and the object must not go on scaling during the
        // second run.
        platform::Destroy(object);
    }
    // Starting from 1, one second at one unit a second gives 2. Adding a fixed amount per frame
    // would give the 20-frame run twice the growth of the 10-frame run.
    EXPECT_NEAR(reached[0].x, 2.0f, 1e-4) << "one unit a second at ScaleSpeed 1";
    EXPECT_NEAR(reached[1].x, reached[0].x, 1e-4);
}

TEST_F(ScriptAnimationsTest, AZeroCurveNeverScales) {
    platform::SceneObject* object = platform::SceneObject::Create("Blob");
    auto* scaling = object->AddComponent<ScalingScriptAnimation>();
    scaling->ScaleDir = {1, 1, 1};
    scaling->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 0);
    Step(10, 0.1f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    // Swapping the curve on the running animation is enough to set it moving in the next frame,
    // which shows that the curve alone held it still.
    scaling->AnimationCurve = platform::AnimationCurve::Constant(0, 1, 1);
    Step(1, 0.1f);
    EXPECT_NE(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace tavik

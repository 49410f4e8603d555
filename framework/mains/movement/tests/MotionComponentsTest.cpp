/*
 * Checks two small per-frame components, one that eases an object towards a target and one that
 * spins another object. The tests set their public fields directly and then advance the world by
 * chosen frame times, so the expected positions and angles follow from speed times time.
 */
#include <gtest/gtest.h>

#include "framework/mains/movement/MotionComponents.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Vector3;

class MotionComponentsTest : public platform::testing::WorldFixture {};

TEST_F(MotionComponentsTest, AFollowerEasesTowardsItsTargetAndLandsWhenTheStepCoversTheWay) {
    struct Case {
        float speed;
        Vector3 after;
    };
    // The step covers speed times frame time of the remaining way, capped at all of it: 2.5 * 0.2
    // = 0.5 moves 4 of 8, while 10 * 0.2 = 2 lands on the target without overshooting.
    for (const Case& c : {Case{2.5f, {4, 0, 0}}, Case{10.0f, {8, 0, 0}}, Case{20.0f, {8, 0, 0}}}) {
        SCOPED_TRACE(c.speed);
        auto* follower = SceneObject::Create("Follower")->AddComponent<TransformFollower>();
        SceneObject* target = SceneObject::Create("Target");
        target->GetTransform().SetPosition({8, 0, 0});
        follower->Target = &target->GetTransform();
        follower->Speed = c.speed;
        Step(1, 0.2f);
        EXPECT_EQ(follower->GetTransform()->Position(), c.after);
    }
}

TEST_F(MotionComponentsTest, AFollowerWithoutTargetStaysAndARotatorSpinsAboutItsUp) {
    auto* follower = SceneObject::Create("Follower")->AddComponent<TransformFollower>();
    follower->Speed = 5.0f;
    SceneObject* spun = SceneObject::Create("Spun");
    auto* rotate = SceneObject::Create("Rotor")->AddComponent<Rotate>();
    rotate->_rotatedTransform = &spun->GetTransform();
    rotate->_rotateSpeed = 90.0f;
    // Four frames of 0.25 make one second.
    Step(4, 0.25f);
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3(0, 0, 0));
    const Vector3 forward = spun->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "a quarter turn in a second at 90 degrees per second";
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace varnel

#include <gtest/gtest.h>

#include <cmath>

#include "game/abilities/ArrowMove.h"
#include "game/abilities/Grenade.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class ThrownTest : public platform::testing::WorldFixture {};

TEST_F(ThrownTest, AGrenadesThrowPeaksAtItsHeightAndLandsOnTheTarget) {
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform().SetPosition({4, 0, 3});
    SceneObject* object = SceneObject::Create("Grenade");
    object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    auto* grenade = object->AddComponent<Grenade>();
    grenade->Target = &target->GetTransform();
    const Vector3 velocity = grenade->CalculateLaunchVelocity();
    const float g = -grenade->Gravity;
    EXPECT_NEAR(grenade->Height, velocity.y * velocity.y / (2.0f * g), 1e-4f);
    // Up to the apex and down again to the start height.
    const float flight = 2.0f * velocity.y / g;
    EXPECT_NEAR(4.0f, velocity.x * flight, 1e-3f);
    EXPECT_NEAR(3.0f, velocity.z * flight, 1e-3f);
    Step(1, 0.0f);
    EXPECT_TRUE(object->GetComponent<platform::Rigidbody>()->UseGravity());
}

TEST_F(ThrownTest, AnArrowFliesToItsTargetOrStraightAheadWithoutOne) {
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform().SetPosition({0, 0, 10});
    for (bool aimed : {true, false}) {
        SceneObject* object = SceneObject::Create("Arrow");
        object->GetTransform().SetRotation(platform::Quaternion::LookRotation(Vector3::right));
        auto* arrow = object->AddComponent<ArrowMove>();
        arrow->MoveSpeed = 5.0f;
        if (aimed) arrow->target = &target->GetTransform();
        Step(5, 0.1f);
        const Vector3 expected = aimed ? Vector3(0, 0, 2.5f) : Vector3(2.5f, 0, 0);
        EXPECT_NEAR(0.0f, Vector3::Distance(expected, object->GetTransform().Position()), 1e-3f) << aimed;
    }
}

}  // namespace
}  // namespace qv

/*
 * Checks the facing that SetRotation gives an object from a point, a direction or the velocity of
 * its body. After the vector, the calls pass a switch for turning smoothly, the share of the turn
 * to take and a switch that keeps the facing level.
 */
#include <gtest/gtest.h>

#include "companion/core/CharacterRotater.h"
#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;
using Type = CharacterRotater::Type;

class CharacterRotaterTest : public platform::testing::WorldFixture {
  protected:
    platform::SceneObject* object = platform::SceneObject::Create("Character");
    // Refers to the object above, so the two declarations have to keep their order.
    platform::Transform& transform = object->GetTransform();
};

TEST_F(CharacterRotaterTest, FacesAPointADirectionOrItsVelocity) {
    CharacterRotater::SetRotation(*object, Type::LookAtVector, {5, 0, 0}, false, 0, false);
    EXPECT_EQ(transform.Forward(), (Vector3{1, 0, 0}));
    // The direction has length 2, yet the forward read back is a unit vector: only where it points
    // matters.
    CharacterRotater::SetRotation(*object, Type::SetDirection, {0, 0, -2}, false, 0, false);
    EXPECT_EQ(transform.Forward(), (Vector3{0, 0, -1}));
    object->AddComponent<platform::Rigidbody>()->SetVelocity({-3, 0, 0});
    CharacterRotater::SetRotation(*object, Type::UseRigidbody, Vector3::zero, false, 0, false);
    EXPECT_EQ(transform.Forward(), (Vector3{-1, 0, 0}));
}

TEST_F(CharacterRotaterTest, FreezingLevelsALookDown) {
    transform.SetPosition({0, 5, 0});
    // From height 5 to a point 5 ahead on the ground the look would tilt 45 degrees down. Freezing
    // drops the height and leaves +z.
    CharacterRotater::SetRotation(*object, Type::LookAtVector, {0, 0, 5}, false, 0, true);
    EXPECT_NEAR(transform.Forward().y, 0.0f, 1e-5f);
    EXPECT_EQ(transform.Forward(), (Vector3{0, 0, 1}));
}

TEST_F(CharacterRotaterTest, ASmoothTurnTakesItsShareOfTheWay) {
    struct Case {
        float speed;
        Vector3 forward;
    };
    for (const Case& c : {Case{1.0f, {1, 0, 0}}, Case{0.0f, {0, 0, 1}}}) {
        SCOPED_TRACE(c.speed);
        // A smooth turn starts from the current facing, so it is reset before each call. A share
        // of 1 completes the turn and 0 leaves it untouched.
        transform.SetRotation(platform::Quaternion::identity);
        CharacterRotater::SetRotation(*object, Type::SetDirection, {1, 0, 0}, true, c.speed, false);
        EXPECT_EQ(transform.Forward(), c.forward);
    }
    transform.SetRotation(platform::Quaternion::identity);
    CharacterRotater::SetRotation(*object, Type::SetDirection, {1, 0, 0}, true, 0.5f, false);
    // Half of the 90 degrees from +z to +x.
    EXPECT_NEAR(transform.EulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(CharacterRotaterTest, ABodyAtRestKeepsTheFacing) {
    transform.SetRotation(platform::Quaternion::Euler(0, 90, 0));
    object->AddComponent<platform::Rigidbody>();
    // The body has no velocity, and the vector passed along must not step in for it, or the facing
    // would become +z.
    CharacterRotater::SetRotation(*object, Type::UseRigidbody, {0, 0, 1}, false, 0, false);
    EXPECT_EQ(transform.Forward(), (Vector3{1, 0, 0}));
    // Looking at its own position gives a zero direction too, and even a full share of a smooth
    // turn has to keep the facing.
    CharacterRotater::SetRotation(*object, Type::LookAtVector, transform.Position(), true, 1, false);
    EXPECT_EQ(transform.Forward(), (Vector3{1, 0, 0}));
}

TEST_F(CharacterRotaterTest, TurningByVelocityNeedsABody) {
    EXPECT_THROW(CharacterRotater::SetRotation(*object, Type::UseRigidbody, Vector3::zero, false, 0, false),
                 platform::NullReferenceError);
}

}  // namespace
}  // namespace tavik

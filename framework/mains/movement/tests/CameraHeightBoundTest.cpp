/*
 * Drives a handler that fences a camera's view with four box colliders, and checks where the walls
 * go and who owns them. The fixture sets up one camera with round numbers, and Handler() builds a
 * handler that has its settings before it becomes active. Without a parent, the tests call
 * UpdateBounds themselves to move the walls. With a parent, the handler stays enabled, its walls
 * hang under a body that tracks a target, and they are destroyed along with the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/movement/CameraHeightBoundHandler.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A camera 10 above the plane y = 0 looking straight down (right +x, up +z) with a square view of
// 90 degrees: it sees 20 x 20 units around the origin.
class CameraHeightBoundTest : public platform::testing::WorldFixture {
  protected:
    CameraHeightBoundTest() {
        platform::SceneObject* eye = platform::SceneObject::Create("eye");
        eye->GetTransform().SetPositionAndRotation({0, 10, 0}, platform::Quaternion::Euler(90, 0, 0));
        camera = eye->AddComponent<platform::Camera>();
        camera->fieldOfView = 90.0f;
        camera->aspect = 1.0f;
        camera->nearClipPlane = 0.0f;
        // The handler is given its layer by name, so the name must be registered before one wakes.
        // The first test then expects the walls on layer 9.
        platform::LayerMask::SetLayerName(9, "Bounds");
    }
    // A handler configured before it wakes.
    CameraHeightBoundHandler* Handler(bool parented) {
        platform::SceneObject* object = platform::SceneObject::Create("bounds");
        // The object is inactive while the component is added, so the camera, layer name and
        // parenting flag are in place when SetActive(true) wakes the handler. On an active object
        // it would wake before they were set.
        object->SetActive(false);
        auto* handler = object->AddComponent<CameraHeightBoundHandler>();
        handler->_camera = camera;
        handler->_layer = "Bounds";
        handler->_parentedSelfMovement = parented;
        object->SetActive(true);
        return handler;
    }
    platform::Camera* camera = nullptr;
};

TEST_F(CameraHeightBoundTest, TheWallsStandJustOutsideTheViewSizedByTheirEdgeExtent) {
    CameraHeightBoundHandler* handler = Handler(false);
    // Created at the origin in their default size, with no per-frame work.
    EXPECT_EQ(handler->RightCollider()->GetTransform()->Position(), Vector3());
    EXPECT_EQ(handler->RightCollider()->Size(), Vector3::one);
    // Disabled is the normal state without a parent, so the walls move only when UpdateBounds is
    // called. The parented case below expects the opposite.
    EXPECT_FALSE(handler->Enabled());
    EXPECT_EQ(handler->RightCollider()->GetSceneObject()->Name(), "RightCollider");
    EXPECT_EQ(handler->BottomCollider()->GetSceneObject()->Layer(), 9);

    handler->UpdateBounds();
    struct Wall {
        platform::BoxCollider* collider;
        Vector3 position;
        Vector3 facing;
    };
    // The view edge lies 10 from the origin. A wall 1.2 thick centred at 10.6 has its inner face
    // at 10.6 - 0.6 = 10, flush with that edge. Its length of 24 lies along its forward axis, so
    // the side walls face along z and the top and bottom ones along x, each reaching 2 past both
    // ends of the 20 unit edge.
    const Wall walls[] = {{handler->RightCollider(), {10.6f, 0, 0}, {0, 0, -1}},
                          {handler->LeftCollider(), {-10.6f, 0, 0}, {0, 0, -1}},
                          {handler->TopCollider(), {0, 0, 10.6f}, {1, 0, 0}},
                          {handler->BottomCollider(), {0, 0, -10.6f}, {1, 0, 0}}};
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.collider->GetSceneObject()->Name());
        ExpectNear(wall.collider->GetTransform()->Position(), wall.position);
        ExpectNear(wall.collider->Size(), {1.2f, 6.0f, 24.0f});
        ExpectNear(wall.collider->GetTransform()->Forward(), wall.facing);
    }
}

TEST_F(CameraHeightBoundTest, AViewRayAlongThePlaneLeavesTheWallsWhereTheyWereAndWarnsOnce) {
    CameraHeightBoundHandler* handler = Handler(false);
    handler->UpdateBounds();
    // Looking level: the top corners' rays run along the plane at the camera's height.
    handler->_height = 10.0f;
    camera->GetTransform()->SetRotation(platform::Quaternion::identity);
    // A zero field of view collapses the corner rays onto the level forward direction. At 90
    // degrees they would tilt up or down and could still meet the plane.
    camera->fieldOfView = 0.0f;
    handler->UpdateBounds();
    // The second failing call shows that the warning is not repeated: the log must hold exactly
    // one entry.
    handler->UpdateBounds();
    ExpectNear(handler->RightCollider()->GetTransform()->Position(), {10.6f, 0, 0});
    ExpectNear(handler->RightCollider()->Size(), {1.2f, 6.0f, 24.0f});
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{CameraHeightBoundHandler::kParallelRayWarning}));
}

TEST_F(CameraHeightBoundTest, ParentedWallsHangUnderAHeavyBodyThatFollowsTheTargetAndGoWithTheHandler) {
    platform::SceneObject* hero = platform::SceneObject::Create("hero");
    CameraHeightBoundHandler* handler = Handler(true);
    handler->SetFollowTarget(&hero->GetTransform());
    EXPECT_TRUE(handler->Enabled());
    platform::Rigidbody* body = handler->ParentRigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetSceneObject()->Name(), "CameraBoundParent");
    EXPECT_EQ(body->Mass(), 9999.0f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(handler->LeftCollider()->GetTransform()->Parent(), body->GetTransform());
    // The walls already have their place here although the test made no UpdateBounds call.
    ExpectNear(handler->LeftCollider()->GetTransform()->Position(), {-10.6f, 0, 0});

    hero->GetTransform().SetPosition({3, 0, 4});
    Step(3, 0.02f);
    ExpectNear(body->GetTransform()->Position(), {3, 0, 4});
    // The wall keeps its offset from the body: -10.6 + 3 = -7.6 in x, and 0 + 4 = 4 in z.
    ExpectNear(handler->LeftCollider()->GetTransform()->Position(), {-7.6f, 0, 4});

    // A Ref turns false once its object is gone, so it can still be asked after the destruction,
    // when a raw pointer would dangle.
    platform::Ref<platform::BoxCollider> wall(handler->LeftCollider());
    platform::Destroy(handler->GetSceneObject());
    Step();
    EXPECT_FALSE(wall);
}

TEST_F(CameraHeightBoundTest, WithoutAParentTheWallsStayWhenTheHandlerGoes) {
    CameraHeightBoundHandler* handler = Handler(false);
    platform::Ref<platform::BoxCollider> wall(handler->TopCollider());
    platform::Destroy(handler->GetSceneObject());
    Step();
    // These walls have no parent body, and they outlive the handler, unlike the parented ones
    // above.
    EXPECT_TRUE(wall);
}

TEST_F(CameraHeightBoundTest, ACopyCarriesTheSettingsAndMakesItsOwnWalls) {
    CameraHeightBoundHandler* handler = Handler(false);
    // The settings are changed after the handler woke, so the copy has to take the current values
    // from the instance.
    handler->_height = 2.0f;
    handler->_colliderFactor = 1.5f;
    handler->_extraSize = 0.25f;
    platform::SceneObject* hero = platform::SceneObject::Create("hero");
    handler->SetFollowTarget(&hero->GetTransform());
    CameraHeightBoundHandler* copy = platform::Instantiate(handler);
    EXPECT_EQ(copy->_height, 2.0f);
    EXPECT_EQ(copy->_layer, "Bounds");
    EXPECT_EQ(copy->_colliderFactor, 1.5f);
    EXPECT_EQ(copy->_extraSize, 0.25f);
    // The camera and the follow target are shared with the original, not duplicated.
    EXPECT_EQ(copy->_camera.Get(), camera);
    EXPECT_EQ(copy->FollowTarget(), &hero->GetTransform());
    ASSERT_NE(copy->RightCollider(), nullptr);
    // With shared walls, the two handlers would move the same colliders.
    EXPECT_NE(copy->RightCollider(), handler->RightCollider());
}

}  // namespace
}  // namespace varnel

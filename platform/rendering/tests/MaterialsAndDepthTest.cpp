/*
 * Exercises per-renderer material copies, rendering into a depth target and the camera matrices.
 * The material test shares one asset between two renderers and changes it through one of them. The
 * camera tests use small round numbers, so the expected pixels and coordinates can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class MaterialsAndDepthTest : public testing::WorldFixture {};

TEST_F(MaterialsAndDepthTest, ARenderersOwnMaterialIsACopyMadeOnceThatKeepsTheSharedOneApart) {
    auto* shared = DataAsset::Create<Material>("Shared");
    shared->SetMatrix("_M", Matrix4x4::identity);
    auto* first = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* second = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    // The material list is still empty here, so there is nothing to copy.
    EXPECT_EQ(nullptr, first->OwnMaterial());
    first->materials = {shared};
    second->materials = {shared};
    Material* own = first->OwnMaterial();
    ASSERT_NE(nullptr, own);
    EXPECT_NE(shared, own);
    // A second call must return the same copy, or changes made through the first pointer would be
    // lost.
    EXPECT_EQ(own, first->OwnMaterial());
    EXPECT_EQ(own, first->materials.front().Get());
    EXPECT_EQ(shared, second->materials.front().Get());
    EXPECT_EQ(Matrix4x4::identity, own->GetMatrix("_M"));
    own->SetColor("_BaseColor", Color(1, 0, 0, 1));
    // The red went into the copy only, so the shared material still reads the unset colour.
    EXPECT_EQ(Color(), shared->GetColor("_BaseColor"));
    EXPECT_EQ(Matrix4x4(), shared->GetMatrix("_Other"));
}

TEST_F(MaterialsAndDepthTest, ADepthTargetRendersTheFarPlaneAndTheCameraSizesFromIt) {
    auto* camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    EXPECT_THROW(RenderTexture::Create(0, 4, 24, RenderTextureFormat::Depth), ArgumentError);
    RenderTexture* depth = RenderTexture::Create(8, 4, 24, RenderTextureFormat::Depth);
    camera->targetTexture = depth;
    EXPECT_EQ(8, camera->PixelWidth());
    EXPECT_EQ(4, camera->PixelHeight());
    camera->Render();
    // Pixel (7, 3) is the last one of the 8 by 4 target, so the fill has to reach the far corner.
    EXPECT_EQ(Color(1, 1, 1, 1), depth->GetPixel(7, 3));
    auto* material = DataAsset::Create<Material>("Cone");
    material->SetTexture("_Depth", depth);
    EXPECT_EQ(depth, material->GetTexture("_Depth"));
    EXPECT_EQ(nullptr, material->GetTexture("_None"));
}

TEST_F(MaterialsAndDepthTest, TheViewMatrixLooksDownMinusZAndTheProjectionMapsTheClipPlanes) {
    auto* camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -2});
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 10.0f;
    camera->fieldOfView = 90.0f;
    camera->aspect = 1.0f;
    const Vector3 view = camera->WorldToCameraMatrix().MultiplyPoint3x4({1, 2, 3});
    // The camera stands at z -2 and the point at z 3, five units ahead; view space looks down -z,
    // so that depth becomes -5.
    EXPECT_EQ(Vector3(1, 2, -5), view);
    const Matrix4x4 projection = camera->ProjectionMatrix();
    for (float distance : {1.0f, 10.0f}) {
        const Vector4 clip = projection * Vector4(0, 0, -distance, 1);
        // After the divide by w the near plane lands on -1 and the far plane on 1.
        EXPECT_NEAR(distance == 1.0f ? -1.0f : 1.0f, clip.z / clip.w, 1e-5f);
    }
    // A 90 degree view is as wide to each side as it is deep, so at depth 5 with aspect 1 the
    // right edge lies at x 5.
    const Vector4 edge = projection * Vector4(5, 0, -5, 1);
    EXPECT_NEAR(1.0f, edge.x / edge.w, 1e-5f);
}

}  // namespace
}  // namespace platform

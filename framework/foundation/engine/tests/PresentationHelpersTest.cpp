/*
 * Pins down the results of small helpers for images, lines, visibility, canvas points, image
 * sizing, audio and skinned meshes. Each test builds its objects in the fixture's world, calls a
 * static helper and compares the returned value or the changed component with numbers worked out
 * by hand. Two derived fixtures prepare the larger setups: a parent with a picture to be fitted
 * into it, and a rig beside a mesh that has its own skeleton. Camera tests share one square 90
 * degree view, which keeps their geometry simple.
 */
#include <gtest/gtest.h>

#include "framework/foundation/engine/AudioExtension.h"
#include "framework/foundation/engine/KImageExtensions.h"
#include "framework/foundation/engine/KLineRendererExtension.h"
#include "framework/foundation/engine/KRendererExtensions.h"
#include "framework/foundation/engine/KUIExtension.h"
#include "framework/foundation/engine/SkinnedMeshUtility.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

class PresentationHelpersTest : public platform::testing::WorldFixture {
  protected:
    platform::Camera* MakeCamera(Vector3 position = Vector3::zero) {
        auto* object = SceneObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<platform::Camera>();
        // Aspect 1 with a 90 degree field of view puts every side edge at 45 degrees: at depth d
        // the view reaches from -d to d in both x and y. The expected values in the camera tests
        // depend on this pair.
        camera->aspect = 1.0f;
        camera->fieldOfView = 90.0f;
        return camera;
    }
};

TEST_F(PresentationHelpersTest, ImageAlphaChangesOnlyTheAlpha) {
    auto* image = SceneObject::Create("Image")->AddComponent<platform::Image>();
    image->color = platform::Color(0.2f, 0.4f, 0.6f, 1.0f);
    KImageExtensions::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color, platform::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(KImageExtensions::GetAlpha(*image), 0.25f);
}

TEST_F(PresentationHelpersTest, LinesAreTwoWorldPointsFromTheOrigin) {
    auto* object = SceneObject::Create("Line");
    object->GetTransform().SetPosition({4, 5, 6});
    auto* line = object->AddComponent<platform::LineRenderer>();
    KLineRendererExtension::SetDirectionLine(*line, Vector3::zero, Vector3::forward, 3.0f);
    // The helper moves the line's own object as well, here from (4, 5, 6) to the given origin.
    EXPECT_EQ(object->GetTransform().Position(), Vector3::zero);
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 3}}));
    // Three points are set first to show that the two-point form replaces the whole list instead
    // of overwriting its first entries.
    line->SetPositions({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    KLineRendererExtension::SetTwoPointLine(*line, {1, 0, 0}, {1, 2, 0});
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{1, 0, 0}, {1, 2, 0}}));
}

TEST_F(PresentationHelpersTest, VisibilityIsTheBoxAgainstTheFrustum) {
    platform::Camera* camera = MakeCamera();
    auto* renderer = SceneObject::Create("Mesh")->AddComponent<platform::MeshRenderer>();
    struct Case {
        Vector3 centre;
        Vector3 size;
        bool visible;
    };
    // Side cases follow from the 45 degree edges. At depth 10 the right edge is x = 10: a unit box
    // centred on 10.4 starts at 9.9 and still counts as visible, while one centred on 20 starts at
    // 19.5 and does not. The near and far cases rely on the camera's default clip planes, which
    // MakeCamera leaves alone.
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},              // straight ahead
        {{0, 0, -10}, {1, 1, 1}, false},            // behind
        {{20, 0, 10}, {1, 1, 1}, false},            // beyond the right edge (45 degrees)
        {{10.4f, 0, 10}, {1, 1, 1}, true},          // straddling the right edge
        {{0, -20, 10}, {1, 1, 1}, false},           // below
        {{0, 0, 2000}, {1, 1, 1}, false},           // past the far plane
        {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},  // before the near plane
    };
    for (const Case& c : cases) {
        renderer->SetWorldBounds(platform::Bounds(c.centre, c.size));
        EXPECT_EQ(KRendererExtensions::IsVisibleFrom(*renderer, *camera), c.visible) << c.centre;
    }
    // Turned to face right, the camera sees what was beyond its edge.
    camera->GetTransform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    // After the quarter turn the view axis is +x, so this box lies 20 units straight ahead.
    renderer->SetWorldBounds(platform::Bounds({20, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(KRendererExtensions::IsVisibleFrom(*renderer, *camera));
}

TEST_F(PresentationHelpersTest, CanvasPointIsTheViewportPointOnTheCanvasRectangle) {
    platform::Camera* camera = MakeCamera();
    auto* canvasObject = SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    auto* rect = canvasObject->AddComponent<platform::RectTransform>();
    rect->sizeDelta = {1080, 1920};
    // The result is measured from the pivot. With a centred pivot the middle of the view maps to
    // zero and the top right corner to half the size, (540, 960).
    rect->pivot = {0.5f, 0.5f};
    EXPECT_EQ(KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, Vector3{0, 0, 5}), Vector3::zero);
    // At 45 degrees up and right the point is the view's top right corner.
    EXPECT_EQ(KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, Vector3{5, 5, 5}),
              (Vector3{540, 960, 0}));
    // With the pivot in the lower left corner, the middle of the view is now half the canvas away
    // from it. That gives (540, 960) again, but for a point straight ahead.
    rect->pivot = {0, 0};
    auto* target = SceneObject::Create("Target");
    target->GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, target->GetTransform()),
              (Vector3{540, 960, 0}));
}

// Holds a 100 by 100 parent and a picture under it. Tests change the parent's size, the texture or
// the rotation and then read the size the helper returns.
class SizeToParentTest : public PresentationHelpersTest {
  protected:
    SizeToParentTest() {
        parent = SceneObject::Create("Parent");
        parentRect = parent->AddComponent<platform::RectTransform>();
        parentRect->sizeDelta = {100, 100};
        imageObject = SceneObject::Create("Image", &parent->GetTransform());
        image = imageObject->AddComponent<platform::RawImage>();
        imageRect = imageObject->AddComponent<platform::RectTransform>();
    }
    // Replaces the texture with a new one; only the ratio of width to height matters to the
    // expected sizes.
    void GiveTexture(int width, int height) {
        image->texture = platform::DataAsset::Create<platform::Texture2D>(
            "Picture", [&](platform::Texture2D& t) { t.Reinitialize(width, height); });
    }

    SceneObject* parent;
    platform::RectTransform* parentRect;
    SceneObject* imageObject;
    platform::RawImage* image;
    platform::RectTransform* imageRect;
};

TEST_F(SizeToParentTest, FitsTheTextureAspectInsideThePaddedParent) {
    GiveTexture(200, 100);
    // Padding 0.1 leaves 90 of the parent's 100 units. The texture is twice as wide as high, so 90
    // wide gives 45 high.
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect, 0.1f), (Vector2{90, 45}));
    // A tall texture is bounded by the height.
    GiveTexture(100, 200);
    // Full width would need a height of 200, more than the parent's 100, so the height is fixed at
    // 100 and the width becomes 50.
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect), (Vector2{50, 100}));
}

TEST_F(SizeToParentTest, AQuarterTurnSwapsTheParentSides) {
    parentRect->sizeDelta = {100, 50};
    GiveTexture(100, 100);
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect), (Vector2{50, 50}));
    GiveTexture(400, 100);
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect), (Vector2{100, 25}));
    imageObject->GetTransform().SetEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the picture's width runs along the parent's 50 side. At an aspect of 4
    // that allows 50 by 12.5, where the unturned picture got 100 by 25.
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect), (Vector2{50, 12.5f}));
    imageObject->GetTransform().SetEulerAngles({0, 0, 180});
    // A half turn leaves width along width, so the unturned result returns.
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parentRect, *imageRect), (Vector2{100, 25}));
}

TEST_F(SizeToParentTest, StretchedAnchorsKeepTheirShareOfTheParent) {
    imageRect->anchorMin = {0, 0};
    imageRect->anchorMax = {1, 1};
    GiveTexture(200, 100);
    const Vector2 delta = KUIExtension::SizeToParent(*image, parentRect, *imageRect);
    // With stretched anchors the size delta is added to the span between them, here the full 100
    // by 100. A fitted size of 100 by 50 is therefore stored as (0, -50), and GetRect gives back
    // the real size.
    EXPECT_EQ(delta, (Vector2{0, -50}));
    EXPECT_EQ(imageRect->GetRect().Size(), (Vector2{100, 50}));
}

TEST_F(SizeToParentTest, NoTextureZeroesAndNoParentKeeps) {
    imageRect->sizeDelta = {30, 40};
    GiveTexture(200, 100);
    EXPECT_EQ(KUIExtension::SizeToParent(*image, nullptr, *imageRect), (Vector2{30, 40}));
    image->texture = nullptr;
    // Texture and parent are both missing here; the missing texture decides, so the size is zeroed
    // rather than kept.
    EXPECT_EQ(KUIExtension::SizeToParent(*image, nullptr, *imageRect), (Vector2{0, 0}));
}

TEST_F(PresentationHelpersTest, AudioHelpersIgnoreAMissingSourceOrClip) {
    auto* source = SceneObject::Create("Audio")->AddComponent<platform::AudioSource>();
    auto* clip = platform::DataAsset::Create<platform::AudioClip>("Clip");
    AudioExtension::SafePlayOneShot(nullptr, clip);
    AudioExtension::SafePlayOneShot(source, nullptr);
    // A null clip must stop the call before it touches the source: neither the volume 0.3 nor the
    // loop flag may stick.
    AudioExtension::SafeAssignedPlay(source, nullptr, 0.3f, true);
    AudioExtension::SafeAssignedStop(nullptr);
    EXPECT_EQ(source->LastOneShot(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

    AudioExtension::SafePlayOneShot(source, clip, 0.5f);
    EXPECT_EQ(source->LastOneShot(), clip);
    EXPECT_FLOAT_EQ(source->LastOneShotVolume(), 0.5f);

    // Turned on beforehand so that a call which omits the loop argument would be caught if it
    // reset the flag.
    source->SetLoop(true);
    AudioExtension::SafeAssignedPlay(source, clip);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop()) << "looping changes only when given";
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    AudioExtension::SafeAssignedPlay(source, clip, 0.3f, false);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_FALSE(source->Loop());
    AudioExtension::SafeAssignedStop(source);
    EXPECT_FALSE(source->IsPlaying());
}

// Builds two skeletons with shared names. The rig has Hips with Spine below it; the mesh has its
// own Hips and Spine plus a Tail, for which the rig has no match.
class SkinnedMeshUtilityTest : public PresentationHelpersTest {
  protected:
    SkinnedMeshUtilityTest() {
        rig = SceneObject::Create("Rig");
        hips = SceneObject::Create("Hips", &rig->GetTransform());
        spine = SceneObject::Create("Spine", &hips->GetTransform());
        mesh = SceneObject::Create("Mesh");
        auto* ownHips = SceneObject::Create("Hips", &mesh->GetTransform());
        auto* ownTail = SceneObject::Create("Tail", &mesh->GetTransform());
        auto* ownSpine = SceneObject::Create("Spine", &ownHips->GetTransform());
        body =
            SceneObject::Create("Body", &mesh->GetTransform())->AddComponent<platform::SkinnedMeshRenderer>();
        // The order is part of the test: copies are compared slot by slot, and the unmatched Tail
        // sits between two bones that do match.
        body->bones = {&ownHips->GetTransform(), &ownTail->GetTransform(), &ownSpine->GetTransform()};
    }

    SceneObject* rig;
    SceneObject* hips;
    SceneObject* spine;
    SceneObject* mesh;
    platform::SkinnedMeshRenderer* body;
};

TEST_F(SkinnedMeshUtilityTest, CopiesTakeTheRigBonesByName) {
    auto* hidden = SceneObject::Create("Hidden", &mesh->GetTransform());
    hidden->AddComponent<platform::SkinnedMeshRenderer>();
    hidden->SetActive(false);
    // Two renderers lie under the mesh, but one is inactive, so a single copy is expected.
    const auto made = SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(*mesh, &hips->GetTransform(), *rig);
    ASSERT_EQ(made.size(), 1u) << "inactive renderers are left out";
    platform::SkinnedMeshRenderer* copy = made[0];
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, body);
    EXPECT_EQ(copy->GetTransform()->Parent(), &rig->GetTransform());
    ASSERT_EQ(copy->bones.size(), 3u);
    EXPECT_EQ(copy->bones[0].Get(), &hips->GetTransform());
    EXPECT_EQ(copy->bones[1].Get(), nullptr) << "a name the rig lacks gives none";
    // The unmatched bone keeps its slot as null, so Spine stays at index 2. Closing the gap would
    // shift every later bone to the wrong index.
    EXPECT_EQ(copy->bones[2].Get(), &spine->GetTransform());
    EXPECT_EQ(copy->rootBone.Get(), &hips->GetTransform());
    EXPECT_EQ(body->bones[0]->GetSceneObject()->GetTransform().Parent(), &mesh->GetTransform())
        << "the original keeps its own bones";
}

TEST_F(SkinnedMeshUtilityTest, WithoutARootBoneTheCopyStaysUnboundUnderTheRig) {
    EXPECT_EQ(SkinnedMeshUtility::ProcessSkinnedMesh(*body, nullptr, *rig), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Root object is not set!"}));
    // The two children are Hips and the copy: the call returns null and logs an error, yet the
    // copy remains under the rig.
    EXPECT_EQ(rig->GetTransform().ChildCount(), 2);
}

}  // namespace
}  // namespace varnel

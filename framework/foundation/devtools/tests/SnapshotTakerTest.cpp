/*
 * Checks that a snapshot is a texture of the asked size with a transparent background, that the
 * render targets are put back, and that the sprite form frames a temporary copy of a template. The
 * fixture wires a SnapshotTaker to a camera and to a point object that becomes the parent of the
 * copy. That copy is gone when the call returns, so PlacementProbe writes its placement into a
 * record owned by the test.
 */
#include <gtest/gtest.h>

#include "framework/foundation/devtools/SnapshotTaker.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

// Notes where its object was when it was destroyed.
class PlacementProbe : public platform::Cloneable<PlacementProbe> {
  public:
    // The last moment at which the placement can be read. A probe without a record does nothing.
    void OnDestroy() override {
        if (!seen) return;
        seen->parent = GetTransform()->Parent();
        seen->localPosition = GetTransform()->LocalPosition();
        seen->destroyed = true;
    }
    struct Seen {
        platform::Transform* parent = nullptr;
        Vector3 localPosition;
        bool destroyed = false;
    };
    // A plain pointer, so the copy of a probe writes to the same record as the one it was copied
    // from.
    Seen* seen = nullptr;
};

class SnapshotTakerTest : public platform::testing::WorldFixture {
  protected:
    SnapshotTakerTest() {
        auto* rig = SceneObject::Create("SnapshotRig");
        taker = rig->AddComponent<SnapshotTaker>();
        taker->_camera = SceneObject::Create("SnapshotCamera")->AddComponent<platform::Camera>();
        point = SceneObject::Create("SnapshotPoint");
        point->GetTransform().SetPosition({10, 0, 0});
        taker->_snapshotPoint = &point->GetTransform();
    }
    static size_t RenderTargets() {
        return platform::AssetStore::Instance().FindAll<platform::RenderTexture>().size();
    }

    SnapshotTaker* taker;
    SceneObject* point;
};

TEST_F(SnapshotTakerTest, TheTextureHoldsTheTransparentBackgroundAndTheTargetsAreRestored) {
    // An active target of its own, so that restoring it can be told from merely setting none. It
    // is also the one render texture counted at the end.
    platform::RenderTexture* screenTarget = platform::RenderTexture::GetTemporary(4, 4);
    platform::RenderTexture::SetActive(screenTarget);

    platform::Texture2D* texture = taker->TakeSnapshot(Color(1, 0.5f, 0, 1), 8, 6);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 6);
    EXPECT_EQ(texture->Format(), platform::TextureFormat::ARGB32);
    EXPECT_FALSE(texture->HasMipChain());
    // The colour is kept but its alpha of 1 becomes 0. The two pixels are opposite corners of the
    // 8 by 6 image.
    EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0.5f, 0, 0));
    EXPECT_EQ(texture->GetPixel(7, 5), Color(1, 0.5f, 0, 0));
    EXPECT_EQ(taker->_camera->backgroundColor, Color(1, 0.5f, 0, 0));

    EXPECT_EQ(platform::RenderTexture::Active(), screenTarget);
    EXPECT_EQ(taker->_camera->targetTexture.Get(), nullptr);
    EXPECT_EQ(RenderTargets(), 1u) << "the temporary target is released";
}

TEST_F(SnapshotTakerTest, ASpriteSnapshotFramesTheCopyAndDestroysItAtOnce) {
    platform::Template* prefab = platform::Template::Create("Sword");
    auto* renderer = prefab->Root()->AddComponent<platform::MeshRenderer>();
    renderer->SetWorldBounds(platform::Bounds({0, 1, 5}, {1, 4, 2}));
    PlacementProbe::Seen seen;
    prefab->Root()->AddComponent<PlacementProbe>()->seen = &seen;
    // A non-zero position in the template shows that the copy is moved to local zero.
    prefab->Root()->GetTransform().SetLocalPosition({3, 3, 3});
    platform::Transform& eye = *taker->_camera->GetTransform();
    // A turned camera shows that framing changes its position and leaves its rotation.
    eye.SetEulerAngles({0, 0, 10});
    const platform::Quaternion turned = eye.Rotation();

    platform::Sprite* sprite = nullptr;
    platform::Texture2D* texture = nullptr;
    taker->TakeSnapshotSprite(*prefab, Color::blue, 16, 9, sprite, texture);

    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(sprite->texture.Get(), texture);
    EXPECT_EQ(sprite->rect, (platform::Rect{0, 0, 16, 9}));
    EXPECT_EQ(sprite->pivot, (platform::Vector2{0, 0}));
    EXPECT_EQ(texture->GetPixel(3, 3), Color(0, 0, 1, 0));

    // The largest side (4) sets the distance: 1.5 x 4 back from the centre along the view.
    EXPECT_EQ(eye.Position(), Vector3(0, 1, 5) - eye.Forward() * 6.0f);
    EXPECT_EQ(eye.Rotation(), turned);
    // No Step has run since the call, so the copy was destroyed within it and not at the end of a
    // frame.
    EXPECT_TRUE(seen.destroyed);
    EXPECT_EQ(seen.parent, &point->GetTransform());
    EXPECT_EQ(seen.localPosition, Vector3::zero);
    EXPECT_EQ(point->GetTransform().ChildCount(), 0);
}

TEST_F(SnapshotTakerTest, WithoutARendererTheCameraStaysWhereItIs) {
    platform::Template* prefab = platform::Template::Create("Empty");
    // With no renderer there are no bounds to frame, so this position must survive while the
    // texture is still made.
    taker->_camera->GetTransform()->SetPosition({0, 2, -3});
    platform::Sprite* sprite = nullptr;
    platform::Texture2D* texture = nullptr;
    taker->TakeSnapshotSprite(*prefab, Color::white, 2, 2, sprite, texture);
    EXPECT_EQ(taker->_camera->GetTransform()->Position(), (Vector3{0, 2, -3}));
    EXPECT_NE(texture, nullptr);
}

}  // namespace
}  // namespace varnel

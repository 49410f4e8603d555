#include "framework/foundation/devtools/SnapshotTaker.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/RenderTexture.h"

namespace varnel {

namespace {
platform::Camera& CameraOf(const platform::Ref<platform::Camera>& camera) {
    if (!camera) throw platform::NullReferenceError("SnapshotTaker has no camera");
    return *camera.Get();
}
}  // namespace

platform::Texture2D* SnapshotTaker::TakeSnapshot(platform::Color background, int width, int height) {
    platform::Camera& camera = CameraOf(_camera);
    camera.backgroundColor = platform::Color(background.r, background.g, background.b, 0.0f);
    platform::RenderTexture* target = platform::RenderTexture::GetTemporary(width, height, 24);
    camera.targetTexture = target;
    camera.Render();

    platform::RenderTexture* previous = platform::RenderTexture::Active();
    platform::RenderTexture::SetActive(target);
    auto* texture = platform::DataAsset::Create<platform::Texture2D>("", [&](platform::Texture2D& made) {
        made.Reinitialize(width, height, platform::TextureFormat::ARGB32, false);
    });
    texture->ReadPixels(platform::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0,
                        0);
    texture->Apply();

    platform::RenderTexture::SetActive(previous);
    camera.targetTexture = nullptr;
    platform::RenderTexture::ReleaseTemporary(target);
    return texture;
}

void SnapshotTaker::TakeSnapshotSprite(const platform::Template& objectTemplate, platform::Color background,
                                       int width, int height, platform::Sprite*& sprite,
                                       platform::Texture2D*& texture) {
    platform::Camera& camera = CameraOf(_camera);
    platform::SceneObject* copy = platform::Instantiate(&objectTemplate, _snapshotPoint.Get());
    copy->GetTransform().SetLocalPositionAndRotation(platform::Vector3::zero, platform::Quaternion::identity);
    if (const auto* renderer = copy->GetComponent<platform::Renderer>()) {
        const platform::Bounds bounds = renderer->WorldBounds();
        const platform::Vector3 sides = bounds.Max() - bounds.Min();
        const float size = std::max({sides.x, sides.y, sides.z});
        platform::Transform& eye = *camera.GetTransform();
        eye.SetPosition(bounds.Center() - eye.Forward() * (1.5f * size));
    }
    texture = TakeSnapshot(background, width, height);
    platform::Texture2D* picture = texture;
    sprite = platform::DataAsset::Create<platform::Sprite>("", [&](platform::Sprite& made) {
        made.texture = picture;
        made.rect = platform::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        made.pivot = platform::Vector2{0.0f, 0.0f};
    });
    platform::DestroyImmediate(copy);
}

void SnapshotTaker::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_camera);
    map.RemapInPlace(_snapshotPoint);
}

}  // namespace varnel

#include "framework/foundation/engine/KUIExtension.h"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"

namespace varnel::KUIExtension {

platform::Vector3 GetWorldToCanvasPoint(const platform::Canvas& canvas, const platform::Camera& camera,
                                        platform::Vector3 worldPosition) {
    const platform::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    const platform::RectTransform* rect = canvas.GetSceneObject()->GetComponent<platform::RectTransform>();
    const platform::Vector2 size = rect ? rect->sizeDelta : platform::Vector2{};
    const platform::Vector2 pivot = rect ? rect->pivot : platform::Vector2{};
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y, 0.0f};
}

platform::Vector3 GetWorldToCanvasPoint(const platform::Canvas& canvas, const platform::Camera& camera,
                                        const platform::Transform& worldObjectTransform) {
    return GetWorldToCanvasPoint(canvas, camera, worldObjectTransform.Position());
}

platform::Vector2 SizeToParent(const platform::RawImage& image, const platform::RectTransform* parentRect,
                               platform::RectTransform& imageRect, float padding) {
    float w = 0.0f;
    float h = 0.0f;
    if (const platform::Texture2D* texture = image.texture.Get()) {
        if (!parentRect) return imageRect.sizeDelta;
        const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        const platform::Rect parent = parentRect->GetRect();
        float areaWidth = parent.width;
        float areaHeight = parent.height;
        // nearbyint rounds halves to even under the default rounding mode.
        const float roll = std::nearbyint(image.GetTransform()->EulerAngles().z);
        if (std::fmod(roll, 180.0f) == 90.0f) std::swap(areaWidth, areaHeight);
        const float keep = 1.0f - padding;
        h = keep * areaHeight;
        w = ratio * h;
        if (w > keep * areaWidth) {
            w = keep * areaWidth;
            h = w / ratio;
        }
    }
    imageRect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, w);
    imageRect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, h);
    return imageRect.sizeDelta;
}

}  // namespace varnel::KUIExtension

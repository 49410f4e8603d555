/*
 * Searches and re-parents transforms, sets a world scale, and fits a raw image into the rect above
 * it. The scale helper works by detaching the transform for a moment, so parent links change
 * during the call and are restored before it returns. The image fit reads the parent's rect and
 * writes only the image's own.
 */
#include "companion/extensions/TransformExtensions.h"

#include <cmath>

#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace tavik {

platform::Transform* TransformExtensions::FindDeepChild(const platform::Transform& parent,
                                                        std::string_view name) {
    // Direct children are all checked before any descent, and the recursion repeats this at each
    // level. The starting transform itself is not tested.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        platform::Transform* child = parent.GetChild(i);
        if (child->GetSceneObject()->Name() == name) return child;
    }
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (platform::Transform* found = FindDeepChild(*parent.GetChild(i), name)) return found;
    }
    return nullptr;
}

platform::Transform& TransformExtensions::AddParent(platform::Transform& transform,
                                                    platform::Transform* parent) {
    transform.SetParent(parent, true);
    return transform;
}

void TransformExtensions::SetGlobalScale(platform::Transform& transform, platform::Vector3 scale) {
    platform::Transform* parent = transform.Parent();
    const platform::Vector3 position = transform.Position();
    // Without a parent the local scale is the world scale, so it can be set directly; re-attaching
    // then keeps the world pose.
    transform.SetParent(nullptr, true);
    transform.SetLocalScale(scale);
    transform.SetParent(parent, true);
    transform.SetPosition(position);
}

platform::Vector2 CanvasExtensions::SizeToParent(platform::RawImage& image, float padding) {
    auto* rt = image.GetComponent<platform::RectTransform>();
    if (!rt) return {};
    using Axis = platform::RectTransform::Axis;
    // The parent's rect: measuring the image's own rect would shrink it again on every call.
    platform::Transform* parent = image.GetTransform()->Parent();
    platform::RectTransform* area =
        parent ? parent->GetComponentInParent<platform::RectTransform>() : nullptr;
    const platform::Texture2D* texture = image.texture.Get();
    // Tested ahead of the parent's rect, so an image without a texture collapses even with no rect
    // above it.
    if (!texture) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 0.0f);
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, 0.0f);
        return rt->sizeDelta;
    }
    // A zero height would divide by zero in the ratio below, so the size is left alone.
    if (!area || texture->Height() == 0) return rt->sizeDelta;
    const float p = 1.0f - padding;
    const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    const platform::Rect rect = area->GetRect();
    float boundsWidth = rect.width;
    float boundsHeight = rect.height;
    // A quarter turn swaps the sides to fit: 90 % 180 and 270 % 180 both give 90.
    const long turned = std::lround(image.GetTransform()->EulerAngles().z) % 180;
    if (turned == 90) std::swap(boundsWidth, boundsHeight);
    // Fits by height first, then by width if that overflows: bounds 200 x 100, padding 0.1 and
    // ratio 4 give h = 90 and w = 360, which is over 180, so w = 180 and h = 45.
    float h = boundsHeight * p;
    float w = ratio * h;
    if (w > boundsWidth * p) {
        w = boundsWidth * p;
        h = w / ratio;
    }
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, h);
    return rt->sizeDelta;
}

}  // namespace tavik

#include "platform/ui/UIComponents.h"

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {
// The size of the parent's rectangle, zero when the parent has none.
Vector2 ParentSize(const RectTransform& rect) {
    const Transform* parent = rect.GetTransform() ? rect.GetTransform()->Parent() : nullptr;
    const RectTransform* parentRect =
        parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect().Size() : Vector2{};
}
}  // namespace

Rect RectTransform::GetRect() const {
    const Vector2 parent = ParentSize(*this);
    const Vector2 size{sizeDelta.x + (anchorMax.x - anchorMin.x) * parent.x,
                       sizeDelta.y + (anchorMax.y - anchorMin.y) * parent.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize(*this);
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.x;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.y;
    }
}

}  // namespace platform

/*
 * Relates UI objects through their transforms, measuring one rectangle in another's local space
 * and climbing the parents to find the topmost canvas.
 */
#include "platform/ui/RectSpace.h"

#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace platform {

Rect RectSpace::RectIn(const RectTransform& rect, const RectTransform& space) {
    const Rect own = rect.GetRect();
    const Transform* from = rect.GetTransform();
    const Transform* to = space.GetTransform();
    if (!from || !to) return own;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    const Vector2 corners[] = {{own.XMin(), own.YMin()},
                               {own.XMin(), own.YMax()},
                               {own.XMax(), own.YMin()},
                               {own.XMax(), own.YMax()}};
    for (size_t i = 0; i < 4; ++i) {
        // Converts through world space and drops the depth; a 2 by 2 square turned 45 degrees
        // gives a box about 2.83 wide.
        const Vector3 p = to->InverseTransformPoint(from->TransformPoint({corners[i].x, corners[i].y, 0.0f}));
        // The first corner seeds the bounds; starting from the zeros above would stretch a 5 to 8
        // span to 0 to 8.
        xMin = i == 0 ? p.x : Mathf::Min(xMin, p.x);
        yMin = i == 0 ? p.y : Mathf::Min(yMin, p.y);
        xMax = i == 0 ? p.x : Mathf::Max(xMax, p.x);
        yMax = i == 0 ? p.y : Mathf::Max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Canvas* RectSpace::RootCanvas(Canvas& canvas) {
    Canvas* root = &canvas;
    for (Transform* t = canvas.GetTransform() ? canvas.GetTransform()->Parent() : nullptr; t;
         t = t->Parent()) {
        // Keeps climbing after a match, so the last canvas found is the outermost.
        if (auto* above = t->GetSceneObject()->GetComponent<Canvas>()) root = above;
    }
    return root;
}

}  // namespace platform

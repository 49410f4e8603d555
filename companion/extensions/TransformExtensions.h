#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"

namespace platform {
class RawImage;
}

namespace tavik {

namespace TransformExtensions {

// A direct child of that name first, else the first found depth-first below each child in order.
platform::Transform* FindDeepChild(const platform::Transform& parent, std::string_view name);

// Pre-order over the subtree.
template <class A>
void TraverseAndExecute(platform::Transform& current, A&& action) {
    action(current);
    for (int i = 0; i < current.ChildCount(); ++i) TraverseAndExecute(*current.GetChild(i), action);
}

// Visits every node, even after a false answer; true only when every node answered true.
template <class F>
bool TraverseExecuteAndCheck(platform::Transform& current, F&& func) {
    bool result = func(current);
    for (int i = 0; i < current.ChildCount(); ++i) {
        result = TraverseExecuteAndCheck(*current.GetChild(i), func) && result;
    }
    return result;
}

// Children by index while the index is below the child count read again each step; action(child,
// params...) or, when it takes the index, action(child, i, params...).
template <class A, class... P>
void ForEachChild(platform::Transform& transform, A&& action, P&&... params) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        platform::Transform& child = *transform.GetChild(i);
        if constexpr (std::invocable<A&, platform::Transform&, int, P&...> &&
                      !std::invocable<A&, platform::Transform&, P&...>) {
            action(child, i, params...);
        } else {
            action(child, params...);
        }
    }
}

// Re-parents keeping the world pose; returns the transform.
platform::Transform& AddParent(platform::Transform& transform, platform::Transform* parent);
// Gives the transform the world scale, as far as the hierarchy's rotations allow, keeping its place.
void SetGlobalScale(platform::Transform& transform, platform::Vector3 scale);

}  // namespace TransformExtensions

namespace CanvasExtensions {
// Fits a raw image into its parent's rect, keeping its texture's aspect ratio, less the padding share;
// an image without a texture becomes 0 x 0. Returns the image's size delta.
platform::Vector2 SizeToParent(platform::RawImage& image, float padding = 0.0f);
}  // namespace CanvasExtensions

}  // namespace tavik

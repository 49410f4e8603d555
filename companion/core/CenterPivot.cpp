/*
 * Edits a parent transform and its direct children. The operations work on a snapshot of the child
 * list, because reparenting changes that list while it is walked. The centring methods fill
 * `children` with world positions, work out `currentCenter` and finish in MovePivot, which reads
 * both, so CollectChildren must succeed first. Sorting, clamping and scaling keep their data in
 * locals and leave those two members alone.
 */
#include "companion/core/CenterPivot.h"

#include <algorithm>
#include <string>

#include "companion/extensions/Vector3Extensions.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

namespace {

std::vector<platform::Transform*> ChildList(const platform::Transform& parent) {
    std::vector<platform::Transform*> list;
    for (int i = 0; i < parent.ChildCount(); ++i) list.push_back(parent.GetChild(i));
    return list;
}

void LogChildCount(const platform::Transform& parent) {
    platform::Log::Message("Child Count : " + std::to_string(parent.ChildCount()));
}

}  // namespace

bool CenterPivot::CollectChildren() {
    children.clear();
    currentCenter = platform::Vector3::zero;
    platform::Transform& transform = *GetTransform();
    if (transform.ChildCount() == 0) {
        platform::Log::Warning(kNoChildrenWarning, this);
        return false;
    }
    for (platform::Transform* child : ChildList(transform)) children.emplace_back(child, child->Position());
    return true;
}

// Moving the parent would carry attached children along, so they are detached first and reattached
// after. The last SetPosition writes back the recorded position, so reparenting arithmetic cannot
// leave a small drift.
void CenterPivot::MovePivot() {
    platform::Transform& transform = *GetTransform();
    for (auto& [child, position] : children) child->SetParent(nullptr, true);
    transform.SetPosition(currentCenter);
    for (auto& [child, position] : children) {
        child->SetParent(&transform, true);
        child->SetPosition(position);
    }
}

void CenterPivot::Center(bool useRenderers) {
    if (!CollectChildren()) return;
    LogChildCount(*GetTransform());
    for (auto& [child, position] : children) {
        const auto* renderer = useRenderers ? child->GetComponent<platform::Renderer>() : nullptr;
        currentCenter += renderer ? renderer->WorldBounds().center : position;
    }
    // The count is at least 1 here, since CollectChildren returned true. Positions at x 0 and 4
    // give a pivot at x 2.
    currentCenter = currentCenter / static_cast<float>(children.size());
    MovePivot();
}

void CenterPivot::CenterUsingPivots() { Center(false); }

void CenterPivot::CenterUsingRenderers() { Center(true); }

void CenterPivot::CenterUsingRenderersYBottom() {
    platform::Transform& transform = *GetTransform();
    const auto* renderer =
        transform.ChildCount() > 0 ? transform.GetChild(0)->GetComponent<platform::Renderer>() : nullptr;
    if (transform.ChildCount() > 0 && !renderer) {
        platform::Log::Warning(kNoRendererWarning, this);
        return;
    }
    // A parent without children gets past the renderer check and is stopped here with its own
    // warning, so `renderer` is non-null below.
    if (!CollectChildren()) return;
    LogChildCount(transform);
    const platform::Bounds bounds = renderer->WorldBounds();
    // x and z come from the bounds centre, y from the lowest corner: centre (2, 3, 1) with a
    // minimum y of 1 gives (2, 1, 1).
    currentCenter = Vector3Extensions::WithValues(bounds.center, {}, bounds.Min().y);
    // Every child keeps its world place, not only the first one the pivot is measured on.
    MovePivot();
}

void CenterPivot::LimitY() {
    for (platform::Transform* child : ChildList(*GetTransform())) {
        const platform::Vector3 local = child->LocalPosition();
        if (local.y < minY) child->SetLocalPosition(Vector3Extensions::WithValues(local, {}, minY));
    }
}

void CenterPivot::SortBy(int axis) {
    platform::Transform& transform = *GetTransform();
    std::vector<std::pair<float, platform::Transform*>> keyed;
    for (platform::Transform* child : ChildList(transform))
        keyed.emplace_back(child->Position()[axis], child);
    // Stable, so children with equal coordinates keep their present relative order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, child] : keyed) {
        platform::Log::Message("item pos : " + platform::CultureText::Float(key));
        child->SetParent(nullptr, true);
    }
    // All are detached before the first is reattached, so the order of these calls sets the
    // sibling order.
    for (auto& [key, child] : keyed) child->SetParent(&transform, true);
}

void CenterPivot::SortByX() { SortBy(0); }

void CenterPivot::SortByY() { SortBy(1); }

void CenterPivot::UniformScale() {
    platform::Transform& transform = *GetTransform();
    std::vector<std::pair<platform::Transform*, platform::Vector3>> scales;
    for (platform::Transform* child : ChildList(transform)) {
        platform::Log::Message("item pos : " + child->Position().ToString());
        // World scale has to be read before the parent changes: parent 2 and child 1.5 record 3,
        // which becomes the child's local scale.
        scales.emplace_back(child, child->LossyScale());
    }
    transform.SetLocalScale(platform::Vector3::one);
    for (auto& [child, scale] : scales) child->SetLocalScale(scale);
}

}  // namespace tavik

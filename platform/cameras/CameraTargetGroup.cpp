/*
 * Reduces a list of weighted transforms to one point; a member whose transform is gone stays in
 * the list and is skipped when the point is worked out.
 */
#include "platform/cameras/CameraTargetGroup.h"

namespace platform {

void CameraTargetGroup::AddMember(Transform& transform, float weight, float radius) {
    const int index = FindMember(transform);
    if (index >= 0) {
        targets[static_cast<size_t>(index)].weight = weight;
        targets[static_cast<size_t>(index)].radius = radius;
        return;
    }
    targets.push_back({&transform, weight, radius});
}

void CameraTargetGroup::RemoveMember(const Transform& transform) {
    const int index = FindMember(transform);
    if (index >= 0) targets.erase(targets.begin() + index);
}

int CameraTargetGroup::FindMember(const Transform& transform) const {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].target.Get() == &transform) return static_cast<int>(i);
    return -1;
}

bool CameraTargetGroup::IsEmpty() const {
    for (const Target& t : targets)
        if (t.target && t.weight > 0.0f) return false;
    return true;
}

// Sums position times weight and divides by the total weight: x = 0 at weight 1 and x = 4 at
// weight 3 give 12 / 4 = 3. Without a positive total there is nothing to divide by, hence the
// fallback.
Vector3 CameraTargetGroup::Center() const {
    Vector3 sum;
    float weights = 0.0f;
    for (const Target& t : targets) {
        if (!t.target || t.weight <= 0.0f) continue;
        sum = sum + t.target->Position() * t.weight;
        weights += t.weight;
    }
    return weights > 0.0f ? sum * (1.0f / weights) : GetTransform()->Position();
}

}  // namespace platform

/*
 * Finds, collects and moves transforms. Both name searches go through one recursive template and
 * differ only in the match they pass. Tag collection recurses through a function that appends to
 * the caller's list. The per-axis position setters all lead to the three-axis SetPositionWith,
 * which reads the world position and writes it back with the given axes replaced.
 */
#include "framework/foundation/engine/VTransformExtension.h"

namespace varnel::VTransformExtension {

namespace {
// Tests the transform itself before its children and stops at the first match, so a match deep
// under the first child wins over the second child.
template <class Match>
platform::Transform* FindFirst(platform::Transform& transform, const Match& match) {
    if (match(transform.Name())) return &transform;
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (platform::Transform* found = FindFirst(*transform.GetChild(i), match)) return found;
    return nullptr;
}
}  // namespace

platform::Transform* FindNamedTransformInChildren(platform::Transform& transform, std::string_view name) {
    return FindFirst(transform, [name](const std::string& n) { return n == name; });
}

// An empty string is contained in every name, so it returns the starting transform.
platform::Transform* FindTransformContainsStringInChildren(platform::Transform& transform,
                                                           std::string_view containedString) {
    return FindFirst(transform, [containedString](const std::string& n) {
        return n.find(containedString) != std::string::npos;
    });
}

std::vector<platform::Transform*> GetFirstChildren(const platform::Transform& transform) {
    std::vector<platform::Transform*> children;
    children.reserve(static_cast<size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
    return children;
}

// The starting transform itself is not listed, even if it carries the tag.
std::vector<platform::Transform*> GetAllChildrenWithTag(const platform::Transform& transform,
                                                        std::string_view requiredTag) {
    std::vector<platform::Transform*> list;
    InsertChildrenRecursive(transform, list, requiredTag);
    return list;
}

// Appends without clearing the list. A child without the tag is still searched below. For a root
// with children A and D, where A holds B and C, an empty tag gives B, C, A, D.
void InsertChildrenRecursive(const platform::Transform& transform, std::vector<platform::Transform*>& list,
                             std::string_view requiredTag) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        platform::Transform* child = transform.GetChild(i);
        InsertChildrenRecursive(*child, list, requiredTag);
        if (requiredTag.empty() || child->GetSceneObject()->CompareTag(requiredTag)) list.push_back(child);
    }
}

void DoForeachChild(const platform::Transform& transform,
                    const std::function<void(platform::Transform&)>& action) {
    // Count and index are read live: an action that detaches or reorders children would make the
    // loop skip or repeat siblings.
    for (int i = 0; i < transform.ChildCount(); ++i) action(*transform.GetChild(i));
}

void SetAllScale(platform::Transform& transform, float v) { transform.SetLocalScale({v, v, v}); }
// The setters without Local in their name, scale aside, work in world space.
void SetAllPosition(platform::Transform& transform, float v) { transform.SetPosition({v, v, v}); }
void SetAllLocalPosition(platform::Transform& transform, float v) { transform.SetLocalPosition({v, v, v}); }
void SetAllRotation(platform::Transform& transform, float v) { transform.SetEulerAngles({v, v, v}); }
void SetAllLocalRotation(platform::Transform& transform, float v) {
    transform.SetLocalEulerAngles({v, v, v});
}

// Scale is left as it is.
void ResetLocalPosRot(platform::Transform& transform) {
    transform.SetLocalPositionAndRotation(platform::Vector3::zero, platform::Quaternion::identity);
}

// Takes over the world pose only; parent and scale stay.
void TeleportWorld(platform::Transform& transform, const platform::Transform& other) {
    transform.SetPositionAndRotation(other.Position(), other.Rotation());
}

void TeleportWorld(platform::Transform& transform, platform::Vector3 position,
                   platform::Quaternion rotation) {
    transform.SetPositionAndRotation(position, rotation);
}

void MoveDelta(platform::Transform& transform, platform::Vector3 deltaPosition) {
    transform.SetPosition(transform.Position() + deltaPosition);
}

// An axis without a value keeps its current world coordinate: at (1, 2, 3), passing only y = 5
// gives (1, 5, 3).
void SetPositionWith(platform::Transform& transform, std::optional<float> x, std::optional<float> y,
                     std::optional<float> z) {
    platform::Vector3 p = transform.Position();
    transform.SetPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
}

void SetPositionWith(platform::Transform& transform, std::optional<float> x, std::optional<float> y) {
    platform::Vector3 p = transform.Position();
    transform.SetPosition({x.value_or(p.x), y.value_or(p.y), 0.0f});
}

// The third argument matters in these setters: with two, the overload that writes z = 0 would be
// chosen.
void SetPositionX(platform::Transform& transform, float value) { SetPositionWith(transform, value, {}, {}); }
void SetPositionY(platform::Transform& transform, float value) { SetPositionWith(transform, {}, value, {}); }
void SetPositionZ(platform::Transform& transform, float value) { SetPositionWith(transform, {}, {}, value); }
// World height 0, not the parent's.
void Flatten(platform::Transform& transform) { SetPositionY(transform, 0.0f); }

}  // namespace varnel::VTransformExtension

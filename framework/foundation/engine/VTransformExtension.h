#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// Searches and bulk setters on a transform and its descendants.
namespace VTransformExtension {

// Depth-first, pre-order over the transform and all descendants (active or not).
platform::Transform* FindNamedTransformInChildren(platform::Transform& transform, std::string_view name);
platform::Transform* FindTransformContainsStringInChildren(platform::Transform& transform,
                                                           std::string_view containedString);
std::vector<platform::Transform*> GetFirstChildren(const platform::Transform& transform);
// Each child's matching descendants come before the child itself; an empty tag matches all.
std::vector<platform::Transform*> GetAllChildrenWithTag(const platform::Transform& transform,
                                                        std::string_view requiredTag = "");
void InsertChildrenRecursive(const platform::Transform& transform, std::vector<platform::Transform*>& list,
                             std::string_view requiredTag = "");
void DoForeachChild(const platform::Transform& transform,
                    const std::function<void(platform::Transform&)>& action);

template <class T>
std::vector<T*> GetComponentsInFirstChildren(const platform::Transform& transform) {
    std::vector<T*> found;
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.GetChild(i)->GetSceneObject()->GetComponents(found);
    return found;
}

// For each direct child, the T components of that child and its active descendants.
template <class T>
std::vector<T*> GetComponentsInChildrenIgnoreSelf(const platform::Transform& transform) {
    std::vector<T*> found;
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.GetChild(i)->GetSceneObject()->GetComponentsInChildren(false, found);
    return found;
}

void SetAllScale(platform::Transform& transform, float v);
void SetAllPosition(platform::Transform& transform, float v);
void SetAllLocalPosition(platform::Transform& transform, float v);
void SetAllRotation(platform::Transform& transform, float v);
void SetAllLocalRotation(platform::Transform& transform, float v);
void ResetLocalPosRot(platform::Transform& transform);
void TeleportWorld(platform::Transform& transform, const platform::Transform& other);
void TeleportWorld(platform::Transform& transform, platform::Vector3 position, platform::Quaternion rotation);
void MoveDelta(platform::Transform& transform, platform::Vector3 deltaPosition);
void SetPositionWith(platform::Transform& transform, std::optional<float> x, std::optional<float> y,
                     std::optional<float> z);
// The two-component form puts the object on z = 0.
void SetPositionWith(platform::Transform& transform, std::optional<float> x, std::optional<float> y);
void SetPositionX(platform::Transform& transform, float value);
void SetPositionY(platform::Transform& transform, float value);
void SetPositionZ(platform::Transform& transform, float value);
void Flatten(platform::Transform& transform);

}  // namespace VTransformExtension

}  // namespace varnel

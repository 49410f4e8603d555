#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace platform {

// A group of transforms that a virtual camera can follow as one point.
class CameraTargetGroup final : public Cloneable<CameraTargetGroup> {
  public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };

    // A transform already in the group keeps its place and takes the new weight and radius.
    void AddMember(Transform& transform, float weight, float radius);
    void RemoveMember(const Transform& transform);
    // Its index, or -1.
    int FindMember(const Transform& transform) const;
    // True without a live member of positive weight.
    bool IsEmpty() const;
    // The weighted mean of the live members' positions; the group's own position when empty.
    Vector3 Center() const;

    std::vector<Target> targets;
};

}  // namespace platform

#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::OnEnable() {
    if (World* world = GetWorld(); world && !_listed) {
        world->Physics().Add(*this);
        _listed = true;
    }
}

bool BoxCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Quaternion rotation = transform.Rotation();
    const Quaternion toLocal = Quaternion::Inverse(rotation);
    const Vector3 center = transform.TransformPoint(_center);
    // Slab test in the box's own axes, with the scale folded into the extents.
    const Vector3 o = toLocal * (origin - center);
    const Vector3 d = toLocal * direction;
    const Vector3 half =
        Vector3::Scale(_size, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) * 0.5f;
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return false;
    }
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    Vector3 localNormal;
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = rotation * localNormal;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

bool SphereCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.LossyScale();
    const float radius =
        _radius * Mathf::Max(std::fabs(scale.x), Mathf::Max(std::fabs(scale.y), std::fabs(scale.z)));
    const Vector3 center = transform.TransformPoint(_center);
    const Vector3 toOrigin = origin - center;
    const float b = Vector3::Dot(toOrigin, direction);
    const float c = toOrigin.SqrMagnitude() - radius * radius;
    if (c < 0.0f) return false;  // starts inside
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - center).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace platform

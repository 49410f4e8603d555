#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::OnEnable() {
    if (World* world = GetWorld()) world->Physics().Add(*this);
}

void Collider::OnDisable() {
    if (World* world = GetWorld()) world->Physics().Remove(*this);
}

void Collider::ShapeChanged() {
    if (_indexSlot < 0) return;
    if (World* world = GetWorld()) world->Physics().Refresh(*this);
}

// The box in world space: centre, rotation and half size with the scale folded in.
struct BoxCollider::Pose {
    Vector3 center;
    Quaternion rotation;
    Vector3 half;
};

BoxCollider::Pose BoxCollider::WorldPose() const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.LossyScale();
    return {transform.TransformPoint(Center()), transform.Rotation(),
            Vector3::Scale(_size, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) * 0.5f};
}

Bounds BoxCollider::WorldBounds() const {
    const Pose pose = WorldPose();
    const Vector3 x = pose.rotation * Vector3{std::fabs(pose.half.x), 0.0f, 0.0f};
    const Vector3 y = pose.rotation * Vector3{0.0f, std::fabs(pose.half.y), 0.0f};
    const Vector3 z = pose.rotation * Vector3{0.0f, 0.0f, std::fabs(pose.half.z)};
    const Vector3 extents{std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x),
                          std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y),
                          std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z)};
    return Bounds(pose.center, extents * 2.0f);
}

bool BoxCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Pose pose = WorldPose();
    const Quaternion rotation = pose.rotation;
    const Quaternion toLocal = Quaternion::Inverse(rotation);
    // Slab test in the box's own axes, with the scale folded into the extents.
    const Vector3 o = toLocal * (origin - pose.center);
    const Vector3 d = toLocal * direction;
    const Vector3 half = pose.half;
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

// The sphere in world space.
struct SphereCollider::Pose {
    Vector3 center;
    float radius;
};

SphereCollider::Pose SphereCollider::WorldPose() const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.LossyScale();
    return {transform.TransformPoint(Center()),
            _radius * Mathf::Max(std::fabs(scale.x), Mathf::Max(std::fabs(scale.y), std::fabs(scale.z)))};
}

Bounds SphereCollider::WorldBounds() const {
    const Pose pose = WorldPose();
    const float diameter = 2.0f * std::fabs(pose.radius);
    return Bounds(pose.center, {diameter, diameter, diameter});
}

bool SphereCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Pose pose = WorldPose();
    const float radius = pose.radius;
    const Vector3 center = pose.center;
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

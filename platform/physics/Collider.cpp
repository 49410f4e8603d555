/*
 * Keeps the settings of the collider shapes, places them in world space and answers bounds, ray
 * and closest-point queries. Setters refuse bad values before storing anything, then report the
 * change through ShapeChanged so that the physics world can catch up. World placement is worked
 * out from the transform at each query, not cached, so queries follow the object as it moves.
 * Boxes and spheres solve rays here, while capsules and meshes hand them to the physics world.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

void Collider::OnEnable() {
    if (World* world = GetWorld()) world->Physics().Add(*this);
}

void Collider::OnDisable() {
    // Switching off parks the collider for a later return; only destruction removes it.
    if (World* world = GetWorld()) world->Physics().Park(*this);
}

void Collider::OnDestroy() {
    if (World* world = GetWorld()) world->Physics().Remove(*this);
}

void Collider::ShapeChanged() {
    // With neither a slot nor a parked place the physics does not know this collider, so there is
    // nothing to refresh. A parked one is still refreshed.
    if (_slot < 0 && _parked < 0) return;
    if (World* world = GetWorld()) world->Physics().Refresh(*this);
}

bool Collider::CheckSize(float value, const char* setting) const {
    // Zero passes; NaN and infinity fail the finite test.
    if (std::isfinite(value) && value >= 0.0f) return true;
    Log::Error(std::string("Collider ") + setting + " must be finite and not negative", this);
    return false;
}

void Collider::SetCenter(Vector3 center) {
    // Unlike a size, a centre may be negative, so only finiteness is checked.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("Collider center must be finite", this);
        return;
    }
    _shape.center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    _shape.isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    if (!CheckSize(friction, "friction")) return;
    _shape.friction = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    if (!CheckSize(bounciness, "bounciness")) return;
    _shape.bounciness = bounciness;
    ShapeChanged();
}

PhysicsMaterial* Collider::SharedMaterial() const { return _shape.material.Get(); }

void Collider::SetSharedMaterial(PhysicsMaterial* material) {
    _shape.material = material;
    if (!material) return;
    // The surface values are copied here; a later SetFriction or SetBounciness changes the copy
    // and leaves the material reference as it is.
    _shape.friction = material->friction;
    _shape.bounciness = material->bounciness;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Outside the simulation a collider belongs to no body, even when one sits above it.
    if (_slot < 0) return nullptr;
    // The nearest body in the simulation: a disabled one leaves its colliders to the next above.
    for (const Transform* t = GetTransform(); t; t = t->Parent())
        if (Rigidbody* body = t->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void BoxCollider::SetSize(Vector3 size) {
    // All three axes are checked before the size is stored, so a bad one leaves the old size
    // whole.
    if (!CheckSize(size.x, "size") || !CheckSize(size.y, "size") || !CheckSize(size.z, "size")) return;
    _size = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!CheckSize(radius, "radius")) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!CheckSize(radius, "radius")) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!CheckSize(height, "height")) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("Capsule direction must be 0, 1 or 2", this);
        return;
    }
    _direction = axis;
    ShapeChanged();
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
    const Transform& transform = *GetTransform();
    const Vector3 s = transform.LossyScale();
    // Mirroring gives negative scales; absolute values keep the radius and height from turning
    // negative.
    const Vector3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // The remainder picks the two axes across the capsule: for direction 1 these are 2 and 0.
    radius = _radius * Mathf::Max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
    // The height includes both caps, so a radius is taken off each half. Radius 0.5 and height 2
    // along y at scale (1, 2, 3) give a world radius of 1.5 and half = 2 - 1.5 = 0.5. When the
    // caps use up the whole height, half is 0 and the capsule becomes a sphere.
    const float half = Mathf::Max(0.0f, _height * scale[_direction] * 0.5f - radius);
    Vector3 axis;
    axis[_direction] = 1.0f;
    const Vector3 center = transform.TransformPoint(Center());
    const Vector3 along = transform.Rotation() * axis * half;
    a = center - along;
    b = center + along;
}

Bounds CapsuleCollider::WorldBounds() const {
    Vector3 a, b;
    float radius;
    WorldSegment(a, b, radius);
    Bounds bounds((a + b) * 0.5f, Vector3::zero);
    bounds.Encapsulate(a);
    bounds.Encapsulate(b);
    // The caps reach one radius beyond the segment on either side, hence a full diameter.
    bounds.Expand(2.0f * radius);
    return bounds;
}

bool CapsuleCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    World* world = GetWorld();
    // Without a world this is a miss and hit is left untouched.
    return world && world->Physics().RaycastShape(*this, origin, direction, maxDistance, hit);
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 point) const {
    Vector3 a, b;
    float radius;
    WorldSegment(a, b, radius);
    const Vector3 ab = b - a;
    const float length = ab.SqrMagnitude();
    // Here length is the squared length, so t is a fraction from 0 to 1 between the cap centres.
    // With both centres in one place, t stays 0 and the sphere case remains.
    const float t = length > 0.0f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / length) : 0.0f;
    const Vector3 axisPoint = a + ab * t;
    const Vector3 offset = point - axisPoint;
    // This return also takes a zero offset, so the line below always has a direction to normalize.
    if (offset.Magnitude() <= radius) return point;
    return axisPoint + offset.Normalized() * radius;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    for (Vector3 v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error("Mesh collider vertices must be finite", this);
            return;
        }
    // Everything is checked before the members change, so a refused mesh leaves the previous one
    // in place. An empty mesh is accepted, which is why the queries below handle having no
    // vertices.
    const int count = static_cast<int>(vertices.size());
    if (triangles.size() % 3 != 0 ||
        std::any_of(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; })) {
        Log::Error("Mesh collider triangles must index its vertices three by three", this);
        return;
    }
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

Bounds MeshCollider::WorldBounds() const {
    const Transform& transform = *GetTransform();
    // Without vertices the bounds shrink to a point at the object's position.
    if (_vertices.empty()) return Bounds(transform.Position(), Vector3::zero);
    Bounds bounds(transform.TransformPoint(_vertices.front()), Vector3::zero);
    for (Vector3 v : _vertices) bounds.Encapsulate(transform.TransformPoint(v));
    return bounds;
}

bool MeshCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    World* world = GetWorld();
    return world && world->Physics().RaycastShape(*this, origin, direction, maxDistance, hit);
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const {
    const Transform& transform = *GetTransform();
    if (_vertices.empty()) return point;
    Vector3 best = transform.TransformPoint(_vertices.front());
    for (Vector3 v : _vertices) {
        const Vector3 world = transform.TransformPoint(v);
        // Squared distances order the vertices the same way and save a root for each one.
        if ((world - point).SqrMagnitude() < (best - point).SqrMagnitude()) best = world;
    }
    return best;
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
    // Each world axis sums how far the three rotated half axes reach along it. Half sizes (1, 2,
    // 3) turned 90 degrees about y give extents (3, 2, 1).
    const Vector3 extents{std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x),
                          std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y),
                          std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z)};
    return Bounds(pose.center, extents * 2.0f);
}

bool BoxCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Pose pose = WorldPose();
    const Quaternion rotation = pose.rotation;
    // Only position and rotation are undone, not scale, so distances along the local ray are world
    // distances.
    const Quaternion toLocal = Quaternion::Inverse(rotation);
    // Slab test in the box's own axes, with the scale folded into the extents.
    const Vector3 o = toLocal * (origin - pose.center);
    const Vector3 d = toLocal * direction;
    const Vector3 half = pose.half;
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses when it runs outside
        // them, otherwise this axis sets no limit. Leaving early also avoids a division by zero.
        if (d[axis] == 0.0f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        // A ray running against the axis meets the far face first, so the two crossings are put in
        // order.
        if (t0 > t1) std::swap(t0, t1);
        // The last face entered is where the ray gets into the box, so its axis gives the normal;
        // on a tie the earlier axis keeps it. From (0, 0, -5) along z into a box of half size 1,
        // enter is 4, exit is 6 and the axis is z.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    Vector3 localNormal;
    // The normal points against the ray along the entry axis, then is turned back into world
    // space.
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
    // With a unit direction the squared term is 1, and b is half the linear coefficient, so the
    // roots are -b plus or minus the square root of b * b - c. From 3 units away towards a sphere
    // of radius 0.5, b = -3, c = 8.75 and t = 3 - 0.5 = 2.5.
    const float b = Vector3::Dot(toOrigin, direction);
    const float c = toOrigin.SqrMagnitude() - radius * radius;
    if (c < 0.0f) return false;  // starts inside
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    // The nearer root is negative when the sphere lies behind the start.
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - center).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Pose pose = WorldPose();
    const Vector3 local = Quaternion::Inverse(pose.rotation) * (point - pose.center);
    // Clamping in the box's own axes leaves inside points unchanged and brings others to the
    // surface: with half size 1, (3, 0.5, -4) becomes (1, 0.5, -1).
    const Vector3 clamped{Mathf::Clamp(local.x, -pose.half.x, pose.half.x),
                          Mathf::Clamp(local.y, -pose.half.y, pose.half.y),
                          Mathf::Clamp(local.z, -pose.half.z, pose.half.z)};
    return pose.center + pose.rotation * clamped;
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Pose pose = WorldPose();
    const Vector3 offset = point - pose.center;
    // The centre itself returns here even at radius 0, so a zero offset is never normalized.
    if (offset.Magnitude() <= pose.radius) return point;
    return pose.center + offset.Normalized() * pose.radius;
}

}  // namespace platform

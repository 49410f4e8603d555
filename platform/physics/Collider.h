#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {

class Collider;
class PhysicsMaterial;
class Rigidbody;

// The nearest point where a ray or a swept sphere met a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Weak, so a hit kept in a variable reads its collider as absent once it is destroyed.
    Ref<Collider> collider;
};

// A shape of the physics, placed by its object's transform and scaled by its lossy scale. Without a
// rigid body on its object or a parent it is static; with one it is part of that body. A trigger
// takes part in queries and contacts but pushes nothing. Disabling it, or a zero scale, takes it out
// of the physics.
class Collider : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape's centre in the object's own axes.
    Vector3 Center() const { return _shape.center; }
    void SetCenter(Vector3 center);

    bool IsTrigger() const { return _shape.isTrigger; }
    void SetIsTrigger(bool trigger);
    // The surface: friction (0 slides, 1 grips) and bounciness (0 stops, 1 keeps the speed).
    float Friction() const { return _shape.friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _shape.bounciness; }
    void SetBounciness(float bounciness);
    // The shared surface, if one was given; giving one takes its friction and bounciness.
    PhysicsMaterial* SharedMaterial() const;
    void SetSharedMaterial(PhysicsMaterial* material);

    // The body this collider is part of, if any.
    Rigidbody* AttachedRigidbody() const;

    // How many times the physics has ended this collider's contacts without exits, as it left the
    // physics (switched off, its object deactivated, a scale it cannot stand, destroyed): what a
    // record noted of its contacts before the count last rose has ended unannounced.
    uint32_t ContactsEnded() const { return _contactsEnded; }

    // The world-space box that holds the shape.
    virtual Bounds WorldBounds() const = 0;

    // Where the ray (unit direction) enters the shape within maxDistance; a ray starting inside
    // the shape does not hit it.
    virtual bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const = 0;

    // The point of the shape nearest to `point`; a point inside is its own answer.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

  protected:
    Collider() = default;
    // A copy is filed anew by its own world.
    Collider(const Collider& other) : Behaviour(other), _shape(other._shape) {}

    // Tells the physics a setting of the shape has changed.
    void ShapeChanged();
    // Logs an error naming the setting unless the value is finite and not negative.
    bool CheckSize(float value, const char* setting) const;

  private:
    friend class PhysicsWorld;
    struct Shape {
        Vector3 center;
        bool isTrigger = false;
        float friction = 0.6f;
        float bounciness = 0.0f;
        Ref<PhysicsMaterial> material;
    };
    Shape _shape;
    // Where its world's physics keeps it; -1 while it is out of the physics.
    int _slot = -1;
    // Where its world's physics keeps it while it is switched off, ready to go back in; -1 for none.
    int _parked = -1;
    uint32_t _contactsEnded = 0;
};

// A box of `size` around `center`, both in the object's own axes and scale.
class BoxCollider final : public Cloneable<BoxCollider, Collider> {
  public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 point) const override;

  private:
    struct Pose;
    Pose WorldPose() const;

    Vector3 _size = Vector3::one;
};

// A sphere around `center` (object axes); its radius grows with the largest axis of the lossy scale.
class SphereCollider final : public Cloneable<SphereCollider, Collider> {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 point) const override;

  private:
    struct Pose;
    Pose WorldPose() const;

    float _radius = 0.5f;
};

// A capsule along one of the object's axes (0 x, 1 y, 2 z): `height` end to end, caps included.
// The radius scales with the larger of the two other axes, the height with its own axis.
class CapsuleCollider final : public Cloneable<CapsuleCollider, Collider> {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // Axes outside 0..2 are refused with a logged error.
    void SetDirection(int axis);

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 point) const override;

    // The world-space segment between the caps' centres and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

  private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

// A mesh in the object's own axes: triangles index the vertices three by three. A convex one (and
// any one on a rigid body) collides as the convex hull of its vertices; otherwise it is a static
// triangle mesh.
class MeshCollider final : public Cloneable<MeshCollider, Collider> {
  public:
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    // Refused with a logged error when a vertex is not finite or an index is out of range.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
    // The nearest vertex: close enough for the hints it serves, not the exact surface point.
    Vector3 ClosestPoint(Vector3 point) const override;

  private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    bool _convex = false;
};

}  // namespace platform

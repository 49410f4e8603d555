#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {

class Collider;

// The nearest point where a ray met a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Weak, so a hit kept in a variable reads its collider as absent once it is destroyed.
    Ref<Collider> collider;
};

// What a collider's copy carries; a copy is filed anew by its own world.
struct ColliderAuthored {
    Vector3 _center;
};

// A shape that ray casts can hit, placed by its object's transform. Disabling it takes it out of the
// queries.
class Collider : public Behaviour, private ColliderAuthored {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // The shape's centre in the object's own axes.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) {
        _center = center;
        ShapeChanged();
    }

    // The world-space box that holds the shape.
    virtual Bounds WorldBounds() const = 0;

    // Where the ray (unit direction) enters the shape within maxDistance; a ray starting inside
    // the shape does not hit it.
    virtual bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const = 0;

  protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), ColliderAuthored(other) {}

    // Tells the physics a setting that changes the bounds has changed.
    void ShapeChanged();

  private:
    friend class ColliderIndex;
    // Where its world's physics files it; -1 while it is out of the queries.
    int _indexSlot = -1;
};

// A box of `size` around `center`, both in the object's own axes and scale.
class BoxCollider final : public Cloneable<BoxCollider, Collider> {
  public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) {
        _size = size;
        ShapeChanged();
    }

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

  private:
    struct Pose;
    Pose WorldPose() const;

    Vector3 _size = Vector3::one;
};

// A sphere around `center` (object axes); its radius grows with the largest axis of the lossy scale.
class SphereCollider final : public Cloneable<SphereCollider, Collider> {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    Bounds WorldBounds() const override;
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

  private:
    struct Pose;
    Pose WorldPose() const;

    float _radius = 0.5f;
};

}  // namespace platform

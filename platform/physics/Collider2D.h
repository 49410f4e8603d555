#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// A 2D shape in the x-y plane of its object's position. Each fixed step the 2D physics reports the
// pairs that touch (see IContactHandler2D); rotation and scale are not applied to the shapes.
class Collider2D : public Behaviour {
  public:
    bool isTrigger = false;
    Vector2 offset;

    // The 2D body on this object or the nearest parent, if any.
    Rigidbody2D* AttachedRigidbody() const;
    // The shape's centre in the world plane.
    Vector2 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Behaviour(o), isTrigger(o.isTrigger), offset(o.offset) {}
};

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vector2 size{1.0f, 1.0f};
};

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;
};

// What a 2D contact callback reports about the other side.
struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<Collider2D> otherCollider;  // this side's collider
    Ref<Rigidbody2D> rigidbody;     // the other collider's body, if any
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
};

// A component that hears the 2D contacts of the colliders on its object and of the colliders of the
// 2D body on its object: per pair, an enter when they begin to touch, a stay every later step, an
// exit when they part. A pair with a trigger reports trigger calls, other pairs collision calls.
class IContactHandler2D {
  public:
    PLATFORM_INTERFACE(IContactHandler2D);
    virtual ~IContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace platform

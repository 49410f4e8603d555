/*
 * Joint components keep a reference to the body they link to, in a 3D family typed on Rigidbody
 * and a 2D family typed on Rigidbody2D.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// Connects its object's rigid body to another body; the headless physics keeps the link as data.
class Joint : public Behaviour {
  public:
    // Can be null, for instance once the linked body has been destroyed, so test it before use.
    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body) { _connectedBody = body; }

  protected:
    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default one.
    Joint() = default;
    // A copy links to the same body as its source. A field added to this class must be added to
    // this list too, or copies lose it.
    Joint(const Joint& other) : Behaviour(other), _connectedBody(other._connectedBody) {}

  private:
    Ref<Rigidbody> _connectedBody;
};

class FixedJoint final : public Cloneable<FixedJoint, Joint> {};
class HingeJoint final : public Cloneable<HingeJoint, Joint> {};
class ConfigurableJoint final : public Cloneable<ConfigurableJoint, Joint> {};

// The 2D joints link 2D bodies.
class Joint2D : public Behaviour {
  public:
    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body) { _connectedBody = body; }

  protected:
    Joint2D() = default;
    Joint2D(const Joint2D& other) : Behaviour(other), _connectedBody(other._connectedBody) {}

  private:
    Ref<Rigidbody2D> _connectedBody;
};

class FixedJoint2D final : public Cloneable<FixedJoint2D, Joint2D> {};
class DistanceJoint2D final : public Cloneable<DistanceJoint2D, Joint2D> {
  public:
    float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }

  private:
    float _distance = 1.0f;
};

}  // namespace platform

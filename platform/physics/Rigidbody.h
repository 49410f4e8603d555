#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {

class PhysicsWorld;

// How AddForce and AddTorque change a body at the next physics step: Force and Acceleration act over
// the step (Force divided by the mass), Impulse and VelocityChange at once (Impulse divided by it).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// What a body's copy carries: its pose, motion and settings, not the forces pending for the next step
// nor its place in the physics.
struct RigidbodyAuthored {
    Vector3 _position;
    Quaternion _rotation = Quaternion::identity;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _mass = 1.0f;
    Vector3 _inertiaTensor = Vector3::one;
    bool _isKinematic = false;
    bool _useGravity = true;
};

// A simulated 3D body. The physics world integrates it on every fixed step, after FixedUpdate, and
// writes its pose to the object's transform; a transform moved by hand between steps is taken over
// at the next one. Forces, MovePosition and MoveRotation take effect on the next step. Angular
// quantities are in radians per second about world axes. Disabling the component takes the body out
// of the simulation.
class Rigidbody final : public Cloneable<Rigidbody>, private RigidbodyAuthored {
  public:
    static constexpr float kMinimumMass = 1e-7f;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) : Cloneable(other), RigidbodyAuthored(other) {}

    // The simulated pose; setting it moves the body and its transform at once.
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation);

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity) { _angularVelocity = angularVelocity; }

    float Mass() const { return _mass; }
    // Masses below kMinimumMass are raised to it, so forces never divide by zero.
    void SetMass(float mass);
    // Diagonal of the inertia tensor in the body's own axes.
    Vector3 InertiaTensor() const { return _inertiaTensor; }
    void SetInertiaTensor(Vector3 tensor);

    // A kinematic body ignores forces and gravity and moves only by MovePosition / MoveRotation or
    // by setting its pose.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose at the next physics step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Awake() override;
    void OnEnable() override;

  private:
    friend class PhysicsWorld;

    // One fixed step of length dt under gravity.
    void Integrate(float dt, Vector3 gravity);
    void ReadTransform();
    void WriteTransform();
    Vector3 AngularAcceleration(Vector3 torque) const;

    // Accumulated until the next step.
    Vector3 _acceleration;
    Vector3 _velocityChange;
    Vector3 _angularAcceleration;
    Vector3 _angularVelocityChange;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation = Quaternion::identity;

    // The pose last written to the transform, to notice moves made by hand.
    Vector3 _writtenPosition;
    Quaternion _writtenRotation = Quaternion::identity;
    // Listed in its world's physics; the world drops disabled and destroyed bodies at its next step.
    bool _listed = false;
};

}  // namespace platform

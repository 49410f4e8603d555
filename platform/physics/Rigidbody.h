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

// How a body's drawn pose follows it between physics steps; headless, only kept.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Axes a body may not move along or turn about; the solver leaves them untouched.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// A simulated 3D body: it and the colliders on its object and its children form one body of the
// physics engine. The physics world steps it on every fixed step, after FixedUpdate, and writes its
// pose to the object's transform; a transform moved by hand between steps teleports it. Forces,
// MovePosition and MoveRotation take effect on the next step. Angular quantities are in radians per
// second about world axes. Disabling the component takes the body out of the simulation. A value
// that is not finite (or a negative mass or drag) is refused with a logged error.
class Rigidbody final : public Cloneable<Rigidbody> {
  public:
    static constexpr float kMinimumMass = 1e-7f;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) : Cloneable<Rigidbody>(other), _settings(other._settings) {}

    // The simulated pose; setting it moves the body and its transform at once.
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation);

    Vector3 Velocity() const { return _settings.velocity; }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return _settings.angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    // The rotation rate limit that steering code reads and raises; the simulation does not clamp to it.
    float MaxAngularVelocity() const { return _settings.maxAngularVelocity; }
    void SetMaxAngularVelocity(float maximum);

    float Mass() const { return _settings.mass; }
    // Masses below kMinimumMass are raised to it, so forces never divide by zero.
    void SetMass(float mass);
    // Diagonal of the inertia tensor in the body's own axes: worked out from the colliders until it
    // is set (unit without colliders).
    Vector3 InertiaTensor() const;
    void SetInertiaTensor(Vector3 tensor);
    // Linear and angular drag: the velocity shrinks by 1 / (1 + drag * dt) each step.
    float Drag() const { return _settings.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _settings.angularDrag; }
    void SetAngularDrag(float drag);

    // A kinematic body ignores forces and gravity and moves only by MovePosition / MoveRotation or
    // by setting its pose; it pushes dynamic bodies in its way.
    bool IsKinematic() const { return _settings.isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _settings.useGravity; }
    void SetUseGravity(bool useGravity);
    RigidbodyInterpolation Interpolation() const { return _settings.interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _settings.interpolation = interpolation; }
    RigidbodyConstraints Constraints() const { return _settings.constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `center` that falls off linearly to nothing at `radius`, both measured to the
    // nearest point of the body's colliders (its position without any), and applied at that point, so
    // a body hit off its centre turns too. The upwards modifier lowers the centre the push comes
    // from by that much, so bodies are thrown upwards.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Moves the body to the pose at the next physics step; a kinematic body sweeps there and pushes.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // A sleeping body is left out of the steps until something touches it or it is woken.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    // What a copy takes over.
    struct Settings {
        Vector3 velocity;
        Vector3 angularVelocity;
        float mass = 1.0f;
        Vector3 inertiaTensor = Vector3::one;
        bool inertiaSet = false;
        float drag = 0.0f;
        float angularDrag = 0.0f;
        float maxAngularVelocity = 7.0f;
        bool isKinematic = false;
        bool useGravity = true;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    };

    void SettingsChanged();
    void ReadTransform();
    void WriteTransform();
    PhysicsWorld* Physics() const;

    Settings _settings;
    Vector3 _position;
    Quaternion _rotation = Quaternion::identity;

    // Accumulated until the next step.
    Vector3 _acceleration;
    Vector3 _velocityChange;
    Vector3 _torqueAcceleration;
    Vector3 _torque;
    Vector3 _angularVelocityChange;
    Vector3 _angularImpulse;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation = Quaternion::identity;

    // The pose last written to the transform, to notice moves made by hand.
    Vector3 _writtenPosition;
    Quaternion _writtenRotation = Quaternion::identity;
    // Where its world's physics keeps its engine body; -1 while out of the simulation.
    int _slot = -1;
};

}  // namespace platform

/*
 * Keeps a body's settings, pose and pending forces between physics steps. Setters check a value
 * before storing it, and those that end in SettingsChanged then refresh the body in the physics;
 * while it is out of the physics that call does nothing and the value waits in _settings. Forces
 * and move targets are only collected here for the next step. The pose is held twice, as simulated
 * and as last written to the transform, and ReadTransform takes a transform that differs from the
 * written pose for one moved by hand.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Finite.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Refusals.h"

namespace platform {

namespace {

bool Accept(bool finite, const Rigidbody& body, const char* what) {
    return AcceptFinite(finite, "Rigidbody", what, body);
}

// A total for the next step that would overflow is refused as a value that is not finite is.
void AddToTotal(const Rigidbody& body, Vector3& total, Vector3 change, const char* what) {
    // Summed aside and tested before it is stored: 3e38 plus 3e38 overflows a float, so the second
    // push is refused and the total stays at 3e38.
    const Vector3 sum = total + change;
    if (Accept(IsFinite(sum), body, what)) total = sum;
}

}  // namespace

PhysicsWorld* Rigidbody::Physics() const {
    World* world = GetWorld();
    // A negative slot means the body is not filed, so callers get null even when there is a world
    // and must check for it.
    return world && _slot >= 0 ? &world->Physics() : nullptr;
}

void Rigidbody::SettingsChanged() {
    if (PhysicsWorld* physics = Physics()) physics->Refresh(*this);
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!Accept(IsFinite(position), *this, "position")) return;
    _position = position;
    WriteTransform();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!Accept(IsFinite(rotation), *this, "rotation")) return;
    // Normalized before it is stored, so the simulated rotation and the one written to the
    // transform are the same unit rotation.
    _rotation = rotation.Normalized();
    WriteTransform();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Accept(IsFinite(velocity), *this, "velocity")) return;
    _settings.velocity = velocity;
    SettingsChanged();
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!Accept(IsFinite(angularVelocity), *this, "angular velocity")) return;
    _settings.angularVelocity = angularVelocity;
    SettingsChanged();
}

void Rigidbody::SetMaxAngularVelocity(float maximum) {
    if (!Accept(std::isfinite(maximum), *this, "maximum angular velocity")) return;
    // Unlike a negative mass or drag, a negative limit is not refused but stored as 0.
    _settings.maxAngularVelocity = maximum > 0.0f ? maximum : 0.0f;
}

void Rigidbody::SetMass(float mass) {
    if (!Accept(std::isfinite(mass), *this, "mass")) return;
    if (mass < 0.0f) {
        Log::Error("Rigidbody mass must not be negative", this);
        return;
    }
    // Its weight is built up for every step: a mass too heavy for it to be finite is refused.
    if (World* world = GetWorld();
        world && !Accept(IsFinite(world->Physics().Gravity() * mass), *this, "weight"))
        return;
    // Zero passes the checks above and is stored as kMinimumMass, which AddForce relies on when it
    // divides.
    _settings.mass = mass > kMinimumMass ? mass : kMinimumMass;
    SettingsChanged();
}

Vector3 Rigidbody::InertiaTensor() const { return _settings.inertiaTensor; }

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    if (!Accept(IsFinite(tensor), *this, "inertia tensor")) return;
    auto positive = [](float v) { return v > kMinimumMass ? v : kMinimumMass; };
    // Each axis is raised on its own, negative ones too: (0, 2, -1) is stored as (1e-7, 2, 1e-7).
    _settings.inertiaTensor = {positive(tensor.x), positive(tensor.y), positive(tensor.z)};
    _settings.inertiaSet = true;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!Accept(std::isfinite(drag), *this, "drag")) return;
    if (drag < 0.0f) {
        Log::Error("Rigidbody drag must not be negative", this);
        return;
    }
    _settings.drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!Accept(std::isfinite(drag), *this, "angular drag")) return;
    if (drag < 0.0f) {
        Log::Error("Rigidbody angular drag must not be negative", this);
        return;
    }
    _settings.angularDrag = drag;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    _settings.isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _settings.useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _settings.constraints = constraints;
    SettingsChanged();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Accept(IsFinite(force), *this, "force")) return;
    // These two defaults are the VelocityChange case; the other modes change the total, the amount
    // or both.
    Vector3* total = &_velocityChange;
    Vector3 change = force;
    switch (mode) {
        case ForceMode::Force:
            total = &_acceleration;
            // Divided by the mass at the time of the call, so a later SetMass does not rescale
            // what is already collected. A force of 10 on a mass of 2 adds 5 to the acceleration.
            change = force / _settings.mass;
            break;
        case ForceMode::Acceleration:
            total = &_acceleration;
            break;
        case ForceMode::Impulse:
            change = force / _settings.mass;
            break;
        case ForceMode::VelocityChange:
            break;
    }
    AddToTotal(*this, *total, change, "force");
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Accept(IsFinite(torque), *this, "torque")) return;
    // No mode is divided by the inertia here; torque is kept as given, which is why each mode
    // needs a total of its own.
    Vector3* total = &_torque;
    switch (mode) {
        case ForceMode::Force:
            break;
        case ForceMode::Acceleration:
            total = &_torqueAcceleration;
            break;
        case ForceMode::Impulse:
            total = &_angularImpulse;
            break;
        case ForceMode::VelocityChange:
            total = &_angularVelocityChange;
            break;
    }
    AddToTotal(*this, *total, torque, "torque");
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!Accept(std::isfinite(force) && IsFinite(center) && std::isfinite(radius) &&
                    std::isfinite(upwardsModifier),
                *this, "explosion"))
        return;
    if (radius < 0.0f) {
        Log::Error("Rigidbody explosion radius must not be negative", this);
        return;
    }
    ReadTransform();  // a move by hand since the last step counts
    // Measured to the body's surface, so a large body is reached by its near side.
    Vector3 nearest = _position;
    if (PhysicsWorld* physics = Physics()) physics->ClosestPoint(*this, center, nearest);
    const float distance = (nearest - center).Magnitude();
    // Past the radius the falloff would turn negative and pull the body in. A radius of 0 skips
    // both this limit and the falloff, so the full force applies at any distance.
    if (radius > 0.0f && distance > radius) return;
    // With a radius of 10 and a distance of 4 the push keeps 0.6 of the force; at 10 it keeps
    // none.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered centre; distance and falloff are already worked out from
    // the real one.
    const Vector3 from = center - Vector3::up * upwardsModifier;
    Vector3 offset = nearest - from;
    if (offset.SqrMagnitude() == 0.0f) offset = _position - from;  // the centre on the surface
    // Up is the last resort when the body's position lies on that centre too and there is no
    // direction to normalize.
    const Vector3 direction = offset.SqrMagnitude() > 0.0f ? offset.Normalized() : Vector3::up;
    // Pushed at that point: a body hit off its centre turns as well.
    const Vector3 push = direction * (force * falloff);
    AddForce(push, mode);
    // The arm runs from the body's position to the pushed point: an arm of (1, 0, 0) and a push of
    // (0, 5, 0) give a torque of (0, 0, 5). Without colliders the arm is zero and the body does
    // not turn.
    AddTorque(Vector3::Cross(nearest - _position, push), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Accept(IsFinite(position), *this, "position")) return;
    // A second call before the step replaces the target. Position and rotation have separate
    // flags, so either can be asked for alone.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!Accept(IsFinite(rotation), *this, "rotation")) return;
    _moveRotation = rotation.Normalized();
    _hasMoveRotation = true;
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* physics = Physics();
    // A body out of the physics counts as awake.
    return physics && physics->IsSleeping(*this);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* physics = Physics()) physics->SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* physics = Physics()) physics->SetSleeping(*this, false);
}

void Rigidbody::Awake() {
    const Transform* transform = GetTransform();
    // Both copies start equal, so the first ReadTransform does not see a move that nobody made.
    _position = _writtenPosition = transform->Position();
    _rotation = _writtenRotation = transform->Rotation();
}

void Rigidbody::OnEnable() {
    // Picks up moves made while the component was disabled, before the body is filed with its
    // pose.
    ReadTransform();
    // Filed all the same: the physics keeps it out of the engine until its pose is finite.
    if (Accept(IsFinite(_position), *this, "position")) Accept(IsFinite(_rotation), *this, "rotation");
    if (World* world = GetWorld()) world->Physics().Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = Physics()) physics->Remove(*this);
}

void Rigidbody::ReadTransform() {
    const Transform* transform = GetTransform();
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    // Compared exactly, so even the smallest move by hand counts, and apart from the rotation, so
    // turning the object by hand leaves the simulated position alone.
    if (!position.ExactlyEquals(_writtenPosition)) _position = _writtenPosition = position;
    if (!rotation.ExactlyEquals(_writtenRotation)) _rotation = _writtenRotation = rotation;
}

void Rigidbody::WriteTransform() {
    Transform* transform = GetTransform();
    if (!transform) return;
    transform->SetPositionAndRotation(_position, _rotation);
    // Read back what the transform holds, so its own rounding is not taken for a move by hand.
    _writtenPosition = transform->Position();
    _writtenRotation = transform->Rotation();
}

}  // namespace platform

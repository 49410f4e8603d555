#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Rigidbody::SetPosition(Vector3 position) {
    _position = position;
    WriteTransform();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    _rotation = rotation.Normalized();
    WriteTransform();
}

void Rigidbody::SetMass(float mass) { _mass = mass > kMinimumMass ? mass : kMinimumMass; }

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    auto positive = [](float v) { return v > kMinimumMass ? v : kMinimumMass; };
    _inertiaTensor = {positive(tensor.x), positive(tensor.y), positive(tensor.z)};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _acceleration += force / _mass;
            break;
        case ForceMode::Acceleration:
            _acceleration += force;
            break;
        case ForceMode::Impulse:
            _velocityChange += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocityChange += force;
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _angularAcceleration += AngularAcceleration(torque);
            break;
        case ForceMode::Acceleration:
            _angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            _angularVelocityChange += AngularAcceleration(torque);
            break;
        case ForceMode::VelocityChange:
            _angularVelocityChange += torque;
            break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    _moveRotation = rotation.Normalized();
    _hasMoveRotation = true;
}

void Rigidbody::Awake() {
    const Transform* transform = GetTransform();
    _position = _writtenPosition = transform->Position();
    _rotation = _writtenRotation = transform->Rotation();
}

void Rigidbody::OnEnable() {
    if (World* world = GetWorld(); world && !_listed) {
        world->Physics().Add(*this);
        _listed = true;
    }
}

Vector3 Rigidbody::AngularAcceleration(Vector3 torque) const {
    // The tensor is diagonal in the body's axes: divide there, then turn back to world axes.
    const Vector3 local = Quaternion::Inverse(_rotation) * torque;
    return _rotation *
           Vector3{local.x / _inertiaTensor.x, local.y / _inertiaTensor.y, local.z / _inertiaTensor.z};
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    ReadTransform();
    if (!_isKinematic) {
        _velocity += (_acceleration + (_useGravity ? gravity : Vector3::zero)) * dt + _velocityChange;
        _angularVelocity += _angularAcceleration * dt + _angularVelocityChange;
    }
    if (_hasMovePosition) {
        _position = _movePosition;
    } else if (!_isKinematic) {
        _position += _velocity * dt;
    }
    if (_hasMoveRotation) {
        _rotation = _moveRotation;
    } else if (!_isKinematic) {
        const float speed = _angularVelocity.Magnitude();
        if (speed > 0.0f) {
            const Quaternion turn =
                Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, _angularVelocity / speed);
            _rotation = (turn * _rotation).Normalized();
        }
    }
    _acceleration = _velocityChange = _angularAcceleration = _angularVelocityChange = Vector3::zero;
    _hasMovePosition = _hasMoveRotation = false;
    WriteTransform();
}

void Rigidbody::ReadTransform() {
    const Transform* transform = GetTransform();
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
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

/*
 * Changes gravity, kinematic state, velocity, position and torque on physics bodies. The group
 * helpers pass a small action to one shared walk over the original and the bodies below it, while
 * the angular-velocity helpers act on the given body alone. Rates in degrees go through one
 * conversion factor, and the two helpers that turn toward a direction take their axis and angle
 * from Vector3Extensions before using that conversion.
 */
#include "companion/extensions/RigidbodyExtension.h"

#include <vector>

#include "companion/extensions/Vector3Extensions.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace tavik::RigidbodyExtension {

using platform::Rigidbody;
using platform::Vector3;

namespace {
constexpr float kDegToRad = 0.017453292f;
// Degrees per second to the body's rate: the half is part of the conversion the platforms tune for.
constexpr float kHalf = 0.5f;

template <class F>
void ForEachBody(Rigidbody& original, F&& action) {
    // The bodies are gathered before the first action runs, so the actions work through a fixed
    // list.
    std::vector<Rigidbody*> bodies;
    original.GetComponentsInChildren<Rigidbody>(false, bodies);
    for (Rigidbody* body : bodies) action(*body);
}

template <class Setter>
void SetFlags(Rigidbody& original, bool childRigidbodies, bool thisRigidbody, bool resetVelocity,
              Setter set) {
    const std::string& rootName = original.GetSceneObject()->Name();
    ForEachBody(original, [&](Rigidbody& body) {
        set(body, body.GetSceneObject()->Name() == rootName ? thisRigidbody : childRigidbodies);
        // Clears the linear velocity after the flag is set; the angular velocity is not written.
        if (resetVelocity) body.SetVelocity(Vector3::zero);
    });
}
}  // namespace

void SetRigidbodyGravities(Rigidbody& original, bool childRigidbodies, bool thisRigidbody,
                           bool resetVelocity) {
    SetFlags(original, childRigidbodies, thisRigidbody, resetVelocity,
             [](Rigidbody& body, bool on) { body.SetUseGravity(on); });
}

void SetRigidbodyKinematics(Rigidbody& original, bool childRigidbodies, bool thisRigidbody,
                            bool resetVelocity) {
    SetFlags(original, childRigidbodies, thisRigidbody, resetVelocity,
             [](Rigidbody& body, bool on) { body.SetIsKinematic(on); });
}

void AddVelocity(Rigidbody& original, Vector3 vel, VelocityMode velocityMode) {
    ForEachBody(original, [&](Rigidbody& body) {
        if (velocityMode == VelocityMode::Velocity) {
            body.AddForce(vel, platform::ForceMode::VelocityChange);
        } else {
            body.AddTorque(vel, platform::ForceMode::VelocityChange);
        }
    });
}

void SetRigidbodyVelocities(Rigidbody& original, Vector3 vel, VelocityMode velocityMode) {
    ForEachBody(original, [&](Rigidbody& body) {
        if (velocityMode == VelocityMode::Velocity) {
            body.SetVelocity(vel);
        } else {
            body.SetAngularVelocity(vel);
        }
    });
}

void SetRigidbodyPositions(Rigidbody& original, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    ForEachBody(original, [&](Rigidbody& body) {
        // Each body fills the omitted axes from its own position: x = 3 alone sends a body at (1,
        // 2, 5) to (3, 2, 5).
        body.MovePosition(Vector3Extensions::WithValues(body.Position(), x, y, z));
    });
}

void ApplyRotationForceToRigidbodies(Rigidbody& original, Vector3 rot, platform::ForceMode forceMode) {
    ForEachBody(original, [&](Rigidbody& body) { body.AddTorque(rot, forceMode); });
}

void ApplyAngularVelocity(Rigidbody& original, Vector3 rotationPerSecond) {
    // 360 degrees per second becomes 360 * 0.01745 * 0.5, about 3.14.
    original.SetAngularVelocity(rotationPerSecond * kDegToRad * kHalf);
}

void AddAngularVelocity(Rigidbody& original, Vector3 rotationPerSecond, platform::ForceMode forceMode) {
    original.AddTorque(rotationPerSecond * kDegToRad * kHalf, forceMode);
}

void AddAngularVelocity(Rigidbody& original, Vector3 desiredRotationPerSecond, float addedForce,
                        platform::ForceMode forceMode) {
    // Inverts the conversion, so 3.14 reads back as about 360 and both rates share a unit before
    // the subtraction; a change to kHalf must be matched by the 2.0f here. With 360 desired, 180
    // current and addedForce 0.5, the other overload receives 90 and converts it.
    const Vector3 current = original.AngularVelocity() * 2.0f / kDegToRad;
    AddAngularVelocity(original, (desiredRotationPerSecond - current) * addedForce, forceMode);
}

void ApplyAngularVelocityTowards(Rigidbody& rigidbody, Vector3 desiredForward, float angularSpeed,
                                 OptionalVector customForwardVector, OptionalVector customUpVector) {
    // The vector is the up axis times the signed angle in degrees, so angularSpeed multiplies the
    // remaining angle: with a unit up axis, 90 degrees off at speed 2 asks for 180 degrees per
    // second, and the rate falls as the body lines up.
    const Vector3 v = Vector3Extensions::CalculateAngularVectorToward(
        *rigidbody.GetTransform(), desiredForward, customForwardVector, customUpVector);
    // Raised before the velocity is set, so the higher limit is already in place; nothing here
    // lowers it again.
    if (rigidbody.MaxAngularVelocity() < angularSpeed + 1.0f) {
        platform::Log::Message("max angular velocity : " +
                               platform::CultureText::Float(rigidbody.MaxAngularVelocity()));
        rigidbody.SetMaxAngularVelocity(angularSpeed + 1.0f);
    }
    ApplyAngularVelocity(rigidbody, v * angularSpeed);
}

void AddAngularVelocityTowards(Rigidbody& rigidbody, Vector3 desiredForward, float angularSpeed,
                               OptionalVector customForwardVector, OptionalVector customUpVector,
                               platform::ForceMode forceMode) {
    const Vector3 v = Vector3Extensions::CalculateAngularVectorToward(
        *rigidbody.GetTransform(), desiredForward, customForwardVector, customUpVector);
    // The same angle-scaled vector, applied as torque; the maximum angular velocity stays as it
    // is.
    AddAngularVelocity(rigidbody, v * angularSpeed, forceMode);
}

}  // namespace tavik::RigidbodyExtension

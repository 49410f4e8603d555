#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

// Helpers on a body or on every body below it: the bodies that the components-in-children lookup
// finds from the body's transform (itself first; inactive objects skipped).
namespace RigidbodyExtension {

enum class VelocityMode { Velocity = 0, AngularVelocity = 1 };

using OptionalFloat = std::optional<float>;
using OptionalVector = std::optional<platform::Vector3>;

// Bodies on an object named as the original's take thisRigidbody, the others childRigidbodies.
void SetRigidbodyGravities(platform::Rigidbody& original, bool childRigidbodies, bool thisRigidbody,
                           bool resetVelocity = false);
void SetRigidbodyKinematics(platform::Rigidbody& original, bool childRigidbodies, bool thisRigidbody,
                            bool resetVelocity = false);
void AddVelocity(platform::Rigidbody& original, platform::Vector3 vel, VelocityMode velocityMode);
void SetRigidbodyVelocities(platform::Rigidbody& original, platform::Vector3 vel, VelocityMode velocityMode);
void SetRigidbodyPositions(platform::Rigidbody& original, OptionalFloat x = {}, OptionalFloat y = {},
                           OptionalFloat z = {});
void ApplyRotationForceToRigidbodies(platform::Rigidbody& original, platform::Vector3 rot,
                                     platform::ForceMode forceMode);
// A rotation per second in degrees becomes the body's angular velocity through x pi/180 x 0.5.
void ApplyAngularVelocity(platform::Rigidbody& original, platform::Vector3 rotationPerSecond);
void AddAngularVelocity(platform::Rigidbody& original, platform::Vector3 rotationPerSecond,
                        platform::ForceMode forceMode = platform::ForceMode::Force);
// Adds the difference between the desired rate and the current one, times addedForce.
void AddAngularVelocity(platform::Rigidbody& original, platform::Vector3 desiredRotationPerSecond,
                        float addedForce, platform::ForceMode forceMode = platform::ForceMode::Force);
// Turns the body toward desiredForward at angularSpeed, first raising its maximum angular velocity
// to angularSpeed + 1 when it is lower (logged).
void ApplyAngularVelocityTowards(platform::Rigidbody& rigidbody, platform::Vector3 desiredForward,
                                 float angularSpeed, OptionalVector customForwardVector = {},
                                 OptionalVector customUpVector = {});
void AddAngularVelocityTowards(platform::Rigidbody& rigidbody, platform::Vector3 desiredForward,
                               float angularSpeed, OptionalVector customForwardVector = {},
                               OptionalVector customUpVector = {},
                               platform::ForceMode forceMode = platform::ForceMode::Force);

}  // namespace RigidbodyExtension

}  // namespace tavik

#pragma once

#include "platform/math/Vector3.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace varnel {

class DirectionalInput;

// Steps that move a rigid body on the ground (XZ) plane from a 2D steering input. They keep no state:
// every value that must last from one step to the next belongs to the caller and is passed by
// reference. Forces go to the body for its next physics step; dt is the current scaled delta time.
namespace DDSimpleMovement {

// Steers with accelerations and damping forces: pushes along directionVector, turns towards
// outputVector.
void PhysicalMovementXZ(platform::Vector3 directionVector, float magnitude, float normalizedMagnitude,
                        platform::Vector3 outputVector, const platform::Transform& transform,
                        platform::Rigidbody& rigidbody, float turnAccelaration, float maxTurnSpeed,
                        float maxForwardSpeed, float forwardAccelaration, float speedFactor,
                        platform::Vector3& lastDesiredDirection, platform::Vector3& currentVelocityDirection,
                        float& currentForwardSpeed, float& currentTurnSpeed);

// PhysicalMovementXZ with its inputs lifted from the directional input onto the plane.
void SimpleRigidbodyRotatingMovementXZ(const DirectionalInput& input, const platform::Transform& transform,
                                       platform::Rigidbody& rigidbody, float turnAccelaration,
                                       float maxTurnSpeed, float maxForwardSpeed, float forwardAccelaration,
                                       float speedFactor, platform::Vector3& lastDesiredDirection,
                                       platform::Vector3& currentVelocityDirection,
                                       float& currentForwardSpeed, float& currentTurnSpeed);

// Gives the body exactly the velocity and turn rate the input asks for.
void SimpleRigidbodyExactMovementXZ(const DirectionalInput& input, const platform::Transform& transform,
                                    platform::Rigidbody& rigidbody, float maxTurnSpeed, float maxForwardSpeed,
                                    float speedFactor, platform::Vector3& pastVelocity,
                                    platform::Vector3& currentVelocity,
                                    platform::Vector3& pastAngularVelocity,
                                    platform::Vector3& currentAngularVelocity, float& currentForwardSpeed,
                                    float& currentTurnSpeed);

}  // namespace DDSimpleMovement
}  // namespace varnel

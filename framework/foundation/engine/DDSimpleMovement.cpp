/*
 * Drives a rigidbody over the XZ plane from directional input, in two ways. The rotating form
 * projects the input and hands it to PhysicalMovementXZ, which builds up speeds over time and
 * applies forces towards them. The exact form works out its speeds afresh and replaces the body's
 * velocities. The force form reads its speeds and velocity direction back from the reference
 * arguments, so the caller must pass the same variables on the next call.
 */
#include "framework/foundation/engine/DDSimpleMovement.h"

#include <cmath>

#include "framework/foundation/math/VectorExtensions.h"
#include "framework/mains/DirectionalInput.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel::DDSimpleMovement {

using platform::ForceMode;
using platform::Quaternion;
using platform::Vector3;
namespace Mathf = platform::Mathf;

void PhysicalMovementXZ(Vector3 directionVector, float magnitude, float normalizedMagnitude,
                        Vector3 outputVector, const platform::Transform& transform,
                        platform::Rigidbody& rigidbody, float turnAccelaration, float maxTurnSpeed,
                        float maxForwardSpeed, float forwardAccelaration, float speedFactor,
                        Vector3& lastDesiredDirection, Vector3& currentVelocityDirection,
                        float& currentForwardSpeed, float& currentTurnSpeed) {
    const float dt = platform::Time::DeltaTime();
    const float magFactor = Mathf::Clamp(magnitude, 0.5f, 1.0f);
    const float turnAccel = Mathf::Lerp(0.0f, turnAccelaration, std::fabs(magnitude));
    // Parts of the input along the body's own axes: with a unit vector, ahead is 1 when pushing
    // where the body faces and -1 when pushing straight back.
    const float side = Vector3::Dot(outputVector, transform.Right());
    const float ahead = Vector3::Dot(outputVector, transform.Forward());

    // Pushing ahead is stronger and may run faster than backing up.
    const float maxSpeed = maxForwardSpeed * 100.0f;
    const bool goingAhead = ahead > -0.5f;
    // For unit input the shape is 1.45 straight ahead (0.25 + 1.2) and 1.15 straight back (0.25 +
    // 0.9). At a magFactor of 0.5 the cap is thus 0.725 or 0.575 of maxSpeed; the outer clamp
    // keeps it from passing maxSpeed.
    const float shape =
        std::fabs(ahead) * 0.5f * Mathf::Clamp(ahead + 1.5f, 0.0f, 0.5f) + (goingAhead ? 1.2f : 0.9f);
    const float speedCap = Mathf::Clamp(maxSpeed * magFactor * shape, 0.0f, maxSpeed);
    // Straight ahead gives 3 times forwardAccelaration, straight back gives 1 times with the sign
    // turned below, and pure sideways input gives 0.
    const float push = (ahead + 2.0f) * std::fabs(ahead) * forwardAccelaration;
    const float accel = goingAhead ? push : -push;

    currentForwardSpeed += std::fabs(normalizedMagnitude) * accel * dt;
    // The cap is scaled by the frame time: with maxForwardSpeed 5, a cap at maxSpeed (500) and
    // 0.02 seconds, the speed stays within 10 either way before speedFactor.
    currentForwardSpeed = Mathf::Clamp(currentForwardSpeed, -speedCap * dt, speedCap * dt) * speedFactor;

    currentTurnSpeed += dt * turnAccel * Mathf::Sign(side) * 100.0f;
    // The cap shrinks with side, so the turn speed falls to 0 as the body comes to face the input.
    const float turnCap = Mathf::Lerp(0.0f, maxTurnSpeed, std::fabs(side));
    currentTurnSpeed = Mathf::Clamp(currentTurnSpeed, -turnCap, turnCap) * speedFactor;

    lastDesiredDirection = outputVector;
    const float blend = Mathf::Clamp01(std::fabs(accel + 1.0f) * dt);
    currentVelocityDirection += (directionVector - currentVelocityDirection) * blend;

    // Accelerate towards the wanted velocity and damp whatever differs from it.
    const Vector3 wantedVelocity = directionVector * currentForwardSpeed;
    rigidbody.AddForce(wantedVelocity, ForceMode::Acceleration);
    rigidbody.AddForce(-(rigidbody.Velocity() - wantedVelocity), ForceMode::Force);
    const Vector3 wantedTurn = Vector3::up * currentTurnSpeed;
    rigidbody.AddTorque(wantedTurn, ForceMode::Acceleration);
    rigidbody.AddTorque(-(rigidbody.AngularVelocity() - wantedTurn), ForceMode::Force);
}

void SimpleRigidbodyRotatingMovementXZ(const DirectionalInput& input, const platform::Transform& transform,
                                       platform::Rigidbody& rigidbody, float turnAccelaration,
                                       float maxTurnSpeed, float maxForwardSpeed, float forwardAccelaration,
                                       float speedFactor, Vector3& lastDesiredDirection,
                                       Vector3& currentVelocityDirection, float& currentForwardSpeed,
                                       float& currentTurnSpeed) {
    // The normalised vector gives the direction of travel; the plain one decides side and ahead,
    // and with them the strength of turn and push.
    PhysicalMovementXZ(VectorExtensions::ToVector3OnXZ(input.NormalizedOutputVector()),
                       input.OutputMagnitude(), input.NormalizedOutputMagnitude(),
                       VectorExtensions::ToVector3OnXZ(input.OutputVector()), transform, rigidbody,
                       turnAccelaration, maxTurnSpeed, maxForwardSpeed, forwardAccelaration, speedFactor,
                       lastDesiredDirection, currentVelocityDirection, currentForwardSpeed, currentTurnSpeed);
}

void SimpleRigidbodyExactMovementXZ(const DirectionalInput& input, const platform::Transform& transform,
                                    platform::Rigidbody& rigidbody, float maxTurnSpeed, float maxForwardSpeed,
                                    float speedFactor, Vector3& pastVelocity, Vector3& currentVelocity,
                                    Vector3& pastAngularVelocity, Vector3& currentAngularVelocity,
                                    float& currentForwardSpeed, float& currentTurnSpeed) {
    const float dt = platform::Time::DeltaTime();
    const Vector3 desired = VectorExtensions::ToVector3OnXZ(input.NormalizedOutputVector());
    currentForwardSpeed =
        dt * maxForwardSpeed * 100.0f * std::fabs(input.NormalizedOutputMagnitude()) * speedFactor;

    // For flat unit vectors c is minus the sine of the angle to the right: facing +Z with input 30
    // degrees towards +X gives -0.5, so a positive turn at half of maxTurnSpeed before
    // speedFactor.
    const float c = Vector3::Cross(-transform.Forward(), desired).y;
    const float turnCap = Mathf::Lerp(0.0f, maxTurnSpeed, std::fabs(c));
    currentTurnSpeed = Mathf::Clamp(Mathf::Sign(-c) * maxTurnSpeed, -turnCap, turnCap) * speedFactor;

    // Never turn further than the rest of the way to the desired facing.
    const Quaternion rotation = rigidbody.Rotation();
    // Without input there is no direction to look in, so the target is the present rotation and
    // the angle 0.
    const Quaternion target =
        desired == Vector3::zero ? rotation : Quaternion::LookRotation(desired, Vector3::up);
    // The absolute value is taken because a quaternion and its negative are the same rotation, and
    // the minimum because rounding above 1 would make acos return NaN. A dot of 0.7071 gives about
    // 90 degrees.
    const float angle =
        rotation == target
            ? 0.0f
            : 2.0f * std::acos(Mathf::Min(std::fabs(Quaternion::Dot(rotation, target)), 1.0f)) * 57.29578f;
    if (currentTurnSpeed > angle) currentTurnSpeed = angle;

    currentVelocity = desired * currentForwardSpeed;
    currentAngularVelocity = Vector3::up * currentTurnSpeed;
    // Both are read before anything is added, so that each pair below sums to the wanted value: a
    // body at 3 that should move at 5 gets +5 and -3. The whole velocity is taken off, its
    // vertical part included.
    const Vector3 velocity = rigidbody.Velocity();
    const Vector3 angularVelocity = rigidbody.AngularVelocity();
    rigidbody.AddForce(currentVelocity, ForceMode::VelocityChange);
    rigidbody.AddForce(-velocity, ForceMode::VelocityChange);
    rigidbody.AddTorque(currentAngularVelocity, ForceMode::VelocityChange);
    rigidbody.AddTorque(-angularVelocity, ForceMode::VelocityChange);
    pastVelocity = currentVelocity;
    pastAngularVelocity = currentAngularVelocity;
}

}  // namespace varnel::DDSimpleMovement

#include "framework/mains/movement/TopDownPlaneMovementHandler.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace varnel {

void TopDownPlaneMovementHandler::InitializeIfNot(platform::Rigidbody* rigidbody) {
    if (_isInitialized) return;
    _rigidbody = rigidbody;
    _isInitialized = true;
}

void TopDownPlaneMovementHandler::UpdateMovement(platform::Vector3 velocity, platform::Rigidbody* rigidbody,
                                                 float groundControl, float airControl, bool isGrounded,
                                                 bool applyGroundSnap, bool doNotRotate, float grounderForce,
                                                 platform::Vector3 groundNormal, bool isInUpdate,
                                                 float facingSpeed, bool ignoreBackwardsFacing) {
    (void)rigidbody;
    (void)ignoreBackwardsFacing;
    Step(velocity, platform::Vector3(), groundControl, airControl, isGrounded, applyGroundSnap, doNotRotate,
         grounderForce, groundNormal, isInUpdate, facingSpeed);
}

void TopDownPlaneMovementHandler::Step(platform::Vector3 velocity, platform::Vector3 groundVelocity,
                                       float groundControl, float airControl, bool isGrounded,
                                       bool applyGroundSnap, bool doNotRotate, float grounderForce,
                                       platform::Vector3 groundNormal, bool isInUpdate, float facingSpeed) {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!_isInitialized || !body) return;
    if (std::isnan(velocity.x)) velocity = platform::Vector3();
    _currentVelocity = body->Velocity();
    _moveVelocity = velocity + groundVelocity;
    const float fixedStep = platform::Time::FixedDeltaTime();
    const float timeFactor = isInUpdate && fixedStep > 0.0f ? platform::Time::DeltaTime() / fixedStep : 1.0f;
    const float mass = body->Mass();
    const platform::Vector3 gravity = platform::Physics::Gravity();
    const float control =
        platform::Mathf::Clamp(isGrounded ? groundControl : airControl, 0.0f, MAX_AIR_FRICTION);
    platform::Vector3 steering = (_moveVelocity - _currentVelocity) * (mass * control);
    steering.y = 0.0f;
    const platform::Vector3 push = steering * (timeFactor * _forceFactor);
    if (isGrounded) {
        // Gravity presses along the ground normal instead of straight down.
        body->AddForce(groundNormal * (mass * gravity.y) + push);
        if (applyGroundSnap) body->AddForce(-groundNormal * grounderForce);
    } else {
        body->AddForce(gravity * (mass * 3.0f) + push);
    }
    if (!doNotRotate) ApplyFacing(facingSpeed, false);
}

void TopDownPlaneMovementHandler::ApplyFacing(float facingSpeed, bool ignoreBackwardsFacing) {
    (void)ignoreBackwardsFacing;
    platform::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    platform::Vector3 facing = _moveVelocity;
    facing.y = 0.0f;
    facing = facing.Normalized();
    if (facing.SqrMagnitude() == 0.0f) return;
    _desiredFacing = platform::Quaternion::LookRotation(facing);
    body->MoveRotation(platform::Quaternion::Slerp(body->Rotation(), _desiredFacing,
                                                   platform::Time::FixedDeltaTime() * facingSpeed));
}

}  // namespace varnel

/*
 * Three handlers that steer a rigid body towards a wanted velocity with forces, then turn it. The
 * first pushes in proportion to the velocity error; the velocity-based and climbing ones push with
 * a fixed strength against the error's direction. Each must be initialised with its body first and
 * does nothing before that. The body handed to UpdateMovement is ignored in favour of the stored
 * one.
 */
#include "framework/mains/movement/TopDownPlaneMovementHandler.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace varnel {

namespace {
// A target whose x is not a number stands still.
platform::Vector3 Sane(platform::Vector3 velocity) {
    return std::isnan(velocity.x) ? platform::Vector3() : velocity;
}

// Turns the body towards the horizontal part of `move` by `rate`; nothing without one.
void FaceHorizontal(platform::Rigidbody& body, platform::Vector3 move, float rate,
                    platform::Quaternion& desired) {
    // Dropped before normalising, so a sloped move does not tilt the body. A purely vertical or
    // zero move leaves both the rotation and `desired` as they were.
    move.y = 0.0f;
    const platform::Vector3 facing = move.Normalized();
    if (facing.SqrMagnitude() == 0.0f) return;
    desired = platform::Quaternion::LookRotation(facing);
    // The rate is the share of the remaining turn made per call: a 0.02 s step at speed 10 gives
    // 0.2, a fifth, so the turn slows as it nears its goal.
    body.MoveRotation(platform::Quaternion::Slerp(body.Rotation(), desired, rate));
}
}  // namespace

void TopDownPlaneMovementHandler::InitializeIfNot(platform::Rigidbody* rigidbody) {
    // The first body stays; later calls do not replace it.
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
    // The same step on ground that does not move.
    Step(velocity, platform::Vector3(), groundControl, airControl, isGrounded, applyGroundSnap, doNotRotate,
         grounderForce, groundNormal, isInUpdate, facingSpeed);
}

void TopDownPlaneMovementHandler::Step(platform::Vector3 velocity, platform::Vector3 groundVelocity,
                                       float groundControl, float airControl, bool isGrounded,
                                       bool applyGroundSnap, bool doNotRotate, float grounderForce,
                                       platform::Vector3 groundNormal, bool isInUpdate, float facingSpeed) {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!_isInitialized || !body) return;
    _currentVelocity = body->Velocity();
    // Ground velocity is added after the check, so a body with an unusable target still travels
    // with the ground it stands on.
    _moveVelocity = Sane(velocity) + groundVelocity;
    const float fixedStep = platform::Time::FixedDeltaTime();
    // Scales the push for calls made per frame instead of per physics step. With a 0.01 s frame
    // and a 0.02 s fixed step the factor is 0.5, so two frames together push as much as one fixed
    // step. A zero fixed step would divide by zero and falls back to 1.
    const float timeFactor = isInUpdate && fixedStep > 0.0f ? platform::Time::DeltaTime() / fixedStep : 1.0f;
    const float mass = body->Mass();
    const platform::Vector3 gravity = platform::Physics::Gravity();
    // The same upper limit applies on the ground, despite the constant's name.
    const float control =
        platform::Mathf::Clamp(isGrounded ? groundControl : airControl, 0.0f, MAX_AIR_FRICTION);
    // With mass 2, control 5 and an error of 3 the steering force is 30 before the time and force
    // factors, and it fades to nothing as the body reaches the wanted velocity.
    platform::Vector3 steering = (_moveVelocity - _currentVelocity) * (mass * control);
    // Steering stays horizontal so that it does not work against falling or rising.
    steering.y = 0.0f;
    const platform::Vector3 push = steering * (timeFactor * _forceFactor);
    // gravity.y is negative, so the product points into the ground: mass 2 and -9.81 give 19.62
    // against the normal. On a slope this force has no downhill part.
    if (isGrounded) {
        // Gravity presses along the ground normal instead of straight down.
        body->AddForce(groundNormal * (mass * gravity.y) + push);
        if (applyGroundSnap) body->AddForce(-groundNormal * grounderForce);
    } else {
        // Adds three times the body's weight while airborne: 58.86 downwards for mass 2 at 9.81.
        body->AddForce(gravity * (mass * 3.0f) + push);
    }
    if (!doNotRotate) ApplyFacing(facingSpeed, false);
}

void TopDownPlaneMovementHandler::ApplyFacing(float facingSpeed, bool ignoreBackwardsFacing) {
    (void)ignoreBackwardsFacing;
    // Faces the velocity last asked for, not the one the body has, so a body that is shoved aside
    // keeps its heading.
    if (platform::Rigidbody* body = _rigidbody.Get())
        FaceHorizontal(*body, _moveVelocity, platform::Time::FixedDeltaTime() * facingSpeed, _desiredFacing);
}

void TopDownPlaneMovementHandlerVelocityBased::Initialize(platform::Rigidbody* rigidbody) {
    if (_isInitialized) return;
    _rigidbody = rigidbody;
    _isInitialized = true;
}

void TopDownPlaneMovementHandlerVelocityBased::UpdateMovement(
    platform::Vector3 velocity, platform::Rigidbody* rigidbody, float groundFriction, float airFriction,
    bool isGrounded, bool applyGroundSnap, bool doNotRotate, platform::Vector3 groundNormal) {
    (void)rigidbody;
    platform::Rigidbody* body = _rigidbody.Get();
    if (!_isInitialized || !body) return;
    _currentVelocity = body->Velocity();
    _moveVelocity = Sane(velocity);
    const float mass = body->Mass();
    // Only the direction of the error survives, so the push is equally strong for small and large
    // errors: mass 2 and friction 30 give 60.
    const platform::Vector3 away = (_currentVelocity - _moveVelocity).Normalized();
    if (isGrounded) {
        body->AddForce(-away * (mass * groundFriction));
    } else {
        platform::Vector3 push = -away * (mass * airFriction);
        push.y = 0.0f;
        // Subtracting gravity lifts the body by a share of its weight, a tenth at air friction 10
        // if the limit allows it. The clamp affects this lift only; the horizontal push uses the
        // friction as given.
        body->AddForce(push - platform::Physics::Gravity() * mass *
                                  (platform::Mathf::Clamp(airFriction, 0.0f, MAX_AIR_FRICTION) / 100.0f));
    }
    // Depends on the flag alone, so unlike in the first handler it also acts in the air.
    if (applyGroundSnap) body->AddForce(-groundNormal * _snapGroundForce);
    if (!doNotRotate) ApplyFacing();
}

void TopDownPlaneMovementHandlerVelocityBased::ApplyFacing() {
    if (platform::Rigidbody* body = _rigidbody.Get())
        FaceHorizontal(*body, _moveVelocity, platform::Time::FixedDeltaTime() * 10.0f, _desiredFacing);
}

void TopDownClimbMovementHandler::Initialize(platform::Rigidbody* rigidbody) {
    if (_isInitialized) return;
    _rigidbody = rigidbody;
    _isInitialized = true;
}

void TopDownClimbMovementHandler::UpdateMovement(platform::Vector3 velocity, bool convertVelocity,
                                                 platform::Rigidbody* rigidbody, float climbFriction,
                                                 float airFriction, bool isSnapped,
                                                 platform::Vector3 climbNormal,
                                                 bool calculateUpwardsFromNormal,
                                                 platform::Vector3 upwardsDir) {
    (void)rigidbody;
    platform::Rigidbody* body = _rigidbody.Get();
    if (!_isInitialized || !body) return;
    velocity = Sane(velocity);
    // The double cross product is world up with its part along the normal removed, which is the
    // uphill direction on the wall. A wall with normal (0, 0, -1) gives (1, 0, 0) and then (0, 1,
    // 0).
    const platform::Vector3 upwards =
        calculateUpwardsFromNormal
            ? platform::Vector3::Cross(platform::Vector3::Cross(climbNormal, platform::Vector3::up),
                                       climbNormal)
            : upwardsDir;
    // Turns the velocity from its own direction onto the upward one and keeps its length, so (3,
    // 0, 0) on that wall becomes (0, 3, 0).
    if (convertVelocity)
        velocity = platform::Quaternion::FromToRotation(velocity.Normalized(), upwards) * velocity;
    _currentVelocity = body->Velocity();
    // Climbing aims for half the requested speed, so a request of 3 steers towards 1.5.
    _moveVelocity = velocity * 0.5f;
    const float mass = body->Mass();
    const platform::Vector3 away = (_currentVelocity - _moveVelocity).Normalized();
    // Snapped to the wall, the push may also act vertically, which is what makes the body climb;
    // otherwise it is kept horizontal.
    if (isSnapped) {
        body->AddForce(-away * (mass * climbFriction));
    } else {
        platform::Vector3 push = -away * (mass * airFriction);
        push.y = 0.0f;
        body->AddForce(push);
    }
    ApplyFacing(climbNormal);
}

void TopDownClimbMovementHandler::ApplyFacing(platform::Vector3 climbNormal) {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!body || climbNormal.SqrMagnitude() == 0.0f) return;
    // The negated normal points into the wall, so the body turns to face it. A zero normal gives
    // no direction and has already returned.
    _desiredFacing = platform::Quaternion::LookRotation(-climbNormal, platform::Vector3::up);
    body->MoveRotation(platform::Quaternion::Slerp(body->Rotation(), _desiredFacing,
                                                   platform::Time::FixedDeltaTime() * 10.0f));
}

}  // namespace varnel

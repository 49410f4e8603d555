/*
 * Steers a planar velocity: one function gives a limited acceleration towards a target velocity,
 * the other limits a velocity by speed and facing. Both are stateless and work only on their
 * arguments.
 */
#include "platform/pathfinding/MovementUtilities.h"

namespace platform::MovementUtilities {

namespace {
constexpr float kReachTime = 0.1f;
}

Vector2 CalculateAccelerationToReachPoint(Vector2 deltaPosition, Vector2 targetVelocity,
                                          Vector2 currentVelocity, float forwardsAcceleration,
                                          float rotationSpeed, float maxSpeed, Vector2 forwardsVector) {
    (void)deltaPosition;
    (void)rotationSpeed;
    (void)maxSpeed;
    (void)forwardsVector;
    // Dividing by 0.1 s means a velocity gap of 2 asks for an acceleration of 20, which a limit of
    // 5 cuts to 5 in the same direction.
    return Vector2::ClampMagnitude((targetVelocity - currentVelocity) * (1.0f / kReachTime),
                                   forwardsAcceleration);
}

Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float speedLimitFactor, bool slowWhenNotFacingTarget,
                      bool preventMovingBackwards, Vector2 forward) {
    const float limit = maxSpeed * speedLimitFactor;
    const Vector2 direction = forward.Normalized();
    const bool hasDirection = direction.SqrMagnitude() > 0.0f;
    if (hasDirection && (slowWhenNotFacingTarget || preventMovingBackwards)) {
        const float along = Vector2::Dot(velocity, direction);
        // Removes only the part against the facing and keeps sideways motion; it comes first so
        // the facing below is measured on what remains.
        if (preventMovingBackwards && along < 0.0f) velocity = velocity - direction * along;
        if (slowWhenNotFacingTarget) {
            const float speed = velocity.Magnitude();
            const float facing = speed > 0.0f ? Vector2::Dot(velocity * (1.0f / speed), direction) : 1.0f;
            // The factor is the cosine of the angle to the facing: at 60 degrees a limit of 4
            // becomes 2, and from 90 degrees on it is 0.
            const float factor = facing < 0.0f ? 0.0f : facing;
            return Vector2::ClampMagnitude(velocity, limit * factor);
        }
    }
    return Vector2::ClampMagnitude(velocity, limit);
}

}  // namespace platform::MovementUtilities

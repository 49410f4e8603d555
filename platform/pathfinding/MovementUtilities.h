#pragma once

#include "platform/math/Vector2.h"

namespace platform::MovementUtilities {

// The planar acceleration that turns `currentVelocity` into `targetVelocity`, at most
// `forwardsAcceleration` long. The offset to the point, the turn rate and the top speed are the
// caller's context; the headless steering reaches the target velocity within a tenth of a second.
Vector2 CalculateAccelerationToReachPoint(Vector2 deltaPosition, Vector2 targetVelocity,
                                          Vector2 currentVelocity, float forwardsAcceleration,
                                          float rotationSpeed, float maxSpeed, Vector2 forwardsVector);

// `velocity` clamped to `maxSpeed` x `speedLimitFactor`; slowed while it points away from
// `forward` when asked, and without its backwards part when asked.
Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float speedLimitFactor, bool slowWhenNotFacingTarget,
                      bool preventMovingBackwards, Vector2 forward);

}  // namespace platform::MovementUtilities

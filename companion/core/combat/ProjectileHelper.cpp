/*
 * Solves for the two launch angles that reach a target at a fixed speed, working in the vertical
 * plane through both points, and turns each angle into a unit direction.
 */
#include "companion/core/combat/ProjectileHelper.h"

#include <cmath>

#include "platform/math/Quaternion.h"

namespace tavik::ProjectileHelper {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

bool ComputeDirectionToHitTargetWithSpeed(platform::Vector3 startPosition, platform::Vector3 targetPosition,
                                          float gravity, float speed, platform::Vector3& direction1,
                                          platform::Vector3& direction2) {
    const platform::Vector3 d = targetPosition - startPosition;
    const platform::Vector3 h{d.x, 0.0f, d.z};
    const float x = h.Magnitude();
    const float v2 = speed * speed;
    const float g = gravity;
    // Zero marks the limit of reach: speed 10, gravity -10, distance 10 on level ground gives
    // 10000 - 10000 = 0, and both angles are 45 degrees.
    float discriminant = v2 * v2 + g * (2.0f * d.y * v2 - g * x * x);
    direction1 = direction2 = platform::Vector3::zero;
    // No horizontal distance or no gravity leaves the angle's divisor at zero: no arc to aim along.
    if (x == 0.0f || g == 0.0f) return false;
    const bool reachable = discriminant >= 0.0f;
    // Out of reach, both outputs still get the single angle of a zero root.
    if (!reachable) discriminant = 0.0f;
    const float root = std::sqrt(discriminant);
    const float high = std::atan((v2 + root) / (-g * x)) * kDegreesPerRadian;
    const float low = std::atan((v2 - root) / (-g * x)) * kDegreesPerRadian;
    const platform::Vector3 horizontal = h / x;
    // A positive angle about this axis tilts the direction upwards.
    const platform::Vector3 axis = platform::Vector3::Cross(horizontal, platform::Vector3::up);
    direction1 = platform::Quaternion::AngleAxis(high, axis) * horizontal;
    direction2 = platform::Quaternion::AngleAxis(low, axis) * horizontal;
    return reachable;
}

}  // namespace tavik::ProjectileHelper

#pragma once

#include "platform/math/Vector3.h"

namespace tavik {

// Launch directions for a projectile at a fixed speed.
namespace ProjectileHelper {

// The high-arc and low-arc directions from `startPosition` to `targetPosition` for `speed` under the
// signed vertical `gravity` (negative downwards). False when the target is out of reach at that
// speed, and also (both directions zero) when it lies straight above or below the start or there is
// no gravity, where no arc exists.
bool ComputeDirectionToHitTargetWithSpeed(platform::Vector3 startPosition, platform::Vector3 targetPosition,
                                          float gravity, float speed, platform::Vector3& direction1,
                                          platform::Vector3& direction2);

}  // namespace ProjectileHelper

}  // namespace tavik

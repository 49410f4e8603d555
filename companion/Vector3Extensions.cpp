/*
 * Scales chosen components of a vector by random factors, working on a by-value copy that leaves
 * the caller's vector alone.
 */
#include "companion/Vector3Extensions.h"

#include "platform/math/Random.h"

namespace tavik {

platform::Vector3 Vector3Extensions::WithRandom(platform::Vector3 original, float minValue, float maxValue,
                                                std::optional<bool> xyz, std::optional<bool> x,
                                                std::optional<bool> y, std::optional<bool> z) {
    // Only presence counts: y given as false still scales y, and x given beside xyz draws once.
    const bool all = xyz.has_value();
    // x, then y, then z: the draws are taken in that order.
    if (all || x.has_value()) original.x *= platform::Random::Range(minValue, maxValue);
    if (all || y.has_value()) original.y *= platform::Random::Range(minValue, maxValue);
    if (all || z.has_value()) original.z *= platform::Random::Range(minValue, maxValue);
    return original;
}

}  // namespace tavik

#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// A plane by its unit normal and signed distance: points p with Dot(normal, p) + distance = 0.
// The normal side is the positive side.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through `point`, facing along `inNormal` (normalised here).
    Plane(Vector3 inNormal, Vector3 point)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}

    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
};

}  // namespace platform

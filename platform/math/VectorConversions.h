/*
 * Gives the vector types' conversion operators their bodies: widening fills the new components
 * with zero, narrowing drops the extra ones.
 */
#pragma once

// Conversions between the vector types, defined once all of them are complete.
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

constexpr Vector2::operator Vector3() const { return {x, y, 0.0f}; }
constexpr Vector2::operator Vector4() const { return {x, y, 0.0f, 0.0f}; }
// Truncates toward zero and saturates, where a plain cast of an out-of-range float would be
// undefined: (2.9, -7.9) becomes (2, -7).
constexpr Vector2::operator Vector2Int() const {
    return {Mathf::ToIntSaturated(x), Mathf::ToIntSaturated(y)};
}
constexpr Vector3::operator Vector2() const { return {x, y}; }
constexpr Vector3::operator Vector4() const { return {x, y, z, 0.0f}; }
constexpr Vector4::operator Vector2() const { return {x, y}; }
constexpr Vector4::operator Vector3() const { return {x, y, z}; }
constexpr Vector2Int::operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace platform

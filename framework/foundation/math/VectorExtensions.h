/*
 * Small by-value helpers that rearrange, replace, scale or test vector components; each returns a
 * new value and leaves its argument as it was. In the conversion names the letters give the axes
 * in x, y order, so a ToVector2By call undoes the ToVector3On call with the same letters. The
 * optional-argument helpers treat a missing axis as no change. Everything is inline except the
 * random draw, which keeps the random header out of this one.
 */
#pragma once

#include <cmath>
#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace varnel {

// Swizzles, component replacements and tests on 2- and 3-vectors, with the vector first.
namespace VectorExtensions {

using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;

inline platform::Quaternion ToQuaternion(Vector3 euler) { return platform::Quaternion::Euler(euler); }

// Angles above 180 become their negative counterpart; 180 itself stays.
inline Vector3 ConvertSignedAngles(Vector3 euler) {
    // Takes off one turn at most: 270 becomes −90, but 720 becomes 360. Negative input passes
    // through, so −270 stays −270.
    auto convert = [](float angle) { return angle > 180.0f ? angle - 360.0f : angle; };
    return {convert(euler.x), convert(euler.y), convert(euler.z)};
}

// Integer ranges include the lower end and exclude the upper one.
inline bool ContainsInBetween(Vector2Int v, int value) { return v.x <= value && value < v.y; }
// Float ranges exclude both ends.
inline bool ContainsInBetween(Vector2 v, int value) {
    // The range (1, 3) holds 2 but not 1 here, while the integer overload also accepts 1; the type
    // of the range decides which rule applies.
    const float f = static_cast<float>(value);
    return v.x < f && f < v.y;
}

inline Vector3 MultipliedBy(Vector3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }
inline Vector3 MultipliedBy(Vector2 v, float f) { return {v.x * f, v.y * f, 0.0f}; }

inline Vector2 ToVector2ByXZ(Vector3 v) { return {v.x, v.z}; }
inline Vector2 ToVector2ByXY(Vector3 v) { return {v.x, v.y}; }
inline Vector2 ToVector2ByYX(Vector3 v) { return {v.y, v.x}; }
inline Vector2 ToVector2ByYZ(Vector3 v) { return {v.y, v.z}; }
// (1, 2, 3) gives (3, 1): z lands in x and x in y.
inline Vector2 ToVector2ByZX(Vector3 v) { return {v.z, v.x}; }
inline Vector2 ToVector2ByZY(Vector3 v) { return {v.z, v.y}; }

inline Vector3 ToVector3OnXY(Vector2 v) { return {v.x, v.y, 0.0f}; }
inline Vector3 ToVector3OnXZ(Vector2 v) { return {v.x, 0.0f, v.y}; }
inline Vector3 ToVector3OnYX(Vector2 v) { return {v.y, v.x, 0.0f}; }
inline Vector3 ToVector3OnYZ(Vector2 v) { return {0.0f, v.x, v.y}; }
// The vector's x goes to the z axis and its y to the x axis: (1, 2) gives (2, 0, 1).
inline Vector3 ToVector3OnZX(Vector2 v) { return {v.y, 0.0f, v.x}; }
inline Vector3 ToVector3OnZY(Vector2 v) { return {0.0f, v.y, v.x}; }

// Uniform between v.x and v.y, both ends included.
float GetRandomFloat(Vector2 v);

inline Vector3 ScaleWith(Vector3 v, Vector3 scaler) {
    return {v.x * scaler.x, v.y * scaler.y, v.z * scaler.z};
}
// The scaler's z has no effect.
inline Vector2 ScaleWith(Vector2 v, Vector3 scaler) { return {v.x * scaler.x, v.y * scaler.y}; }

inline Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
inline Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
inline Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
inline Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
inline Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

// An explicit 0 is a value and replaces the axis; only nullopt keeps the old one. To set y alone,
// pass nullopt for x.
inline Vector3 With(Vector3 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                    std::optional<float> z = std::nullopt) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
inline Vector3 WithAdded(Vector3 v, std::optional<float> addedX = std::nullopt,
                         std::optional<float> addedY = std::nullopt,
                         std::optional<float> addedZ = std::nullopt) {
    return {v.x + addedX.value_or(0.0f), v.y + addedY.value_or(0.0f), v.z + addedZ.value_or(0.0f)};
}
// A missing factor counts as 1, whereas a missing summand in WithAdded counts as 0.
inline Vector3 WithMultiplied(Vector3 v, std::optional<float> mulX = std::nullopt,
                              std::optional<float> mulY = std::nullopt,
                              std::optional<float> mulZ = std::nullopt) {
    return {v.x * mulX.value_or(1.0f), v.y * mulY.value_or(1.0f), v.z * mulZ.value_or(1.0f)};
}

inline Vector3 AddX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
inline Vector3 AddY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
inline Vector3 AddZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
inline Vector3 WithYAdded(Vector3 v, float y) { return AddY(v, y); }

inline Vector3 SwapYZ(Vector3 v) { return {v.x, v.z, v.y}; }
inline Vector3 SwapXZ(Vector3 v) { return {v.z, v.y, v.x}; }

// Exactly zero on every axis (a negative zero counts as zero).
inline bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
// NaN has to be ruled out first, since a NaN length compares unequal to 0 and would pass as valid.
// The NaN tests do not stop infinite components.
inline bool ValidAndNotZero(Vector3 v) {
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) return false;
    return v.Magnitude() != 0.0f;
}

}  // namespace VectorExtensions
}  // namespace varnel

#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace varnel {

// Float helpers written with the number first.
namespace KMathExtension {

inline float Abs(float value) { return platform::Mathf::Abs(value); }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return platform::Mathf::RoundToInt(value); }
inline int CeilToInt(float value) { return platform::Mathf::CeilToInt(value); }
inline int FloorToInt(float value) { return platform::Mathf::FloorToInt(value); }
inline float Clamp(float value, float min, float max) { return platform::Mathf::Clamp(value, min, max); }
inline float Clamp01(float value) { return platform::Mathf::Clamp01(value); }

// Linear map of value from [valueMin, valueMax] onto [resultMin, resultMax], clamped to the result.
inline float Map(float value, float valueMin, float valueMax, float resultMin, float resultMax) {
    if (valueMin == valueMax) return resultMin;
    const float t = platform::Mathf::Clamp01((value - valueMin) / (valueMax - valueMin));
    return resultMin + (resultMax - resultMin) * t;
}

inline platform::Quaternion ToAxisRotation(float value, platform::Vector3 angleAxis) {
    return platform::Quaternion::AngleAxis(value, angleAxis);
}

}  // namespace KMathExtension
}  // namespace varnel

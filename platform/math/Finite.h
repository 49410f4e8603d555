#pragma once

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A rotation also needs a length to be normalised by.
inline bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 0.0f);
}

}  // namespace platform

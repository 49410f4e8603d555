#pragma once

// Conversions between our math types and the physics engine's; include only from sources.
#include <btBulletDynamicsCommon.h>

#include "platform/math/Finite.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

}  // namespace platform

#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// Lines and shapes drawn into the authoring view. The platform is headless, so they are accepted
// and draw nothing; callers keep their drawing code and its cost stays out of the frame.
namespace DebugDraw {

inline void Line(Vector3 from, Vector3 to, Color color = Color::white, float duration = 0.0f) {
    (void)from, (void)to, (void)color, (void)duration;
}
inline void Ray(Vector3 origin, Vector3 direction, Color color = Color::white, float duration = 0.0f) {
    (void)origin, (void)direction, (void)color, (void)duration;
}
inline void WireCube(Vector3 center, Vector3 size, Color color = Color::white) {
    (void)center, (void)size, (void)color;
}
inline void WireBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, Color color = Color::white) {
    (void)center, (void)halfExtents, (void)rotation, (void)color;
}
inline void WireSphere(Vector3 center, float radius, Color color = Color::white) {
    (void)center, (void)radius, (void)color;
}
inline void SolidCube(Vector3 center, Vector3 size, Color color = Color::white) {
    (void)center, (void)size, (void)color;
}

}  // namespace DebugDraw

}  // namespace platform

#pragma once

#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace tavik {

// Turns an object to face a point, a direction or its own body's velocity, at once or by a share
// of the turn per call.
namespace CharacterRotater {

enum class Type { UseRigidbody = 0, LookAtVector = 1, SetDirection = 2 };

// LookAtVector: Vector is a world point; SetDirection: a direction; UseRigidbody: the object's
// body velocity stands in for it (NullReferenceError without a body). SmoothLookAt turns by the
// share TurnSpeed of the way, whatever the frame time. FreezeY levels the result (no pitch).
// A zero direction (the point itself, a body at rest) keeps the facing.
void SetRotation(platform::SceneObject& gameObject, Type TurnType, platform::Vector3 Vector,
                 bool SmoothLookAt, float TurnSpeed, bool FreezeY);

}  // namespace CharacterRotater

}  // namespace tavik

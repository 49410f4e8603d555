#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"

namespace platform {

// Where a 2D ray met a 2D shape. The headless platform casts no 2D rays; content and tests fill
// these records, and variables carry them.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // The hit's distance as a fraction of the cast's length.
    float fraction = 0.0f;
    Ref<Component> collider;
};

// One point where two 2D shapes touch.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    Ref<Component> collider;
    Ref<Component> otherCollider;
};

}  // namespace platform

/*
 * Reads a 2D body's position from its object's transform, dropping z.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/objects/Transform.h"

namespace platform {

Vector2 Rigidbody2D::Position() const {
    Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

}  // namespace platform

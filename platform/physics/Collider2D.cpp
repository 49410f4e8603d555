#include "platform/physics/Collider2D.h"

#include "platform/objects/Transform.h"

namespace platform {

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

Vector2 Collider2D::WorldCenter() const {
    const Vector3 position = GetTransform()->Position();
    return Vector2{position.x, position.y} + offset;
}

}  // namespace platform

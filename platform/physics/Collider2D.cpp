/*
 * Enrols a collider with its world's 2D physics while it is enabled and places its shape at the
 * object's x and y plus the offset; without a world, enabling and disabling do nothing.
 */
#include "platform/physics/Collider2D.h"

#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Physics2DWorld.h"

namespace platform {

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

void Collider2D::OnEnable() {
    if (World* world = GetWorld()) world->Physics2D().Add(*this);
}

void Collider2D::OnDisable() {
    if (World* world = GetWorld()) world->Physics2D().Remove(*this);
}

Vector2 Collider2D::WorldCenter() const {
    const Vector3 position = GetTransform()->Position();
    return Vector2{position.x, position.y} + offset;
}

}  // namespace platform

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/SceneObject.h"

namespace platform {

void PhysicsWorld::DropGoneBodies() {
    std::erase_if(_bodies, [](const Ref<Rigidbody>& item) {
        Rigidbody* alive = item.Get();
        if (alive && alive->IsActiveAndEnabled()) return false;
        if (alive) alive->_listed = false;
        return true;
    });
}

void PhysicsWorld::Step(float dt) {
    DropGoneBodies();
    // A body's integration runs no user code, so the list cannot change under the walk.
    for (const Ref<Rigidbody>& body : _bodies) body->Integrate(dt, _gravity);
    _colliders.Sync();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask) {
    const Vector3 unit = direction.Normalized();
    if (unit.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    // A ray of no finite place or direction meets nothing.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z) ||
        !std::isfinite(unit.x) || !std::isfinite(unit.y) || !std::isfinite(unit.z))
        return false;
    _colliders.Sync();
    return _colliders.Raycast(origin, unit, maxDistance, layerMask, hit);
}

}  // namespace platform

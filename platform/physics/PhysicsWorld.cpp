#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/objects/SceneObject.h"

namespace platform {

template <class T>
void PhysicsWorld::DropGone(std::vector<Ref<T>>& items) {
    std::erase_if(items, [](const Ref<T>& item) {
        T* alive = item.Get();
        if (alive && alive->IsActiveAndEnabled()) return false;
        if (alive) alive->_listed = false;
        return true;
    });
}

void PhysicsWorld::Step(float dt) {
    DropGone(_bodies);
    // A body's integration runs no user code, so the list cannot change under the walk.
    for (const Ref<Rigidbody>& body : _bodies) body->Integrate(dt, _gravity);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask) {
    const Vector3 unit = direction.Normalized();
    if (unit.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    DropGone(_colliders);
    bool found = false;
    RaycastHit candidate;
    for (const Ref<Collider>& collider : _colliders) {
        if (!LayerMask(layerMask).Contains(collider->GetSceneObject()->Layer())) continue;
        if (!collider->Raycast(origin, unit, maxDistance, candidate)) continue;
        if (!found || candidate.distance < hit.distance) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

}  // namespace platform

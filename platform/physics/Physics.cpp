#include "platform/physics/Physics.h"

#include "platform/objects/World.h"

namespace platform {

Vector3 Physics::Gravity() {
    World* world = World::Current();
    return world ? world->Physics().Gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
    if (World* world = World::Current()) world->Physics().SetGravity(gravity);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    World* world = World::Current();
    return world && world->Physics().Raycast(origin, direction, hit, maxDistance, layerMask);
}

}  // namespace platform

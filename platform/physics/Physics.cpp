/*
 * Forwards each static call to the PhysicsWorld of whichever world is current at that moment. The
 * world is looked up anew on every call and nothing is cached, so a change of current world takes
 * effect with the next call. Each function also picks the result for having no world: the default
 * gravity, false, an empty vector or a count of 0.
 */
#include "platform/physics/Physics.h"

#include "platform/objects/World.h"

namespace platform {

namespace {
// The pointer is to physics that belongs to the world, so use it within the call and do not store
// it. Null means there is no current world.
PhysicsWorld* Current() {
    World* world = World::Current();
    return world ? &world->Physics() : nullptr;
}
}  // namespace

Vector3 Physics::Gravity() {
    PhysicsWorld* physics = Current();
    return physics ? physics->Gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
    // Without a world the value is dropped, not kept for a world that comes later. PhysicsWorld
    // itself refuses a gravity that is not finite, logging an error and keeping the old one.
    if (PhysicsWorld* physics = Current()) physics->SetGravity(gravity);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      Triggers triggers) {
    PhysicsWorld* physics = Current();
    // When this returns false, hit keeps what the caller had in it: PhysicsWorld assigns it only
    // once a hit is found.
    return physics && physics->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    if (!physics) return {};
    return physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    // The count is what was written, not what was met: with five hits and room for three, the
    // three nearest are stored and 3 comes back. Entries past the count are left untouched.
    return physics ? physics->RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers)
                   : 0;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    // A collider the sphere already touches at its start, at sweep fraction 0, is not reported;
    // OverlapSphere finds those.
    return physics && physics->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    if (!physics) return {};
    return physics->SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                Triggers triggers) {
    PhysicsWorld* physics = Current();
    return physics ? physics->SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask,
                                                 triggers)
                   : 0;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              Triggers triggers) {
    PhysicsWorld* physics = Current();
    if (!physics) return {};
    return physics->OverlapSphere(center, radius, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   Triggers triggers) {
    PhysicsWorld* physics = Current();
    // What does not fit is cut in filing order, not by distance: with three colliders touching and
    // room for two, the two filed first are kept.
    return physics ? physics->OverlapSphereNonAlloc(center, radius, results, layerMask, triggers) : 0;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    if (!physics) return {};
    return physics->OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, Triggers triggers) {
    PhysicsWorld* physics = Current();
    // Here results comes before orientation, unlike in OverlapBox.
    return physics
               ? physics->OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask, triggers)
               : 0;
}

}  // namespace platform

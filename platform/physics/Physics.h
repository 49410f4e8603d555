/*
 * Static entry points to gravity and the scene queries, holding no state of their own. Casts come
 * in three forms: one fills a single nearest hit and returns whether there was one, the All form
 * returns every hit in a new vector, and the NonAlloc form writes into the caller's span and
 * returns the count written. Overlaps have only the last two forms and yield colliders instead of
 * hits.
 */
#pragma once

#include <span>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// The current world's physics, for code that has no world at hand. Without a current world,
// gravity reads as the default and queries hit nothing.
class Physics {
  public:
    // Taken from PhysicsWorld rather than restated, so the default masks here cannot drift from
    // the values there.
    static constexpr int kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr int kAllLayers = PhysicsWorld::kAllLayers;
    using Triggers = QueryTriggerInteraction;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // As the PhysicsWorld queries of the same names.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    // Sorted nearest first, with equal distances ordered by which collider was filed first. A zero
    // direction or a negative maxDistance gives an empty vector.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              Triggers triggers = Triggers::UseGlobal);
    // A returned count equal to results.size() may mean that farther hits were left out.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                               Triggers triggers = Triggers::UseGlobal);
    // The hit's distance is how far the sphere's centre travels, not how far away the touched
    // point is: a sphere of radius 0.5 sent straight at a wall 10 units away hits at about 9.5.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                           Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 int layerMask = kDefaultRaycastLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction,
                                  std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  Triggers triggers = Triggers::UseGlobal);
    // Overlaps default to kAllLayers while casts default to kDefaultRaycastLayers, so pass the
    // mask explicitly where both must consider the same layers. Colliders come in filing order,
    // not by distance.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                                Triggers triggers = Triggers::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers, Triggers triggers = Triggers::UseGlobal);
    // Half extents run from the centre to each face, so a box of 2 by 2 by 2 is passed as (1, 1,
    // 1). A negative or non-finite component finds nothing.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity,
                                             int layerMask = kAllLayers,
                                             Triggers triggers = Triggers::UseGlobal);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::identity, int layerMask = kAllLayers,
                                  Triggers triggers = Triggers::UseGlobal);
};

}  // namespace platform

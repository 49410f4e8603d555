#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// The current world's physics, for code that has no world at hand. Without a current world,
// gravity reads as the default and queries hit nothing.
class Physics {
  public:
    static constexpr int kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers);
};

}  // namespace platform

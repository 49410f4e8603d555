#pragma once

#include <vector>

#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// The physics of one world: global gravity, the simulated bodies and the colliders that queries
// see. The world runs Step once per fixed step, after FixedUpdate.
class PhysicsWorld {
  public:
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }

    // Integrates every enabled body on an active object over dt, in the order they were enabled.
    void Step(float dt);

    // The nearest collider hit along the ray within maxDistance on the given layers.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 int layerMask = kDefaultRaycastLayers);

    void Add(Rigidbody& body) { _bodies.emplace_back(&body); }
    void Add(Collider& collider) { _colliders.emplace_back(&collider); }

  private:
    template <class T>
    static void DropGone(std::vector<Ref<T>>& items);

    Vector3 _gravity = kDefaultGravity;
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace platform

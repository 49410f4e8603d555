#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// The physics of one world: global gravity, the simulated bodies and the colliders that queries
// see, kept in a spatial hash. The world runs Step once per fixed step, after FixedUpdate.
class PhysicsWorld {
  public:
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }

    // Side of the cubic cells the colliders are filed in; throws ArgumentError unless finite and
    // positive. Best near the size of a typical collider.
    float CellSize() const { return _colliders.CellSize(); }
    void SetCellSize(float size) { _colliders.SetCellSize(size); }

    // Integrates every enabled body on an active object over dt, in the order they were enabled, then
    // files the colliders that moved.
    void Step(float dt);

    // The nearest collider hit along the ray within maxDistance on the given layers.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 int layerMask = kDefaultRaycastLayers);

    void Add(Rigidbody& body) { _bodies.emplace_back(&body); }
    // Colliders join the queries when enabled and leave them when disabled.
    void Add(Collider& collider) { _colliders.Add(collider); }
    void Remove(Collider& collider) { _colliders.Remove(collider); }
    // Files the collider again after a change of its shape.
    void Refresh(Collider& collider) { _colliders.Refresh(collider); }
    // Colliders in the queries.
    size_t ColliderCount() const { return _colliders.Count(); }

  private:
    void DropGoneBodies();

    Vector3 _gravity = kDefaultGravity;
    std::vector<Ref<Rigidbody>> _bodies;
    ColliderIndex _colliders;
};

}  // namespace platform

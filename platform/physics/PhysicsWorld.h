#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactReport.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class Transform;

// Whether a query reports triggers: as the world's switch says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class ContactPhase { Began, Stayed, Ended };

// What the last step found between two colliders. `a` is the collider filed first; normals point
// from `b` towards `a`, the relative velocity is a's minus b's and the impulse is what the solver
// applied to `a`. Triggers report no points, velocity or impulse.
struct ContactPair {
    ContactPhase phase = ContactPhase::Began;
    bool isTrigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    Vector3 relativeVelocity;
    Vector3 impulse;
    // Into PhysicsWorld::ContactPoints().
    uint32_t firstPoint = 0;
    uint32_t pointCount = 0;
};

// The physics of one world on the rigid-body engine: global gravity, the layer collision matrix, the
// bodies and colliders, the queries and the contact pairs of the last step. The world runs Step once
// per fixed step, after FixedUpdate. Queries see every transform as it stands, moved or not.
class PhysicsWorld {
  public:
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = ~0;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    // Whether queries report triggers when they do not say; on by default.
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // Colliders on the two layers neither push each other nor report contacts while ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Moves bodies and colliders that moved, steps the engine over dt, writes the moved bodies back
    // to their transforms, gathers the contact pairs and reports them. A step asked for from a contact
    // callback runs once every pair in hand has been reported, before the step that reported them
    // returns; several run in the order they were asked for.
    void Step(float dt);

    // The nearest collider hit along the ray within maxDistance on the given layers; ties go to the
    // collider filed first. `hit` is written only on a hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit in the buffer, nearest first; returns how many were written.
    int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere swept along the ray; shapes it starts in are not hit.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                           float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders touching or inside the sphere or the turned box (half extents), in filing order.
    std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                              int layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                      Quaternion orientation = Quaternion::identity,
                                      int layerMask = kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                           Quaternion orientation = Quaternion::identity, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Pairs that began, stayed or ended in the last step, triggers among them, in a fixed order.
    std::span<const ContactPair> ContactPairs() const { return _pairs; }
    std::span<const ContactPoint> ContactPoints(const ContactPair& pair) const {
        return std::span<const ContactPoint>(_points).subspan(pair.firstPoint, pair.pointCount);
    }
    // The pair as seen from one of its colliders, for contact callbacks.
    Collision CollisionFor(const ContactPair& pair, const Collider& self) const;

    // Colliders in the physics.
    size_t ColliderCount() const;

    // Called by colliders, bodies and transforms.
    void Add(Collider& collider);
    // Takes a switched-off collider out of contacts and queries; Add takes it back in.
    void Park(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Refresh(Rigidbody& body);
    void TransformMoved(Transform& transform);
    bool RaycastShape(const Collider& collider, Vector3 origin, Vector3 unit, float maxDistance,
                      RaycastHit& hit);
    // The point of the body's solid colliders nearest to `point`; false when it has none.
    bool ClosestPoint(const Rigidbody& body, Vector3 point, Vector3& nearest);
    bool IsSleeping(const Rigidbody& body) const;
    void SetSleeping(Rigidbody& body, bool sleeping);

    struct Engine;

  private:
    void StepNow(float dt);
    // Hands the pairs that began or ended in the last step to the contact handlers.
    void DispatchContacts();
    void FillCollision(const ContactPair& pair, const Collider& self, Collision& collision) const;

    std::unique_ptr<Engine> _engine;
    Vector3 _gravity = kDefaultGravity;
    bool _queriesHitTriggers = true;
    std::vector<ContactPair> _pairs;
    std::vector<ContactPoint> _points;
    // What the collision calls are handed, kept so its contact list keeps its room from step to step.
    Collision _collision;
    // The colliders that left the physics and the steps asked for while the pairs were reported.
    ContactReport<Collider, float> _report;
};

}  // namespace platform

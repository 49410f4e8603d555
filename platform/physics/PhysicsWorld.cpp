#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/ContactsEnded.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Refusals.h"

namespace platform {

namespace {

// User index of an engine object that is a body's: -(slot + 2), so -1 stays "none".
int BodyTag(int slot) { return -(slot + 2); }
int BodyOfTag(int tag) { return -tag - 2; }

Vector3 AbsScale(const Transform& transform) {
    const Vector3 s = transform.LossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Room for the pairs of a few thousand moving bodies before the engine's pools spill onto the heap.
constexpr int kPairPoolSize = 8192;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
    return info;
}

btTransform PoseOf(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

}  // namespace

// One collider in the engine: its own object when static or a trigger, else a child of its body's
// compound shape.
struct ColliderEntry {
    // What the pair filter and the contact pass read first, together.
    int body = -1;
    bool trigger = false;  // the collider's, as last filed
    bool parked = false;   // switched off: its object stays filed but meets nothing
    uint64_t order = 0;
    Collider* raw = nullptr;
    Ref<Collider> collider;
    int watch = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<btScalar> meshVertices;
    std::unique_ptr<btCollisionObject> object;
    btTransform local = btTransform::getIdentity();
    Vector3 builtScale{-1, -1, -1};
    uint32_t stamp = 0;
    bool used = false;
    bool inWorld = false;       // its own object is in the engine, or it is a child of its body's shape
    bool shapeStale = true;     // rebuild the shape before use
    bool analytic = false;      // box and sphere answer rays themselves, exactly
    bool filedTrigger = false;  // whether its body filed it as a trigger
    bool poseStale = false;     // parked and moved since its object was placed
};

struct BodyEntry {
    Ref<Rigidbody> body;
    Rigidbody* raw = nullptr;
    int watch = -1;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> engineBody;
    // Colliders of the compound in child order, and the triggers that ride along.
    std::vector<int> children;
    std::vector<int> triggers;
    bool used = false;
    bool shapeStale = true;
    bool kinematic = false;     // the body's, as last applied
    bool triggersOnly = false;  // its compound holds its triggers and pushes nothing
    bool unfiled = false;       // made where its pose is not finite: out of the engine until it is
    // The engine's turn of the body as last written back, so a body that did not turn skips it.
    btMatrix3x3 writtenBasis{0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// A transform some collider or body follows.
struct Watch {
    Ref<Transform> transform;
    std::vector<int> entries;
    int body = -1;
    bool dirty = false;
    bool used = false;
};

// Points of one pair of colliders found in a row, at [first, first + count) of the world's points.
struct ContactRun {
    uint64_t key;
    uint32_t sequence;
    uint32_t first, count;
    int a, b;
    Vector3 impulse;
};

// What the pair filter reads of a collider, kept densely beside the entries so that the filter of
// every pair in every step stays in the cache.
struct PairInfo {
    int body = -1;
    bool trigger = false;
    bool parked = false;
    bool filed = false;  // its collider is in the physics, switched on or off
    uint64_t order = 0;
};

struct PairState {
    uint64_t key;
    int a, b;
    bool trigger;
};

struct PhysicsWorld::Engine {
    explicit Engine(PhysicsWorld& owner_) : owner(owner_) {
        dispatcher.setNearCallback(&Engine::NearCallback);
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = 10;
    }
    ~Engine() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // The shape of a body without colliders.
    btEmptyShape empty;
    // Stand-ins carrying two colliders' materials to the engine's own combining rule.
    btCollisionObject materialA, materialB;

    std::vector<ColliderEntry> entries;
    std::vector<PairInfo> pairInfo;        // by entry, as the entries have them
    std::vector<uint8_t> kinematicBodies;  // by body, as the bodies have it
    std::vector<int> freeEntries;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    std::vector<int> bodyOrder;  // enabled bodies in the order they joined
    std::vector<Watch> watches;
    std::vector<int> freeWatches;
    std::vector<int> dirtyWatches;
    std::vector<int> staleBodies;
    // The colliders of the body being rebuilt, kept between rebuilds so none allocates once warm.
    std::vector<int> rebuilt;
    uint32_t layerMasks[32];
    bool layersIgnored = false;  // some pair of layers does not meet
    uint64_t nextOrder = 0;
    uint32_t stamp = 0;
    size_t colliderCount = 0;
    bool writingBack = false;

    std::vector<ContactRun> runs;
    std::vector<PairState> previous, current;
    std::vector<RaycastHit> hits;
    std::vector<uint64_t> hitOrder;
    std::vector<int> overlaps;

    // Transforms.
    int WatchOf(Transform& transform);
    void Unwatch(int slot, int entry, bool body);
    void Sync();
    void SyncWatch(int slot);

    // Colliders.
    int NewEntry();
    void PlaceEntry(int slot);
    bool BuildShape(ColliderEntry& entry, Vector3 scale);
    btTransform ColliderPose(const Collider& collider) const;
    int BodyFor(const Collider& collider) const;
    void AttachEntry(int slot);
    // Moves the collider to the body it belongs to now, or makes it static; what it touches stays
    // touching.
    void Reattach(int slot);
    // Takes the collider out of the engine; one that is `leaving` the physics ends its contacts too.
    void DetachEntry(int slot, bool leaving);
    // A body whose shape is this collider's alone takes the empty shape until it is rebuilt.
    void Unshare(const ColliderEntry& entry);
    void AddOwnObject(ColliderEntry& entry, bool trigger);
    void RemoveOwnObject(ColliderEntry& entry);
    void ForgetPairs(int slot);
    // The pair of two entries leaves the current contacts without an end.
    void ForgetPair(int a, int b);
    void WakeAround(const btCollisionObject& object);
    // A static collider switched off keeps its shape and engine object; false when it cannot.
    bool Park(int slot);
    // Files a parked collider where it stands now.
    void Unpark(int slot);

    // Bodies.
    void RebuildBody(int slot);
    // The engine body carries its count of compound children (index 2) and, when it has just
    // one, that collider (index 3), so contacts find their colliders without a look into the body.
    void TagChildren(BodyEntry& body);
    void ApplySettings(BodyEntry& body);
    void MarkStale(int slot) {
        if (!bodies[static_cast<size_t>(slot)].shapeStale) {
            bodies[static_cast<size_t>(slot)].shapeStale = true;
            staleBodies.push_back(slot);
        }
    }
    void BeforeStep(float dt);
    void AfterStep();
    void PlaceTriggers(BodyEntry& body);
    void GatherContacts();

    // Queries.
    bool Eligible(const ColliderEntry& entry, int layerMask, bool triggers) const;
    int EntryAt(const btCollisionObject* object, int child) const;
    enum class PairFilter { None, All, Some };
    // Whether no, every or only some pairs of colliders between the two objects may meet.
    PairFilter ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    bool SeveralChildren(const btCollisionObject& object) const;
    void SortChildPoints(btBroadphasePair& pair);
    bool PairAllowed(int ea, int eb) const;
    void SetBody(int slot, int body) {
        entries[static_cast<size_t>(slot)].body = pairInfo[static_cast<size_t>(slot)].body = body;
    }
    void SetParked(int slot, bool parked) {
        entries[static_cast<size_t>(slot)].parked = pairInfo[static_cast<size_t>(slot)].parked = parked;
    }
    // Two live colliders whose contacts count.
    bool Reportable(int ea, int eb) const;
    template <class Visit>
    void ForEachEntry(const btCollisionObject* object, Visit&& visit) const;
    bool RayShape(const ColliderEntry& entry, Vector3 origin, Vector3 unit, float maxDistance,
                  RaycastHit& hit) const;
    bool Clip(Vector3 origin, Vector3 unit, float maxDistance, float& length) const;

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
};

// ---- transforms

int PhysicsWorld::Engine::WatchOf(Transform& transform) {
    if (transform._physicsSlot >= 0) return transform._physicsSlot;
    int slot;
    if (!freeWatches.empty()) {
        slot = freeWatches.back();
        freeWatches.pop_back();
    } else {
        slot = static_cast<int>(watches.size());
        watches.emplace_back();
    }
    Watch& watch = watches[static_cast<size_t>(slot)];
    watch.transform = &transform;
    watch.used = true;
    watch.dirty = false;
    watch.body = -1;
    transform._physicsSlot = slot;
    return slot;
}

void PhysicsWorld::Engine::Unwatch(int slot, int entry, bool body) {
    Watch& watch = watches[static_cast<size_t>(slot)];
    if (body) {
        watch.body = -1;
    } else {
        std::erase(watch.entries, entry);
    }
    if (watch.body >= 0 || !watch.entries.empty()) return;
    if (Transform* transform = watch.transform.Get()) transform->_physicsSlot = -1;
    watch.transform = nullptr;
    watch.used = false;
    if (watch.dirty) std::erase(dirtyWatches, slot);
    watch.dirty = false;
    freeWatches.push_back(slot);
}

void PhysicsWorld::Engine::Sync() {
    // A watch may be filed again while its moves are taken over, so walk by index.
    for (size_t i = 0; i < dirtyWatches.size(); ++i) SyncWatch(dirtyWatches[i]);
    dirtyWatches.clear();
    for (size_t i = 0; i < staleBodies.size(); ++i) RebuildBody(staleBodies[i]);
    staleBodies.clear();
}

void PhysicsWorld::Engine::SyncWatch(int slot) {
    Watch& watch = watches[static_cast<size_t>(slot)];
    if (!watch.used || !watch.dirty) return;
    watch.dirty = false;
    Transform* transform = watch.transform.Get();
    if (!transform) return;
    if (watch.body >= 0) {
        // A body moved by hand teleports there.
        BodyEntry& body = bodies[static_cast<size_t>(watch.body)];
        body.raw->ReadTransform();
        const Vector3 position = transform->Position();
        const Quaternion rotation = transform->Rotation();
        if (IsFinite(position) && IsFinite(rotation)) {
            const btTransform pose = PoseOf(position, rotation);
            body.engineBody->setWorldTransform(pose);
            body.engineBody->setInterpolationWorldTransform(pose);
            body.engineBody->activate(true);
            if (body.engineBody->getBroadphaseHandle()) world.updateSingleAabb(body.engineBody.get());
            PlaceTriggers(body);
            if (body.unfiled) {
                // Filed now: its colliders take their places on it, wherever their watches stand.
                body.unfiled = false;
                for (size_t i = 0; i < body.children.size(); ++i) PlaceEntry(body.children[i]);
                for (size_t i = 0; i < body.triggers.size(); ++i) PlaceEntry(body.triggers[i]);
                MarkStale(watch.body);
            }
        }
    }
    for (size_t i = 0; i < watch.entries.size(); ++i) {
        const int slot = watch.entries[i];
        ColliderEntry& entry = entries[static_cast<size_t>(slot)];
        if (entry.parked) {
            entry.poseStale = true;  // placed when it is switched on
            continue;
        }
        // Moved under another body, or out of one.
        if (entry.used && entry.raw && BodyFor(*entry.raw) != entry.body) {
            Reattach(slot);
        } else {
            PlaceEntry(slot);
        }
    }
}

// ---- colliders

int PhysicsWorld::Engine::NewEntry() {
    int slot;
    if (!freeEntries.empty()) {
        slot = freeEntries.back();
        freeEntries.pop_back();
    } else {
        slot = static_cast<int>(entries.size());
        entries.emplace_back();
        pairInfo.emplace_back();
    }
    return slot;
}

btTransform PhysicsWorld::Engine::ColliderPose(const Collider& collider) const {
    const Transform& transform = *collider.GetTransform();
    return PoseOf(transform.TransformPoint(collider.Center()), transform.Rotation());
}

bool PhysicsWorld::Engine::BuildShape(ColliderEntry& entry, Vector3 scale) {
    const Collider& collider = *entry.raw;
    entry.builtScale = scale;
    entry.shapeStale = false;
    Unshare(entry);
    entry.shape.reset();
    entry.meshData.reset();
    entry.analytic = false;
    if (!(scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f) || !IsFinite(scale)) return false;
    if (auto* box = InterfaceCast<const BoxCollider>(&collider)) {
        const Vector3 half = Vector3::Scale(box->Size(), scale) * 0.5f;
        entry.shape = std::make_unique<btBoxShape>(ToBt(half));
        // The margin would round the corners off; keep the box as large as it says.
        entry.shape->setMargin(std::min({0.04f, half.x, half.y, half.z}));
        static_cast<btBoxShape*>(entry.shape.get())
            ->setImplicitShapeDimensions(ToBt(half) - btVector3(1, 1, 1) * entry.shape->getMargin());
        entry.analytic = true;
    } else if (auto* sphere = InterfaceCast<const SphereCollider>(&collider)) {
        entry.shape =
            std::make_unique<btSphereShape>(sphere->Radius() * std::max({scale.x, scale.y, scale.z}));
        entry.analytic = true;
    } else if (auto* capsule = InterfaceCast<const CapsuleCollider>(&collider)) {
        const int axis = capsule->Direction();
        const float along = scale[axis];
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float radius = capsule->Radius() * across;
        const float height = std::max(0.0f, capsule->Height() * along - 2.0f * radius);
        if (axis == 0) {
            entry.shape = std::make_unique<btCapsuleShapeX>(radius, height);
        } else if (axis == 1) {
            entry.shape = std::make_unique<btCapsuleShape>(radius, height);
        } else {
            entry.shape = std::make_unique<btCapsuleShapeZ>(radius, height);
        }
    } else if (auto* mesh = InterfaceCast<const MeshCollider>(&collider)) {
        const auto& vertices = mesh->Vertices();
        if (vertices.empty()) return false;
        entry.meshVertices.clear();
        for (Vector3 v : vertices) {
            const Vector3 scaled = Vector3::Scale(v, scale);
            entry.meshVertices.insert(entry.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        if (mesh->Convex() || entry.body >= 0 || mesh->Triangles().size() < 3) {
            auto hull = std::make_unique<btConvexHullShape>(entry.meshVertices.data(),
                                                            static_cast<int>(vertices.size()),
                                                            static_cast<int>(3 * sizeof(btScalar)));
            hull->optimizeConvexHull();
            entry.shape = std::move(hull);
        } else {
            const auto& triangles = mesh->Triangles();
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(triangles.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(entry.meshVertices.data());
            part.m_vertexStride = 3 * sizeof(btScalar);
            entry.meshData = std::make_unique<btTriangleIndexVertexArray>();
            entry.meshData->addIndexedMesh(part, PHY_INTEGER);
            entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.meshData.get(), true);
        }
    }
    return entry.shape != nullptr;
}

void PhysicsWorld::Engine::AddOwnObject(ColliderEntry& entry, bool trigger) {
    if (!entry.object) entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.shape.get());
    object.setUserPointer(this);
    // Filed under its entry, so its contacts and hits find their collider.
    object.setUserIndex(static_cast<int>(&entry - entries.data()));
    object.setFriction(entry.raw->Friction());
    object.setRestitution(entry.raw->Bounciness());
    const bool riding = entry.body >= 0;
    int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE * trigger;
    flags |= riding ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    if (riding) {
        object.setActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        object.forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void PhysicsWorld::Engine::RemoveOwnObject(ColliderEntry& entry) {
    if (!entry.object || !entry.object->getBroadphaseHandle()) return;
    WakeAround(*entry.object);
    world.removeCollisionObject(entry.object.get());
}

void PhysicsWorld::Engine::WakeAround(const btCollisionObject& object) {
    if (bodyOrder.empty()) return;  // nobody to wake
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                !other->isStaticOrKinematicObject())
                other->activate(true);
            return true;
        }
    } waker;
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    broadphase.aabbTest(min, max, waker);
}

// Files the entry where its collider stands now: builds its shape for the current scale and places
// its object, or marks its body for a new compound.
void PhysicsWorld::Engine::PlaceEntry(int slot) {
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    if (!entry.used || !entry.raw || !entry.collider || entry.parked) return;
    entry.trigger = pairInfo[static_cast<size_t>(slot)].trigger = entry.raw->IsTrigger();
    const Transform& transform = *entry.raw->GetTransform();
    const Vector3 scale = AbsScale(transform);
    const btTransform pose = ColliderPose(*entry.raw);
    const bool valid = IsFinite(transform.Position()) && IsFinite(scale) && scale.x > 0.0f &&
                       scale.y > 0.0f && scale.z > 0.0f && IsFinite(transform.Rotation());
    const bool rebuild = entry.shapeStale || !(scale == entry.builtScale) || !valid;
    const bool wasIn = entry.inWorld;
    if (entry.body >= 0) {
        BodyEntry& body = bodies[static_cast<size_t>(entry.body)];
        // Exactly at the body's centre when it sits on the body's object, so it can be the body's
        // shape by itself.
        const bool centred = entry.raw->GetSceneObject() == body.raw->GetSceneObject() &&
                             entry.raw->Center().ExactlyEquals(Vector3::zero);
        const btTransform local =
            centred ? btTransform::getIdentity() : body.engineBody->getWorldTransform().inverseTimes(pose);
        if (rebuild || !(local == entry.local) || entry.raw->IsTrigger() != entry.filedTrigger) {
            entry.local = local;
            if (rebuild) BuildShape(entry, scale);
            MarkStale(entry.body);
        }
        return;
    }
    if (rebuild) {
        RemoveOwnObject(entry);
        entry.inWorld = false;
        if (valid && BuildShape(entry, scale)) {
            entry.object = entry.object ? std::move(entry.object) : std::make_unique<btCollisionObject>();
            entry.object->setWorldTransform(pose);
            AddOwnObject(entry, entry.raw->IsTrigger());
            // A sleeping body it now overlaps (a trigger body among them) takes note of it.
            WakeAround(*entry.object);
            entry.inWorld = true;
        } else if (!valid) {
            entry.shapeStale = true;  // built again once the scale is valid
        }
    } else if (entry.inWorld) {
        WakeAround(*entry.object);
        entry.object->setWorldTransform(pose);
        world.updateSingleAabb(entry.object.get());
        WakeAround(*entry.object);
    }
    if (wasIn != entry.inWorld) {
        if (entry.inWorld) {
            ++colliderCount;
        } else {
            --colliderCount;
            ForgetPairs(slot);
        }
    }
}

int PhysicsWorld::Engine::BodyFor(const Collider& collider) const {
    // Only a body in the simulation watches its transform as a body: a disabled one leaves its
    // colliders to one further up.
    for (const Transform* t = collider.GetTransform(); t; t = t->Parent())
        if (t->_physicsSlot >= 0)
            if (const int body = watches[static_cast<size_t>(t->_physicsSlot)].body; body >= 0) return body;
    return -1;
}

// Joins the collider to the nearest enabled body above it, or leaves it static.
void PhysicsWorld::Engine::AttachEntry(int slot) {
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    SetBody(slot, BodyFor(*entry.raw));
    entry.shapeStale = true;
    if (entry.body >= 0) {
        BodyEntry& owner = bodies[static_cast<size_t>(entry.body)];
        owner.children.push_back(slot);
        MarkStale(entry.body);
    }
    PlaceEntry(slot);
    // Static where it cannot stand (an invalid scale): out of the physics until it can.
    if (entry.body < 0 && !entry.inWorld) ForgetPairs(slot);
}

void PhysicsWorld::Engine::Reattach(int slot) {
    DetachEntry(slot, false);
    AttachEntry(slot);
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    if (entry.object) entry.object->setUserIndex(slot);
}

void PhysicsWorld::Engine::Unshare(const ColliderEntry& entry) {
    if (entry.body < 0 || !entry.shape) return;
    btRigidBody& engineBody = *bodies[static_cast<size_t>(entry.body)].engineBody;
    if (engineBody.getCollisionShape() == entry.shape.get()) engineBody.setCollisionShape(&empty);
}

void PhysicsWorld::Engine::DetachEntry(int slot, bool leaving) {
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    Unshare(entry);
    if (entry.body >= 0) {
        BodyEntry& owner = bodies[static_cast<size_t>(entry.body)];
        std::erase(owner.children, slot);
        std::erase(owner.triggers, slot);
        if (entry.object && entry.object->getBroadphaseHandle())
            world.removeCollisionObject(entry.object.get());
        if (entry.inWorld) --colliderCount;
        entry.inWorld = false;
        MarkStale(entry.body);
        SetBody(slot, -1);
    } else {
        RemoveOwnObject(entry);
        if (entry.inWorld) --colliderCount;
        entry.inWorld = false;
    }
    if (leaving) ForgetPairs(slot);
}

namespace {
uint64_t contactsEndedAnywhere = 0;
}  // namespace

uint64_t ContactsEndedAnywhere() { return contactsEndedAnywhere; }

void PhysicsWorld::Engine::ForgetPairs(int slot) {
    std::erase_if(previous, [slot](const PairState& p) { return p.a == slot || p.b == slot; });
    Collider* collider = entries[static_cast<size_t>(slot)].raw;
    if (!collider) return;
    ++collider->_contactsEnded;
    ++contactsEndedAnywhere;
    owner._report.NoteLeft(collider);
}

void PhysicsWorld::Engine::ForgetPair(int a, int b) {
    std::erase_if(previous,
                  [a, b](const PairState& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

bool PhysicsWorld::Engine::Park(int slot) {
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    if (entry.body >= 0 || !entry.inWorld || !entry.object || !entry.object->getBroadphaseHandle())
        return false;
    WakeAround(*entry.object);
    // Its pairs stay in the broadphase until they part; the pair filter drops them meanwhile.
    btBroadphaseProxy& proxy = *entry.object->getBroadphaseHandle();
    proxy.m_collisionFilterGroup = 0;
    proxy.m_collisionFilterMask = 0;
    SetParked(slot, true);
    // Moved by hand and not placed since: placed when it is switched on.
    entry.poseStale = watches[static_cast<size_t>(entry.watch)].dirty;
    entry.inWorld = false;
    --colliderCount;
    ForgetPairs(slot);
    return true;
}

void PhysicsWorld::Engine::Unpark(int slot) {
    ColliderEntry& entry = entries[static_cast<size_t>(slot)];
    SetParked(slot, false);
    // Not moved since its object was placed: its pose and box stand as they are.
    const bool moved = entry.poseStale || watches[static_cast<size_t>(entry.watch)].dirty;
    entry.poseStale = false;
    bool same = !entry.shapeStale && entry.shape && BodyFor(*entry.raw) < 0;
    if (same && moved) {
        const Transform& transform = *entry.raw->GetTransform();
        same = AbsScale(transform) == entry.builtScale && IsFinite(transform.Position()) &&
               IsFinite(transform.Rotation());
    }
    if (!same) {
        // Changed while off: filed as a new collider is.
        RemoveOwnObject(entry);
        AttachEntry(slot);
        if (entry.object) entry.object->setUserIndex(slot);
        return;
    }
    btCollisionObject& object = *entry.object;
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    proxy.m_collisionFilterGroup = btBroadphaseProxy::StaticFilter;
    proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    btVector3 min = proxy.m_aabbMin, max = proxy.m_aabbMax;
    if (moved) {
        object.setWorldTransform(ColliderPose(*entry.raw));
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                                  gContactBreakingThreshold);
        min -= threshold;
        max += threshold;
    }
    // Forced, so the broadphase pairs it with what it overlaps now even where its box is unchanged.
    broadphase.setAabbForceUpdate(&proxy, min, max, &dispatcher);
    entry.inWorld = true;
    ++colliderCount;
    WakeAround(object);
}

// ---- bodies

void PhysicsWorld::Engine::RebuildBody(int slot) {
    BodyEntry& body = bodies[static_cast<size_t>(slot)];
    if (!body.used || !body.shapeStale) return;
    body.shapeStale = false;
    if (body.unfiled) return;  // built once it is filed
    btRigidBody& engineBody = *body.engineBody;
    const bool inWorld = engineBody.getBroadphaseHandle() != nullptr;
    if (inWorld) world.removeRigidBody(&engineBody);
    while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(0);
    // Children in the order they joined; triggers ride along as objects of their own.
    // The body's own lists keep their memory: a body rebuilt at every launch allocates nothing.
    std::vector<int>& all = rebuilt;
    all.assign(body.children.begin(), body.children.end());
    body.children.clear();
    for (int t : body.triggers)
        if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
    body.triggers.clear();
    bool solid = false;
    for (int e : all) {
        ColliderEntry& entry = entries[static_cast<size_t>(e)];
        if (entry.shapeStale || !entry.shape) {
            const Vector3 scale = AbsScale(*entry.raw->GetTransform());
            if (IsFinite(scale)) BuildShape(entry, scale);
        }
        solid = solid || (entry.shape && !entry.raw->IsTrigger());
    }
    // A body of triggers only carries them in its own shape and pushes nothing, so it is one
    // object of the engine, not one per trigger.
    body.triggersOnly = !solid;
    for (int e : all) {
        ColliderEntry& entry = entries[static_cast<size_t>(e)];
        const bool wasIn = entry.inWorld;
        if (entry.object && entry.object->getBroadphaseHandle())
            world.removeCollisionObject(entry.object.get());
        entry.inWorld = false;
        entry.filedTrigger = entry.raw->IsTrigger();
        if (entry.shape) {
            if (entry.filedTrigger && !body.triggersOnly) {
                body.triggers.push_back(e);
                entry.object = entry.object ? std::move(entry.object) : std::make_unique<btCollisionObject>();
                AddOwnObject(entry, true);
            } else {
                body.children.push_back(e);
                body.compound->addChildShape(entry.local, entry.shape.get());
            }
            entry.inWorld = true;
        } else {
            body.children.push_back(e);  // kept, joins once its scale is valid
        }
        if (wasIn != entry.inWorld) colliderCount += entry.inWorld ? 1 : static_cast<size_t>(-1);
        // Also one that came from elsewhere: it was counted out there but kept its contacts.
        if (!entry.inWorld) ForgetPairs(e);
    }
    // Keep child indices matching the compound: those without a shape go last.
    std::stable_partition(body.children.begin(), body.children.end(),
                          [&](int e) { return entries[static_cast<size_t>(e)].shape != nullptr; });
    TagChildren(body);
    const int response = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    engineBody.setCollisionFlags(body.triggersOnly ? engineBody.getCollisionFlags() | response
                                                   : engineBody.getCollisionFlags() & ~response);
    // One collider at the body's centre is the body's shape by itself: the engine meets it without
    // a compound around it.
    btCollisionShape* shape = &empty;
    if (body.compound->getNumChildShapes() == 1 &&
        entries[static_cast<size_t>(body.children.front())].local == btTransform::getIdentity()) {
        shape = entries[static_cast<size_t>(body.children.front())].shape.get();
    } else if (body.compound->getNumChildShapes() > 0) {
        shape = body.compound.get();
    }
    engineBody.setCollisionShape(shape);
    if (!body.children.empty()) {
        const ColliderEntry& first = entries[static_cast<size_t>(body.children.front())];
        engineBody.setFriction(first.raw->Friction());
        engineBody.setRestitution(first.raw->Bounciness());
    }
    ApplySettings(body);
    // Every body is filed as dynamic, so a kinematic one still meets static triggers; the pair
    // filter keeps two bodies that are not dynamic from pushing.
    world.addRigidBody(&engineBody, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    PlaceTriggers(body);
}

void PhysicsWorld::Engine::ApplySettings(BodyEntry& body) {
    Rigidbody& rigidbody = *body.raw;
    const Rigidbody::Settings& s = rigidbody._settings;
    btRigidBody& engineBody = *body.engineBody;
    const bool inWorld = engineBody.getBroadphaseHandle() != nullptr;
    const bool wasKinematic = engineBody.isKinematicObject();
    body.kinematic = s.isKinematic;
    kinematicBodies[static_cast<size_t>(&body - bodies.data())] = s.isKinematic;
    if (inWorld && wasKinematic != s.isKinematic) world.removeRigidBody(&engineBody);
    if (s.isKinematic) {
        engineBody.setCollisionFlags(engineBody.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        engineBody.setMassProps(0, btVector3(0, 0, 0));
        engineBody.setActivationState(DISABLE_DEACTIVATION);
        engineBody.setLinearVelocity(btVector3(0, 0, 0));
        engineBody.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        engineBody.setCollisionFlags(engineBody.getCollisionFlags() &
                                     ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia = ToBt(s.inertiaTensor);
        if (!s.inertiaSet && !body.triggersOnly && body.compound->getNumChildShapes() > 0)
            body.compound->calculateLocalInertia(s.mass, inertia);
        engineBody.setMassProps(s.mass, inertia);
        engineBody.updateInertiaTensor();
        if (engineBody.getActivationState() == DISABLE_DEACTIVATION)
            engineBody.forceActivationState(ACTIVE_TAG);
        engineBody.setLinearVelocity(ToBt(s.velocity));
        engineBody.setAngularVelocity(ToBt(s.angularVelocity));
    }
    const int c = static_cast<int>(s.constraints);
    auto factor = [c](int bit) { return (c & bit) ? 0.0f : 1.0f; };
    engineBody.setLinearFactor({factor(1 << 1), factor(1 << 2), factor(1 << 3)});
    engineBody.setAngularFactor({factor(1 << 4), factor(1 << 5), factor(1 << 6)});
    // Drag is applied by hand, so it works for any value.
    engineBody.setDamping(0, 0);
    engineBody.setFlags(s.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    engineBody.setGravity(s.useGravity ? ToBt(owner._gravity) : btVector3(0, 0, 0));
    if (inWorld && wasKinematic != s.isKinematic)
        world.addRigidBody(&engineBody, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!s.isKinematic) engineBody.activate(true);
}

void PhysicsWorld::Engine::PlaceTriggers(BodyEntry& body) {
    for (int e : body.triggers) {
        ColliderEntry& entry = entries[static_cast<size_t>(e)];
        if (!entry.object || !entry.object->getBroadphaseHandle()) continue;
        entry.object->setWorldTransform(body.engineBody->getWorldTransform() * entry.local);
        world.updateSingleAabb(entry.object.get());
    }
}

void PhysicsWorld::Engine::BeforeStep(float dt) {
    for (int slot : bodyOrder) {
        BodyEntry& body = bodies[static_cast<size_t>(slot)];
        Rigidbody& r = *body.raw;
        btRigidBody& engineBody = *body.engineBody;
        const bool kinematic = r._settings.isKinematic;
        if (body.unfiled) {
            // Out of the engine: what it was asked for this step goes with the step.
            r._hasMovePosition = r._hasMoveRotation = false;
        } else if (r._hasMovePosition || r._hasMoveRotation) {
            // What is not moved keeps its engine value exactly.
            btTransform target = engineBody.getWorldTransform();
            if (r._hasMoveRotation) target.setRotation(ToBt(r._moveRotation));
            if (r._hasMovePosition) target.setOrigin(ToBt(r._movePosition));
            engineBody.setWorldTransform(target);
            // A kinematic body keeps its last pose as the start, so the engine sweeps it and pushes.
            if (!kinematic) engineBody.setInterpolationWorldTransform(target);
            engineBody.activate(true);
            r._hasMovePosition = r._hasMoveRotation = false;
        }
        if (!kinematic && !body.unfiled) {
            const bool pushed =
                !(r._acceleration == Vector3::zero) || !(r._velocityChange == Vector3::zero) ||
                !(r._torque == Vector3::zero) || !(r._torqueAcceleration == Vector3::zero) ||
                !(r._angularImpulse == Vector3::zero) || !(r._angularVelocityChange == Vector3::zero);
            if (pushed) {
                const btMatrix3x3& inverseInertia = engineBody.getInvInertiaTensorWorld();
                const btVector3 v =
                    engineBody.getLinearVelocity() + ToBt(r._acceleration * dt + r._velocityChange);
                const btVector3 w = engineBody.getAngularVelocity() +
                                    inverseInertia * ToBt(r._torque * dt + r._angularImpulse) +
                                    ToBt(r._torqueAcceleration * dt + r._angularVelocityChange);
                // Totals that would give a velocity out of range are refused, and the body keeps its own.
                if (AcceptFinite(IsFinite(FromBt(v)), "Rigidbody", "force", r))
                    engineBody.setLinearVelocity(v * engineBody.getLinearFactor());
                if (AcceptFinite(IsFinite(FromBt(w)), "Rigidbody", "torque", r))
                    engineBody.setAngularVelocity(w * engineBody.getAngularFactor());
                engineBody.activate(true);
            }
            if (r._settings.drag > 0.0f)
                engineBody.setLinearVelocity(engineBody.getLinearVelocity() / (1.0f + r._settings.drag * dt));
            if (r._settings.angularDrag > 0.0f)
                engineBody.setAngularVelocity(engineBody.getAngularVelocity() /
                                              (1.0f + r._settings.angularDrag * dt));
        }
        r._acceleration = r._velocityChange = r._torque = r._torqueAcceleration = r._angularImpulse =
            r._angularVelocityChange = Vector3::zero;
        PlaceTriggers(body);
    }
}

void PhysicsWorld::Engine::AfterStep() {
    writingBack = true;
    for (int slot : bodyOrder) {
        BodyEntry& body = bodies[static_cast<size_t>(slot)];
        btRigidBody& engineBody = *body.engineBody;
        if (!engineBody.isActive() || body.unfiled) continue;
        Rigidbody& r = *body.raw;
        const btTransform& pose = engineBody.getWorldTransform();
        r._position = FromBt(pose.getOrigin());
        const bool turned = !(pose.getBasis() == body.writtenBasis);
        if (turned) {
            r._rotation = FromBt(pose.getRotation());  // the transform normalises it
            body.writtenBasis = pose.getBasis();
        }
        if (!r._settings.isKinematic) {
            r._settings.velocity = FromBt(engineBody.getLinearVelocity());
            r._settings.angularVelocity = FromBt(engineBody.getAngularVelocity());
        }
        // The body's own transform need not tell the physics of a write that comes from it.
        Transform& transform = *r.GetTransform();
        const int watch = transform._physicsSlot;
        transform._physicsSlot = -1;
        if (turned || transform.Parent()) {
            r.WriteTransform();
            r._rotation = r._writtenRotation;
        } else {
            // A root that only moved keeps its rotation as it is.
            transform.SetPosition(r._position);
            r._writtenPosition = transform.Position();
        }
        transform._physicsSlot = watch;
        PlaceTriggers(body);
    }
    writingBack = false;
}

// ---- filtering

void PhysicsWorld::Engine::TagChildren(BodyEntry& body) {
    const int count = body.compound->getNumChildShapes();
    body.engineBody->setUserIndex2(count);
    body.engineBody->setUserIndex3(count == 1 ? body.children.front() : -1);
}

int PhysicsWorld::Engine::EntryAt(const btCollisionObject* object, int child) const {
    const int tag = object->getUserIndex();
    if (tag >= 0) return tag;
    if (tag == -1) return -1;
    if (object->getUserIndex2() == 1) return object->getUserIndex3();
    const BodyEntry& body = bodies[static_cast<size_t>(BodyOfTag(tag))];
    if (body.children.empty()) return -1;
    if (child < 0 || child >= static_cast<int>(body.children.size())) child = 0;
    return body.children[static_cast<size_t>(child)];
}

template <class Visit>
void PhysicsWorld::Engine::ForEachEntry(const btCollisionObject* object, Visit&& visit) const {
    const int tag = object->getUserIndex();
    if (tag >= 0) {
        visit(tag);
    } else if (tag < -1) {
        const int count = object->getUserIndex2();
        if (count == 1) {
            visit(object->getUserIndex3());
            return;
        }
        const BodyEntry& body = bodies[static_cast<size_t>(BodyOfTag(tag))];
        for (int i = 0; i < count; ++i) visit(body.children[static_cast<size_t>(i)]);
    }
}

bool PhysicsWorld::Engine::PairAllowed(int ea, int eb) const {
    const PairInfo& a = pairInfo[static_cast<size_t>(ea)];
    const PairInfo& b = pairInfo[static_cast<size_t>(eb)];
    if (a.body >= 0 && a.body == b.body) return false;
    if (a.parked || b.parked) return false;
    // Two bodies that are not dynamic only meet through triggers.
    auto dynamic = [this](const PairInfo& e) {
        return e.body >= 0 && !kinematicBodies[static_cast<size_t>(e.body)];
    };
    if (!(dynamic(a) || dynamic(b) || a.trigger || b.trigger)) return false;
    if (layersIgnored) {
        const int la = entries[static_cast<size_t>(ea)].raw->GetSceneObject()->Layer();
        const int lb = entries[static_cast<size_t>(eb)].raw->GetSceneObject()->Layer();
        if (!(layerMasks[la & 31] & (1u << (lb & 31)))) return false;
    }
    return IgnoredCollisions::Count() == 0 ||
           !IgnoredCollisions::IsIgnored(*entries[static_cast<size_t>(ea)].raw,
                                         *entries[static_cast<size_t>(eb)].raw);
}

bool PhysicsWorld::Engine::Reportable(int ea, int eb) const {
    if (ea < 0 || eb < 0 || ea == eb) return false;
    // Entries leave with their colliders, so a filed entry's collider is alive.
    return pairInfo[static_cast<size_t>(ea)].filed && pairInfo[static_cast<size_t>(eb)].filed &&
           PairAllowed(ea, eb);
}

PhysicsWorld::Engine::PairFilter PhysicsWorld::Engine::ShouldCollide(const btCollisionObject& a,
                                                                     const btCollisionObject& b) const {
    int allowed = 0, denied = 0;
    ForEachEntry(&a, [&](int ea) {
        ForEachEntry(&b, [&](int eb) {
            if (PairAllowed(ea, eb)) {
                ++allowed;
            } else {
                ++denied;
            }
        });
    });
    return allowed == 0 ? PairFilter::None : denied == 0 ? PairFilter::All : PairFilter::Some;
}

bool PhysicsWorld::Engine::SeveralChildren(const btCollisionObject& object) const {
    const int tag = object.getUserIndex();
    return tag < -1 && object.getUserIndex2() > 1;
}

// The engine sees a body's colliders as one object: drop the points between colliders that are
// ignored, and give the others the material of the two colliders that touch.
void PhysicsWorld::Engine::SortChildPoints(btBroadphasePair& pair) {
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        btPersistentManifold& manifold = *manifolds[m];
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const int ea = EntryAt(manifold.getBody0(), point.m_index0);
            const int eb = EntryAt(manifold.getBody1(), point.m_index1);
            if (ea < 0 || eb < 0) continue;
            const ColliderEntry& a = entries[static_cast<size_t>(ea)];
            const ColliderEntry& b = entries[static_cast<size_t>(eb)];
            if (!PairAllowed(ea, eb)) {
                manifold.removeContactPoint(i);
                continue;
            }
            materialA.setFriction(a.raw->Friction());
            materialA.setRestitution(a.raw->Bounciness());
            materialB.setFriction(b.raw->Friction());
            materialB.setRestitution(b.raw->Bounciness());
            point.m_combinedFriction = gCalculateCombinedFrictionCallback(&materialA, &materialB);
            point.m_combinedRestitution = gCalculateCombinedRestitutionCallback(&materialA, &materialB);
        }
    }
}

void PhysicsWorld::Engine::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                        const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Engine& engine = *static_cast<Engine*>(a->getUserPointer());
    const PairFilter filter = engine.ShouldCollide(*a, *b);
    if (filter == PairFilter::None) {
        // Ignored now: drop what the pair found before, so it neither pushes nor reports.
        if (pair.m_algorithm) {
            static thread_local btManifoldArray manifolds;
            manifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (pair.m_algorithm &&
        (filter == PairFilter::Some || engine.SeveralChildren(*a) || engine.SeveralChildren(*b)))
        engine.SortChildPoints(pair);
}

// ---- contacts

void PhysicsWorld::Engine::GatherContacts() {
    // Points come in runs that share a pair of colliders (a manifold's, mostly), so only the runs are
    // filtered and sorted, not every point.
    runs.clear();
    std::vector<ContactPoint>& points = owner._points;
    points.clear();
    const int manifolds = dispatcher.getNumManifolds();
    // Room for a pair per manifold with some over, so the lists stop growing once the pairs of a
    // level settle instead of at every new high of the touching ones.
    const size_t room = static_cast<size_t>(manifolds) + static_cast<size_t>(manifolds) / 2;
    if (runs.capacity() < room) {
        runs.reserve(room);
        current.reserve(room);
        previous.reserve(room);
        owner._pairs.reserve(room);
    }
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold.getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* body0 = manifold.getBody0();
        const btCollisionObject* body1 = manifold.getBody1();
        // One collider on each side unless a body has several.
        const bool perPoint = SeveralChildren(*body0) || SeveralChildren(*body1);
        int ea = -1, eb = -1;
        bool resolved = false, allowed = false, swapped = false, trigger = false;
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& p = manifold.getContactPoint(i);
            if (p.getDistance() > 0.0f) continue;  // near but not touching
            if (!resolved || perPoint) {
                const int pa = EntryAt(body0, p.m_index0);
                const int pb = EntryAt(body1, p.m_index1);
                if (!resolved || pa != ea || pb != eb) {
                    resolved = true;
                    ea = pa;
                    eb = pb;
                    allowed = Reportable(ea, eb);
                    if (allowed) {
                        swapped =
                            pairInfo[static_cast<size_t>(eb)].order < pairInfo[static_cast<size_t>(ea)].order;
                        const uint32_t first = static_cast<uint32_t>(swapped ? eb : ea);
                        const uint32_t second = static_cast<uint32_t>(swapped ? ea : eb);
                        runs.push_back({(uint64_t{first} << 32) | second, static_cast<uint32_t>(runs.size()),
                                        static_cast<uint32_t>(points.size()), 0, static_cast<int>(first),
                                        static_cast<int>(second), Vector3::zero});
                        trigger = pairInfo[static_cast<size_t>(ea)].trigger ||
                                  pairInfo[static_cast<size_t>(eb)].trigger;
                    }
                }
            }
            if (!allowed) continue;
            // A trigger pair reports no points: one touching point is all it needs.
            if (trigger) {
                if (!perPoint) break;
                continue;
            }
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            if (swapped) normal = -normal;
            const Vector3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
            points.push_back({point, normal, static_cast<float>(p.getDistance())});
            ContactRun& run = runs.back();
            run.impulse += normal * static_cast<float>(p.getAppliedImpulse());
            ++run.count;
        }
    }
    std::sort(runs.begin(), runs.end(), [](const ContactRun& x, const ContactRun& y) {
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });

    owner._pairs.clear();
    current.clear();
    auto velocityOf = [this](const ColliderEntry& e) {
        return e.body >= 0 ? FromBt(bodies[static_cast<size_t>(e.body)].engineBody->getLinearVelocity())
                           : Vector3::zero;
    };
    auto report = [&](ContactPhase phase, int ea, int eb, bool trigger) {
        const ColliderEntry& a = entries[static_cast<size_t>(ea)];
        const ColliderEntry& b = entries[static_cast<size_t>(eb)];
        ContactPair& pair = owner._pairs.emplace_back();
        pair.phase = phase;
        pair.isTrigger = trigger;
        pair.a = a.collider;
        pair.b = b.collider;
        if (a.body >= 0) pair.bodyA = bodies[static_cast<size_t>(a.body)].body;
        if (b.body >= 0) pair.bodyB = bodies[static_cast<size_t>(b.body)].body;
        if (!trigger && phase != ContactPhase::Ended) pair.relativeVelocity = velocityOf(a) - velocityOf(b);
    };
    size_t old = 0;
    for (size_t i = 0; i < runs.size();) {
        const uint64_t key = runs[i].key;
        const int ea = runs[i].a;
        const int eb = runs[i].b;
        while (old < previous.size() && previous[old].key < key) {
            report(ContactPhase::Ended, previous[old].a, previous[old].b, previous[old].trigger);
            ++old;
        }
        const bool stayed = old < previous.size() && previous[old].key == key;
        if (stayed) ++old;
        const bool trigger =
            pairInfo[static_cast<size_t>(ea)].trigger || pairInfo[static_cast<size_t>(eb)].trigger;
        report(stayed ? ContactPhase::Stayed : ContactPhase::Began, ea, eb, trigger);
        ContactPair& pair = owner._pairs.back();
        // A pair found in one run keeps its points where they are; one found in several gets them
        // copied together at the end.
        const bool single = i + 1 == runs.size() || runs[i + 1].key != key;
        pair.firstPoint = single ? runs[i].first : static_cast<uint32_t>(points.size());
        for (; i < runs.size() && runs[i].key == key; ++i) {
            if (trigger) continue;
            if (!single)
                for (uint32_t k = runs[i].first; k < runs[i].first + runs[i].count; ++k)
                    points.push_back(points[k]);
            pair.impulse += runs[i].impulse;
            pair.pointCount += runs[i].count;
        }
        if (trigger) pair.firstPoint = 0;
        current.push_back({key, ea, eb, trigger});
    }
    for (; old < previous.size(); ++old)
        report(ContactPhase::Ended, previous[old].a, previous[old].b, previous[old].trigger);
    previous.swap(current);
}

// ---- queries

bool PhysicsWorld::Engine::Eligible(const ColliderEntry& entry, int layerMask, bool triggers) const {
    const Collider* collider = entry.collider.Get();
    if (!collider || !entry.inWorld || !collider->IsActiveAndEnabled()) return false;
    if (!triggers && collider->IsTrigger()) return false;
    return LayerMask(layerMask).Contains(collider->GetSceneObject()->Layer());
}

bool PhysicsWorld::Engine::RayShape(const ColliderEntry& entry, Vector3 origin, Vector3 unit,
                                    float maxDistance, RaycastHit& hit) const {
    if (entry.analytic) return entry.raw->Raycast(origin, unit, maxDistance, hit);
    if (!entry.shape) return false;
    btTransform pose;
    const btCollisionObject* object;
    if (entry.body >= 0 && !(entry.object && entry.object->getBroadphaseHandle())) {
        object = bodies[static_cast<size_t>(entry.body)].engineBody.get();
        pose = object->getWorldTransform() * entry.local;
    } else {
        object = entry.object.get();
        pose = object->getWorldTransform();
    }
    const float length = std::isfinite(maxDistance) ? maxDistance : 1e7f;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(object), entry.shape.get(), pose, result);
    if (!result.hasHit()) return false;
    hit.distance = static_cast<float>(result.m_closestHitFraction) * length;
    if (hit.distance > maxDistance) return false;
    hit.point = origin + unit * hit.distance;
    hit.normal = FromBt(result.m_hitNormalWorld).Normalized();
    hit.collider = entry.raw;
    return true;
}

// The part of the ray inside the space the engine's objects occupy; false when it misses it.
bool PhysicsWorld::Engine::Clip(Vector3 origin, Vector3 unit, float maxDistance, float& length) const {
    btVector3 min, max;
    const_cast<btDbvtBroadphase&>(broadphase).getBroadphaseAabb(min, max);
    double enter = 0.0, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = min[axis] - 1.0, hi = max[axis] + 1.0;
        if (lo > hi) return false;  // nothing filed
        if (unit[axis] == 0.0f) {
            if (origin[axis] < lo || origin[axis] > hi) return false;
            continue;
        }
        double t0 = (lo - origin[axis]) / unit[axis];
        double t1 = (hi - origin[axis]) / unit[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    if (enter > exit) return false;
    length = static_cast<float>(exit);
    return true;
}

// ---- the world

PhysicsWorld::PhysicsWorld() : _engine(std::make_unique<Engine>(*this)) {
    std::fill(std::begin(_engine->layerMasks), std::end(_engine->layerMasks), ~0u);
    _engine->world.setGravity(ToBt(_gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("Physics gravity must be finite");
        return;
    }
    _gravity = gravity;
    _engine->world.setGravity(ToBt(gravity));
    for (int slot : _engine->bodyOrder) _engine->bodies[static_cast<size_t>(slot)].engineBody->activate(true);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("Layer numbers must be between 0 and 31");
        return;
    }
    auto set = [&](int a, int b) {
        if (ignore) {
            _engine->layerMasks[a] &= ~(1u << b);
        } else {
            _engine->layerMasks[a] |= 1u << b;
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    _engine->layersIgnored = std::any_of(std::begin(_engine->layerMasks), std::end(_engine->layerMasks),
                                         [](uint32_t m) { return m != ~0u; });
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return !(_engine->layerMasks[layerA] & (1u << layerB));
}

size_t PhysicsWorld::ColliderCount() const { return _engine->colliderCount; }

void PhysicsWorld::Step(float dt) {
    // The pairs in hand are reported whole before the next step gathers its own over them.
    if (_report.HoldStep(dt)) return;
    // What a contact callback destroys keeps its memory until the reports are done.
    detail::EngineScope scope;
    StepNow(dt);
    _report.RunHeldSteps("Physics", [this](float held) { StepNow(held); });
}

void PhysicsWorld::StepNow(float dt) {
    Engine& e = *_engine;
    // Bodies whose component went without a disable (a destroyed object) leave first.
    for (size_t i = 0; i < e.bodyOrder.size();) {
        BodyEntry& body = e.bodies[static_cast<size_t>(e.bodyOrder[i])];
        if (body.body && body.raw->IsActiveAndEnabled()) {
            ++i;
            continue;
        }
        Remove(*body.raw);
    }
    e.Sync();
    if (!(dt > 0.0f)) return;
    e.BeforeStep(dt);
    e.world.stepSimulation(dt, 0, dt);
    e.AfterStep();
    e.GatherContacts();
    e.dirtyWatches.clear();  // write-backs moved nothing by hand
    DispatchContacts();
}

namespace {

// The handlers of one side of a pair: those on the collider's object, then those on its body's, each
// object's as they stand when its walk begins. One destroyed by an earlier handler is not called, and
// the walk ends once the pair is no longer `live`.
template <class Live, class Call>
void ForEachHandler(const Collider& self, const Ref<Rigidbody>& body, const Live& live, Call&& call) {
    auto visit = [&](const SceneObject& object) {
        const ComponentSnapshot components(object);
        for (Component* component : components) {
            if (component->IsDestroyed()) continue;
            auto* handler = InterfaceCast<IContactHandler>(component);
            if (!handler) continue;
            if (Behaviour* behaviour = Behaviour::Of(component);
                behaviour && !behaviour->IsActiveAndEnabled())
                continue;
            detail::InvokeInScope(component, [&] { call(*handler); });
            if (!live()) return false;
        }
        return true;
    };
    const SceneObject* own = self.GetSceneObject();
    if (!visit(*own)) return;
    // Read now: a handler on the collider's object may have taken the body away.
    if (const Rigidbody* rigidbody = body.Get(); rigidbody && rigidbody->GetSceneObject() != own)
        visit(*rigidbody->GetSceneObject());
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    if (_pairs.empty()) return;
    // A step asked for meanwhile waits, so the pairs stay as they were gathered.
    const auto reporting = _report.Begin();
    // The collision kept for its room points at nothing once the report is done.
    struct ForgetCollision {
        Collision& collision;
        ~ForgetCollision() {
            collision.collider = nullptr;
            collision.rigidbody = nullptr;
        }
    } forget{_collision};
    // In the physics, and never out of it since the report began: one switched off and on again
    // meanwhile has ended the contacts in hand and begins its own at the next step.
    auto touching = [this](const Collider* collider) {
        return collider && collider->_slot >= 0 && !_report.LeftMeanwhile(collider);
    };
    const bool stays = ContactStayListener::Any();
    for (const ContactPhase phase : {ContactPhase::Ended, ContactPhase::Began, ContactPhase::Stayed}) {
        if (phase == ContactPhase::Stayed && !stays) break;
        const bool enter = phase == ContactPhase::Began;
        const bool stay = phase == ContactPhase::Stayed;
        for (size_t i = 0; i < _pairs.size(); ++i) {
            const ContactPair& pair = _pairs[i];
            if (pair.phase != phase) continue;
            // Read through the pair's handles: a handler may destroy either collider.
            const auto live = [&] { return touching(pair.a.Get()) && touching(pair.b.Get()); };
            // A collider that left the physics during the pass has ended its contacts already.
            if (!live()) continue;
            Collider* a = pair.a.Get();
            Collider* b = pair.b.Get();
            // An ignored pair that had begun still ends, as a pair of ignored layers does, so every
            // enter has its exit; one ignored before its enter was heard is dropped without either.
            if (enter && IgnoredCollisions::Count() > 0 && IgnoredCollisions::IsIgnored(*a, *b)) {
                _engine->ForgetPair(a->_slot, b->_slot);
                continue;
            }
            if (stay && IgnoredCollisions::Count() > 0 && IgnoredCollisions::IsIgnored(*a, *b)) continue;
            auto deliver = [&](Collider& self, Collider& other, const Ref<Rigidbody>& body) {
                if (pair.isTrigger) {
                    ForEachHandler(self, body, live, [&](IContactHandler& handler) {
                        if (stay) {
                            handler.OnTriggerStay(other);
                        } else if (enter) {
                            handler.OnTriggerEnter(other);
                        } else {
                            handler.OnTriggerExit(other);
                        }
                    });
                    return;
                }
                // Filled for the first handler only, so sides nobody hears cost nothing.
                bool filled = false;
                ForEachHandler(self, body, live, [&](IContactHandler& handler) {
                    if (!filled) FillCollision(pair, self, _collision);
                    filled = true;
                    if (stay) {
                        handler.OnCollisionStay(_collision);
                    } else if (enter) {
                        handler.OnCollisionEnter(_collision);
                    } else {
                        handler.OnCollisionExit(_collision);
                    }
                });
            };
            deliver(*a, *b, pair.bodyA);
            if (!live()) continue;
            deliver(*b, *a, pair.bodyB);
        }
    }
}

void PhysicsWorld::Add(Collider& collider) {
    Engine& e = *_engine;
    if (collider._slot >= 0) return;
    if (collider._parked >= 0) {
        collider._slot = collider._parked;
        collider._parked = -1;
        e.Unpark(collider._slot);
        return;
    }
    const int slot = e.NewEntry();
    ColliderEntry& entry = e.entries[static_cast<size_t>(slot)];
    entry.collider = &collider;
    entry.raw = &collider;
    entry.used = true;
    entry.order = e.nextOrder++;
    e.pairInfo[static_cast<size_t>(slot)] = {-1, false, false, true, entry.order};
    entry.inWorld = false;
    entry.shapeStale = true;
    entry.builtScale = {-1, -1, -1};
    collider._slot = slot;
    entry.watch = e.WatchOf(*collider.GetTransform());
    e.watches[static_cast<size_t>(entry.watch)].entries.push_back(slot);
    e.AttachEntry(slot);
    if (entry.object) entry.object->setUserIndex(slot);
}

void PhysicsWorld::Park(Collider& collider) {
    const int slot = collider._slot;
    if (slot < 0) return;
    if (!_engine->Park(slot)) {
        Remove(collider);
        return;
    }
    collider._slot = -1;
    collider._parked = slot;
}

void PhysicsWorld::Remove(Collider& collider) {
    Engine& e = *_engine;
    if (collider._parked >= 0) {
        collider._slot = collider._parked;
        collider._parked = -1;
        e.SetParked(collider._slot, false);
    }
    const int slot = collider._slot;
    if (slot < 0) return;
    e.DetachEntry(slot, true);
    ColliderEntry& entry = e.entries[static_cast<size_t>(slot)];
    e.Unwatch(entry.watch, slot, false);
    entry.watch = -1;
    entry.collider = nullptr;
    entry.raw = nullptr;
    entry.used = false;
    e.pairInfo[static_cast<size_t>(slot)].filed = false;
    collider._slot = -1;
    e.freeEntries.push_back(slot);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider._parked >= 0) {
        _engine->entries[static_cast<size_t>(collider._parked)].shapeStale = true;
        return;
    }
    if (collider._slot < 0) return;
    ColliderEntry& entry = _engine->entries[static_cast<size_t>(collider._slot)];
    entry.shapeStale = true;
    _engine->PlaceEntry(collider._slot);
    if (entry.object) entry.object->setUserIndex(collider._slot);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    Engine& e = *_engine;
    if (rigidbody._slot >= 0) return;
    int slot;
    if (!e.freeBodies.empty()) {
        slot = e.freeBodies.back();
        e.freeBodies.pop_back();
    } else {
        slot = static_cast<int>(e.bodies.size());
        e.bodies.emplace_back();
        e.kinematicBodies.push_back(false);
    }
    BodyEntry& body = e.bodies[static_cast<size_t>(slot)];
    body.body = &rigidbody;
    body.raw = &rigidbody;
    body.used = true;
    if (!body.compound) body.compound = std::make_unique<btCompoundShape>(false);
    if (!body.engineBody) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &e.empty);
        body.engineBody = std::make_unique<btRigidBody>(info);
    }
    body.engineBody->setUserPointer(&e);
    body.engineBody->setUserIndex(BodyTag(slot));
    e.TagChildren(body);
    body.engineBody->setSleepingThresholds(0.8f, 1.0f);
    // Where its pose is not finite (the body has logged it) it waits out of the engine until it
    // moves to a finite one: filed nowhere, it would spoil the broadphase for every other body.
    body.unfiled = !IsFinite(rigidbody._position) || !IsFinite(rigidbody._rotation);
    const btTransform pose =
        body.unfiled ? btTransform::getIdentity() : PoseOf(rigidbody._position, rigidbody._rotation);
    body.engineBody->setWorldTransform(pose);
    body.engineBody->setInterpolationWorldTransform(pose);
    body.engineBody->forceActivationState(ACTIVE_TAG);
    body.engineBody->setDeactivationTime(0);
    body.writtenBasis = btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0);
    rigidbody._slot = slot;
    body.watch = e.WatchOf(*rigidbody.GetTransform());
    e.watches[static_cast<size_t>(body.watch)].body = slot;
    e.bodyOrder.push_back(slot);
    body.shapeStale = false;
    e.MarkStale(slot);
    // The colliders below it that belong to no nearer body join it.
    static thread_local std::vector<Collider*> below;
    below.clear();
    rigidbody.GetComponentsInChildren<Collider>(false, below);
    for (Collider* collider : below)
        if (collider->_slot >= 0 && e.BodyFor(*collider) == slot) e.Reattach(collider->_slot);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    Engine& e = *_engine;
    const int slot = rigidbody._slot;
    if (slot < 0) return;
    BodyEntry& body = e.bodies[static_cast<size_t>(slot)];
    if (body.engineBody->getBroadphaseHandle()) {
        e.WakeAround(*body.engineBody);
        e.world.removeRigidBody(body.engineBody.get());
    }
    std::erase(e.bodyOrder, slot);
    std::erase(e.staleBodies, slot);
    body.shapeStale = false;
    while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(0);
    e.TagChildren(body);
    body.engineBody->setCollisionShape(&e.empty);
    // Its colliders become static, or join a body further up.
    static thread_local std::vector<int> members;
    members = body.children;
    members.insert(members.end(), body.triggers.begin(), body.triggers.end());
    for (int member : members) e.DetachEntry(member, false);
    body.children.clear();
    body.triggers.clear();
    e.Unwatch(body.watch, slot, true);
    body.watch = -1;
    body.body = nullptr;
    body.raw = nullptr;
    body.used = false;
    rigidbody._slot = -1;
    e.freeBodies.push_back(slot);
    // Those switched off with it leave with their own disable and are not filed anew first; the others
    // stay in the physics, static or on a body further up, and keep touching what they touch.
    for (int member : members) {
        const ColliderEntry& entry = e.entries[static_cast<size_t>(member)];
        if (entry.used && entry.raw->GetSceneObject()->ActiveInHierarchy()) {
            e.AttachEntry(member);
        } else {
            e.ForgetPairs(member);
        }
    }
    for (int member : members) {
        ColliderEntry& entry = e.entries[static_cast<size_t>(member)];
        if (entry.object) entry.object->setUserIndex(member);
    }
}

void PhysicsWorld::Refresh(Rigidbody& rigidbody) {
    if (rigidbody._slot < 0) return;
    BodyEntry& body = _engine->bodies[static_cast<size_t>(rigidbody._slot)];
    if (body.shapeStale) return;  // settings go in with the new shape
    _engine->ApplySettings(body);
}

void PhysicsWorld::TransformMoved(Transform& transform) {
    Engine& e = *_engine;
    if (e.writingBack || transform._physicsSlot < 0) return;
    Watch& watch = e.watches[static_cast<size_t>(transform._physicsSlot)];
    if (watch.dirty) return;
    watch.dirty = true;
    e.dirtyWatches.push_back(transform._physicsSlot);
}

bool PhysicsWorld::RaycastShape(const Collider& collider, Vector3 origin, Vector3 unit, float maxDistance,
                                RaycastHit& hit) {
    if (collider._slot < 0) return false;
    _engine->Sync();
    return _engine->RayShape(_engine->entries[static_cast<size_t>(collider._slot)], origin, unit, maxDistance,
                             hit);
}

bool PhysicsWorld::ClosestPoint(const Rigidbody& body, Vector3 point, Vector3& nearest) {
    if (body._slot < 0) return false;
    _engine->Sync();
    bool found = false;
    float best = 0.0f;
    for (int slot : _engine->bodies[static_cast<size_t>(body._slot)].children) {
        const ColliderEntry& entry = _engine->entries[static_cast<size_t>(slot)];
        if (!entry.inWorld || !entry.collider || entry.raw->IsTrigger()) continue;
        const Vector3 candidate = entry.raw->ClosestPoint(point);
        const float distance = (candidate - point).SqrMagnitude();
        if (!found || distance < best) {
            nearest = candidate;
            best = distance;
            found = true;
        }
    }
    return found;
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    if (body._slot < 0) return false;
    return _engine->bodies[static_cast<size_t>(body._slot)].engineBody->getActivationState() ==
           ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& body, bool sleeping) {
    if (body._slot < 0 || body._settings.isKinematic) return;
    btRigidBody& engineBody = *_engine->bodies[static_cast<size_t>(body._slot)].engineBody;
    if (sleeping) {
        engineBody.setLinearVelocity(btVector3(0, 0, 0));
        engineBody.setAngularVelocity(btVector3(0, 0, 0));
        body._settings.velocity = body._settings.angularVelocity = Vector3::zero;
        engineBody.forceActivationState(ISLAND_SLEEPING);
    } else {
        engineBody.activate(true);
    }
}

Collision PhysicsWorld::CollisionFor(const ContactPair& pair, const Collider& self) const {
    Collision collision;
    FillCollision(pair, self, collision);
    return collision;
}

void PhysicsWorld::FillCollision(const ContactPair& pair, const Collider& self, Collision& collision) const {
    const bool isA = pair.a.Get() == &self;
    collision.collider = isA ? pair.b : pair.a;
    collision.rigidbody = isA ? pair.bodyB : pair.bodyA;
    collision.relativeVelocity = isA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.contacts.clear();
    for (const ContactPoint& point : ContactPoints(pair))
        collision.contacts.push_back({point.point, isA ? point.normal : -point.normal, point.separation});
}

// ---- queries

namespace {

bool CheckRay(Vector3 direction, float maxDistance, Vector3 origin, Vector3& unit) {
    unit = direction.Normalized();
    if (unit.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    // A ray of no finite place or direction meets nothing.
    return IsFinite(origin) && IsFinite(unit);
}

// A box that reaches past everything filed asks no more than one just around it, which the engine
// still measures exactly: its half-extents are cut to the farthest filed point from its centre.
Vector3 WithinFiled(const btDbvtBroadphase& broadphase, Vector3 center, Vector3 halfExtents) {
    btVector3 min, max;
    broadphase.getBroadphaseAabb(min, max);
    const btVector3 from = ToBt(center);
    btVector3 reach = (from - min).absolute();
    reach.setMax((max - from).absolute());
    const float farthest = static_cast<float>(reach.length()) + 1.0f;
    return {std::min(halfExtents.x, farthest), std::min(halfExtents.y, farthest),
            std::min(halfExtents.z, farthest)};
}

bool Nearer(const RaycastHit& a, uint64_t orderA, const RaycastHit& b, uint64_t orderB) {
    return a.distance != b.distance ? a.distance < b.distance : orderA < orderB;
}

// Walks the broadphase along a ray, handing each object whose box the ray meets to `visit`.
template <class Visit>
struct RayWalk : btBroadphaseRayCallback {
    explicit RayWalk(Visit& visit_) : visit(visit_) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    Visit& visit;
};

template <class Visit>
void WalkRay(btDbvtBroadphase& broadphase, Vector3 origin, Vector3 unit, float length, Visit& visit) {
    RayWalk<Visit> walk(visit);
    // A little past the end: a box that the ray just reaches counts, and the shapes decide exactly.
    length += 1e-3f + length * 1e-5f;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);
    const btVector3 direction = ToBt(unit);
    for (int i = 0; i < 3; ++i) {
        walk.m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0.0f;
    }
    walk.m_lambda_max = direction.dot(to - from);
    broadphase.rayTest(from, to, walk);
}

// Orders the gathered hits nearest first (ties to the collider filed first) and copies what fits.
int SortHits(PhysicsWorld::Engine& e, std::span<RaycastHit> results) {
    static thread_local std::vector<uint32_t> index;
    index.resize(e.hits.size());
    for (uint32_t i = 0; i < index.size(); ++i) index[i] = i;
    std::sort(index.begin(), index.end(), [&](uint32_t a, uint32_t b) {
        return Nearer(e.hits[a], e.hitOrder[a], e.hits[b], e.hitOrder[b]);
    });
    const size_t count = std::min(results.size(), index.size());
    for (size_t i = 0; i < count; ++i) results[i] = e.hits[index[i]];
    return static_cast<int>(count);
}

bool TriggersHit(QueryTriggerInteraction triggers, bool global) {
    return triggers == QueryTriggerInteraction::UseGlobal ? global
                                                          : triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!CheckRay(direction, maxDistance, origin, unit)) return false;
    Engine& e = *_engine;
    e.Sync();
    float length;
    if (!e.Clip(origin, unit, maxDistance, length)) return false;
    const bool hitTriggers = TriggersHit(triggers, _queriesHitTriggers);
    RaycastHit best, candidate;
    uint64_t bestOrder = 0;
    bool found = false;
    auto visit = [&](const btCollisionObject* object) {
        e.ForEachEntry(object, [&](int slot) {
            const ColliderEntry& entry = e.entries[static_cast<size_t>(slot)];
            if (!e.Eligible(entry, layerMask, hitTriggers)) return;
            if (!e.RayShape(entry, origin, unit, maxDistance, candidate)) return;
            if (found && !Nearer(candidate, entry.order, best, bestOrder)) return;
            best = candidate;
            bestOrder = entry.order;
            found = true;
        });
    };
    WalkRay(e.broadphase, origin, unit, length, visit);
    if (found) hit = best;
    return found;
}

int PhysicsWorld::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!CheckRay(direction, maxDistance, origin, unit)) return 0;
    Engine& e = *_engine;
    e.Sync();
    float length;
    if (!e.Clip(origin, unit, maxDistance, length)) return 0;
    const bool hitTriggers = TriggersHit(triggers, _queriesHitTriggers);
    e.hits.clear();
    e.hitOrder.clear();
    RaycastHit candidate;
    auto visit = [&](const btCollisionObject* object) {
        e.ForEachEntry(object, [&](int slot) {
            const ColliderEntry& entry = e.entries[static_cast<size_t>(slot)];
            if (!e.Eligible(entry, layerMask, hitTriggers)) return;
            if (!e.RayShape(entry, origin, unit, maxDistance, candidate)) return;
            e.hits.push_back(candidate);
            e.hitOrder.push_back(entry.order);
        });
    };
    WalkRay(e.broadphase, origin, unit, length, visit);
    return SortHits(e, results);
}

namespace {
// Every hit a query gathered, nearest first: a buffer the size of what was found.
std::vector<RaycastHit> GatheredHits(PhysicsWorld::Engine& e) {
    std::vector<RaycastHit> all(e.hits.size());
    all.resize(static_cast<size_t>(SortHits(e, all)));
    return all;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    // A query refused before it gathers leaves nothing from an earlier one.
    _engine->hits.clear();
    _engine->hitOrder.clear();
    RaycastNonAlloc(origin, direction, {}, maxDistance, layerMask, triggers);
    return GatheredHits(*_engine);
}

int PhysicsWorld::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!CheckRay(direction, maxDistance, origin, unit) || !(radius >= 0.0f) || !std::isfinite(radius))
        return 0;
    Engine& e = *_engine;
    e.Sync();
    float length;
    if (!e.Clip(origin, unit, maxDistance + radius, length)) return 0;
    length = std::min(length, maxDistance);
    const bool hitTriggers = TriggersHit(triggers, _queriesHitTriggers);
    e.hits.clear();
    e.hitOrder.clear();
    struct Sweep : btCollisionWorld::ConvexResultCallback {
        Engine* e;
        int layerMask;
        bool triggers;
        float length;
        Vector3 origin, unit;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            bool any = false;
            e->ForEachEntry(static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](int slot) {
                any = any || e->Eligible(e->entries[static_cast<size_t>(slot)], layerMask, triggers);
            });
            return any;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            const btCollisionObject* object = result.m_hitCollisionObject;
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            const int slot = e->EntryAt(object, child);
            if (slot < 0 || result.m_hitFraction <= 0) return m_closestHitFraction;
            const ColliderEntry& entry = e->entries[static_cast<size_t>(slot)];
            if (!e->Eligible(entry, layerMask, triggers)) return m_closestHitFraction;
            RaycastHit hit;
            hit.distance = static_cast<float>(result.m_hitFraction) * length;
            hit.point = FromBt(result.m_hitPointLocal);
            const btVector3 normal = normalInWorldSpace
                                         ? result.m_hitNormalLocal
                                         : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            hit.normal = FromBt(normal).Normalized();
            hit.collider = entry.raw;
            e->hits.push_back(hit);
            e->hitOrder.push_back(entry.order);
            return m_closestHitFraction;
        }
    } sweep;
    sweep.e = &e;
    sweep.layerMask = layerMask;
    sweep.triggers = hitTriggers;
    sweep.length = length;
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    e.world.convexSweepTest(&sphere, from, to, sweep);
    return SortHits(e, results);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit nearest;
    if (SphereCastNonAlloc(origin, radius, direction, std::span<RaycastHit>(&nearest, 1), maxDistance,
                           layerMask, triggers) == 0)
        return false;
    hit = nearest;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    _engine->hits.clear();
    _engine->hitOrder.clear();
    SphereCastNonAlloc(origin, radius, direction, {}, maxDistance, layerMask, triggers);
    return GatheredHits(*_engine);
}

namespace {

// The colliders touching the query shape, in filing order, as far as they fit.
int Overlap(PhysicsWorld::Engine& e, btCollisionShape& shape, const btTransform& pose,
            std::span<Collider*> results, int layerMask, bool triggers) {
    e.Sync();
    e.overlaps.clear();
    ++e.stamp;
    struct Touch : btCollisionWorld::ContactResultCallback {
        PhysicsWorld::Engine* e;
        int layerMask;
        bool triggers;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            bool any = false;
            e->ForEachEntry(static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](int slot) {
                any = any || e->Eligible(e->entries[static_cast<size_t>(slot)], layerMask, triggers);
            });
            return any;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (point.getDistance() > 0) return 0;
            const bool queryIsA = a->getCollisionObject()->getUserIndex() == -1;
            const btCollisionObject* other = queryIsA ? b->getCollisionObject() : a->getCollisionObject();
            const int slot = e->EntryAt(other, queryIsA ? indexB : indexA);
            if (slot < 0) return 0;
            ColliderEntry& entry = e->entries[static_cast<size_t>(slot)];
            if (entry.stamp == e->stamp || !e->Eligible(entry, layerMask, triggers)) return 0;
            entry.stamp = e->stamp;
            e->overlaps.push_back(slot);
            return 0;
        }
    } touch;
    touch.e = &e;
    touch.layerMask = layerMask;
    touch.triggers = triggers;
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    query.setUserIndex(-1);
    e.world.contactTest(&query, touch);
    std::sort(e.overlaps.begin(), e.overlaps.end(), [&](int a, int b) {
        return e.entries[static_cast<size_t>(a)].order < e.entries[static_cast<size_t>(b)].order;
    });
    const size_t count = std::min(results.size(), e.overlaps.size());
    for (size_t i = 0; i < count; ++i) results[i] = e.entries[static_cast<size_t>(e.overlaps[i])].raw;
    return static_cast<int>(count);
}

// Every collider a query gathered, in filing order: a buffer the size of what was found.
std::vector<Collider*> GatheredOverlaps(PhysicsWorld::Engine& e) {
    std::vector<Collider*> all(e.overlaps.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = e.entries[static_cast<size_t>(e.overlaps[i])].raw;
    return all;
}

}  // namespace

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) {
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(*_engine, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), results,
                   layerMask, TriggersHit(triggers, _queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    _engine->overlaps.clear();
    OverlapSphereNonAlloc(center, radius, {}, layerMask, triggers);
    return GatheredOverlaps(*_engine);
}

int PhysicsWorld::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                     Quaternion orientation, int layerMask,
                                     QueryTriggerInteraction triggers) {
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation) || halfExtents.x < 0.0f ||
        halfExtents.y < 0.0f || halfExtents.z < 0.0f)
        return 0;
    _engine->Sync();  // measured against what stands now
    btBoxShape box(ToBt(WithinFiled(_engine->broadphase, center, halfExtents)));
    box.setMargin(0);
    return Overlap(*_engine, box, PoseOf(center, orientation), results, layerMask,
                   TriggersHit(triggers, _queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int layerMask, QueryTriggerInteraction triggers) {
    _engine->overlaps.clear();
    OverlapBoxNonAlloc(center, halfExtents, {}, orientation, layerMask, triggers);
    return GatheredOverlaps(*_engine);
}

}  // namespace platform

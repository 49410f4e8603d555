/*
 * Hands out idle scene objects by name and takes them back, making a new copy when no queued one
 * can be used. Two containers must agree: the deque gives the order, while _queued tells whether
 * an object is waiting in one. Switching an object on or off can call back into the pool, so both
 * are updated before the switch. Members remember their pool and return through it.
 */
#include "game/scripted/ObjectPool.h"

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {
platform::Ref<ObjectPool>& TheObjectPool() {
    static platform::Ref<ObjectPool> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

ObjectPool* ObjectPool::instance() { return TheObjectPool().Get(); }

void ObjectPool::Awake() { TheObjectPool() = this; }

platform::SceneObject* ObjectPool::GetObject(const platform::SceneObject* gameObject,
                                             platform::Vector3 position) {
    if (!gameObject) throw platform::ArgumentError("The pool was asked for no template");
    auto found = objectPool.find(gameObject->Name());
    if (found != objectPool.end()) {
        // Switching an object on may give it back or destroy it, this pool with it: the scope keeps
        // them readable, and then the next one is tried. Only those queued now are tried, so one that
        // goes back whenever it is switched on waits at the back and a new copy is made.
        platform::detail::EngineScope scope;
        // Returns made during activation may add names and rehash the map; that invalidates
        // `found` but not this reference to the deque.
        std::deque<platform::Ref<platform::SceneObject>>& queue = found->second;
        for (size_t tries = queue.size(); tries > 0 && !queue.empty(); --tries) {
            const platform::Ref<platform::SceneObject> taken = queue.front();
            queue.pop_front();
            // A queued object destroyed since is dropped, not handed out.
            platform::SceneObject* pooled = taken.Get();
            if (!pooled) continue;
            // Cleared before activation, so a return made while the object switches on is accepted
            // and queued again instead of being refused as a duplicate.
            _queued.erase(pooled);
            pooled->GetTransform().SetPosition(position);
            pooled->SetActive(true);
            if (IsDestroyed()) return taken.Get();
            if (taken && !IsQueued(*pooled)) return pooled;
        }
    }
    return CreateNewObject(gameObject, position);
}

platform::SceneObject* ObjectPool::CreateNewObject(const platform::SceneObject* gameObject,
                                                   platform::Vector3 position) {
    platform::SceneObject* copy = platform::Instantiate(gameObject);
    // The name is the queue key, so the copy must carry the template's exact name for a later
    // GetObject to find it.
    copy->SetName(gameObject->Name());
    if (auto* member = copy->GetComponent<ObjectPoolMember>()) member->_pool = this;
    copy->GetTransform().SetParent(GetTransform());
    copy->GetTransform().SetPosition(position);
    return copy;
}

void ObjectPool::ReturnGameObject(platform::SceneObject* gameObject) {
    if (!gameObject || gameObject->IsDestroyed()) return;
    auto* member = gameObject->GetComponent<ObjectPoolMember>();
    if (member) {
        // Queued in one pool only, so two pools never hand out the same object.
        ObjectPool* origin = member->_pool.Get();
        // The forwarded call ends there, since the origin then equals its own `this`; a destroyed
        // origin reads as null and this pool adopts the object.
        if (origin && origin != this) return origin->ReturnGameObject(gameObject);
        member->_pool = this;
    }
    if (IsQueued(*gameObject)) return;
    // Recorded before SetActive(false), whose OnDisable may return the object again; that nested
    // call then stops at IsQueued.
    _queued[gameObject] = gameObject;
    objectPool[gameObject->Name()].emplace_back(gameObject);
    StartRoutine(SetParent(gameObject));
    gameObject->SetActive(false);
}

bool ObjectPool::IsQueued(const platform::SceneObject& object) const {
    // An entry whose object was destroyed holds an empty Ref, so a new object at the same address
    // does not count as queued.
    auto queued = _queued.find(&object);
    return queued != _queued.end() && queued->second;
}

size_t ObjectPool::QueuedCount(const std::string& name) const {
    auto found = objectPool.find(name);
    if (found == objectPool.end()) return 0;
    size_t alive = 0;
    for (const auto& object : found->second) alive += object ? 1 : 0;
    return alive;
}

platform::Routine ObjectPool::SetParent(platform::Ref<platform::SceneObject> gameObject) {
    co_await platform::NextFrame();
    // The object may be destroyed during the awaited frame, so the Ref is read only afterwards.
    if (platform::SceneObject* object = gameObject.Get())
        object->GetTransform().SetParent(GetTransform(), true);
}

void ObjectPoolMember::ReturnToPool() {
    ObjectPool* pool = _pool.Get();
    if (!pool) pool = ObjectPool::instance();
    if (pool) pool->ReturnGameObject(GetSceneObject());
}

void ObjectPoolMember::OnDisable() {
    if (_returnOnDisable) ReturnToPool();
}

void PoolObjectSpawner::Spawn() {
    for (const PoolObject& entry : PoolObjectList) {
        for (int i = 0; i < entry.SpawnAmount; ++i) {
            const platform::Template* prefab = entry.SpawnPrefab.Get();
            platform::SceneObject* copy =
                _objectPool->CreateNewObject(prefab ? prefab->Root() : nullptr, GetTransform()->Position());
            // With _returnOnDisable set this already queues the copy, and the explicit return
            // below changes nothing; without it that return does the queueing.
            copy->SetActive(false);
            _objectPool->ReturnGameObject(copy);
        }
    }
}

}  // namespace qv

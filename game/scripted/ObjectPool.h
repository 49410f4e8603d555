#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

// The scripted path's scene-wide pool: one first-in-first-out queue of idle objects per object
// name, so a template and every copy of it (named exactly like it) share one queue.
class ObjectPool final : public platform::Cloneable<ObjectPool, platform::Behaviour> {
  public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool& o) : Cloneable(o) {}

    // The pool created last that is still alive.
    static ObjectPool* instance();

    // An idle object of the template's name, placed and activated, or a new copy.
    platform::SceneObject* GetObject(const platform::SceneObject* gameObject, platform::Vector3 position);
    platform::SceneObject* GetObject(const platform::Template* gameObject, platform::Vector3 position) {
        return GetObject(gameObject ? gameObject->Root() : nullptr, position);
    }
    // A new copy named like the template, under the pool at `position`; active as the template is.
    platform::SceneObject* CreateNewObject(const platform::SceneObject* gameObject,
                                           platform::Vector3 position);
    // Queues the object under its name, deactivates it and moves it under the pool a frame later.
    // An object already queued stays queued once, so it is never handed out twice; a member that
    // came from another pool still alive goes back to that one.
    void ReturnGameObject(platform::SceneObject* gameObject);

    // The idle objects queued under a name.
    size_t QueuedCount(const std::string& name) const;

    void Awake() override;

  private:
    platform::Routine SetParent(platform::Ref<platform::SceneObject> gameObject);
    bool IsQueued(const platform::SceneObject& object) const;

    std::unordered_map<std::string, std::deque<platform::Ref<platform::SceneObject>>> objectPool;
    // The objects queued now, to refuse a second return of the same one.
    std::unordered_map<const platform::SceneObject*, platform::Ref<platform::SceneObject>> _queued;
};

struct ObjectPoolMemberAuthored {
    float _lifeTime = 0.0f;
    bool _returnOnDisable = false;
};

// Marks a pooled object that returns itself to the pool it came from; one no pool made or held
// yet returns to the pool in use.
class ObjectPoolMember final : public platform::Cloneable<ObjectPoolMember, platform::Behaviour>,
                               public ObjectPoolMemberAuthored {
  public:
    ObjectPoolMember() = default;
    ObjectPoolMember(const ObjectPoolMember& o) : Cloneable(o), ObjectPoolMemberAuthored(o) {}

    void ReturnToPool();
    void OnDisable() override;

  private:
    friend class ObjectPool;
    // The pool that made or last queued the object.
    platform::Ref<ObjectPool> _pool;
};

struct PoolObjectSpawnerAuthored {
    struct PoolObject {
        platform::Ref<platform::Template> SpawnPrefab;
        int SpawnAmount = 0;
    };
    platform::Ref<ObjectPool> _objectPool;
    std::vector<PoolObject> PoolObjectList;
};

// Fills its pool with inactive copies when it is created.
class PoolObjectSpawner final : public platform::Cloneable<PoolObjectSpawner, platform::Behaviour>,
                                public PoolObjectSpawnerAuthored {
  public:
    using PoolObject = PoolObjectSpawnerAuthored::PoolObject;

    PoolObjectSpawner() = default;
    PoolObjectSpawner(const PoolObjectSpawner& o) : Cloneable(o), PoolObjectSpawnerAuthored(o) {}

    void Spawn();
    void Awake() override { Spawn(); }
};

}  // namespace qv

/*
 * Maps each template's instance ID to a shared pool and forwards requests for copies to it. Pools
 * enter the table through declarations, direct additions or, on a miss in Retrieve, the virtual
 * CreateDefaultPool. Pool steps can run listeners that call back into the keeper, so the code
 * holds a local owner of a pool while removing it and walks snapshots instead of the live table.
 * One keeper at a time is the main instance, held in a static reference that Initialize sets.
 */
#include "framework/foundation/pools/PointerModelGameObjectPool.h"

#include <unordered_map>

#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"

namespace varnel {

using platform::SceneObject;

namespace {

// Reads as none until a keeper initializes itself as the main one, and again after a static reset;
// MainInstance then creates a new keeper.
platform::Ref<PointerModelGameObjectPool>& MainKeeper() {
    static platform::Ref<PointerModelGameObjectPool> mainInstance;
    static platform::StaticReset::Registration reset([] { mainInstance = nullptr; });
    return mainInstance;
}

std::string NameOf(const SceneObject* object) { return object ? object->Name() : std::string("null"); }

// Takes the pool of the template with that instance ID out of `pools` and removes it.
template <class Pools>
void ReleasePool(Pools& pools, int64_t key) {
    auto* held = pools.Find(key);
    if (!held) return;
    // The local owner keeps the pool alive once its entry is gone. The entry goes first, so
    // listeners that run during the pool's Remove no longer find it in the keeper.
    std::shared_ptr<IGameObjectPool> pool = held->pool;
    pools.Remove(key);
    pool->Remove();
}

}  // namespace

IGameObjectPoolKeeper* PointerModelGameObjectPool::MainInstance() {
    if (PointerModelGameObjectPool* keeper = MainKeeper().Get()) return keeper;
    SceneObject* holder = SceneObject::Create("[Runtime Initialized Pool]");
    auto* keeper = holder->AddComponent<PMDefaultHandledGameObjectPool>();
    // Initialize(true) stores the new keeper in MainKeeper, so the next call returns this one
    // instead of creating another.
    keeper->Initialize(true);
    return keeper;
}

void PointerModelGameObjectPool::Initialize(bool isMainInstance) {
    _gameObjectPools.Clear();
    if (isMainInstance) MainKeeper() = this;
    _isInitialized = true;
}

// Lets a keeper that was never initialized be used, as a non-main one. The flag matters because
// Initialize empties the table, which must not happen on each call.
void PointerModelGameObjectPool::LazyStart() {
    if (!_isInitialized) Initialize(false);
}

SceneObject* PointerModelGameObjectPool::Retrieve(SceneObject* prefab) {
    LazyStart();
    if (!prefab) throw platform::ArgumentError("A pool keeper cannot hand out a copy of no template");
    HeldPool* held = _gameObjectPools.Find(prefab->GetInstanceID());
    if (!held) {
        std::shared_ptr<IGameObjectPool> pool = CreateDefaultPool(prefab);
        if (!pool) {
            platform::Log::Error("Pool doesn't exist for," + prefab->Name() +
                                     ", could not create a default pool for it as well, returning null!",
                                 prefab);
            return nullptr;
        }
        _gameObjectPools.Add(prefab->GetInstanceID(), {prefab, pool});
        held = _gameObjectPools.Find(prefab->GetInstanceID());
    }
    // A copy's hooks may drop the pool from the table while it works: the pool keeps itself.
    return held->pool->Retrieve();
}

// The returned pointer is borrowed: the table keeps ownership, so it must not be held past the
// pool's removal.
IGameObjectPool* PointerModelGameObjectPool::FindPool(const SceneObject* prefab) const {
    if (!prefab) return nullptr;
    const HeldPool* held = _gameObjectPools.Find(prefab->GetInstanceID());
    return held ? held->pool.get() : nullptr;
}

bool PointerModelGameObjectPool::ContainsPool(const SceneObject* prefab) const {
    return FindPool(prefab) != nullptr;
}

bool PointerModelGameObjectPool::ContainsPoolAndHasAvailableObject(const SceneObject* prefab) const {
    IGameObjectPool* pool = FindPool(prefab);
    return pool && pool->HasAvailableObject();
}

// Makes the table match the declarations. With pools for A and B held and B and C declared, A is
// removed, B is kept if its parent still exists, and C is created. A kept pool ignores the new
// declaration's counts and copies.
void PointerModelGameObjectPool::OverridePools(const std::vector<PoolInfo>& poolInfos) {
    LazyStart();
    std::unordered_map<int64_t, const PoolInfo*> declared;
    std::vector<const PoolInfo*> order;
    // All declarations are checked before the table is touched, so a missing or repeated template
    // throws with the held pools unchanged. The separate vector keeps the declared order, which
    // the unordered map would lose.
    for (const PoolInfo& info : poolInfos) {
        if (!info.Prefab) throw platform::ArgumentError("A pool declaration names no template");
        if (!declared.emplace(info.Prefab->GetInstanceID(), &info).second) {
            throw platform::DuplicateKeyError("An item with the same key has already been added: " +
                                              info.Prefab->Name());
        }
        order.push_back(&info);
    }
    // The keys are copied because the loop removes entries from the map they come from.
    std::vector<int64_t> heldKeys(_gameObjectPools.Keys().begin(), _gameObjectPools.Keys().end());
    for (int64_t key : heldKeys) {
        std::shared_ptr<IGameObjectPool> pool = _gameObjectPools.Get(key).pool;
        if (pool->PoolObjectParent() && declared.contains(key)) continue;
        _gameObjectPools.Remove(key);
        pool->Remove();
    }
    for (const PoolInfo* info : order) {
        int64_t key = info->Prefab->GetInstanceID();
        if (_gameObjectPools.Contains(key)) continue;
        platform::Transform* parent = info->Parent.Get();
        if (!parent) parent = &SceneObject::Create(Name() + "[PoolParent]")->GetTransform();
        auto pool = GameObjectPool::Create();
        // The pool is listed before it is initialized, so a listener that asks for this template
        // while the first copies are made finds this pool and does not cause a second one.
        _gameObjectPools.Add(key, {info->Prefab, pool});
        pool->Initialize(parent, info->Prefab.Get(), info->AlreadyInstantiatedObjects, info->InitialCount);
    }
}

void PointerModelGameObjectPool::TryAddPool(platform::Transform* parent, SceneObject* prefab,
                                            const SceneObjectList& instantiated, int initialCount) {
    LazyStart();
    if (!prefab) throw platform::ArgumentError("A pool needs a template");
    if (_gameObjectPools.Contains(prefab->GetInstanceID())) return;
    auto pool = GameObjectPool::Create();
    _gameObjectPools.Add(prefab->GetInstanceID(), {prefab, pool});
    pool->Initialize(parent, prefab, instantiated, initialCount);
}

void PointerModelGameObjectPool::TryRemovePool(const SceneObject* prefab) {
    LazyStart();
    // A pool whose template is gone hands out nothing more: any removal lets go of such pools, so a
    // remover whose template went first (it can name it no longer) still takes its pool away.
    std::vector<int64_t> gone;
    // Keys are gathered first, as releasing a pool changes the map being walked. ReleasePool
    // ignores a key that a listener has removed in the meantime.
    for (const auto& [key, held] : _gameObjectPools)
        if (!held.prefab) gone.push_back(key);
    for (int64_t key : gone) ReleasePool(_gameObjectPools, key);
    if (prefab) ReleasePool(_gameObjectPools, prefab->GetInstanceID());
}

namespace {
// Runs `step` on every held pool, each kept alive by a local owner while it works.
template <class Map, class F>
void ForEachPool(Map& pools, F&& step) {
    // The snapshot fixes the set of pools: one added during a step is not visited, and one dropped
    // from the table is still alive for its turn.
    std::vector<std::shared_ptr<IGameObjectPool>> held;
    held.reserve(pools.Count());
    for (auto& entry : pools) held.push_back(entry.second.pool);
    for (const auto& pool : held) step(*pool);
}
}  // namespace

void PointerModelGameObjectPool::DeleteInactive(int count) {
    ForEachPool(_gameObjectPools, [&](IGameObjectPool& pool) { pool.DeleteInactive(count); });
}

void PointerModelGameObjectPool::DeleteAllInactive() {
    ForEachPool(_gameObjectPools, [](IGameObjectPool& pool) { pool.DeleteAllInactive(); });
}

void PointerModelGameObjectPool::OptimizeByAverageUsage() {
    ForEachPool(_gameObjectPools, [](IGameObjectPool& pool) {
        pool.EvaluateUsage();
        float average = pool.AverageInactiveCountPerRetrieve();
        // Only a negative average trims the pool, and the fraction is dropped: -2.5 deletes 2
        // inactive copies, while -0.5 asks for 0.
        if (average < 0.0f) pool.DeleteInactive(platform::Mathf::FloorToInt(-average));
    });
}

void PointerModelGameObjectPool::Remove() {
    ForEachPool(_gameObjectPools, [](IGameObjectPool& pool) { pool.Remove(); });
}

// The base keeper makes no default pools, so Retrieve logs an error and returns null for a
// template without one. Subclasses override this to supply a pool.
std::shared_ptr<IGameObjectPool> PointerModelGameObjectPool::CreateDefaultPool(SceneObject* prefab) {
    (void)prefab;
    return nullptr;
}

// The pool is stored as given, without a call to its Initialize. Callers should go on with the
// returned pool, which is the earlier one when the template already had an entry.
std::shared_ptr<IGameObjectPool> PointerModelGameObjectPool::AddPool(SceneObject* prefab,
                                                                     std::shared_ptr<IGameObjectPool> pool) {
    if (!prefab) throw platform::ArgumentError("A pool needs a template");
    if (HeldPool* held = _gameObjectPools.Find(prefab->GetInstanceID())) {
        platform::Log::Message("Already contains pool for " + NameOf(prefab), prefab);
        return held->pool;
    }
    _gameObjectPools.Add(prefab->GetInstanceID(), {prefab, pool});
    return pool;
}

}  // namespace varnel

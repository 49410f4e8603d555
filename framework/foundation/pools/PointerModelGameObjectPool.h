#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "platform/core/OrderedMap.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// A keeper component: one pool per template, keyed by the template's identity, created on first
// demand when the keeper can make a default pool, declared up front by scene components and
// trimmed from the pools' usage averages on request.
class PointerModelGameObjectPool : public platform::Behaviour, public IGameObjectPoolKeeper {
  public:
    // The program's main keeper; one named "[Runtime Initialized Pool]" is created when none is set.
    static IGameObjectPoolKeeper* MainInstance();

    void Initialize(bool isMainInstance) override;
    platform::SceneObject* Retrieve(platform::SceneObject* prefab) override;
    bool ContainsPool(const platform::SceneObject* prefab) const override;
    bool ContainsPoolAndHasAvailableObject(const platform::SceneObject* prefab) const override;
    void OverridePools(const std::vector<PoolInfo>& poolInfos) override;
    void TryAddPool(platform::Transform* parent, platform::SceneObject* prefab,
                    const SceneObjectList& instantiated, int initialCount) override;
    void TryRemovePool(const platform::SceneObject* prefab) override;
    void DeleteInactive(int count) override;
    void DeleteAllInactive() override;
    void OptimizeByAverageUsage() override;
    void Remove() override;
    virtual std::shared_ptr<IGameObjectPool> CreateDefaultPool(platform::SceneObject* prefab);

    // Adds the pool unless the template has one; returns the pool now held for the template.
    std::shared_ptr<IGameObjectPool> AddPool(platform::SceneObject* prefab,
                                             std::shared_ptr<IGameObjectPool> pool);
    // The pool held for the template, or none.
    IGameObjectPool* FindPool(const platform::SceneObject* prefab) const;
    int PoolCount() const { return static_cast<int>(_gameObjectPools.Count()); }
    bool IsInitialized() const { return _isInitialized; }

  protected:
    PointerModelGameObjectPool() = default;
    // A copy starts with no pools, like a new keeper.
    PointerModelGameObjectPool(const PointerModelGameObjectPool& other) : platform::Behaviour(other) {}

  private:
    struct HeldPool {
        platform::Ref<platform::SceneObject> prefab;
        std::shared_ptr<IGameObjectPool> pool;
    };

    void LazyStart();

    // Keyed by instance ID: a template's identity, which outlives a destroyed template.
    platform::OrderedMap<int64_t, HeldPool> _gameObjectPools;
    bool _isInitialized = false;
};

}  // namespace varnel

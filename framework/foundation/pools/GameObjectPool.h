#pragma once

#include <memory>

#include "framework/foundation/pools/IGameObjectPool.h"
#include "framework/foundation/pools/PoolListeners.h"
#include "framework/foundation/pools/PoolSides.h"
#include "framework/foundation/timing/UsageCalculator.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

class IGameObjectPoolMember;
class IGameObjectPoolMembership;

// Keeps the copies of one object template: hands out the available copy given back first, creates
// copies only when none is available, and samples how many sit idle so a keeper can trim them.
// Pools are shared through std::shared_ptr so that memberships can tell when their pool is gone.
class GameObjectPool : public IGameObjectPool, public std::enable_shared_from_this<GameObjectPool> {
  public:
    // The most destroyed entries one Retrieve drops from the front of the available side.
    static constexpr int kMaxDroppedPerRetrieve = 1000;

    GameObjectPool() = default;
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    float AverageInactiveCountPerRetrieve() const override { return _usageCalculator.AverageUsageCount(); }
    platform::Transform* PoolObjectParent() const override { return _poolObjectParent.Get(); }
    void SetPoolObjectParent(platform::Transform* parent) { _poolObjectParent = parent; }
    platform::SceneObject* ClonedGameObject() const override { return _clonedGameObject.Get(); }
    void SetClonedGameObject(platform::SceneObject* cloned) { _clonedGameObject = cloned; }
    bool HasAvailableObject() const override { return _objects.HasInactive(); }

    void Initialize(platform::Transform* poolObjectParent, platform::SceneObject* clonedObject,
                    const SceneObjectList& alreadyInstantiatedObjects, int initialCloneCount) override;
    void RegisterInstantiatedObjects(const SceneObjectList& alreadyInstantiatedObjects) override;
    void DeleteInactive(int deletedCount) override;
    void DeleteAllInactive() override;
    platform::SceneObject* Retrieve() override;
    void Return(platform::SceneObject* gameObject) override;
    void ReturnForDestroy(platform::SceneObject* gameObject) override;
    void EvaluateUsage() override;
    void Remove() override;

    int ActiveCount() const { return _objects.ActiveCount(); }
    int InactiveCount() const { return _objects.InactiveCount(); }
    bool IsActiveObject(const platform::SceneObject* gameObject) const {
        return _objects.IsActive(gameObject);
    }
    bool IsInactiveObject(const platform::SceneObject* gameObject) const {
        return _objects.IsInactive(gameObject);
    }
    const UsageCalculator& Usage() const { return _usageCalculator; }
    bool IsInitialized() const { return _isInitialized; }

  private:
    class StepGuard;
    // The return steps: leave the active side, tell the membership and listeners, then (unless the
    // copy is about to be destroyed) file it under the pool's parent. Stops when a listener ended
    // the copy or the pool.
    void TakeBack(platform::SceneObject& gameObject, bool reparent);

    void Clone();
    void DeleteFrontInactive();
    void SampleUsage();
    IGameObjectPoolMembership& MembershipOf(platform::SceneObject& gameObject);

    platform::Ref<platform::Transform> _poolObjectParent;
    platform::Ref<platform::SceneObject> _clonedGameObject;
    // The handed-out and available copies (the four lists and sets of the pool).
    PoolSides<platform::SceneObject> _objects;
    bool _isInitialized = false;
    UsageCalculator _usageCalculator;
    // Every copy has its template's component classes: the interfaces are found once per class.
    PoolCastCache<IGameObjectPoolMember> _members;
    PoolCastCache<IGameObjectPoolInstantiateListener> _instantiateListeners;
    PoolCastCache<IGameObjectPoolRegisterListener> _registerListeners;
    PoolCastCache<IGameObjectPoolRetrieveListener> _retrieveListeners;
    PoolCastCache<IGameObjectPoolReturnedListener> _returnedListeners;
    PoolCastCache<IGameObjectPoolUnregisterListener> _unregisterListeners;
};

// The factory a keeper uses for templates it was not told about.
class DefaultGameObjectPoolFactory : public IDefaultGameObjectPoolFactory {
  public:
    std::shared_ptr<IGameObjectPool> CreateGameObjectPool(platform::Transform* parent,
                                                          platform::SceneObject* gameObject,
                                                          int initialCount) override;
};

// The membership of a pooled object; the step fails when the object has no pool member.
IGameObjectPoolMembership& PoolMembershipOf(platform::SceneObject& gameObject);
IGameObjectPoolMembership& PoolMembershipOf(platform::SceneObject& gameObject,
                                            PoolCastCache<IGameObjectPoolMember>& members);

}  // namespace varnel

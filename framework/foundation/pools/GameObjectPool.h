#pragma once

#include <memory>

#include "framework/foundation/pools/IGameObjectPool.h"
#include "framework/foundation/pools/PoolListeners.h"
#include "framework/foundation/pools/PoolSides.h"
#include "framework/foundation/timing/UsageCalculator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

class IGameObjectPoolMember;
class IGameObjectPoolMembership;

// Keeps the copies of one object template: hands out the available copy given back first, creates
// copies only when none is available, and samples how many sit idle so a keeper can trim them.
// Pools are shared through std::shared_ptr; memberships watch their pool through its lifetime token,
// which a check reads without the atomic count of a weak pointer.
class GameObjectPool : public IGameObjectPool,
                       public std::enable_shared_from_this<GameObjectPool>,
                       public platform::LifetimeToken {
    struct Made {
        explicit Made() = default;
    };

  public:
    // The most destroyed entries one Retrieve drops from the front of the available side.
    static constexpr int kMaxDroppedPerRetrieve = 1000;

    // Every pool is made here: a pool whose last owner lets go of it in the middle of one of its
    // steps stays until the step ends.
    static std::shared_ptr<GameObjectPool> Create();
    explicit GameObjectPool(Made) {}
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
    // The owners' deleter: frees the pool, or marks it given up while a step runs.
    static void GiveUp(GameObjectPool* pool);
    // The return steps: leave the active side, tell the membership and listeners, then (unless the
    // copy is about to be destroyed) file it under the pool's parent. Stops when a listener ended
    // the copy or the pool.
    void TakeBack(platform::SceneObject& gameObject, bool reparent);

    // What the pool found among one copy's components, kept with the copy.
    struct CopyLookups {
        KnownComponent<IGameObjectPoolMember> member;
        KnownListeners<IGameObjectPoolRetrieveListener> retrieved;
        KnownListeners<IGameObjectPoolReturnedListener> returned;
    };

    void Clone();
    void DeleteFrontInactive();
    void SampleUsage();
    IGameObjectPoolMembership& MembershipOf(platform::SceneObject& gameObject);
    IGameObjectPoolMembership& MembershipOf(platform::SceneObject& copy, CopyLookups& lookups);
    // Tells the copy's listeners of one step, through what the pool keeps of the copy when it has it.
    template <class Listener, class F>
    void Notify(platform::SceneObject& copy, KnownListeners<Listener> CopyLookups::*known, F&& notify);

    platform::Ref<platform::Transform> _poolObjectParent;
    platform::Ref<platform::SceneObject> _clonedGameObject;
    // The handed-out and available copies (the four lists and sets of the pool).
    PoolSides<platform::SceneObject, CopyLookups> _objects;
    bool _isInitialized = false;
    // Steps running on the pool, and whether its last owner let go of it meanwhile.
    int _steps = 0;
    bool _givenUp = false;
    UsageCalculator _usageCalculator;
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

}  // namespace varnel

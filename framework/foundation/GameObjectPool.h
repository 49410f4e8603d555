#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "framework/foundation/IGameObjectPool.h"
#include "framework/foundation/UsageCalculator.h"
#include "platform/objects/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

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
    bool HasAvailableObject() const override { return !_inactiveObjectList.empty(); }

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

    int ActiveCount() const { return static_cast<int>(_activeObjectList.size()); }
    int InactiveCount() const { return static_cast<int>(_inactiveObjectList.size()); }
    bool IsActiveObject(const platform::SceneObject* gameObject) const;
    bool IsInactiveObject(const platform::SceneObject* gameObject) const;
    const UsageCalculator& Usage() const { return _usageCalculator; }
    bool IsInitialized() const { return _isInitialized; }

  private:
    struct Entry {
        platform::Ref<platform::SceneObject> object;
        int64_t id = 0;  // identity that outlives the object, so destroyed entries can be dropped
    };
    using EntryList = std::list<Entry>;
    // Each object's side and place: membership tests in constant time, moves between the sides by
    // splicing, so handing out and giving back allocate nothing.
    struct Slot {
        bool active = false;
        EntryList::iterator position;
    };

    void Clone();
    void MoveToSide(Slot& slot, bool active);
    void DropFront();
    void DeleteFrontInactive();
    void SampleUsage();
    const Slot* Find(const platform::SceneObject* gameObject) const;

    platform::Ref<platform::Transform> _poolObjectParent;
    platform::Ref<platform::SceneObject> _clonedGameObject;
    EntryList _activeObjectList;
    EntryList _inactiveObjectList;
    std::unordered_map<int64_t, Slot> _objectSlots;
    bool _isInitialized = false;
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

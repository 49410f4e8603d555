/*
 * Declares a pool that lends out copies of one engine object, and a setup template that builds
 * such a pool from authored values. A pool is usable only after Initialize, which CreatePool calls
 * before handing the pool to its caller.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/pools/PoolSides.h"
#include "framework/foundation/timing/UsageCalculator.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace varnel {

using EngineObjectList = std::vector<platform::Ref<platform::Object>>;

// Keeps copies of one engine object of any kind (scene object, data asset, component) without
// memberships or listeners, and can refuse to grow.
class EngineObjectPool {
  public:
    EngineObjectPool() = default;
    // Not copyable: two pools listing the same objects could lend one object to two users.
    EngineObjectPool(const EngineObjectPool&) = delete;
    EngineObjectPool& operator=(const EngineObjectPool&) = delete;

    platform::Object* ClonedEngineObject() const { return _clonedEngineObject.Get(); }
    // Affects later copies only; those already in the pool stay.
    void SetClonedEngineObject(platform::Object* cloned) { _clonedEngineObject = cloned; }
    // Reads the calculator fed with weighted figures such as active − 1.5 × inactive, so it is no
    // plain count of idle objects.
    float AverageInactiveCountPerRetrieve() const { return _usageCalculator.AverageUsageCount(); }
    bool HasAvailableObject() const { return _objects.HasInactive(); }

    void Initialize(platform::Object* clonedObject, const EngineObjectList& alreadyInstantiatedObjects,
                    int initialCloneCount, bool canCloneAtNeed);
    void RegisterInstantiatedObjects(const EngineObjectList& alreadyInstantiatedObjects);
    void DeleteInactive(int deletedCount);
    void DeleteAllInactive();
    platform::Object* Retrieve();
    void Return(platform::Object* engineObject);
    void ReturnForDestroy(platform::Object* engineObject);
    void EvaluateUsage();
    void Remove();

    int ActiveCount() const { return _objects.ActiveCount(); }
    int InactiveCount() const { return _objects.InactiveCount(); }
    // Set at the end of Initialize and not cleared by Remove.
    bool IsInitialized() const { return _isInitialized; }

    // Raised by Return when the inactive side was empty before it; ReturnForDestroy does not raise
    // it.
    platform::Event<EngineObjectPool*>& onObjectBecomeAvailable() { return _onObjectBecomeAvailable; }
    platform::Event<EngineObjectPool*>& onNoAvailableObjectLeft() { return _onNoAvailableObjectLeft; }

  private:
    platform::Event<EngineObjectPool*> _onObjectBecomeAvailable;
    platform::Event<EngineObjectPool*> _onNoAvailableObjectLeft;
    void Clone();
    void SampleUsage();

    platform::Ref<platform::Object> _clonedEngineObject;
    PoolSides<platform::Object> _objects;
    bool _isInitialized = false;
    UsageCalculator _usageCalculator;
    // False until Initialize, so Retrieve on a pool not yet set up logs an error and returns null
    // instead of trying to copy nothing.
    bool _canCloneAtNeed = false;
};

// Editor setups that make an engine-object pool from authored values.
template <class T>
class EngineObjectPoolCreationSetup {
  public:
    platform::Ref<T> _clonedObject;
    std::vector<platform::Ref<T>> _alreadyInPoolObjects;
    // Copies made up front, in addition to the objects listed above.
    int _initialCloneCount = 0;

    // The caller owns the new pool. The typed references are first copied into a list of general
    // object references, the form Initialize takes. Growth is always allowed here.
    std::unique_ptr<EngineObjectPool> CreatePool() const {
        auto pool = std::make_unique<EngineObjectPool>();
        EngineObjectList already(_alreadyInPoolObjects.begin(), _alreadyInPoolObjects.end());
        pool->Initialize(_clonedObject.Get(), already, _initialCloneCount, true);
        return pool;
    }
};

// Fixes the type to scene objects, giving the setup a plain name without template arguments.
class GameObjectPoolCreationSetup : public EngineObjectPoolCreationSetup<platform::SceneObject> {};

}  // namespace varnel

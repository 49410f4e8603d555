#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "companion/core/IPoolableObject.h"
#include "companion/core/SingletonBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SerializationHooks.h"
#include "platform/routines/Routine.h"

namespace tavik {

// One pool entry: the template's poolable component and how many instances to build.
struct PoolObjectEntry {
    platform::InterfaceRef<IPoolableObject> poolable;
    int count = 0;
};

struct PoolManagerAuthored {
    // In table order; stored in the scene as JSON in myString, with the templates in myList.
    std::vector<PoolObjectEntry> PoolObjects;
    std::string myString;
    std::vector<platform::Ref<platform::Object>> myList;
};

// The name-keyed template pool: one frame after it wakes it builds every pool at its authored count,
// then only hands instances out and takes them back, first in first out.
class PoolManager : public platform::Cloneable<PoolManager, SingletonBehaviour<PoolManager>>,
                    public PoolManagerAuthored,
                    public platform::ISerializationHooks {
  public:
    PoolManager() = default;
    PoolManager(const PoolManager& o) : Cloneable(o), PoolManagerAuthored(o) {}

    void Initialize() override;

    bool IsInitialized();
    bool EntryExist(const std::string& name) const;
    bool HasObject(const std::string& name) const;
    // The next idle instance, active; none (with "MISSING POOLABLE!!!") for an unknown or empty pool.
    IPoolableObject* GetObject(const std::string& name);
    IPoolableObject* GetRandom();
    // Deactivates the object and queues it at the end of its pool; one already queued stays as it is.
    void BackToPool(IPoolableObject* poolable);
    int GetPoolableCount(const std::string& name);
    int GetAllPoolableCount() const;

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

  private:
    platform::Routine CleanPooling();
    void Build();

    // Idle instances by handle: one destroyed while it waits reads as gone and is passed over.
    struct Pool {
        std::string name;
        std::deque<platform::InterfaceRef<IPoolableObject>> idle;
        int LiveCount() const;
        bool Holds(const IPoolableObject& poolable) const;
    };
    Pool* Find(const std::string& name);
    const Pool* Find(const std::string& name) const;

    std::vector<Pool> _pooledObjects;  // in the order the pools were added
    std::unordered_map<std::string, int> _initialPoolCounts;
    bool _initialized = false;
    bool _dictionaryFilled = false;
};

}  // namespace tavik

#pragma once

#include <vector>

#include "framework/foundation/pools/IGameObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// Declares one pool: its parent, its template, copies already in the scene and copies made up front.
struct PoolInfo {
    platform::Ref<platform::Transform> Parent;
    platform::Ref<platform::SceneObject> Prefab;
    SceneObjectList AlreadyInstantiatedObjects;
    int InitialCount = 0;
};

// Holds one pool per template and is what game code asks for copies.
class IGameObjectPoolKeeper {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolKeeper);
    virtual ~IGameObjectPoolKeeper() = default;

    virtual void Initialize(bool isMainInstance) = 0;
    virtual platform::SceneObject* Retrieve(platform::SceneObject* prefab) = 0;
    virtual bool ContainsPool(const platform::SceneObject* prefab) const = 0;
    virtual bool ContainsPoolAndHasAvailableObject(const platform::SceneObject* prefab) const = 0;
    virtual void OverridePools(const std::vector<PoolInfo>& poolInfos) = 0;
    virtual void TryAddPool(platform::Transform* parent, platform::SceneObject* prefab,
                            const SceneObjectList& instantiated, int initialCount) = 0;
    virtual void TryRemovePool(const platform::SceneObject* prefab) = 0;
    virtual void DeleteInactive(int count) = 0;
    virtual void DeleteAllInactive() = 0;
    virtual void OptimizeByAverageUsage() = 0;
    virtual void Remove() = 0;
};

}  // namespace varnel

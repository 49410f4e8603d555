#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace varnel {

using SceneObjectList = std::vector<platform::Ref<platform::SceneObject>>;

// The pool of one object template's copies. A pool whose last owner lets go of it during one of its
// own steps (a copy's listener may) stays until that step ends.
class IGameObjectPool {
  public:
    PLATFORM_INTERFACE(IGameObjectPool);
    virtual ~IGameObjectPool() = default;

    virtual float AverageInactiveCountPerRetrieve() const = 0;
    virtual platform::Transform* PoolObjectParent() const = 0;
    virtual platform::SceneObject* ClonedGameObject() const = 0;
    virtual bool HasAvailableObject() const = 0;
    virtual void Initialize(platform::Transform* poolObjectParent, platform::SceneObject* clonedObject,
                            const SceneObjectList& alreadyInstantiatedObjects, int initialCloneCount) = 0;
    virtual void RegisterInstantiatedObjects(const SceneObjectList& alreadyInstantiatedObjects) = 0;
    virtual void DeleteInactive(int deletedCount) = 0;
    virtual void DeleteAllInactive() = 0;
    virtual platform::SceneObject* Retrieve() = 0;
    virtual void Return(platform::SceneObject* gameObject) = 0;
    virtual void ReturnForDestroy(platform::SceneObject* gameObject) = 0;
    virtual void EvaluateUsage() = 0;
    virtual void Remove() = 0;
};

// Components of a pooled object that hear of the pool's steps on that object.
class IGameObjectPoolInstantiateListener {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolInstantiateListener);
    virtual ~IGameObjectPoolInstantiateListener() = default;
    virtual void OnInstantiatedByGameObjectPool() = 0;
};

class IGameObjectPoolRegisterListener {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolRegisterListener);
    virtual ~IGameObjectPoolRegisterListener() = default;
    virtual void OnRegisteredToGameObjectPool(bool startsActive) = 0;
};

class IGameObjectPoolRetrieveListener {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolRetrieveListener);
    virtual ~IGameObjectPoolRetrieveListener() = default;
    virtual void OnRetrievedFromGameObjectPool() = 0;
};

class IGameObjectPoolReturnedListener {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolReturnedListener);
    virtual ~IGameObjectPoolReturnedListener() = default;
    virtual void OnReturnedToGameObjectPool() = 0;
};

class IGameObjectPoolUnregisterListener {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolUnregisterListener);
    virtual ~IGameObjectPoolUnregisterListener() = default;
    virtual void OnUnregisterFromGameObjectPool() = 0;
};

// Makes the pools a keeper creates for templates it was not told about.
class IDefaultGameObjectPoolFactory {
  public:
    PLATFORM_INTERFACE(IDefaultGameObjectPoolFactory);
    virtual ~IDefaultGameObjectPoolFactory() = default;
    virtual std::shared_ptr<IGameObjectPool> CreateGameObjectPool(platform::Transform* parent,
                                                                  platform::SceneObject* gameObject,
                                                                  int initialCount) = 0;
};

}  // namespace varnel

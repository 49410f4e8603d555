#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/pools/GameObjectPool.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace platform {
class SceneObject;
}

namespace varnel {

class IGameObjectPool;

// A step run on the pooled object at each change of its membership.
class GOPMembershipOperator {
  public:
    virtual ~GOPMembershipOperator() = default;
    virtual void OnStartActive(platform::SceneObject* member) { (void)member; }
    virtual void OnStartInactive(platform::SceneObject* member) { (void)member; }
    virtual void OnRegister(platform::SceneObject* member) { (void)member; }
    virtual void OnUnregister(platform::SceneObject* member) { (void)member; }
    virtual void OnRetrieve(platform::SceneObject* member) { (void)member; }
    virtual void OnReturn(platform::SceneObject* member) { (void)member; }
};

// Switches the object on when it is handed out and off when it is given back.
class GameObjectActivationOperator : public GOPMembershipOperator {
  public:
    GameObjectActivationOperator(bool deactivateOnReturn, bool activateOnRetrieve)
        : _deactivateOnReturn(deactivateOnReturn), _activateOnRetrieve(activateOnRetrieve) {}

    void OnStartActive(platform::SceneObject* member) override;
    void OnStartInactive(platform::SceneObject* member) override;
    void OnRetrieve(platform::SceneObject* member) override;
    void OnReturn(platform::SceneObject* member) override;

  private:
    bool _deactivateOnReturn;
    bool _activateOnRetrieve;
};

using SceneObjectEvent = platform::Event<platform::SceneObject*>;
using SceneObjectDelegate = platform::Delegate<void(platform::SceneObject*)>;

// What a pool drives on each object it holds: registration, hand-out and give-back.
class IGameObjectPoolMembership {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolMembership);
    virtual ~IGameObjectPoolMembership() = default;

    virtual platform::SceneObject* ClonedGameObject() const = 0;
    virtual void AddOnRegister(const SceneObjectDelegate& listener) = 0;
    virtual void RemoveOnRegister(const SceneObjectDelegate& listener) = 0;
    virtual void AddOnReturnPool(const SceneObjectDelegate& listener) = 0;
    virtual void RemoveOnReturnPool(const SceneObjectDelegate& listener) = 0;
    virtual void CheckoutRegister(IGameObjectPool& objectUsage) = 0;
    virtual void CheckoutUnregister() = 0;
    virtual void CheckoutRetrieve() = 0;
    virtual void CheckoutReturn() = 0;
    virtual bool Return() = 0;
    virtual bool ReturnForDestroy() = 0;
    virtual bool IsRegistered() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool StartsActive() const = 0;
};

// Records whether an object is registered to a pool, which one, and whether it is handed out.
class GameObjectPoolMembership : public IGameObjectPoolMembership {
  public:
    GameObjectPoolMembership(platform::SceneObject* memberGameObject, bool startsActive,
                             std::vector<std::unique_ptr<GOPMembershipOperator>> operators);
    GameObjectPoolMembership(const GameObjectPoolMembership&) = delete;
    GameObjectPoolMembership& operator=(const GameObjectPoolMembership&) = delete;

    // The registered pool's template; none while unregistered or when the pool is gone.
    platform::SceneObject* ClonedGameObject() const override;
    void AddOnRegister(const SceneObjectDelegate& listener) override { _onRegister.Add(listener); }
    void RemoveOnRegister(const SceneObjectDelegate& listener) override { _onRegister.Remove(listener); }
    void AddOnReturnPool(const SceneObjectDelegate& listener) override { _onReturnPool.Add(listener); }
    void RemoveOnReturnPool(const SceneObjectDelegate& listener) override { _onReturnPool.Remove(listener); }

    void CheckoutRegister(IGameObjectPool& objectUsage) override;
    void CheckoutUnregister() override;
    void CheckoutRetrieve() override;
    void CheckoutReturn() override;
    // False when not handed out, or when its pool is gone (the object is then released).
    bool Return() override;
    bool ReturnForDestroy() override;
    // Lets a handed-out object go when its pool is removed: it counts as outside any pool from now on.
    void Release();

    bool IsRegistered() const override { return _isRegistered; }
    bool IsActive() const override { return _isActive; }
    bool StartsActive() const override { return _startsActive; }
    platform::SceneObject* MemberGameObject() const { return _memberGameObject.Get(); }
    // The pool registered with, when it is a scene-object pool that is still alive.
    std::shared_ptr<GameObjectPool> RegisteredPool() const;

    SceneObjectEvent& onRegister() { return _onRegister; }
    SceneObjectEvent& onReturnPool() { return _onReturnPool; }
    SceneObjectEvent& onRetrieved() { return _onRetrieved; }

  private:
    SceneObjectEvent _onRegister;
    SceneObjectEvent _onReturnPool;
    SceneObjectEvent _onRetrieved;
    template <class Step>
    void RunOperators(Step step);

    bool _startsActive;
    platform::Ref<platform::SceneObject> _memberGameObject;
    std::vector<std::unique_ptr<GOPMembershipOperator>> _membershipOperators;
    bool _isRegistered = false;
    platform::InterfaceRef<GameObjectPool> _registeredPool;
    bool _hadScenePool = false;  // tells a pool that is gone from one that was never recorded
    bool _isActive = false;
};

}  // namespace varnel

#pragma once

#include <memory>
#include <string>

#include "framework/foundation/pools/GameObjectPoolMembership.h"
#include "framework/foundation/pools/IGameObjectPool.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

// What a pool needs of a pooled object.
class IGameObjectPoolMember {
  public:
    PLATFORM_INTERFACE(IGameObjectPoolMember);
    virtual ~IGameObjectPoolMember() = default;
    virtual const std::string& PrefabID() const = 0;
    virtual IGameObjectPoolMembership& PoolMembership() = 0;
    virtual int DefaultInitialCount() const = 0;
    virtual void ReturnPool() = 0;
};

// What an author sets on a pool member; a copy carries all of it: a fresh membership, nothing pending.
struct GOPoolMemberAuthored {
    std::string _prefabID;
    bool _debug = false;
    float _identifierSize = 0.0f;
    platform::Color _identifierColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Vector3 _identifierScale{1.0f, 1.0f, 1.0f};
    int _defaultInitialCount = 0;
    bool _deactivateOnReturn = true;
    bool _activateOnRetrieve = true;
    bool _destroyIfNotRegistered = true;
    bool _startsActive = false;
    bool _returnOnDisable = false;
};

// The pool membership of a scene object: gives the object back to its pool on request, after a
// delay or when it is disabled, and keeps the pool's books right when the object is destroyed.
class GOPoolMember : public platform::Cloneable<GOPoolMember>,
                     private GOPoolMemberAuthored,
                     public IGameObjectPoolMember,
                     public IGameObjectPoolReturnedListener,
                     public IGameObjectPoolRetrieveListener {
  public:
    GOPoolMember() = default;
    GOPoolMember(const GOPoolMember& other) : Cloneable(other), GOPoolMemberAuthored(other) {}

    const std::string& PrefabID() const override { return _prefabID; }
    void SetPrefabID(std::string prefabID) { _prefabID = std::move(prefabID); }
    IGameObjectPoolMembership& PoolMembership() override;
    int DefaultInitialCount() const override { return _defaultInitialCount; }

    void ReturnPool() override;
    void ReturnPool(float delay);
    void SetSelfName();

    // The registered pool's template while registered, otherwise this object.
    platform::SceneObject* Original();
    bool IsReturning() const { return _isReturning; }

    float IdentifierSize() const { return _identifierSize; }
    platform::Color IdentifierColor() const { return _identifierColor; }
    platform::Vector3 IdentifierScale() const { return _identifierScale; }

    // Authored settings.
    void SetDebug(bool debug) { _debug = debug; }
    void SetDefaultInitialCount(int count) { _defaultInitialCount = count; }
    void SetDeactivateOnReturn(bool value) { _deactivateOnReturn = value; }
    void SetActivateOnRetrieve(bool value) { _activateOnRetrieve = value; }
    void SetDestroyIfNotRegistered(bool value) { _destroyIfNotRegistered = value; }
    void SetStartsActive(bool value) { _startsActive = value; }
    void SetReturnOnDisable(bool value) { _returnOnDisable = value; }

    void OnReturnedToGameObjectPool() override;
    void OnRetrievedFromGameObjectPool() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    platform::Event<>& onReturnPool() { return _onReturnPool; }
    platform::Event<>& onRetrieved() { return _onRetrieved; }

  private:
    platform::Event<> _onReturnPool;
    platform::Event<> _onRetrieved;
    void OnRegister(platform::SceneObject* member);
    platform::Routine DelayedReturn(float delay);
    // Forgets a delayed return whose routine no longer runs (cut short by deactivation), so the
    // copy can still go back to its pool.
    void ClearStoppedDelayedReturn();
    void StopDelayedReturn();
    void DestroyIfNotRegistered();

    bool _isReturning = false;
    std::unique_ptr<GameObjectPoolMembership> _poolMembership;
    platform::RoutineHandle _delayedReturn;
};

}  // namespace varnel

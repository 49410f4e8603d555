#include "framework/foundation/pools/GOPoolMember.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace varnel {

using platform::SceneObject;

IGameObjectPoolMembership& GOPoolMember::PoolMembership() {
    if (!_poolMembership) {
        std::vector<std::unique_ptr<GOPMembershipOperator>> operators;
        operators.push_back(
            std::make_unique<GameObjectActivationOperator>(_deactivateOnReturn, _activateOnRetrieve));
        _poolMembership =
            std::make_unique<GameObjectPoolMembership>(GetSceneObject(), _startsActive, std::move(operators));
        _poolMembership->onRegister().Add<&GOPoolMember::OnRegister>(*this);
    }
    return *_poolMembership;
}

void GOPoolMember::OnRegister(SceneObject* member) { (void)member; }

void GOPoolMember::ReturnPool() {
    if (_isReturning) return;
    // A return listener may destroy the copy, and this member and its membership with it: the
    // scope keeps them until the give-back is done, and the give-back ends with the copy.
    platform::detail::EngineScope scope;
    IGameObjectPoolMembership& membership = PoolMembership();
    if (membership.IsRegistered() && membership.IsActive()) {
        _isReturning = true;
        // A pool that is gone releases the copy, which then counts as outside any pool.
        if (!membership.Return()) _isReturning = false;
        if (IsDestroyed()) return;
    }
    if (membership.IsRegistered()) {
        if (_debug) platform::Log::Message("Returning To Pool - " + Name());
    } else {
        DestroyIfNotRegistered();
    }
}

void GOPoolMember::DestroyIfNotRegistered() {
    if (!_destroyIfNotRegistered) return;
    if (_debug) platform::Log::Message("Destroying - " + Name());
    platform::Destroy(GetSceneObject());
}

void GOPoolMember::ReturnPool(float delay) {
    if (_isReturning) return;
    IGameObjectPoolMembership& membership = PoolMembership();
    if (!membership.IsRegistered() || !membership.IsActive()) return;
    _isReturning = true;
    _delayedReturn = StartRoutine(DelayedReturn(delay));
    // A routine that could not start (object switched off) must not keep the copy out of its pool.
    if (!_delayedReturn) _isReturning = false;
}

platform::Routine GOPoolMember::DelayedReturn(float delay) {
    co_await platform::Seconds(delay);
    _delayedReturn = {};
    if (PoolMembership().Return()) co_return;
    // Not taken back: the copy's pool is gone (or let it go) while the give-back waited.
    _isReturning = false;
    if (!PoolMembership().IsRegistered()) DestroyIfNotRegistered();
}

void GOPoolMember::SetSelfName() { _prefabID = Name(); }

SceneObject* GOPoolMember::Original() {
    IGameObjectPoolMembership& membership = PoolMembership();
    return membership.IsRegistered() ? membership.ClonedGameObject() : GetSceneObject();
}

void GOPoolMember::OnReturnedToGameObjectPool() {
    // Given back by any path: a delayed give-back still pending would hand back the next user's copy.
    StopDelayedReturn();
    _isReturning = false;
    _onReturnPool.Raise();
}

void GOPoolMember::OnRetrievedFromGameObjectPool() {
    // Handed out, also from inside its own give-back: no give-back is under way any more.
    _isReturning = false;
    _onRetrieved.Raise();
}

void GOPoolMember::OnEnable() { ClearStoppedDelayedReturn(); }

void GOPoolMember::OnDisable() {
    // Deactivation cuts the delayed give-back short; forget it before the disable rule runs.
    SceneObject* object = GetSceneObject();
    if (_delayedReturn && object && !object->ActiveInHierarchy()) {
        StopDelayedReturn();
        _isReturning = false;
    }
    ClearStoppedDelayedReturn();
    if (_returnOnDisable && _poolMembership && _poolMembership->IsActive()) ReturnPool();
}

void GOPoolMember::OnDestroy() {
    StopDelayedReturn();
    if (!_poolMembership || !_poolMembership->IsRegistered()) return;
    if (_poolMembership->IsActive()) _poolMembership->ReturnForDestroy();
    _poolMembership->CheckoutUnregister();
}

void GOPoolMember::ClearStoppedDelayedReturn() {
    if (!_delayedReturn) return;
    platform::World* world = GetWorld();
    if (world && world->Routines().IsRunning(_delayedReturn)) return;
    _delayedReturn = {};
    _isReturning = false;
}

void GOPoolMember::StopDelayedReturn() {
    if (!_delayedReturn) return;
    platform::RoutineHandle handle = _delayedReturn;
    _delayedReturn = {};
    StopRoutine(handle);
}

}  // namespace varnel

/*
 * Keeps one pooled object's registered and handed-out flags in step with its pool, running the
 * operators and raising the events that go with a change. The pool drives CheckoutRegister,
 * CheckoutRetrieve and CheckoutReturn as it files a copy. Return and ReturnForDestroy start from
 * the object instead: they ask the pool, which calls back into CheckoutReturn. CheckoutUnregister
 * refuses an object still handed out, so that one must be given back first.
 */
#include "framework/foundation/pools/GameObjectPoolMembership.h"

#include "framework/foundation/pools/GameObjectPool.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using platform::SceneObject;

void GameObjectActivationOperator::OnStartActive(SceneObject* member) {
    if (_activateOnRetrieve && member) member->SetActive(true);
}

void GameObjectActivationOperator::OnStartInactive(SceneObject* member) {
    if (_deactivateOnReturn && member) member->SetActive(false);
}

void GameObjectActivationOperator::OnRetrieve(SceneObject* member) {
    if (_activateOnRetrieve && member) member->SetActive(true);
}

void GameObjectActivationOperator::OnReturn(SceneObject* member) {
    if (_deactivateOnReturn && member) member->SetActive(false);
}

GameObjectPoolMembership::GameObjectPoolMembership(
    SceneObject* memberGameObject, bool startsActive,
    std::vector<std::unique_ptr<GOPMembershipOperator>> operators)
    : _startsActive(startsActive),
      _memberGameObject(memberGameObject),
      _membershipOperators(std::move(operators)) {}

// Step is a pointer to a GOPMembershipOperator method, called virtually on the operators in list
// order. A null member does not stop the loop, so operators must check for null themselves.
template <class Step>
void GameObjectPoolMembership::RunOperators(Step step) {
    // An operator's switch may destroy the object, and this membership with it: the engine scope
    // keeps both until the steps are done, and the steps end with the object.
    platform::detail::EngineScope scope;
    SceneObject* member = _memberGameObject.Get();
    for (const auto& op : _membershipOperators) {
        if (member && member->IsDestroyed()) break;
        (op.get()->*step)(member);
    }
}

SceneObject* GameObjectPoolMembership::ClonedGameObject() const {
    GameObjectPool* pool = _registeredPool.Get();
    return pool ? pool->ClonedGameObject() : nullptr;
}

std::shared_ptr<GameObjectPool> GameObjectPoolMembership::RegisteredPool() const {
    GameObjectPool* pool = _registeredPool.Get();
    // The lock gives null once the last owner has let go, even while a running step still keeps
    // the pool in memory.
    return pool ? pool->weak_from_this().lock() : nullptr;
}

void GameObjectPoolMembership::CheckoutRegister(IGameObjectPool& objectUsage) {
    auto* pool = platform::InterfaceCast<GameObjectPool>(&objectUsage);
    _registeredPool = pool;
    // Another kind of pool casts to null: the object still counts as registered, but Return then
    // answers false and leaves it handed out.
    _hadScenePool = pool != nullptr;
    _isRegistered = true;
    RunOperators(&GOPMembershipOperator::OnRegister);
    _onRegister.Raise(_memberGameObject.Get());
    if (_startsActive) {
        _isActive = true;
        RunOperators(&GOPMembershipOperator::OnStartActive);
    } else {
        RunOperators(&GOPMembershipOperator::OnStartInactive);
        _isActive = false;
    }
}

void GameObjectPoolMembership::CheckoutUnregister() {
    if (!_isRegistered) {
        platform::Log::Message(
            "Something is fishy you tried to unregister an object that wasn't registered with a pool");
        return;
    }
    if (_isActive) {
        platform::Log::Error(
            "Something is very very fishy, you are unregistering pool object that is in-use!");
        return;
    }
    _registeredPool = nullptr;
    _hadScenePool = false;
    _isRegistered = false;
    RunOperators(&GOPMembershipOperator::OnUnregister);
}

void GameObjectPoolMembership::CheckoutRetrieve() {
    _isActive = true;
    RunOperators(&GOPMembershipOperator::OnRetrieve);
    _onRetrieved.Raise(_memberGameObject.Get());
}

void GameObjectPoolMembership::CheckoutReturn() {
    // Cleared before the operators run: switching the object off can reach
    // GOPoolMember::OnDisable, which may give back a copy still marked active.
    _isActive = false;
    RunOperators(&GOPMembershipOperator::OnReturn);
    _onReturnPool.Raise(_memberGameObject.Get());
}

bool GameObjectPoolMembership::Return() {
    if (!_isActive) return false;
    // A pool that is gone (or was not a scene-object pool) cannot take the object back. Once a
    // scene-object pool is gone the object is outside any pool, as after Release.
    GameObjectPool* pool = _registeredPool.Get();
    if (!pool) {
        if (_hadScenePool) Release();
        return false;
    }
    pool->Return(_memberGameObject.Get());
    // True means a live pool was asked, not that the copy lies idle: a return listener may already
    // have taken it out again.
    return true;
}

bool GameObjectPoolMembership::ReturnForDestroy() {
    if (!_isActive) return false;
    _isActive = false;
    if (GameObjectPool* pool = _registeredPool.Get()) pool->ReturnForDestroy(_memberGameObject.Get());
    RunOperators(&GOPMembershipOperator::OnReturn);
    return true;
}

// Accepts a handed-out object, which CheckoutUnregister refuses; GameObjectPool::Remove depends on
// that. A second call does nothing.
void GameObjectPoolMembership::Release() {
    if (!_isRegistered) return;
    _isActive = false;
    _registeredPool = nullptr;
    _hadScenePool = false;
    _isRegistered = false;
    RunOperators(&GOPMembershipOperator::OnUnregister);
}

}  // namespace varnel

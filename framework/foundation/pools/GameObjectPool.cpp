#include "framework/foundation/pools/GameObjectPool.h"

#include <string>
#include <utility>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PoolListeners.h"
#include "platform/core/Assert.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

using platform::SceneObject;

namespace {

[[noreturn]] void ThrowNoPoolMember(const SceneObject& gameObject) {
    throw platform::NullReferenceError(gameObject.Name() + " has no pool member and cannot be pooled");
}

}  // namespace

IGameObjectPoolMembership& PoolMembershipOf(SceneObject& gameObject) {
    if (auto* member = FirstPoolComponent<IGameObjectPoolMember>(gameObject)) return member->PoolMembership();
    ThrowNoPoolMember(gameObject);
}

// Holds one pool step together: the objects its listeners destroy keep their memory until the step
// ends, and so does the pool when a listener lets go of its last owner (the owners' deleter only
// marks it). The step stops once the pool was given up or the object destroyed.
class GameObjectPool::StepGuard {
  public:
    explicit StepGuard(GameObjectPool& pool) : _pool(pool) { ++pool._steps; }
    ~StepGuard() {
        if (--_pool._steps == 0 && _pool._givenUp) delete &_pool;
    }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
    bool Stopped(const SceneObject* object) const {
        return _pool._givenUp || !object || object->IsDestroyed();
    }

  private:
    platform::detail::EngineScope _scope;
    GameObjectPool& _pool;
};

std::shared_ptr<GameObjectPool> GameObjectPool::Create() {
    return std::shared_ptr<GameObjectPool>(new GameObjectPool(Made{}), &GameObjectPool::GiveUp);
}

void GameObjectPool::GiveUp(GameObjectPool* pool) {
    if (pool->_steps > 0) {
        pool->_givenUp = true;
    } else {
        delete pool;
    }
}

IGameObjectPoolMembership& GameObjectPool::MembershipOf(SceneObject& gameObject) {
    CopyLookups* lookups = _objects.ExtraOf(gameObject);
    return lookups ? MembershipOf(gameObject, *lookups) : PoolMembershipOf(gameObject);
}

IGameObjectPoolMembership& GameObjectPool::MembershipOf(SceneObject& copy, CopyLookups& lookups) {
    IGameObjectPoolMember* member = lookups.member.Get(copy);
    if (!member) ThrowNoPoolMember(copy);
    return member->PoolMembership();
}

template <class Listener, class F>
void GameObjectPool::Notify(SceneObject& copy, KnownListeners<Listener> CopyLookups::*known, F&& notify) {
    // A listener of an earlier step may have emptied the pool: the copy is then walked.
    if (CopyLookups* lookups = _objects.ExtraOf(copy)) {
        (lookups->*known).ForEach(copy, notify);
    } else {
        ForEachPoolListener<Listener>(copy, notify);
    }
}

std::string PooledCopyName(const std::string& name, int count) {
    static const std::string kClone = "(Clone)";
    const std::string pooled = " [Pooled_" + std::to_string(count) + "]";
    std::string renamed;
    size_t from = 0;
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, from)) {
        renamed.append(name, from, at - from).append(pooled);
        from = at + kClone.size();
    }
    return renamed.append(name, from, std::string::npos);
}

void GameObjectPool::Initialize(platform::Transform* poolObjectParent, SceneObject* clonedObject,
                                const SceneObjectList& alreadyInstantiatedObjects, int initialCloneCount) {
    // The copies' listeners run here as in any step.
    StepGuard guard(*this);
    _objects = decltype(_objects)(clonedObject ? clonedObject->Name() : std::string());
    _poolObjectParent = poolObjectParent;
    _clonedGameObject = clonedObject;
    RegisterInstantiatedObjects(alreadyInstantiatedObjects);
    for (int i = 0; i < initialCloneCount; ++i) Clone();
    _usageCalculator.SetInitial();
    _isInitialized = true;
}

void GameObjectPool::RegisterInstantiatedObjects(const SceneObjectList& alreadyInstantiatedObjects) {
    StepGuard guard(*this);
    for (const auto& ref : alreadyInstantiatedObjects) {
        SceneObject* object = ref.Get();
        if (!object) continue;
        if (_objects.IsInactive(object)) continue;
        IGameObjectPoolMembership& membership = MembershipOf(*object);
        bool startsActive = membership.StartsActive();
        if (!_objects.Contains(object)) _objects.Add(*object, startsActive);
        membership.CheckoutRegister(*this);
        ForEachPoolListener<IGameObjectPoolRegisterListener>(
            *object, [&](auto& listener) { listener.OnRegisteredToGameObjectPool(startsActive); });
    }
}

void GameObjectPool::Clone() {
    SceneObject* copy = platform::Instantiate(_clonedGameObject.Get(), PoolObjectParent(), false);
    IGameObjectPoolMembership& membership = MembershipOf(*copy);
    membership.CheckoutRegister(*this);
    ForEachPoolListener<IGameObjectPoolInstantiateListener>(
        *copy, [](auto& listener) { listener.OnInstantiatedByGameObjectPool(); });
    bool isActive = membership.IsActive();
    ForEachPoolListener<IGameObjectPoolRegisterListener>(
        *copy, [&](auto& listener) { listener.OnRegisteredToGameObjectPool(isActive); });
    copy->SetName(PooledCopyName(copy->Name(), ActiveCount() + InactiveCount()));
    _objects.Add(*copy, false);
}

SceneObject* GameObjectPool::Retrieve() {
    StepGuard guard(*this);
    if (!_objects.HasInactive()) Clone();
    int dropped = 0;
    while (!_objects.FrontInactive()) {
        if (dropped == kMaxDroppedPerRetrieve) {
            throw platform::InvalidOperationError("More than " + std::to_string(kMaxDroppedPerRetrieve) +
                                                  " destroyed objects lie in the pool of " +
                                                  (_clonedGameObject ? _clonedGameObject->Name() : "none"));
        }
        _objects.DropFrontInactive();
        ++dropped;
        if (!_objects.HasInactive()) Clone();
    }
    SceneObject* object = _objects.FrontInactive();
    MembershipOf(*object, _objects.MoveToEnd(*object, true)).CheckoutRetrieve();
    // A copy destroyed, or given back from its own hand-out (it waits on the available side), is
    // not handed out.
    auto out = [&] { return object->IsDestroyed() || !_objects.IsActive(object) ? nullptr : object; };
    if (guard.Stopped(object) || !_objects.IsActive(object)) return out();
    // A listener may give the copy back: those after it hear nothing more of the hand-out.
    Notify(*object, &CopyLookups::retrieved, [this, object](auto& listener) {
        if (_objects.IsActive(object)) listener.OnRetrievedFromGameObjectPool();
    });
    if (guard.Stopped(object) || !_objects.IsActive(object)) return out();
    SampleUsage();
    return object;
}

void GameObjectPool::Return(SceneObject* gameObject) {
    if (!_objects.IsActive(gameObject)) {
        platform::Log::Error("Somethings really fishy, " + (gameObject ? gameObject->Name() : std::string()) +
                                 " wasn't considered as active by this pool",
                             gameObject);
        return;
    }
    TakeBack(*gameObject, true);
}

void GameObjectPool::ReturnForDestroy(SceneObject* gameObject) {
    if (_objects.IsActive(gameObject)) TakeBack(*gameObject, false);
}

void GameObjectPool::TakeBack(SceneObject& gameObject, bool reparent) {
    StepGuard guard(*this);
    MembershipOf(gameObject, _objects.MoveToEnd(gameObject, false)).CheckoutReturn();
    // A listener may take the copy out again: then the give-back ends there, the listeners after
    // it hear nothing more of it, and the copy stays where its new user put it.
    auto out = [this, &gameObject] { return !_objects.IsInactive(&gameObject); };
    if (guard.Stopped(&gameObject) || out()) return;
    Notify(gameObject, &CopyLookups::returned, [&](auto& listener) {
        if (!out()) listener.OnReturnedToGameObjectPool();
    });
    if (guard.Stopped(&gameObject) || out()) return;
    if (reparent) gameObject.GetTransform().SetParent(PoolObjectParent(), true);
    SampleUsage();
}

void GameObjectPool::EvaluateUsage() {
    _usageCalculator.EvaluateUsage(static_cast<float>(ActiveCount() - InactiveCount()));
}

void GameObjectPool::DeleteInactive(int deletedCount) {
    for (int i = 0; i < deletedCount && _objects.HasInactive(); ++i) DeleteFrontInactive();
}

void GameObjectPool::DeleteAllInactive() {
    while (_objects.HasInactive()) DeleteFrontInactive();
}

void GameObjectPool::Remove() {
    // Taken out first, so that nothing the copies do while going can reach the emptied pool.
    auto [active, inactive] = _objects.TakeAll();
    // A handed-out copy is still in use: it is let go instead of destroyed, and its member destroys
    // it when it is given back to the pool that no longer exists.
    for (const auto& entry : active) {
        SceneObject* object = entry.object.Get();
        if (!object) continue;
        auto* member = object->GetComponent<IGameObjectPoolMember>();
        auto* membership =
            member ? platform::InterfaceCast<GameObjectPoolMembership>(&member->PoolMembership()) : nullptr;
        if (membership) {
            membership->Release();
        } else {
            platform::Destroy(object);
        }
    }
    for (const auto& entry : inactive) platform::Destroy(entry.object.Get());
}

void GameObjectPool::DeleteFrontInactive() {
    SceneObject* object = _objects.FrontInactive();
    _objects.DropFrontInactive();
    if (!object) return;  // destroyed by other code already
    StepGuard guard(*this);
    IGameObjectPoolMembership& membership = MembershipOf(*object);
    PLATFORM_DEBUG_ASSERT(!membership.IsActive(), "a pool destroys only copies that are not in use");
    membership.CheckoutUnregister();
    ForEachPoolListener<IGameObjectPoolUnregisterListener>(
        *object, [](auto& listener) { listener.OnUnregisterFromGameObjectPool(); });
    platform::Destroy(object);
}

void GameObjectPool::SampleUsage() {
    _usageCalculator.EvaluateUsage(static_cast<float>(ActiveCount()) +
                                   static_cast<float>(InactiveCount()) * -1.5f);
}

std::shared_ptr<IGameObjectPool> DefaultGameObjectPoolFactory::CreateGameObjectPool(
    platform::Transform* parent, SceneObject* gameObject, int initialCount) {
    auto pool = GameObjectPool::Create();
    pool->Initialize(parent, gameObject, {}, initialCount);
    return pool;
}

}  // namespace varnel

#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IVariableOwner.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace varnel {

class GOPoolMember;
class TransformCVK;

// What an author sets on an actor. A copy of an actor (a template's clone) carries all of it and
// none of the actor's run-time state.
struct ActorAuthored {
    std::vector<platform::Ref<GenericKey>> _tagKeys;
    bool _canDebug = false;
    platform::InterfaceRef<IRelationObject> _relationObject;
    platform::Ref<platform::Transform> _movementTransform;
    platform::Ref<TransformCVK> _movementTransformCVK;
    bool _overridePools = false;
    platform::InterfaceRef<IScriptableObjectPool> _soPool;
    platform::InterfaceRef<IGameObjectPoolKeeper> _goPool;
    platform::InterfaceRef<IVariableBlackboard> _varnelVariableBlackboard;
    platform::Ref<GOPoolMember> _poolMember;
    // Entered at begin and left at stop, in list order.
    std::vector<StateField> _runningStates;
};

// The full main: its own blackboard, a relation object, tags by key, and a lifecycle that the
// concrete actor classes drive through Begin and Stop. It reports its disposal (destroyed, or
// returned to its pool) as a being.
class Actor : public MainBehaviour,
              public ActorAuthored,
              public virtual IActor,
              public virtual IVariableOwner,
              public IGameObjectBeing {
  public:
    using ActorEvent = IActor::ActorEvent;

    bool OwnsBlackboard() const override { return true; }
    MainTypes MainType() const override { return MainTypes::Actor; }
    bool CanDebug() const override { return _canDebug; }
    bool IsBeingDestroyed() const override { return _isBeingDestroyed; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsDataPrepared() const override { return _isDataPrepared; }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinishing() const override { return _isFinishing; }
    std::unordered_set<std::string>& Tags() override { return _tags; }
    GOPoolMember* PoolMember() const override { return _poolMember.Get(); }

    platform::Transform* MovementTransform() const override { return _movementTransform.Get(); }
    void SetMovementTransform(platform::Transform* transform) override { _movementTransform = transform; }
    // The actor's own blackboard; an actor without one is a usage error.
    IVariableBlackboard& VariableBlackboard() override;
    IVariableBlackboard* VariableBlackboardOrNone() override { return _varnelVariableBlackboard.Get(); }
    void SetVariableBlackboard(IVariableBlackboard* blackboard) { _varnelVariableBlackboard = blackboard; }

    // The override pools when set to override; the default pool provider answers otherwise.
    IScriptableObjectPool* SOPool() override;
    IGameObjectPoolKeeper* GOPool() override;

    void PreparePrefabData() override;
    void PrepareDataIfNot() override;
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;
    // The base only marks the actor running or stopped; concrete actors add their work and call
    // CheckoutBegin / CheckoutStop.
    void Begin() override {
        _isRunning = true;
        ++_begins;
    }
    void Stop() override { _isRunning = false; }
    // Stops the actor whether or not it runs, then tears it down to uninitialised; it can be
    // initialised again. Begun again from inside that stop (a running state's exit, a stop
    // listener), it is not finished: the later begin stands. An actor being destroyed finishes
    // all the same and leaves what that begin entered.
    void Finish() override;

    // Relations go to the actor's relation object (authored, else found on its object).
    bool ContainsKey(const RelationKey& relationKey) const override;
    IRelationObject* GetRelation(const RelationKey& key) const override;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IRelationObject& GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) override;
    void AddRelation(const RelationKey& key, IRelationObject* relationObject) override;
    void RemoveRelation(const RelationKey& key) override;
    std::vector<IRelationObject*> GetRelationObjects() const override;
    const RelationTable& Objects() const override;
    // These go straight to the authored or remembered relation object, with no look-up: for use
    // after InitializeIfNot. Without one they are a NullReferenceError.
    void RemoveAllRelations() override { Direct().RemoveAllRelations(); }
    bool HasRelative(const IRelationObject* relationObject) const override {
        return Direct().HasRelative(relationObject);
    }
    void TryAddRelation(const RelationKey& key, IRelationObject* relationObject) override {
        Direct().TryAddRelation(key, relationObject);
    }
    void TryRemoveRelation(const RelationKey& key, IRelationObject* relationObject) override {
        Direct().TryRemoveRelation(key, relationObject);
    }
    void AddOnRelationAdded(const RelationCallback& callback) override {
        Direct().AddOnRelationAdded(callback);
    }
    void RemoveOnRelationAdded(const RelationCallback& callback) override {
        Direct().RemoveOnRelationAdded(callback);
    }
    void AddOnRelationRemoved(const RelationCallback& callback) override {
        Direct().AddOnRelationRemoved(callback);
    }
    void RemoveOnRelationRemoved(const RelationCallback& callback) override {
        Direct().RemoveOnRelationRemoved(callback);
    }
    IRelationObject* RelationObject() const;

    void OnDestroy() override;
    // One that never woke goes as a woken one does: its groups, data sets and listeners hear it.
    void OnRelease() override;
    // A copy's pool member and movement transform point into the copy when they pointed into the
    // original's hierarchy.
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<>& onActorInitializedBlackboardBeforeInitializeAction() {
        return _onActorInitializedBlackboardBeforeInitializeAction;
    }
    platform::Event<>& onInitialized() { return _onInitialized; }
    platform::Event<>& onFinished() { return _onFinished; }

    MainTypes OwnerType() const override { return MainTypes::Actor; }
    VariableSetEvent& onVariableSetValue() override { return _onVariableSetValue; }
    ActorEvent& onActorDestroyed() override { return _onActorDestroyed; }
    ActorEvent& onActorStopped() override { return _onActorStopped; }
    ActorEvent& onActorBegin() override { return _onActorBegin; }
    BeingEvent& onAnyDispose() override { return _onAnyDispose; }
    BeingEvent& onDestroy() override { return _onDestroy; }
    // The first request starts listening to the pool member's return, once for the actor's life;
    // an actor without a pool member never hears one.
    BeingEvent& onReturnPool() override;

  protected:
    // Out of line, so a file that derives an actor does not compile the members' set-up again.
    Actor();
    Actor(const Actor& other);
    ~Actor() override;

    virtual void InitializeAction() {}
    virtual void FinishAction() {}
    // Called by the pool member when the object goes back to its pool.
    void OnReturnPool();
    // A lifecycle command by action key: the initialise key is compared first, then stop, then
    // begin; an absent key matches an absent setting. beginLine, when given, is logged before a
    // begin when CanDebug.
    void InvokeLifecycleKey(const ActionKey<>* key, const ActionKey<>* initializeKey,
                            const ActionKey<>* beginKey, const ActionKey<>* stopKey,
                            const char* beginLine = nullptr);
    // Enters the running states (initialising those that need it), then raises onMainBegin and
    // onActorBegin. False when, meanwhile, a running state or a listener began or stopped the
    // actor again, or destroyed its object: the later checkout stands, the rest of this one is
    // dropped, and the caller goes no further either.
    bool CheckoutBegin();
    // Leaves the running states that run, then raises onMainStop and onActorStopped; false as for
    // CheckoutBegin.
    bool CheckoutStop();
    void OnUpdateDataRecursively() override;

    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isFinishing = false;

  private:
    IRelationObject& Direct() const;
    // The relation object found by look-up; a missing one is a NullReferenceError.
    IRelationObject& Found() const;
    // The standard initialisation of the actor's own blackboard, when it is a framework one.
    void InitializeBlackboard();

    std::unordered_set<std::string> _tags;
    bool _isBeingDestroyed = false;
    bool _isDataPrepared = false;
    bool _isRegisteredToPoolMember = false;
    // Counts the begin and stop checkouts, so a walk can tell that a hook checked the actor out
    // again under it.
    uint32_t _checkouts = 0;
    // Stop walks under way: a begin from inside one keeps the states that walk has not left yet.
    int _stopWalks = 0;
    // Counts the begins asked, so a finish can tell that its stop was answered by a begin.
    uint32_t _begins = 0;
    // The running state a stop walk is leaving now. An asset state counts as running until its
    // exit is done: the walks pass it over, and a begin from its exit enters it once it is left.
    const IActorState* _leaving = nullptr;
    bool _enterLeavingAgain = false;

  private:
    platform::Event<> _onActorInitializedBlackboardBeforeInitializeAction;
    platform::Event<> _onInitialized;
    platform::Event<> _onFinished;
    VariableSetEvent _onVariableSetValue;
    ActorEvent _onActorDestroyed;
    ActorEvent _onActorStopped;
    ActorEvent _onActorBegin;
    BeingEvent _onAnyDispose;
    BeingEvent _onDestroy;
    BeingEvent _onReturnPoolPrivate;
};

}  // namespace varnel

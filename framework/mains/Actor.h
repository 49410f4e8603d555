#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IRelationObject.h"
#include "framework/mains/MainBehaviour.h"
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
};

// The full main: its own blackboard, a relation object, tags by key, and a lifecycle that the
// concrete actor classes drive through Begin and Stop.
class Actor : public MainBehaviour, public ActorAuthored, public virtual IActor {
  public:
    using ActorEvent = platform::Event<IActor&>;

    bool OwnsBlackboard() const override { return true; }
    MainTypes MainType() const override { return MainTypes::Actor; }
    bool CanDebug() const override { return _canDebug; }
    bool IsBeingDestroyed() const override { return _isBeingDestroyed; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsDataPrepared() const override { return _isDataPrepared; }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinishing() const { return _isFinishing; }
    std::unordered_set<std::string>& Tags() override { return _tags; }
    GOPoolMember* PoolMember() const { return _poolMember.Get(); }

    platform::Transform* MovementTransform() const override { return _movementTransform.Get(); }
    void SetMovementTransform(platform::Transform* transform) override { _movementTransform = transform; }
    // The actor's own blackboard; an actor without one is a usage error.
    IVariableBlackboard& VariableBlackboard() override;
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
    void Begin() override { _isRunning = true; }
    virtual void Stop() { _isRunning = false; }
    // Tears the actor down to uninitialised; it can be initialised again.
    void Finish();

    // Relations go to the actor's relation object (authored, else found on its object).
    bool ContainsKey(const RelationKey& relationKey) const override;
    IRelationObject* GetRelation(const RelationKey& key) const override;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IRelationObject& GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) override;
    IRelationObject* RelationObject() const;

    void OnDestroy() override;
    // A copy's pool member and movement transform point into the copy when they pointed into the
    // original's hierarchy.
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<>& onActorInitializedBlackboardBeforeInitializeAction() {
        return _onActorInitializedBlackboardBeforeInitializeAction;
    }
    platform::Event<>& onInitialized() { return _onInitialized; }
    platform::Event<>& onFinished() { return _onFinished; }
    ActorEvent& onActorDestroyed() { return _onActorDestroyed; }
    ActorEvent& onActorStopped() { return _onActorStopped; }
    ActorEvent& onActorBegin() { return _onActorBegin; }
    ActorEvent& onAnyDispose() { return _onAnyDispose; }
    ActorEvent& onDestroyBeing() { return _onDestroyBeing; }

  protected:
    Actor() = default;
    Actor(const Actor& other) : MainBehaviour(other), ActorAuthored(other) {}

    virtual void InitializeAction() {}
    virtual void FinishAction() {}
    // Raises onMainBegin, then onActorBegin.
    void CheckoutBegin();
    // Raises onMainStop, then onActorStopped.
    void CheckoutStop();

    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isFinishing = false;

  private:
    // The standard initialisation of the actor's own blackboard, when it is a framework one.
    void InitializeBlackboard();

    std::unordered_set<std::string> _tags;
    bool _isBeingDestroyed = false;
    bool _isDataPrepared = false;

  private:
    platform::Event<> _onActorInitializedBlackboardBeforeInitializeAction;
    platform::Event<> _onInitialized;
    platform::Event<> _onFinished;
    ActorEvent _onActorDestroyed;
    ActorEvent _onActorStopped;
    ActorEvent _onActorBegin;
    ActorEvent _onAnyDispose;
    ActorEvent _onDestroyBeing;
};

}  // namespace varnel

#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/states/IActorState.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// A state that lives in a data asset: every user enters its own pooled clone, so one authored
// asset serves any number of mains at once.
class ActorState : public PoolableScriptableObject, public IActorState {
  public:
    const std::string& Name() const override { return platform::Object::Name(); }
    // Each reads as none once its object is gone, also while the state still runs.
    IMainBehaviour* Main() const override { return _main.Get(); }
    IActor* Actor() const { return _actor.Get(); }
    IUnit* Unit() const { return _unit.Get(); }
    bool HasMain() const { return _hasMain; }
    IVariableBlackboard* VariableBlackboard() const { return _variableBlackboard.Get(); }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinished() const override { return _isFinished; }
    bool IsPoolableScriptableObject() const override { return true; }
    bool HasActor() const;
    bool HasUnit() const;
    bool CanBeEntered() { return !_isRunning && EvaluateCanEnter(); }
    bool CanBeExited() { return _isRunning && EvaluateCanExit(); }

    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override {
        CheckoutEnter(main);
        CheckoutExit();
    }
    // Does nothing when already finished.
    void Finish();

    // The asset this object was cloned from; itself for a registered original.
    ActorState* Asset() const { return platform::InterfaceCast<ActorState>(Original()); }
    IActorState* RealReference() override { return Asset(); }
    StateEvent& onStateFinish() override { return _onStateFinish; }
    // A clone from `pool`, given back by HandleIfPluggableInstance.
    IActorState* GetPluggableInstance(IScriptableObjectPool* pool, IGameObjectPoolKeeper* goPool) override;
    void UpdateDataRecursively(IMainBehaviour*) override {}
    void HandleIfPluggableInstance() override;

  protected:
    ActorState() = default;
    ActorState(const ActorState& other) : PoolableScriptableObject(other), IActorState(other) {}

    virtual bool EvaluateCanEnter() { return true; }
    virtual bool EvaluateCanExit() { return true; }
    virtual void OnBlackboardOwnerEnter() {}
    virtual void OnAnyEnter() {}
    virtual void OnSpecialEnter() {}
    virtual void OnUnitEnter() {}
    virtual void OnActorEnter() {}
    virtual void OnAnyExit() {}
    virtual void OnSpecialExit() {}
    virtual void OnUnitExit() {}
    virtual void OnActorExit() {}
    virtual void OnBlackboardOwnerExit() {}

    // A clone given back to its pool is no longer finished.
    void OnCheckoutReturn() override {
        PoolableScriptableObject::OnCheckoutReturn();
        _isFinished = false;
    }

  private:
    // Held by handle: a clone can outlive the main it was entered with.
    platform::InterfaceRef<IMainBehaviour> _main;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IUnit> _unit;
    bool _hasMain = false;
    platform::InterfaceRef<IVariableBlackboardOwner> _bbOwner;
    platform::InterfaceRef<IVariableBlackboard> _variableBlackboard;
    bool _isRunning = false;
    bool _isFinished = false;
    StateEvent _onStateFinish;
    // Held by handle: the pool is an engine object that can go first.
    platform::Ref<platform::Object> _pluggableSOPool;
    bool _isCurrentlyPluggableRetrieval = false;
};

struct EmptyActorStateAuthored {
    bool _immediateFinish = false;
};

// The asset state that does nothing; with _immediateFinish an actor main finishes it at once.
class EmptyActorState : public platform::Cloneable<EmptyActorState, ActorState>,
                        public EmptyActorStateAuthored {
  public:
    EmptyActorState() = default;
    EmptyActorState(const EmptyActorState& o) : Cloneable(o), EmptyActorStateAuthored(o) {}

  protected:
    void OnActorEnter() override {
        if (_immediateFinish) Finish();
    }
};

}  // namespace varnel

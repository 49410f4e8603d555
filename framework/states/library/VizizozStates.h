#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/IActorState.h"
#include "framework/states/IActorStateTransition.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/StateInstances.h"
#include "framework/states/conditions/ConditionCore.h"
#include "framework/states/conditions/IContinuousCondition.h"
#include "platform/core/Delegate.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {

// A light state built in code: no component, no asset. It lives as long as its owner keeps it;
// machines, transitions and parents that hold it see it as gone once its owner has let it go.
class VizizozActorState : public IActorState, public platform::LifetimeToken {
  public:
    // The class name.
    const std::string& Name() const override;
    IMainBehaviour* Main() const override { return _mainBehaviour.Get(); }
    IActor* Actor() const { return _actor.Get(); }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinished() const override { return _isFinished; }
    bool IsPoolableScriptableObject() const override { return false; }
    void CheckoutEnter(IMainBehaviour* main) override;
    // Runs the exit hook even when not running.
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override {
        CheckoutEnter(main);
        CheckoutExit();
    }
    void Finish();
    IActorState* RealReference() override { return this; }
    StateEvent& onStateFinish() override { return _onStateFinish; }
    IActorState* GetPluggableInstance(IScriptableObjectPool*, IGameObjectPoolKeeper*) override {
        return this;
    }
    void UpdateDataRecursively(IMainBehaviour*) override {}
    void HandleIfPluggableInstance() override {}

  protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

  private:
    bool _isRunning = false;
    bool _isFinished = false;
    // By handle: the state can outlive the main it was entered with.
    platform::InterfaceRef<IMainBehaviour> _mainBehaviour;
    platform::InterfaceRef<IActor> _actor;
    StateEvent _onStateFinish;
    mutable std::string _name;
};

// Runs the actions it is given on entry and exit.
class VizizozCallbackState : public VizizozActorState {
  public:
    using Action = platform::Delegate<void()>;

    Action onEnter;
    Action onExit;

  protected:
    void OnEnter() override {
        if (onEnter) onEnter();
    }
    void OnExit() override {
        if (onExit) onExit();
    }
};

// Does nothing; the placeholder of empty state references.
class VizizozEmptyState : public VizizozActorState {
  public:
    VizizozEmptyState() = default;
    VizizozEmptyState(bool finishSelfOnEnter, std::string emptyName)
        : EmptyName(std::move(emptyName)), _finishSelfOnEnter(finishSelfOnEnter) {}

    std::string EmptyName = "Empty";

  protected:
    void OnEnter() override {
        if (_finishSelfOnEnter) Finish();
    }

  private:
    bool _finishSelfOnEnter = false;
};

// Runs a nested machine, evaluated every frame of its main's update, beside parallel states.
class VizizozSubStateMachineState : public VizizozActorState {
  public:
    void Initialize(IScriptableObjectPool* soPool, const std::vector<ActorStateBinding>& bindings,
                    const std::vector<IActorState*>& parallelStates);
    ActorStateMachine& StateMachine() { return _stateMachine; }

    // Set by the owner before entry; a state that has gone by then starts the machine with none.
    platform::InterfaceRef<IActorState> InitialState;

  protected:
    void OnEnter() override;
    void OnExit() override;

  private:
    void Evaluate() { _stateMachine.EvaluateTransitions(); }

    ActorStateMachine _stateMachine;
    // By handle: a parallel state that goes away first is skipped.
    std::vector<platform::InterfaceRef<IActorState>> _parallelStates;
    // The update source the evaluation was subscribed to.
    platform::InterfaceRef<IUpdateBehaviour> _updateBehaviour;
    LeaveCount _leaves;
};

// The light base of transitions built in code.
class VizizozTransition : public IActorStateTransition {
  public:
    IActorStateTransition* RealReference() override { return this; }
    bool IsPooled() const override { return false; }
};

// The light base of conditions built in code.
class VizizozCondition : public ConditionCore {
  public:
    bool Evaluate() override { return true; }
};

}  // namespace varnel

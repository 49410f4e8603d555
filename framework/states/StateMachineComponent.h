#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/RunnableASM.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct StateMachineComponentAuthored {
    RunnableASM _actorStateMachine;
    // The owner calls Evaluate; the update is not followed.
    bool _isManualUpdate = false;
    // The least scaled time between two update-driven evaluations.
    float _evaluateWaitTime = 0.0f;
};

// A state whose running is running a machine: entering it with a main starts the machine, which is
// evaluated from the main's update at most every _evaluateWaitTime seconds, or only when its owner
// asks (_isManualUpdate).
class StateMachineComponent : public platform::Cloneable<StateMachineComponent, MonoStateComponent>,
                              public StateMachineComponentAuthored,
                              public IInitializedSubState {
  public:
    StateMachineComponent() = default;
    StateMachineComponent(const StateMachineComponent& o) : Cloneable(o), StateMachineComponentAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;
    // Inspector aids: whether to hide the authored machine and to offer manual update.
    virtual bool HideStateMachine() const { return false; }
    virtual bool EnableOptionForManualUpdate() const { return false; }
    bool ShowIsManualUpdateOption() const { return EnableOptionForManualUpdate() && !ForceManualUpdate(); }
    // Derived machines answer true to be driven only by Evaluate.
    virtual bool ForceManualUpdate() const { return false; }
    ActorStateMachine& StateMachine() { return _actorStateMachine.StateMachine(); }
    void SetState(IActorState* state) { _actorStateMachine.SetState(state); }
    // One evaluation with its hooks; the entry point of manual update.
    void Evaluate();
    float ElapsedWaitTime() const { return _elapsedWaitTime; }

  protected:
    virtual void OnInitializeWithData(ActorStateMachineData&) {}
    virtual void OnVariableBlackboardReceivedAtEnter() {}
    virtual void OnBeforeEvaluate() {}
    virtual void OnAfterEvaluate() {}

    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    IMainBehaviour* CurrentActor() const { return _currentActor.Get(); }

  private:
    void OnUpdate();
    bool IsManual() const { return _isManualUpdate || ForceManualUpdate(); }

    // Counts down in scaled time and is kept across entries.
    float _elapsedWaitTime = 0.0f;
    bool _isInitialized = false;
    // By handle: the main can go first.
    platform::InterfaceRef<IMainBehaviour> _currentActor;
    platform::InterfaceRef<IVariableBlackboard> _blackboard;
    platform::InterfaceRef<IUpdateBehaviour> _subscribedUpdate;
};

struct MoldedStateMachineComponentAuthored {
    // The main carries _runningTag while the machine runs.
    bool _addsTagWhileRunning = false;
    platform::Ref<GenericKey> _runningTag;
};

// The base of machines built in code: states are state references, transitions are added by the
// derived class, and authored bindings are never used.
class MoldedStateMachineComponent : public StateMachineComponent, public MoldedStateMachineComponentAuthored {
  public:
    MoldedStateMachineComponent() = default;
    MoldedStateMachineComponent(const MoldedStateMachineComponent& o)
        : StateMachineComponent(o), MoldedStateMachineComponentAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;
    // Its authored bindings are never used.
    bool HideStateMachine() const override { return true; }

  protected:
    virtual StateField& InitialState() = 0;
    virtual void OnRequireAddTransitions() = 0;

    void AddCallbackTransition(StateField& from, StateField& to, const TransitionCondition& condition);
    void AddAnyCallbackTransition(StateField& to, const TransitionCondition& condition);

    void OnInitializeWithData(ActorStateMachineData& data) override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    platform::InterfaceRef<IScriptableObjectPool> _initialSOPool;
};

}  // namespace varnel

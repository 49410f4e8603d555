#pragma once

#include <vector>

#include "framework/states/ActorState.h"
#include "framework/states/RunnableASM.h"
#include "framework/states/StateInstances.h"
#include "framework/states/StateKeys.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IUpdateBehaviour;

using AssetStateList = std::vector<platform::Ref<ActorState>>;

struct MultiActorStateAuthored {
    // Names the pool variable in the main's blackboard that the children's clones come from.
    platform::Ref<IScriptableObjectPoolCVK> _soPoolCVK;
    AssetStateList _actorStates;
    bool _finishIfAnyFinish = false;
};

// Enters clones of several asset states with an actor and finishes when any or all have finished.
class MultiActorState : public platform::Cloneable<MultiActorState, ActorState>,
                        public MultiActorStateAuthored {
  public:
    MultiActorState() = default;
    MultiActorState(const MultiActorState& o) : Cloneable(o), MultiActorStateAuthored(o) {}

    const AssetStateList& InstanceStates() const { return _instanceStates; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnChildFinished(IActorState* child);

    IScriptableObjectPool* _soPool = nullptr;
    AssetStateList _instanceStates;
    int _finishCount = 0;
    LeaveCount _leaves;
};

struct SubStateMachineActorStateAuthored {
    platform::Ref<IScriptableObjectPoolCVK> _soPoolCVK;
    RunnableASM _actorStateMachine;
    float _evaluateWaitTime = 0.0f;
    AssetStateList _parallelStates;
};

// Runs a nested machine for an actor, throttled like a state-machine component, beside parallel
// asset states.
class SubStateMachineActorState : public platform::Cloneable<SubStateMachineActorState, ActorState>,
                                  public SubStateMachineActorStateAuthored {
  public:
    SubStateMachineActorState() = default;
    SubStateMachineActorState(const SubStateMachineActorState& o)
        : Cloneable(o), SubStateMachineActorStateAuthored(o) {}

    ActorStateMachine& StateMachine() { return _actorStateMachine.StateMachine(); }
    const AssetStateList& InstanceStates() const { return _instanceStates; }
    void AddCallbackTransition(const CallbackTransitionInfo& info) {
        _actorStateMachine.AddCallbackTransition(info);
    }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        _actorStateMachine.RemoveCallbackTransition(info);
    }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Update();

    IScriptableObjectPool* _soPool = nullptr;
    AssetStateList _instanceStates;
    int _finishCount = 0;
    float _elapsedWaitTime = 0.0f;
    IUpdateBehaviour* _subscribed = nullptr;
    LeaveCount _leaves;
};

struct LinkedSubStateMachineActorStateAuthored {
    // Names the blackboard variable holding the state-machine component to run.
    platform::Ref<StateMachineComponentCVK> _stateMachineComponent;
};

// Runs the state-machine component a blackboard variable holds.
class LinkedSubStateMachineActorState
    : public platform::Cloneable<LinkedSubStateMachineActorState, ActorState>,
      public LinkedSubStateMachineActorStateAuthored {
  public:
    LinkedSubStateMachineActorState() = default;
    LinkedSubStateMachineActorState(const LinkedSubStateMachineActorState& o)
        : Cloneable(o), LinkedSubStateMachineActorStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    StateMachineComponent* Held() const;
};

}  // namespace varnel

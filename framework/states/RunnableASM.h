#pragma once

#include <memory>
#include <vector>

#include "framework/states/ActorStateMachine.h"
#include "platform/core/Event.h"

namespace varnel {

struct RunnableASMAuthored {
    ActorStateMachineData _stateMachineData;
    // Authored, not consulted.
    bool _exportAtInitialize = false;
};

// A machine together with its authored data, for the components and assets that run one. A copy
// carries the data and gets a machine of its own.
class RunnableASM : public RunnableASMAuthored {
  public:
    using DataEvent = platform::Event<ActorStateMachineData&>;

    RunnableASM() = default;
    RunnableASM(const RunnableASM& o) : RunnableASMAuthored(o) {}
    RunnableASM& operator=(const RunnableASM& o) {
        RunnableASMAuthored::operator=(o);
        return *this;
    }

    ActorStateMachine& StateMachine() { return *_stateMachine; }
    ActorStateMachineData& Data() { return _stateMachineData; }
    bool IsRunning() const { return _stateMachine->IsRunning(); }
    bool IsStarting() const { return _stateMachine->IsStarting(); }
    bool IsInitialized() const { return _stateMachine->IsInitialized(); }

    // Listeners see the data before the machine sorts its bindings.
    void Initialize(IScriptableObjectPool* pool) {
        _onInitializeWithData.Raise(_stateMachineData);
        _stateMachine->Initialize(_stateMachineData.Bindings, pool);
    }
    void Begin(IMainBehaviour* main) { _stateMachine->Start(main, _stateMachineData.InitialState.Get()); }
    void Finish() { _stateMachine->Finish(); }
    void EvaluateTransitions() { _stateMachine->EvaluateTransitions(); }
    bool ContainsTrigger(TriggerActorStateTransition* asset) const {
        return _stateMachine->ContainsTrigger(asset);
    }
    void PrimeTrigger(TriggerActorStateTransition* asset) { _stateMachine->PrimeTrigger(asset); }
    void CancelTrigger(TriggerActorStateTransition* asset) { _stateMachine->CancelTrigger(asset); }
    void SetImmediateTransition(TriggerActorStateTransition* trigger) {
        _stateMachine->SetImmediateTransition(trigger);
    }
    void SetState(IActorState* state) { _stateMachine->SetState(state); }
    void AddFinishTransition(IActorState* from, IActorState* to) {
        _stateMachine->AddFinishTransition(from, to);
    }
    void AddCallbackTransition(const CallbackTransitionInfo& info) {
        _stateMachine->AddCallbackTransition(info);
    }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        _stateMachine->RemoveCallbackTransition(info);
    }
    // A code transition with no superseding.
    void AddCallbackTransition(IActorState* from, IActorState* to, const TransitionCondition& condition,
                               const TransitionAction& transitionAction, bool disallowReenter) {
        CallbackTransitionInfo info;
        info.Callback = condition;
        info.TransitionCallback = transitionAction;
        info.fromState = from;
        info.toState = to;
        info.disallowReenter = disallowReenter;
        _stateMachine->AddCallbackTransition(info);
    }

    DataEvent& onInitializeWithData() { return _onInitializeWithData; }

  private:
    // Held apart so the wrapper can be copied and moved with its owner.
    std::unique_ptr<ActorStateMachine> _stateMachine = std::make_unique<ActorStateMachine>();
    DataEvent _onInitializeWithData;
};

}  // namespace varnel

#pragma once

#include <initializer_list>

#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"

namespace platform {
class RefMap;
}

namespace varnel {

// The base of the ready-made machines whose transitions are fixed in code: the machine's bindings
// come from code, every transition reports to OnTransition, and the states are state references.
class StateMachineTemplate : public StateMachineComponent {
  public:
    bool HideStateMachine() const override { return true; }

  protected:
    StateMachineTemplate() = default;
    StateMachineTemplate(const StateMachineTemplate&) = default;

    // Called on every transition the template adds.
    virtual void OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to) {
        (void)main;
        (void)from;
        (void)to;
    }

    // An empty binding list and the template's initial state.
    void SetCodeData(ActorStateMachineData& data, StateField& initial);
    static void InitializeStates(IScriptableObjectPool* pool, std::initializer_list<StateField*> fields);
    // No from-state: from any state.
    void AddTransition(StateField* from, StateField& to, const TransitionCondition& decide,
                       bool disallowReenter = true);
    void AddTransition(IActorState* from, IActorState* to, const TransitionCondition& decide,
                       bool disallowReenter = true);
    void AddFinishTransition(StateField& from, StateField& to);
    static void RemapStates(const platform::RefMap& map, std::initializer_list<StateField*> fields);
};

}  // namespace varnel

/*
 * Shared helpers let derived machines declare their transitions in code instead of through
 * authored bindings. Conditions and the OnTransition callback are bound to this object, so each
 * instance has to add its own transitions.
 */
#include "framework/character/templates/StateMachineTemplate.h"

#include "platform/core/RefMap.h"

namespace varnel {

void StateMachineTemplate::SetCodeData(ActorStateMachineData& data, StateField& initial) {
    // Authored bindings are dropped, leaving only the transitions that the code adds.
    data.Bindings.clear();
    data.InitialState = initial.State();
}

void StateMachineTemplate::InitializeStates(IScriptableObjectPool* pool,
                                            std::initializer_list<StateField*> fields) {
    for (StateField* field : fields) field->InitializeIfNeedsInitialize(pool);
}

void StateMachineTemplate::AddTransition(StateField* from, StateField& to, const TransitionCondition& decide,
                                         bool disallowReenter) {
    // A null from pointer is passed on as a null state, which stands for any state; the target is
    // a reference because it is required.
    AddTransition(from ? from->State() : nullptr, to.State(), decide, disallowReenter);
}

void StateMachineTemplate::AddTransition(IActorState* from, IActorState* to,
                                         const TransitionCondition& decide, bool disallowReenter) {
    _actorStateMachine.AddCallbackTransition(
        from, to, decide, TransitionAction::Bind<&StateMachineTemplate::OnTransition>(*this),
        disallowReenter);
}

// Takes no condition and passes no callback, so OnTransition is not bound to this kind of
// transition.
void StateMachineTemplate::AddFinishTransition(StateField& from, StateField& to) {
    _actorStateMachine.AddFinishTransition(from.State(), to.State());
}

void StateMachineTemplate::RemapStates(const platform::RefMap& map,
                                       std::initializer_list<StateField*> fields) {
    for (StateField* field : fields) map.RemapInPlace(field->MonoState);
}

}  // namespace varnel

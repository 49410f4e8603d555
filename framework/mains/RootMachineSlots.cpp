/*
 * Fills in bindings and transitions between two state slots and tells whether a machine state is
 * the one a slot holds.
 */
#include "framework/mains/RootMachineSlots.h"

namespace varnel::RootMachineSlots {

ActorStateBinding FinishBinding(StateField& from, StateField& to) {
    ActorStateBinding binding;
    binding.FromState = from.State();
    binding.ToState = to.State();
    binding.DisallowReenter = true;
    binding.Transition.TransitionOnFinish = true;
    binding.Transition.NextStateOnFinish = to.State();
    return binding;
}

CallbackTransitionInfo CodeTransition(StateField& from, StateField& to, const TransitionCondition& decide,
                                      const TransitionAction& announce) {
    CallbackTransitionInfo info;
    info.Callback = decide;
    info.TransitionCallback = announce;
    info.fromState = from.State();
    info.toState = to.State();
    info.disallowReenter = true;
    return info;
}

// Compares real references, since a pooled clone is a different object from the slot's state. An
// empty slot is reached by nothing, not even a null state.
bool Reaches(IActorState* to, StateField& slot) {
    IActorState* target = slot.State();
    return to && target && to->RealReference() == target->RealReference();
}

}  // namespace varnel::RootMachineSlots

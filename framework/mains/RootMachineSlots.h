#pragma once

#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateReferences.h"

namespace varnel::RootMachineSlots {

// The pieces an actor's root machine is built from, where its phases are authored state slots.

// A binding from one slot to another on its finish, with no asset transition.
ActorStateBinding FinishBinding(StateField& from, StateField& to);
// A code transition from one slot to another, decided and announced by the given hooks; no
// re-entry, no wait for the finish, not superseding direct evaluation.
CallbackTransitionInfo CodeTransition(StateField& from, StateField& to, const TransitionCondition& decide,
                                      const TransitionAction& announce);
// Whether the machine's new state (a pooled clone for an asset state) is the slot's state.
bool Reaches(IActorState* to, StateField& slot);

}  // namespace varnel::RootMachineSlots

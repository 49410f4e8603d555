/*
 * Stores what one evaluation run works with and brackets the run with the OnStart and OnStop
 * hooks.
 */
#include "framework/states/ActorStateTransition.h"

namespace varnel {

void ActorStateTransition::CheckoutStartEvaluate(IMainBehaviour* actor, IActorState* fromStateInstance,
                                                 IActorState* toState, bool disallowReenter,
                                                 bool supersedeDirectEvaluation) {
    _actor = actor;
    _fromStateInstance = fromStateInstance;
    _toState = toState;
    _disallowReenter = disallowReenter;
    _supersedeDirectEvaluation = supersedeDirectEvaluation;
    _isRunning = true;
    // Comes last, so the hook already sees the new states, both flags and IsRunning() true.
    OnStart();
}

void ActorStateTransition::CheckoutStopEvaluate() {
    _actor = nullptr;
    _isRunning = false;
    // The states and flags still hold the ended run's values here.
    OnStop();
}

}  // namespace varnel

/*
 * Wires two state machines: one that alternates between loading and playing, and one that carries
 * out a single load. Each initialises the states in its slots before its base class, and adds
 * transitions between those same states. The load machine chooses its first step by a flag from
 * the blackboard and finishes itself when its load state reports a finish.
 */
#include "framework/mains/application/ApplicationMachines.h"

namespace varnel {

void Main_StandardRunningFSM::Initialize(IScriptableObjectPool* pool) {
    _loadGameModeState.InitializeIfNeedsInitialize(pool);
    _gameModeState.InitializeIfNeedsInitialize(pool);
    MoldedStateMachineComponent::Initialize(pool);
}

void Main_StandardRunningFSM::OnRequireAddTransitions() {
    // The two transitions form a ring, so neither state's finish ends this machine.
    _actorStateMachine.AddFinishTransition(_loadGameModeState.State(), _gameModeState.State());
    _actorStateMachine.AddFinishTransition(_gameModeState.State(), _loadGameModeState.State());
}

void Main_GameModeLoadFSM::Initialize(IScriptableObjectPool* pool) {
    _startingState.InitializeIfNeedsInitialize(pool);
    _unloadState.InitializeIfNeedsInitialize(pool);
    _loadState.InitializeIfNeedsInitialize(pool);
    MoldedStateMachineComponent::Initialize(pool);
}

void Main_GameModeLoadFSM::OnRequireAddTransitions() {
    // Both conditions also require the starting state to be finished. Until then neither holds,
    // and afterwards exactly one does, so the order of these two calls does not matter.
    AddCallbackTransition(
        _startingState, _unloadState,
        TransitionCondition::Bind<&Main_GameModeLoadFSM::IsCurrentlyGameModeLevelLoaded>(*this));
    AddCallbackTransition(
        _startingState, _loadState,
        TransitionCondition::Bind<&Main_GameModeLoadFSM::IsCurrentlyGameModeLevelNotLoaded>(*this));
    _actorStateMachine.AddFinishTransition(_unloadState.State(), _loadState.State());
}

void Main_GameModeLoadFSM::OnGetVariablesFromActor() {
    MoldedStateMachineComponent::OnGetVariablesFromActor();
    // The transition conditions read this flag, so it has to be resolved before they are
    // evaluated.
    _isLevelLoaded.Get(VariableBlackboard());
}

void Main_GameModeLoadFSM::OnActorEnter() {
    MoldedStateMachineComponent::OnActorEnter();
    // The load state has no transition leading out of it; this listener turns its finish into the
    // machine's own.
    if (IActorState* load = _loadState.State())
        load->onStateFinish().Add<&Main_GameModeLoadFSM::OnLoadFinished>(*this);
}

void Main_GameModeLoadFSM::OnActorExit() {
    MoldedStateMachineComponent::OnActorExit();
    if (IActorState* load = _loadState.State())
        load->onStateFinish().Remove<&Main_GameModeLoadFSM::OnLoadFinished>(*this);
}

void Main_GameModeLoadFSM::OnLoadFinished(IActorState*) { FinishIfNot(); }

}  // namespace varnel

/*
 * Wires the states of a game mode into one state machine and moves it on events. Initialize lays
 * down the transitions, OnActorEnter ties the request latches and the finish signals of
 * self-ending states to Evaluate, and OnActorExit unties them. A request transition passes when
 * its Decide method consumes a latch, a finish transition when its source state has ended.
 */
#include "framework/mains/application/GameMode_StandardRunningFSM.h"

namespace varnel {

template <class F>
void GameMode_StandardRunningFSM::ForEachLatch(F&& action) {
    for (EventSignalTrigger* latch :
         {&_prepareGameModeRequest, &_startGameModeRequest, &_stopGameModeRequest, &_continueGameModeRequest,
          &_pauseGameModeRequest, &_unpauseGameModeRequest, &_endGameModeRequest, &_finalizeGameModeRequest})
        action(*latch);
}

// Fields holding no state are passed over. Enter and exit both walk this list, so a finish handler
// added on enter is removed from the same states on exit.
template <class F>
void GameMode_StandardRunningFSM::ForEachSelfEndingState(F&& action) {
    for (StateField* field : {&_finalizing, &_prepare, &_ending, &_waitForInjection, &_continue})
        if (IActorState* state = field->State()) action(*state);
}

// Decide is a template argument, so each transition is bound to its own method. Both State()
// pointers are read here, so the fields must be initialised first.
template <auto Decide>
void GameMode_StandardRunningFSM::AddRequest(StateField& from, StateField& to) {
    _actorStateMachine.AddCallbackTransition(from.State(), to.State(),
                                             TransitionCondition::Bind<Decide>(*this), {}, true);
}

void GameMode_StandardRunningFSM::AddFinish(StateField& from, StateField& to) {
    _actorStateMachine.AddFinishTransition(from.State(), to.State());
}

void GameMode_StandardRunningFSM::Initialize(IScriptableObjectPool* pool) {
    for (StateField* field : {&_clear, &_prepare, &_greet, &_start, &_running, &_paused, &_stopped, &_ending,
                              &_ended, &_finalizing, &_finalized, &_waitForInjection, &_continue})
        field->InitializeIfNeedsInitialize(pool);
    using M = GameMode_StandardRunningFSM;
    AddFinish(_waitForInjection, _clear);
    // With no source state the request is not tied to one phase, so the condition itself has to
    // hold it back once finalizing has begun.
    _actorStateMachine.AddCallbackTransition(
        nullptr, _finalizing.State(), TransitionCondition::Bind<&M::DecideAnyToFinalizing>(*this), {}, true);
    AddFinish(_finalizing, _finalized);
    AddRequest<&M::DecideClearToPrepare>(_clear, _prepare);
    AddFinish(_prepare, _greet);
    AddRequest<&M::DecideGreetToStart>(_greet, _start);
    AddFinish(_start, _running);
    AddRequest<&M::DecideRunningToStopped>(_running, _stopped);
    // Resuming after a stop passes through _continue and its finish, while an unpause goes
    // straight back to _running.
    AddRequest<&M::DecideStoppedToRunning>(_stopped, _continue);
    AddFinish(_continue, _running);
    AddRequest<&M::DecideRunningToPaused>(_running, _paused);
    AddRequest<&M::DecidePausedToRunning>(_paused, _running);
    AddRequest<&M::DecideStoppedToEnding>(_stopped, _ending);
    AddFinish(_ending, _ended);
    StateMachineComponent::Initialize(pool);
}

void GameMode_StandardRunningFSM::OnInitializeWithData(ActorStateMachineData& data) {
    // The machine takes no bindings from the data, and its start state comes from the field.
    data.Bindings.clear();
    data.InitialState = _waitForInjection.State();
}

bool GameMode_StandardRunningFSM::DecideAnyToFinalizing() {
    // Triggered only peeks; the latch is consumed last. A request raised while
    // _isGameModeFinalizing is true returns false here and stays set, and the first evaluation
    // with both flags false takes it.
    if (!_finalizeGameModeRequest.Triggered()) return false;
    if (_isGameModeFinalizing.Value() || _isGameModeFinalized.Value()) return false;
    return _finalizeGameModeRequest.GetAndUseTrigger();
}

void GameMode_StandardRunningFSM::OnStateFinish(IActorState* state) {
    (void)state;
    Evaluate();
}

void GameMode_StandardRunningFSM::OnGetVariablesFromActor() {
    Cloneable::OnGetVariablesFromActor();
    _isGameModeFinalized.Get(VariableBlackboard());
    _isGameModeFinalizing.Get(VariableBlackboard());
}

void GameMode_StandardRunningFSM::OnActorEnter() {
    ForEachLatch([this](EventSignalTrigger& latch) {
        if (latch.Event()) latch.Register();
        latch.onInvoked = platform::Delegate<void()>::Bind<&GameMode_StandardRunningFSM::Evaluate>(*this);
    });
    ForEachSelfEndingState([this](IActorState& state) {
        state.onStateFinish().Add<&GameMode_StandardRunningFSM::OnStateFinish>(*this);
    });
    Cloneable::OnActorEnter();
}

void GameMode_StandardRunningFSM::OnActorExit() {
    // The base exits while the hooks are still attached, the reverse of the order on enter.
    Cloneable::OnActorExit();
    ForEachLatch([](EventSignalTrigger& latch) { latch.Unregister(); });
    ForEachSelfEndingState([this](IActorState& state) {
        state.onStateFinish().Remove<&GameMode_StandardRunningFSM::OnStateFinish>(*this);
    });
}

}  // namespace varnel

/*
 * Carries out the phases of a game mode, each state setting blackboard flags and raising events as
 * it is entered. Short states finish in the same call. Others start a routine that waits for
 * frames or for a delegation before finishing, and some wait to be left from outside. The flags
 * outlive the state that set them, so later states clear them, and the finalized state resets
 * nearly all of them at once.
 */
#include "game/shell/gamemode/GameModeStates.h"

#include "game/common/SignalLinks.h"
#include "platform/core/Log.h"

namespace qv {

namespace {

// A flag is resolved against the state's blackboard in the call that sets it.
void Set(GameModeFlag& flag, varnel::IVariableBlackboard* blackboard, bool value) {
    // Get comes first because it ties the flag to this blackboard, and SetValue then writes there.
    flag.Get(blackboard);
    flag.SetValue(value);
}

void Begin(const GameModeDelegation& delegation) {
    if (delegation) delegation->Start();
}

// A missing delegation counts as done, so the waiting loops below fall straight through without
// spending a frame.
bool Delegating(const GameModeDelegation& delegation) { return delegation && delegation->IsDelegating(); }

using SignalLinks::Raise;

}  // namespace

void GameMode_InitializeState::OnActorEnter() { StartRoutine(Run()); }

platform::Routine GameMode_InitializeState::Run() {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The event comes before the flags.
    Raise(_gameModeInjectedEvent);
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    // The finalized state leaves this flag true, and it is lowered here when the next round
    // begins.
    Set(_isGameModeFinalized, blackboard, false);
    Set(_isGameModePrepared, blackboard, false);
    Set(_isGameModeGreet, blackboard, false);
    Set(_isGameModeInjected, blackboard, true);
    co_await platform::NextFrame();
    FinishIfNot();
}

void GameMode_ClearState::OnActorEnter() {
    // Stays set after this state has finished, until the finalized state lowers it.
    Set(_isGameModeClear, VariableBlackboard(), true);
    FinishIfNot();
}

void GameMode_PrepareState::OnActorEnter() {
    Set(_isGameModePreparing, VariableBlackboard(), true);
    StartRoutine(Run());
}

platform::Routine GameMode_PrepareState::Run() {
    Begin(_delegation);
    while (Delegating(_delegation)) co_await platform::NextFrame();
    platform::Log::Message(kPreparedLine);
    Set(_isGameModePreparing, VariableBlackboard(), false);
    // Both flags are up to date before the event, so a listener that reads them sees a prepared
    // game mode.
    Set(_isGameModePrepared, VariableBlackboard(), true);
    Raise(_gameModePrepared);
    FinishIfNot();
}

void GameMode_GreetState::OnActorEnter() {
    Set(_isGameModeGreet, VariableBlackboard(), true);
    Raise(_gameModeGreet);
    // Resolved first, because the value read on the next line comes from the blackboard.
    _autoStartNextTrigger.Get(VariableBlackboard());
    if (_autoStartNextTrigger.Value()) StartRoutine(Run());
}

platform::Routine GameMode_GreetState::Run() {
    co_await platform::NextFrame();
    Raise(_requestStartGameMode);
}

void GameMode_StartState::OnActorEnter() {
    _sessionLevelAttemptCount.Get(VariableBlackboard());
    // Reads the count and writes it back one higher, so a stored 2 becomes 3.
    _sessionLevelAttemptCount.SetValue(_sessionLevelAttemptCount.Value() + 1);
    Set(_isGameModeRunning, VariableBlackboard(), true);
    Raise(_gameModeStarted);
    FinishIfNot();
}

void GameMode_RunningState::OnActorEnter() { Raise(_gameModeEnteredRunning); }

void GameMode_RunningState::OnActorExit() { Raise(_gameModeExitedRunning); }

void GameMode_PausedState::OnActorEnter() {
    Set(_isGameModePaused, VariableBlackboard(), true);
    Raise(_pausedEvent);
}

void GameMode_PausedState::OnActorExit() {
    // The field resolved on entry.
    _isGameModePaused.SetValue(false);
    Raise(_unpausedEvent);
}

void GameMode_StoppedState::OnActorEnter() {
    // Running and stopped swap here, and the continue state swaps them back.
    Set(_isGameModeRunning, VariableBlackboard(), false);
    Set(_isGameModeStopped, VariableBlackboard(), true);
    Raise(_stoppedEvent);
}

void GameMode_ContinueState::OnActorEnter() {
    Set(_isGameModeRunning, VariableBlackboard(), true);
    Set(_isGameModeStopped, VariableBlackboard(), false);
    Raise(_continueEvent);
    FinishIfNot();
}

void GameMode_EndingState::OnActorEnter() {
    Set(_isGameModeEnding, VariableBlackboard(), true);
    StartRoutine(Run());
}

platform::Routine GameMode_EndingState::Run() {
    // Participants are begun before listeners hear the ending.
    Begin(_delegation);
    // Raised before the wait, so listeners hear of the ending while participants may still be
    // busy.
    Raise(_gameModeEnding);
    while (Delegating(_delegation)) co_await platform::NextFrame();
    FinishIfNot();
}

void GameMode_EndedState::OnActorEnter() {
    Set(_isGameModeEnded, VariableBlackboard(), true);
    // Lowered only after the ended flag is up, so there is no moment between the two phases with
    // neither flag set.
    Set(_isGameModeEnding, VariableBlackboard(), false);
    Raise(_gameModeEnded);
}

void GameMode_FinalizingState::OnActorEnter() {
    Set(_isGameModeFinalizing, VariableBlackboard(), true);
    StartRoutine(Run());
}

platform::Routine GameMode_FinalizingState::Run() {
    Begin(_delegation);
    while (Delegating(_delegation)) co_await platform::NextFrame();
    // One frame after the delegation is seen complete, so never in the entry frame.
    co_await platform::NextFrame();
    FinishIfNot();
}

void GameMode_FinalizedState::OnActorEnter() {
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    // Raised before the others are lowered, and it stays true until the initialize state runs
    // again.
    Set(_isGameModeFinalized, blackboard, true);
    for (GameModeFlag* flag :
         {&_isGameModeFinalizing, &_isGameModeEnded, &_isGameModePreparing, &_isGameModeClear,
          &_isGameModePaused, &_isGameModeStopped, &_isGameModeRunning, &_isGameModeInjected,
          &_isGameModePrepared, &_isGameModeGreet})
        Set(*flag, blackboard, false);
    // Comes last, so listeners find the phase flags already reset.
    Raise(_gameModeFinalized);
}

}  // namespace qv

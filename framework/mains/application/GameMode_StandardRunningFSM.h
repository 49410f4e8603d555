#pragma once

#include "framework/events/EventSignalListener.h"
#include "framework/fields/VarField.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// What an author sets on the game-mode machine: its thirteen states, the two flags that hold a
// finalize request back, and the request latches.
struct GameMode_StandardRunningFSMAuthored {
    StateField _waitForInjection;
    StateField _clear;
    StateField _prepare;
    StateField _greet;
    StateField _start;
    StateField _running;
    StateField _paused;
    StateField _stopped;
    StateField _continue;
    StateField _ending;
    StateField _ended;
    StateField _finalizing;
    StateField _finalized;
    VarField<boolCVK, bool> _isGameModeFinalized;
    VarField<boolCVK, bool> _isGameModeFinalizing;
    // A latch is set by its event and cleared only by the decision that reads it, so a request
    // waits for the state that uses it, also into a later game mode.
    EventSignalTrigger _prepareGameModeRequest;
    EventSignalTrigger _startGameModeRequest;
    EventSignalTrigger _stopGameModeRequest;
    EventSignalTrigger _continueGameModeRequest;
    EventSignalTrigger _pauseGameModeRequest;
    EventSignalTrigger _unpauseGameModeRequest;
    EventSignalTrigger _endGameModeRequest;
    EventSignalTrigger _finalizeGameModeRequest;
};

// Steps one game mode through its phases. It is never evaluated from the update: a request event
// evaluates it inside its raise, and so does the finish of a state that ends by itself later.
class GameMode_StandardRunningFSM
    : public platform::Cloneable<GameMode_StandardRunningFSM, StateMachineComponent>,
      public GameMode_StandardRunningFSMAuthored {
  public:
    GameMode_StandardRunningFSM() = default;
    GameMode_StandardRunningFSM(const GameMode_StandardRunningFSM& o)
        : Cloneable(o), GameMode_StandardRunningFSMAuthored(o) {}

    bool ForceManualUpdate() const override { return true; }
    bool HideStateMachine() const override { return true; }
    // Builds the transitions, then the base initialisation.
    void Initialize(IScriptableObjectPool* pool) override;

    bool DecideClearToPrepare() { return _prepareGameModeRequest.GetAndUseTrigger(); }
    bool DecideGreetToStart() { return _startGameModeRequest.GetAndUseTrigger(); }
    bool DecideRunningToStopped() { return _stopGameModeRequest.GetAndUseTrigger(); }
    bool DecideStoppedToRunning() { return _continueGameModeRequest.GetAndUseTrigger(); }
    bool DecideRunningToPaused() { return _pauseGameModeRequest.GetAndUseTrigger(); }
    bool DecidePausedToRunning() { return _unpauseGameModeRequest.GetAndUseTrigger(); }
    bool DecideStoppedToEnding() { return _endGameModeRequest.GetAndUseTrigger(); }
    // Held, not consumed, while the game mode is finalizing or finalized.
    bool DecideAnyToFinalizing();
    void OnStateFinish(IActorState* state);

  protected:
    void OnInitializeWithData(ActorStateMachineData& data) override;
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    template <auto Decide>
    void AddRequest(StateField& from, StateField& to);
    void AddFinish(StateField& from, StateField& to);
    template <class F>
    void ForEachLatch(F&& action);
    template <class F>
    void ForEachSelfEndingState(F&& action);
};

}  // namespace varnel

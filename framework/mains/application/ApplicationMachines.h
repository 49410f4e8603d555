/*
 * Declares the machine that repeats loading and playing, and the machine for one load. Each keeps
 * its authored fields in a plain struct that it inherits, and its copy constructor copies that
 * struct together with the cloneable base. The base class asks for the first state and the
 * transitions through overrides, and the load machine's transitions call back into its two
 * conditions.
 */
#pragma once

#include "framework/mains/application/ApplicationStates.h"
#include "framework/states/StateMachineComponent.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// A field added here is carried over by the copy constructor without further code; one added to
// the machine class itself would not be.
struct Main_StandardRunningFSMAuthored {
    StateField _loadGameModeState;
    StateField _gameModeState;
};

// The application's endless loop: load a level, run its game mode, and again.
class Main_StandardRunningFSM
    : public platform::Cloneable<Main_StandardRunningFSM, MoldedStateMachineComponent>,
      public Main_StandardRunningFSMAuthored {
  public:
    Main_StandardRunningFSM() = default;
    Main_StandardRunningFSM(const Main_StandardRunningFSM& o)
        : Cloneable(o), Main_StandardRunningFSMAuthored(o) {}

    bool HideStateMachine() const override { return true; }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    // Loading comes first, so a level is in place before the game mode state is entered.
    StateField& InitialState() override { return _loadGameModeState; }
    void OnRequireAddTransitions() override;
};

struct Main_GameModeLoadFSMAuthored {
    // Chooses the way on from the starting state: true leads through the unload state, false
    // straight to the load state.
    BoolField _isLevelLoaded;
    StateField _startingState;
    StateField _unloadState;
    StateField _loadState;
};

// One load: announce, unload the level loaded before (when there is one), load the next; finishes
// when the load state has.
class Main_GameModeLoadFSM : public platform::Cloneable<Main_GameModeLoadFSM, MoldedStateMachineComponent>,
                             public Main_GameModeLoadFSMAuthored {
  public:
    Main_GameModeLoadFSM() = default;
    Main_GameModeLoadFSM(const Main_GameModeLoadFSM& o) : Cloneable(o), Main_GameModeLoadFSMAuthored(o) {}

    bool HideStateMachine() const override { return true; }
    void Initialize(IScriptableObjectPool* pool) override;
    bool IsCurrentlyGameModeLevelLoaded() { return StartingFinished() && _isLevelLoaded.Value(); }
    // Not the plain negation of the condition above: while the starting state is unfinished, both
    // are false.
    bool IsCurrentlyGameModeLevelNotLoaded() { return StartingFinished() && !_isLevelLoaded.Value(); }

  protected:
    StateField& InitialState() override { return _startingState; }
    void OnRequireAddTransitions() override;
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    bool StartingFinished() {
        IActorState* starting = _startingState.State();
        // An empty starting slot counts as not finished, so neither transition can be taken.
        return starting && starting->IsFinished();
    }
    void OnLoadFinished(IActorState* state);
};

}  // namespace varnel

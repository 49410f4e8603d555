#pragma once

#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

// The states the game-mode machine steps through. Each publishes its phase through bool flags of
// the game-mode blackboard and through event assets; prepare, ending and finalizing hold the
// machine while their delegation runs. Routines run on the state's own object and are not stopped
// when the state is left, so their last step still sets its flags and raises its event.
namespace qv {

using GameModeFlag = varnel::VarField<varnel::boolCVK, bool>;
using GameModeEvent = platform::Ref<varnel::EventSignalContainer>;
using GameModeDelegation = platform::Ref<varnel::EventDelegationContainer>;

struct GameMode_InitializeStateAuthored {
    GameModeEvent _gameModeInjectedEvent;
    GameModeFlag _isGameModeInjected;
    GameModeFlag _isGameModeFinalized;
    GameModeFlag _isGameModePrepared;
    GameModeFlag _isGameModeGreet;
};

// The first state: two frames after entry it declares the game mode injected, one frame later it
// finishes.
class GameMode_InitializeState
    : public platform::Cloneable<GameMode_InitializeState, varnel::MonoStateComponent>,
      public GameMode_InitializeStateAuthored {
  public:
    GameMode_InitializeState() = default;
    GameMode_InitializeState(const GameMode_InitializeState& o)
        : Cloneable(o), GameMode_InitializeStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine Run();
};

struct GameMode_ClearStateAuthored {
    GameModeFlag _isGameModeClear;
};

class GameMode_ClearState : public platform::Cloneable<GameMode_ClearState, varnel::MonoStateComponent>,
                            public GameMode_ClearStateAuthored {
  public:
    GameMode_ClearState() = default;
    GameMode_ClearState(const GameMode_ClearState& o) : Cloneable(o), GameMode_ClearStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct GameMode_PrepareStateAuthored {
    GameModeFlag _isGameModePreparing;
    GameModeFlag _isGameModePrepared;
    GameModeEvent _gameModePrepared;
    GameModeDelegation _delegation;
};

// Holds the machine until every participant of its delegation has reported done.
class GameMode_PrepareState : public platform::Cloneable<GameMode_PrepareState, varnel::MonoStateComponent>,
                              public GameMode_PrepareStateAuthored {
  public:
    static constexpr const char* kPreparedLine = "Game Mode Prepared!";

    GameMode_PrepareState() = default;
    GameMode_PrepareState(const GameMode_PrepareState& o) : Cloneable(o), GameMode_PrepareStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine Run();
};

struct GameMode_GreetStateAuthored {
    GameModeFlag _isGameModeGreet;
    // Set after a restart: the greet requests the start itself one frame later.
    GameModeFlag _autoStartNextTrigger;
    GameModeEvent _gameModeGreet;
    GameModeEvent _requestStartGameMode;
};

// Left on the start request; it never finishes.
class GameMode_GreetState : public platform::Cloneable<GameMode_GreetState, varnel::MonoStateComponent>,
                            public GameMode_GreetStateAuthored {
  public:
    GameMode_GreetState() = default;
    GameMode_GreetState(const GameMode_GreetState& o) : Cloneable(o), GameMode_GreetStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine Run();
};

struct GameMode_StartStateAuthored {
    // Grows by one per entry; nothing here sets it back.
    varnel::VarField<varnel::intCVK, int> _sessionLevelAttemptCount;
    GameModeFlag _isGameModeRunning;
    GameModeEvent _gameModeStarted;
};

class GameMode_StartState : public platform::Cloneable<GameMode_StartState, varnel::MonoStateComponent>,
                            public GameMode_StartStateAuthored {
  public:
    GameMode_StartState() = default;
    GameMode_StartState(const GameMode_StartState& o) : Cloneable(o), GameMode_StartStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct GameMode_RunningStateAuthored {
    GameModeEvent _gameModeEnteredRunning;
    GameModeEvent _gameModeExitedRunning;
};

class GameMode_RunningState : public platform::Cloneable<GameMode_RunningState, varnel::MonoStateComponent>,
                              public GameMode_RunningStateAuthored {
  public:
    GameMode_RunningState() = default;
    GameMode_RunningState(const GameMode_RunningState& o) : Cloneable(o), GameMode_RunningStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct GameMode_PausedStateAuthored {
    GameModeFlag _isGameModePaused;
    GameModeEvent _pausedEvent;
    GameModeEvent _unpausedEvent;
};

class GameMode_PausedState : public platform::Cloneable<GameMode_PausedState, varnel::MonoStateComponent>,
                             public GameMode_PausedStateAuthored {
  public:
    GameMode_PausedState() = default;
    GameMode_PausedState(const GameMode_PausedState& o) : Cloneable(o), GameMode_PausedStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct GameMode_StoppedStateAuthored {
    GameModeFlag _isGameModeRunning;
    GameModeFlag _isGameModeStopped;
    GameModeEvent _stoppedEvent;
};

class GameMode_StoppedState : public platform::Cloneable<GameMode_StoppedState, varnel::MonoStateComponent>,
                              public GameMode_StoppedStateAuthored {
  public:
    GameMode_StoppedState() = default;
    GameMode_StoppedState(const GameMode_StoppedState& o) : Cloneable(o), GameMode_StoppedStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct GameMode_ContinueStateAuthored {
    GameModeFlag _isGameModeRunning;
    GameModeFlag _isGameModeStopped;
    GameModeEvent _continueEvent;
};

class GameMode_ContinueState : public platform::Cloneable<GameMode_ContinueState, varnel::MonoStateComponent>,
                               public GameMode_ContinueStateAuthored {
  public:
    GameMode_ContinueState() = default;
    GameMode_ContinueState(const GameMode_ContinueState& o)
        : Cloneable(o), GameMode_ContinueStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct GameMode_EndingStateAuthored {
    GameModeFlag _isGameModeEnding;
    GameModeEvent _gameModeEnding;
    GameModeDelegation _delegation;
};

// Begins its participants before listeners hear the ending, then holds until they are done.
class GameMode_EndingState : public platform::Cloneable<GameMode_EndingState, varnel::MonoStateComponent>,
                             public GameMode_EndingStateAuthored {
  public:
    GameMode_EndingState() = default;
    GameMode_EndingState(const GameMode_EndingState& o) : Cloneable(o), GameMode_EndingStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine Run();
};

struct GameMode_EndedStateAuthored {
    GameModeFlag _isGameModeEnding;
    GameModeFlag _isGameModeEnded;
    GameModeEvent _gameModeEnded;
};

class GameMode_EndedState : public platform::Cloneable<GameMode_EndedState, varnel::MonoStateComponent>,
                            public GameMode_EndedStateAuthored {
  public:
    GameMode_EndedState() = default;
    GameMode_EndedState(const GameMode_EndedState& o) : Cloneable(o), GameMode_EndedStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct GameMode_FinalizingStateAuthored {
    GameModeFlag _isGameModeFinalizing;
    GameModeDelegation _delegation;
};

// Finishes one frame after its delegation has completed, never in its entry frame.
class GameMode_FinalizingState
    : public platform::Cloneable<GameMode_FinalizingState, varnel::MonoStateComponent>,
      public GameMode_FinalizingStateAuthored {
  public:
    GameMode_FinalizingState() = default;
    GameMode_FinalizingState(const GameMode_FinalizingState& o)
        : Cloneable(o), GameMode_FinalizingStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine Run();
};

struct GameMode_FinalizedStateAuthored {
    GameModeFlag _isGameModeFinalizing;
    GameModeFlag _isGameModeFinalized;
    GameModeFlag _isGameModeEnded;
    GameModeFlag _isGameModeClear;
    GameModeFlag _isGameModePreparing;
    GameModeFlag _isGameModePaused;
    GameModeFlag _isGameModeRunning;
    GameModeFlag _isGameModeStopped;
    GameModeFlag _isGameModeInjected;
    GameModeFlag _isGameModePrepared;
    GameModeFlag _isGameModeGreet;
    GameModeEvent _gameModeFinalized;
};

// Clears every phase flag but ending (the ended state already did) and declares the end.
class GameMode_FinalizedState
    : public platform::Cloneable<GameMode_FinalizedState, varnel::MonoStateComponent>,
      public GameMode_FinalizedStateAuthored {
  public:
    GameMode_FinalizedState() = default;
    GameMode_FinalizedState(const GameMode_FinalizedState& o)
        : Cloneable(o), GameMode_FinalizedStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace qv

#pragma once

#include <memory>
#include <string>

#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/ILevelListConfig.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneManager.h"
#include "platform/routines/Routine.h"

namespace varnel {

using BoolField = VarField<boolCVK, bool>;
using IntField = VarField<intCVK, int>;
using FloatField = VarField<floatCVK, float>;
using StringField = VarField<stringCVK, std::string>;
using DateTimeField = VarField<DateTimeCVK, platform::DateTime>;
using GenericKeyField = VarField<GenericKeyCVK, platform::Ref<GenericKey>>;
using LevelListField = VarField<ILevelListConfigCVK, platform::InterfaceRef<ILevelListConfig>>;

struct Main_WaitForInjectionStateAuthored {
    BoolField _isApplicationInjected;
    platform::Ref<EventSignalContainer> _applicationInjectedEvent;
};

// Waits one frame and declares the application injected.
class Main_WaitForInjectionState : public platform::Cloneable<Main_WaitForInjectionState, MonoStateComponent>,
                                   public Main_WaitForInjectionStateAuthored {
  public:
    Main_WaitForInjectionState() = default;
    Main_WaitForInjectionState(const Main_WaitForInjectionState& o)
        : Cloneable(o), Main_WaitForInjectionStateAuthored(o) {}

  protected:
    void OnActorEnter() override { StartRoutine(WaitRoutine()); }

  private:
    platform::Routine WaitRoutine();
};

struct Main_DefaultBeginningStateAuthored {
    StringField _mainSceneName;
    BoolField _isFirstTimeRun;
    // Global: the application controller reads it as its prepared flag.
    BoolField _isMainInitialized;
    DateTimeField _firstTimeLaunchTime;
    DateTimeField _previousLastLaunch;
    DateTimeField _lastLaunch;
    IntField _daysPassedSinceFirstLaunch;
    platform::Ref<EventSignalContainer> _applicationLoadDataEvent;
    platform::Ref<EventSignalContainer> _afterApplicationLoadedDataEvent;
    platform::Ref<EventSignalContainer> _targetFramerateEvent;
    platform::Ref<EventSignalContainer> _applicationFirstTimeRunEvent;
    platform::Ref<EventSignalContainer> _generateMainPools;
    platform::Ref<EventSignalContainer> _applicationPreparedEvent;
    platform::Ref<EventSignalContainer> _startMainUIEvent;
    platform::Ref<EventDelegationContainer> _initializeSDKsDelegation;
    platform::Ref<EventDelegationContainer> _applicationPrepareDelegation;
};

// The beginning of the application: data-load events, the kit delegation, launch dates and the
// first run, the prepare delegation, main pools, prepared and the main UI.
class Main_DefaultBeginningState : public platform::Cloneable<Main_DefaultBeginningState, MonoStateComponent>,
                                   public Main_DefaultBeginningStateAuthored {
  public:
    Main_DefaultBeginningState() = default;
    Main_DefaultBeginningState(const Main_DefaultBeginningState& o)
        : Cloneable(o), Main_DefaultBeginningStateAuthored(o) {}

    // A tool operation: sets the first launch to that local date and time.
    void SetFirstLaunchTime(int day, int month, int year, int hour, int minute, int second);

  protected:
    void OnActorEnter() override { StartRoutine(RunRoutine()); }

  private:
    platform::Routine RunRoutine();
    void ResolveLaunchFields();
    void UpdateLaunchDates();
};

struct Main_StartLoadGameModeStateAuthored {
    platform::Ref<EventSignalContainer> _beforeLoadSceneEvent;
};

// Announces the coming load, drops the announcement's listener objects and waits a frame.
class Main_StartLoadGameModeState
    : public platform::Cloneable<Main_StartLoadGameModeState, MonoStateComponent>,
      public Main_StartLoadGameModeStateAuthored {
  public:
    Main_StartLoadGameModeState() = default;
    Main_StartLoadGameModeState(const Main_StartLoadGameModeState& o)
        : Cloneable(o), Main_StartLoadGameModeStateAuthored(o) {}

  protected:
    void OnActorEnter() override { StartRoutine(RunRoutine()); }

  private:
    platform::Routine RunRoutine();
};

struct Main_UnloadGameModeStateAuthored {
    platform::Ref<EventSignalContainer> _whileUnloading;
    BoolField _isLevelLoaded;
    FloatField _unloadProgress;
    StringField _mainSceneName;
    StringField _currentlyLoadedGameModeLevelScene;
};

// Makes the main scene active and unloads the level scene loaded last.
class Main_UnloadGameModeState : public platform::Cloneable<Main_UnloadGameModeState, MonoStateComponent>,
                                 public Main_UnloadGameModeStateAuthored {
  public:
    Main_UnloadGameModeState() = default;
    Main_UnloadGameModeState(const Main_UnloadGameModeState& o)
        : Cloneable(o), Main_UnloadGameModeStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine RunRoutine();
};

struct Main_LoadGameModeStateAuthored {
    platform::Ref<EventSignalContainer> _whileLoading;
    IntField _loadedLevelIndex;
    FloatField _loadProgress;
    StringField _loadedLevelScene;
    BoolField _isLevelLoaded;
    LevelListField _levelListConfig;
};

// Loads the level of the loaded level index (clamped into the list) beside the main scene and
// makes it the active scene.
class Main_LoadGameModeState : public platform::Cloneable<Main_LoadGameModeState, MonoStateComponent>,
                               public Main_LoadGameModeStateAuthored {
  public:
    Main_LoadGameModeState() = default;
    Main_LoadGameModeState(const Main_LoadGameModeState& o)
        : Cloneable(o), Main_LoadGameModeStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    platform::Routine RunRoutine();
};

struct Main_DefaultGameModeStateAuthored {
    BoolField _isGameModeClear;
    platform::Ref<EventSignalContainer> _requestPrepareGameMode;
    platform::Ref<EventSignalContainer> _gameModeFinalizedEvent;
    // The game-mode machine.
    StateField _parallelState;
};

// Runs one game mode: enters the game-mode machine, asks it to prepare once it is clear, and
// finishes one frame after the game mode is finalized.
class Main_DefaultGameModeState : public platform::Cloneable<Main_DefaultGameModeState, MonoStateComponent>,
                                  public Main_DefaultGameModeStateAuthored,
                                  public IInitializedSubState {
  public:
    Main_DefaultGameModeState() = default;
    Main_DefaultGameModeState(const Main_DefaultGameModeState& o)
        : Cloneable(o), Main_DefaultGameModeStateAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;
    bool IsInitialized() const override { return _isInitialized; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Routine ClearRoutine();
    platform::Routine FinishRoutine();
    void OnGameModeFinalized();

    bool _isInitialized = false;
};

struct Main_DefaultLevelIncrementStateAuthored {
    platform::Ref<EventSignalContainer> _levelIncrementRequest;
    platform::Ref<EventSignalContainer> _levelIncrementCompletedEvent;
    platform::Ref<EventSignalContainer> _levelChangeDelegate;
    bool _onlyOnWins = true;
    GenericKeyField _outcome;
    platform::Ref<GenericKey> _winKey;
    LevelListField _levelListConfig;
    IntField _currentAttemptCount;
    IntField _latestCompletedLevelAttemptCount;
    IntField _latestCompletedLevelIndex;
    IntField _loadedLevelIndex;
    IntField _currentLevelIndex;
    IntField _currentLevelCount;
};

// Derives the level counters from the current level index on request (after a win only, unless
// told otherwise), or hands the change to whoever listens on the change delegate.
class Main_DefaultLevelIncrementState
    : public platform::Cloneable<Main_DefaultLevelIncrementState, MonoStateComponent>,
      public Main_DefaultLevelIncrementStateAuthored {
  public:
    Main_DefaultLevelIncrementState() = default;
    Main_DefaultLevelIncrementState(const Main_DefaultLevelIncrementState& o)
        : Cloneable(o), Main_DefaultLevelIncrementStateAuthored(o) {}

    bool HasLevelChangeDelegate() const { return static_cast<bool>(_levelChangeDelegate); }
    void OnLevelIncrementRequest();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

}  // namespace varnel

#pragma once

#include "framework/fields/VarField.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/application/GameModeEventType.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

// Ready-made receivers of the phases: they run a main or a state from authored phases.
namespace varnel {

struct RunningMainBehaviourSABAuthored {
    bool _canBeNull = false;
    platform::Ref<MainBehaviour> _mainBehaviour;
};

// Runs its main from the application's prepared phase until it is destroyed.
class RunningMainBehaviourSAB
    : public platform::Cloneable<RunningMainBehaviourSAB, VizizozApplicationBehaviour>,
      public RunningMainBehaviourSABAuthored {
  public:
    RunningMainBehaviourSAB() = default;
    RunningMainBehaviourSAB(const RunningMainBehaviourSAB& o)
        : Cloneable(o), RunningMainBehaviourSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;

  protected:
    void OnValidDestroy() override;

  private:
    // A missing main is skipped only when allowed; otherwise reaching it fails.
    bool Skips() const { return _canBeNull && !_mainBehaviour; }
};

// Hands every game-mode phase it hears to Follow; only the initialise phase may not exit.
class GameModePhaseFollower : public VizizozGameModeBehaviour {
  public:
    void OnGameModeInitialize(bool) override { Follow(GameModeEventType::GameModePrepare, false); }
    void OnGameModeGreet(bool) override { Follow(GameModeEventType::GameModeGreet, true); }
    void OnGameModeStart(bool wasRunning) override {
        VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
        Follow(GameModeEventType::GameModeStart, true);
    }
    void OnGameModeEnding(bool) override { Follow(GameModeEventType::GameModeEnding, true); }
    void OnGameModeEnd(bool wasEnded) override {
        VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
        Follow(GameModeEventType::GameModeEnded, true);
    }
    void OnGameModeFinalize(bool) override { Follow(GameModeEventType::GameModeFinalize, true); }

  protected:
    virtual void Follow(GameModeEventType phase, bool mayExit) = 0;
};

struct RunningGameModeMainBehaviourSGMBAuthored {
    platform::Ref<MainBehaviour> _main;
    GameModeEventType _enterMode = GameModeEventType::GameModeStart;
    GameModeEventType _exitMode = GameModeEventType::GameModeEnded;
};

// Initialises its main at every phase it hears, begins it at _enterMode and stops it at
// _exitMode, in that order within one phase.
class RunningGameModeMainBehaviourSGMB
    : public platform::Cloneable<RunningGameModeMainBehaviourSGMB, GameModePhaseFollower>,
      public RunningGameModeMainBehaviourSGMBAuthored {
  public:
    RunningGameModeMainBehaviourSGMB() = default;
    RunningGameModeMainBehaviourSGMB(const RunningGameModeMainBehaviourSGMB& o)
        : Cloneable(o), RunningGameModeMainBehaviourSGMBAuthored(o) {}

  protected:
    void OnValidDestroy() override;
    void Follow(GameModeEventType phase, bool mayExit) override;
};

struct RunningGameModeStateSGMBAuthored {
    platform::Ref<MonoStateComponent> _monoState;
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool{
        VariableFieldOptions::Global};
    GameModeEventType _enterMode = GameModeEventType::GameModeStart;
    GameModeEventType _exitMode = GameModeEventType::GameModeEnded;
};

// Enters its state without a main at _enterMode and leaves it at _exitMode.
class RunningGameModeStateSGMB : public platform::Cloneable<RunningGameModeStateSGMB, GameModePhaseFollower>,
                                 public RunningGameModeStateSGMBAuthored {
  public:
    RunningGameModeStateSGMB() = default;
    RunningGameModeStateSGMB(const RunningGameModeStateSGMB& o)
        : Cloneable(o), RunningGameModeStateSGMBAuthored(o) {}

  protected:
    void OnValidDestroy() override;
    void Follow(GameModeEventType phase, bool mayExit) override;
};

// Shows the two hooks most scripts use.
class ExampleVizizozGameModeBehaviour
    : public platform::Cloneable<ExampleVizizozGameModeBehaviour, VizizozGameModeBehaviour> {
  public:
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
};

}  // namespace varnel

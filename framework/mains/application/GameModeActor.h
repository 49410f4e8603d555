#pragma once

#include "framework/mains/actors/Actor.h"
#include "framework/mains/application/GameModeEventType.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An actor that initialises, begins and stops itself at the game-mode phases its modes name. It
// registers with the game-mode controller when it starts and leaves it when it finishes.
class GameModeActor : public platform::Cloneable<GameModeActor, Actor>,
                      public GameModeMainModes,
                      public IVizizozGameModeBehaviour {
  public:
    GameModeActor() = default;
    GameModeActor(const GameModeActor& o) : Cloneable(o), GameModeMainModes(o) {}

    bool IsGameModeWin() const override { return _isGameModeWin; }
    void SetIsGameModeWin(bool value) override { _isGameModeWin = value; }
    void Configure(IScriptableObjectPool*, IGameObjectPoolKeeper*) override {}
    void OnGameModeInjected(bool) override {}
    void OnGameModeInitialize(bool) override { Follow(GameModeEventType::GameModePrepare); }
    void OnGameModeGreet(bool) override { Follow(GameModeEventType::GameModeGreet); }
    void OnGameModeStart(bool) override { Follow(GameModeEventType::GameModeStart); }
    void OnGameModeStopped(bool) override {}
    void OnGameModeContinue() override {}
    void OnGameModeEnding(bool) override { Follow(GameModeEventType::GameModeEnding); }
    void OnGameModeEnd(bool) override { Follow(GameModeEventType::GameModeEnded); }
    void OnGameModeFinalize(bool) override { GameModeMainSteps::FollowFinalize(*this, *this); }

    void Start() override;
    // The actor's destroy handling, then the finish action once more.
    void OnDestroy() override;

  protected:
    // The actor's finish action, then leaves the controller.
    void FinishAction() override;
    virtual void OnStartAfterRegister() {}
    virtual void OnValidFinishAfterUnregister() {}

  private:
    void Follow(GameModeEventType phase) { GameModeMainSteps::Follow(*this, *this, phase); }

    bool _isGameModeWin = false;
};

}  // namespace varnel

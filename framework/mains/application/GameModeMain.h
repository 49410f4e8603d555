#pragma once

#include "framework/mains/application/GameModeEventType.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"

namespace varnel {

// A main that initialises, begins and stops itself at the game-mode phases its modes name; the
// game-mode actor and unit share it and differ in when they join and leave the controller.
template <class TMain>
class GameModeMain : public TMain, public GameModeMainModes, public IVizizozGameModeBehaviour {
  public:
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

  protected:
    GameModeMain() = default;
    // A copy carries the modes; whether the last game mode was won is not carried.
    GameModeMain(const GameModeMain& o) : TMain(o), GameModeMainModes(o) {}

  private:
    void Follow(GameModeEventType phase) { GameModeMainSteps::Follow(*this, *this, phase); }

    bool _isGameModeWin = false;
};

}  // namespace varnel

#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace qv {

struct StandardHypercasualGameModeEnderAuthored {
    // The same variable as the status providers' outcome.
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _outcomeKey;
    varnel::VarField<varnel::boolCVK, bool> _isPlayerLose;
    varnel::VarField<varnel::boolCVK, bool> _isPlayerWin;
    // The same variable as the greet state's auto-start trigger.
    varnel::VarField<varnel::boolCVK, bool> _autoStartNextLevel;
    platform::Ref<varnel::GenericKey> _winKey;
    platform::Ref<varnel::GenericKey> _loseKey;
    platform::Ref<varnel::EventSignalContainer> _listenedGameWin;
    platform::Ref<varnel::EventSignalContainer> _listenedGameLose;
    platform::Ref<varnel::EventSignalContainer> _listenedGameStop;
    platform::Ref<varnel::EventSignalContainer> _listenedGameRestart;
    platform::Ref<varnel::EventSignalContainer> _raisedGameModeStopRequest;
    platform::Ref<varnel::EventSignalContainer> _raisedGameModeEndRequest;
    platform::Ref<varnel::EventSignalContainer> _raisedGameModeFinalizeRequest;
};

// Turns the level's win, loss or restart into a stop request, and the stop that follows into the
// end request; after a restart it also sets the auto-start and asks for the finalize one frame
// after the stop.
class StandardHypercasualGameModeEnder
    : public platform::Cloneable<StandardHypercasualGameModeEnder, varnel::VizizozGameModeBehaviour>,
      public StandardHypercasualGameModeEnderAuthored {
  public:
    static constexpr const char* kWinLine = "Game Mode Win";
    static constexpr const char* kLoseLine = "Game Mode Lose";
    static constexpr const char* kRestartLine = "Game Mode Restart";

    StandardHypercasualGameModeEnder() = default;
    StandardHypercasualGameModeEnder(const StandardHypercasualGameModeEnder& o)
        : Cloneable(o), StandardHypercasualGameModeEnderAuthored(o) {}

    // Resolves the fields at every start; the handlers are registered at the first only.
    void OnGameModeStart(bool wasRunning) override;

  protected:
    void OnValidDestroy() override;

  private:
    void OnGameWinRaised();
    void OnGameLoseRaised();
    void OnGameRestartRaised();
    void OnGameModeStop();
    void Listen(bool add);
    // Writes the outcome and the player flags, then asks the game mode to stop.
    void Conclude(const char* line, const platform::Ref<varnel::GenericKey>& outcome, bool lose, bool win,
                  bool restart);
    platform::Routine DelayedFinalize();

    bool _requestedStop = false;
    bool _requestedRestart = false;
    bool _isRunning = false;
};

}  // namespace qv

#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/ContactHandler.h"

namespace platform {
class Collider;
}

namespace qv {

class CreateDeck;
struct CreateDeckEventArg;

// The line logged beside each game-statistics design event.
inline constexpr const char* kSpecialProgressionSentLine = "MC Sent special progression event, ";
inline constexpr const char* kAbilityDeckSentLine = "MC Sent ability deck update event, ";

struct CheckpointEventSenderAuthored {
    // Global: the 0-based level.
    varnel::VarField<varnel::intCVK, int> levelData;
    // Checkpoints passed.
    varnel::VarField<varnel::intCVK, int> _currentWayPoint;
    platform::Ref<varnel::EventSignalContainer> _loseEvent;
    // Checkpoints passed, from this start value.
    int _index = 0;
};

// Counts the checkpoints passed and reports them on a lost level, then the loss to the ad facade.
class CheckpointEventSender
    : public platform::Cloneable<CheckpointEventSender, varnel::VizizozGameModeBehaviour>,
      public CheckpointEventSenderAuthored {
  public:
    CheckpointEventSender() = default;
    CheckpointEventSender(const CheckpointEventSender& o) : Cloneable(o), CheckpointEventSenderAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void IncreaseIndex();
    void OnGameFail();
    int Index() const { return _index; }

  protected:
    void OnStart() override;
    void OnValidDestroy() override { _lose.Leave(); }

  private:
    JoinedSignal _lose;
};

// A checkpoint volume below the sender's object: the player's first entry counts it once.
class CheckpointTriggerEvent final : public platform::Cloneable<CheckpointTriggerEvent>,
                                     public platform::IContactHandler {
  public:
    CheckpointTriggerEvent() = default;
    CheckpointTriggerEvent(const CheckpointTriggerEvent& o) : Cloneable(o) {}

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    platform::Ref<platform::Collider> _collider;
    platform::Ref<CheckpointEventSender> _eventSender;
};

struct PlayTimeEventSenderAuthored {
    platform::Ref<varnel::EventSignalContainer> _loseEvent;
    platform::Ref<varnel::EventSignalContainer> _winEvent;
    // Global: the 0-based level.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// Reports how long a level was played, in steps of 5 seconds of game time, when it is won or lost.
class PlayTimeEventSender : public platform::Cloneable<PlayTimeEventSender, varnel::VizizozGameModeBehaviour>,
                            public PlayTimeEventSenderAuthored {
  public:
    PlayTimeEventSender() = default;
    PlayTimeEventSender(const PlayTimeEventSender& o) : Cloneable(o), PlayTimeEventSenderAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void GameWin() { Send("COMPLETE"); }
    void GameLose() { Send("FAIL"); }
    int StartedLevel() const { return _startedLevel; }

  protected:
    void OnDisabled() override { Leave(); }
    void OnValidDestroy() override { Leave(); }

  private:
    void Send(const char* outcome);
    void Leave();

    int _startedLevel = 0;
    float _time = 0.0f;
    JoinedSignal _lose;
    JoinedSignal _win;
};

struct CreateDeckMCEventSenderAuthored {
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    // The deck's ability item keys.
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
};

// Reports the ability deck at game-mode start and after the deck builder on the same object completes.
class CreateDeckMCEventSender
    : public platform::Cloneable<CreateDeckMCEventSender, varnel::VizizozGameModeBehaviour>,
      public CreateDeckMCEventSenderAuthored {
  public:
    CreateDeckMCEventSender() = default;
    CreateDeckMCEventSender(const CreateDeckMCEventSender& o)
        : Cloneable(o), CreateDeckMCEventSenderAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;
    void OnCreateDeckCompleted(const CreateDeckEventArg& arg);

    // The event ids in ascending number order, each logged, joined by "-".
    static std::string DeckText(const std::map<int, std::string>& sorted);

  protected:
    void OnValidDestroy() override { Leave(); }

  private:
    void Send(const char* name, const std::map<int, std::string>& sorted);
    void Leave();

    platform::Ref<CreateDeck> _createDeck;
};

}  // namespace qv

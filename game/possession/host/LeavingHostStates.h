#pragma once

#include <cstdint>

#include "framework/events/EventSignalContainer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace qv {

struct PlayerWillinglyKillHostAbilityAuthored {
    // Hosts carrying this tag are spared.
    platform::Ref<varnel::GenericKey> _canNotBeKilledWillingly;
    platform::Ref<varnel::EventSignalContainer> _killHostRequest;
};

// While entered with the player, a kill-host request kills the host unless the host is spared.
class PlayerWillinglyKillHostAbility
    : public platform::Cloneable<PlayerWillinglyKillHostAbility, varnel::MonoStateComponent>,
      public PlayerWillinglyKillHostAbilityAuthored {
  public:
    PlayerWillinglyKillHostAbility() = default;
    PlayerWillinglyKillHostAbility(const PlayerWillinglyKillHostAbility& o)
        : Cloneable(o), PlayerWillinglyKillHostAbilityAuthored(o) {}

    void OnKillHostRequest();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

struct PlayerForcedKillHostAbilityAuthored {
    platform::Ref<varnel::EventSignalContainer> _killHostRequest;
};

// While entered with the player, a kill-host request (the exhale) always kills and leaves the host.
// Abilities that force the player out raise the registered request, or call OnKillHostRequest.
class PlayerForcedKillHostAbility
    : public platform::Cloneable<PlayerForcedKillHostAbility, varnel::MonoStateComponent>,
      public PlayerForcedKillHostAbilityAuthored {
  public:
    PlayerForcedKillHostAbility() = default;
    PlayerForcedKillHostAbility(const PlayerForcedKillHostAbility& o)
        : Cloneable(o), PlayerForcedKillHostAbilityAuthored(o) {}

    void OnKillHostRequest();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

struct PlayerInsideHostTimerToExhaleAuthored {
    platform::Ref<varnel::EventSignalContainer> _killHostRequest;
};

// The exhale countdown: restarted on entry, it runs while the host may be killed and the level lets
// it, and once run out raises the kill-host request every frame.
class PlayerInsideHostTimerToExhale
    : public platform::Cloneable<PlayerInsideHostTimerToExhale, varnel::MonoStateComponent>,
      public PlayerInsideHostTimerToExhaleAuthored {
  public:
    PlayerInsideHostTimerToExhale() = default;
    PlayerInsideHostTimerToExhale(const PlayerInsideHostTimerToExhale& o)
        : Cloneable(o), PlayerInsideHostTimerToExhaleAuthored(o) {}

    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

struct KillHostAfterUseDesiredAbilityAuthored {
    int32_t _allowedSkillCount = 0;
    platform::Ref<varnel::EventSignalContainer> _killHostEvent;
    float _killHostDelay = 0.0f;
};

// Counts the rises of the base body's desire to use its ability; the allowed count raises the
// kill-host event after a delay. The count survives leaving.
class KillHostAfterUseDesiredAbility
    : public platform::Cloneable<KillHostAfterUseDesiredAbility, varnel::MonoStateComponent>,
      public KillHostAfterUseDesiredAbilityAuthored {
  public:
    KillHostAfterUseDesiredAbility() = default;
    KillHostAfterUseDesiredAbility(const KillHostAfterUseDesiredAbility& o)
        : Cloneable(o), KillHostAfterUseDesiredAbilityAuthored(o) {}

    platform::Routine KillHostWithDelay();
    float Count() const { return _count; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnDesireChanged(varnel::IMainBehaviour* main, bool old, bool value);

    AbilityUsageDataSet* _abilityUsageData = nullptr;
    float _count = 0.0f;
};

struct OccupiedAutoKillHostMindAuthored {
    // The player's skill index of the ability that takes a host.
    int32_t _occupyAbilityIndex = 0;
    platform::Ref<varnel::GenericKey> _autoOccupyTag;
    platform::Ref<varnel::GenericKey> _occupyOnHealthMinimumTag;
};

// A marked target in sight makes the player kill its host and then occupy that target.
class OccupiedAutoKillHostMind
    : public platform::Cloneable<OccupiedAutoKillHostMind, varnel::MonoStateComponent>,
      public OccupiedAutoKillHostMindAuthored {
  public:
    OccupiedAutoKillHostMind() = default;
    OccupiedAutoKillHostMind(const OccupiedAutoKillHostMind& o)
        : Cloneable(o), OccupiedAutoKillHostMindAuthored(o) {}

    varnel::IMainBehaviour* CurrentTarget() const {
        return _targetingData ? _targetingData->CurrentTarget() : nullptr;
    }
    void TryStartAutoKillRoutine();
    platform::Routine AutoKillRoutine(varnel::IMainBehaviour* currentTarget);
    bool IsRoutineRunning() const { return static_cast<bool>(_autoKillRoutine); }
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    AbilityUsageDataSet* _abilityUsageData = nullptr;
    AgentTargetingDataSet* _targetingData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    AbilityTypeDataSet* _skillData = nullptr;
    platform::RoutineHandle _autoKillRoutine;
};

// A named state of the player's mind; it only fetches the player's records.
class PlayerAutoExhaleAndInhaleMind
    : public platform::Cloneable<PlayerAutoExhaleAndInhaleMind, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    CharacterDataSet* _characterDataSet = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// A named state with no behaviour of its own.
class QVHostCanBeKilledOnEnterState
    : public platform::Cloneable<QVHostCanBeKilledOnEnterState, varnel::MonoStateComponent> {};

}  // namespace qv

#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/possession/perception/MindAbilityCasting.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct PlayerCharacterMindAuthored {
    varnel::StateField _initialState;
    varnel::StateField _insideHost;
    varnel::StateField _outside;
};

// The player creature's mind: outside a host or inside one, as the possession record says.
class PlayerCharacterMind
    : public platform::Cloneable<PlayerCharacterMind, varnel::MoldedStateMachineComponent>,
      public PlayerCharacterMindAuthored {
  public:
    PlayerCharacterMind() = default;
    PlayerCharacterMind(const PlayerCharacterMind& o) : Cloneable(o), PlayerCharacterMindAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    bool ConditionOutsideToInsideHost() const {
        return _playerCharacterData && _playerCharacterData->InsideHost();
    }
    bool ConditionInsideHostToOutside() const { return !ConditionOutsideToInsideHost(); }

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

struct PlayerMindOutsideHostAuthored {
    platform::Ref<varnel::GenericKey> groupBossKiller;
};

// Outside a host the creature is a physics body steered by the joystick, and its own ability is
// the one that takes a host.
class PlayerMindOutsideHost : public platform::Cloneable<PlayerMindOutsideHost, varnel::MonoStateComponent>,
                              public PlayerMindOutsideHostAuthored {
  public:
    PlayerMindOutsideHost() = default;
    PlayerMindOutsideHost(const PlayerMindOutsideHost& o) : Cloneable(o), PlayerMindOutsideHostAuthored(o) {}

    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    CharacterDataSet* _agentReferenceData = nullptr;
    AgentConditionData* _agentConditionData = nullptr;
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    AbilityTypeDataSet* _skillData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    platform::Ref<platform::Camera> camera;
};

struct QVPlayerMindInsideHostAuthored {
    platform::Ref<varnel::EventSignalContainer> _requireAbilitySelect;
    platform::Ref<varnel::GenericKey> groupBossKillerTag;
    // The spine of the host, in the host's blackboard.
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _spine;
};

// Inside a host the creature rides it without physics and its own ability is the one used from
// inside; the ability choice is asked for after the level's delay.
class QVPlayerMindInsideHost : public platform::Cloneable<QVPlayerMindInsideHost, varnel::MonoStateComponent>,
                               public QVPlayerMindInsideHostAuthored {
  public:
    QVPlayerMindInsideHost() = default;
    QVPlayerMindInsideHost(const QVPlayerMindInsideHost& o)
        : Cloneable(o), QVPlayerMindInsideHostAuthored(o) {}

    platform::Routine InvokeAbilitySelect();
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    varnel::RodiMovementDataSet* _playerMovementData = nullptr;
};

// Tells the possession record that the player is inside a host.
class QVPlayerNotifyInsideHost
    : public platform::Cloneable<QVPlayerNotifyInsideHost, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// The player's casting decision, which stands still inside a host unless the level lets the
// player use its own abilities there.
class PlayerMindAbilityCasting
    : public platform::Cloneable<PlayerMindAbilityCasting, BaseMindAbilityCasting> {
  public:
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

struct UseDesireAbilityOnButtonClickAuthored {
    platform::Ref<platform::Button> _triggerButton;
};

// A screen button that makes the base body want to use its ability.
class UseDesireAbilityOnButtonClick
    : public platform::Cloneable<UseDesireAbilityOnButtonClick, varnel::MonoStateComponent>,
      public UseDesireAbilityOnButtonClickAuthored {
  public:
    UseDesireAbilityOnButtonClick() = default;
    UseDesireAbilityOnButtonClick(const UseDesireAbilityOnButtonClick& o)
        : Cloneable(o), UseDesireAbilityOnButtonClickAuthored(o) {}

    void OnClick();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    AbilityUsageDataSet* _abilityUsageData = nullptr;
};

namespace detail {

// The joystick turned into a move on the ground plane of the main camera's view; zero without a
// camera, and zero along a view axis that points straight up or down.
platform::Vector3 CameraRelativeMove(platform::Vector3 analogInput, const platform::Camera* camera);

}  // namespace detail

}  // namespace qv

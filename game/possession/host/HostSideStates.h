#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/grab/GrabAndThrow.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"

namespace qv {

struct AgentOccupiedBranchStateAuthored {
    varnel::StateField _initial;
    varnel::StateField _occupied;
    varnel::StateField _mindControlled;
    varnel::StateField _notOccupied;
};

// The host's branch: occupied while the player is inside, mind-controlled while it follows the
// player, its normal mind otherwise; looked at every frame.
class AgentOccupiedBranchState
    : public platform::Cloneable<AgentOccupiedBranchState, varnel::BranchMonoStateComponent>,
      public AgentOccupiedBranchStateAuthored {
  public:
    AgentOccupiedBranchState() = default;
    AgentOccupiedBranchState(const AgentOccupiedBranchState& o)
        : Cloneable(o), AgentOccupiedBranchStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    void OnUpdate();

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    varnel::IActorState* InitialState() override { return _initial.State(); }

  private:
    AgentConditionData* _agentConditionData = nullptr;
    MindControllableDataSet* _mindControllableData = nullptr;
};

struct QVAgentMindOccupiedAuthored {
    std::string _occupiedTag = "Player";
    std::string _occupiedLayerName = "Player";
    std::vector<platform::Ref<varnel::GenericKey>> _tagsSwitchingNormalDyingAfterOccupied;
    platform::Ref<varnel::MonoStateComponent> _normalDyingStateForSpecialEnemyTag;
    std::string _baseBodyHandlingName = "BaseBody";
};

// The occupied host's mind: the joystick steers it, and it counts as the player.
class QVAgentMindOccupied
    : public platform::Cloneable<QVAgentMindOccupied, varnel::InitializedMonoStateComponent>,
      public QVAgentMindOccupiedAuthored {
  public:
    QVAgentMindOccupied() = default;
    QVAgentMindOccupied(const QVAgentMindOccupied& o) : Cloneable(o), QVAgentMindOccupiedAuthored(o) {}

    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnInitialize(varnel::IScriptableObjectPool*) override {}

  private:
    varnel::RodiDisableReceiverDataSet* _disableReceiver = nullptr;
    AbilityUsageDataSet* _baseBodyAbilityUsageData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
    // The main camera, looked up again only once it is gone or disabled.
    platform::Ref<platform::Camera> _camera;
};

struct QVOccupiedLayerAndTagHandleStateAuthored {
    std::string _occupiedTag = "Player";
    std::string _occupiedLayerName = "Player";
};

// Gives the main's movement object the player's tag and layer while entered.
class QVOccupiedLayerAndTagHandleState
    : public platform::Cloneable<QVOccupiedLayerAndTagHandleState, varnel::MonoStateComponent>,
      public QVOccupiedLayerAndTagHandleStateAuthored {
  public:
    QVOccupiedLayerAndTagHandleState() = default;
    QVOccupiedLayerAndTagHandleState(const QVOccupiedLayerAndTagHandleState& o)
        : Cloneable(o), QVOccupiedLayerAndTagHandleStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    std::string _defaultTag;
    std::string _defaultLayerName;
};

struct QVAgentOccupiedMaterialEffectsAuthored {
    platform::Ref<platform::Material> _skinChangeMaterial;
    std::vector<platform::Ref<varnel::GenericKey>> _skinChangingTags;
    std::string _rendererTag = "Skin";
};

// The occupied skin: tagged renderers of a host with a skin-changing tag show one material while
// occupied, and each gets its own materials back on leaving unless the level has ended.
class QVAgentOccupiedMaterialEffects
    : public platform::Cloneable<QVAgentOccupiedMaterialEffects, varnel::MonoStateComponent>,
      public QVAgentOccupiedMaterialEffectsAuthored {
  public:
    using MaterialList = std::vector<platform::Ref<platform::Material>>;

    QVAgentOccupiedMaterialEffects() = default;
    QVAgentOccupiedMaterialEffects(const QVAgentOccupiedMaterialEffects& o)
        : Cloneable(o), QVAgentOccupiedMaterialEffectsAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    bool CarriesSkinTag() const;
    std::vector<platform::Ref<platform::Renderer>> TaggedRenderers() const;

    // One list per renderer changed.
    std::unordered_map<const platform::Renderer*, MaterialList> _defaultMaterials;
    CharacterDataSet* _characterDataSet = nullptr;
};

struct QVAgentTargetingTagControlAuthored {
    std::vector<platform::Ref<varnel::GenericKey>> _targetingTagsWhenGrabbedObject;
    std::vector<platform::Ref<varnel::GenericKey>> _targetingTagsWhenNotGrabbedObject;
};

// What the host may target follows whether it holds an object.
class QVAgentTargetingTagControl
    : public platform::Cloneable<QVAgentTargetingTagControl, varnel::MonoStateComponent>,
      public QVAgentTargetingTagControlAuthored {
  public:
    QVAgentTargetingTagControl() = default;
    QVAgentTargetingTagControl(const QVAgentTargetingTagControl& o)
        : Cloneable(o), QVAgentTargetingTagControlAuthored(o) {}

    void UpdateModes();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnGrabbedObjectChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*) {
        UpdateModes();
    }

    ObjectGrabberDataSet* _grabDataSet = nullptr;
    AgentTargetingDataSet* _targetingData = nullptr;
};

struct QVAgentInteractionStyleAndAbilityModeControlAuthored {
    std::string _defaultLocomotionMode = "LocomotionStyle";
    std::string _interactionLocomotionMode = "InteractionStyle";
    std::string _defaultAbilityMode = "Skill";
    std::string _interactionAbilityMode = "Interaction";
    // The blackboard variable naming the current locomotion style.
    varnel::VarField<varnel::stringCVK, std::string> _locomotionMode;
};

// Holding an object switches the host to its interaction style and abilities; during an ability
// the switch waits until that body is free.
class QVAgentInteractionStyleAndAbilityModeControl
    : public platform::Cloneable<QVAgentInteractionStyleAndAbilityModeControl, varnel::MonoStateComponent>,
      public QVAgentInteractionStyleAndAbilityModeControlAuthored {
  public:
    QVAgentInteractionStyleAndAbilityModeControl() = default;
    QVAgentInteractionStyleAndAbilityModeControl(const QVAgentInteractionStyleAndAbilityModeControl& o)
        : Cloneable(o), QVAgentInteractionStyleAndAbilityModeControlAuthored(o) {}

    void UpdateModes();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnGrabbedObjectChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*);
    void OnBaseBodyBusyChanged(varnel::IMainBehaviour*, bool, bool value);
    void OnUpperBodyBusyChanged(varnel::IMainBehaviour*, bool, bool value);

    ObjectGrabberDataSet* _grabDataSet = nullptr;
    AbilityUsageDataSet* _baseBodyAbilityUsageData = nullptr;
    AbilityUsageDataSet* _upperBodyAbilityUsageData = nullptr;
    bool _delayedBecauseBaseBody = false;
    bool _delayedBecauseUpperBody = false;
};

}  // namespace qv

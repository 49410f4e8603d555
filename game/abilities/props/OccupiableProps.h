#pragma once

#include <string>
#include <vector>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/data/ProximityDetectionData.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

namespace qv {

class QVPlayerDataSet;

// What the occupiable props share: the player, the level's joystick panel, their renderers.
namespace props {
// The player main (the player group's first); none without one.
varnel::IMainBehaviour* Player();
// The player's possession data; none without a player or without the data.
QVPlayerDataSet* PlayerData();
// Through the level flow's UI manager; nothing without a level flow.
void ToggleJoystickPanel(bool value);
void SetActive(const platform::Ref<platform::SceneObject>& object, bool value);
// Puts the material in each renderer's first slot.
void SetMaterial(const std::vector<platform::Ref<platform::MeshRenderer>>& renderers,
                 platform::Material* material);
// Adds the explosion force to every active rigid body below the parent.
void BlowApart(platform::SceneObject& parent, float force, const platform::Vector3& at);
// Whether the player is still in the prop: a listener of what the prop does may have let it go or
// made it take another host. A player without possession data counts as in it.
bool HoldsPlayer(const varnel::IMainBehaviour* prop);
// Lets go of the player only when it is still in the prop, then of the prop's occupation.
void Release(const varnel::IMainBehaviour* prop, AgentConditionData& condition);
}  // namespace props

// The attributes that the player's occupy effects copy into a host; the three multipliers start
// at 1 with maximum 1 and minimum 0.
struct HostAttributes {
    varnel::RodiNumericAttributeDataSet _healthData;
    varnel::RodiNumericAttributeDataSet _power;
    varnel::RodiNumericAttributeDataSet _cooldownMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _projectileSpeedMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _aimingSpeedMultiplier{1.0f, 1.0f, 0.0f};
    // "Health", "Power", "CooldownMultiplier", "ProjectileSpeedMultiplier", "AimingSpeedMultiplier".
    void Install(varnel::IMainBehaviour& main);
};

struct OccupiableStateMachineAuthored {
    varnel::StateField _occupied;
    varnel::StateField _notOccupied;
    varnel::KespDataSetGetter<AgentConditionData> _agentConditionData;
};

// Not-occupied and occupied, switched by the prop's "Occupied" condition.
class OccupiableStateMachine
    : public platform::Cloneable<OccupiableStateMachine, varnel::MoldedStateMachineComponent>,
      public OccupiableStateMachineAuthored {
  public:
    OccupiableStateMachine() = default;
    OccupiableStateMachine(const OccupiableStateMachine& o)
        : Cloneable(o), OccupiableStateMachineAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _notOccupied; }
    void OnRequireAddTransitions() override;

  private:
    bool Occupied() const { return _condition && _condition->Occupied(); }
    AgentConditionData* _condition = nullptr;
};

struct QVBaseOccupiedObjectManifestAuthored {
    AgentTargetableDataSet _targetableData;
    AgentConditionData _conditionData;
    varnel::RodiMoveInputDataSet _inputData;
    varnel::RodiMovementDataSet _movementData;
    varnel::RodiProximityDetectionDataSet _proximityData;
};

// The data of an occupiable object that has no prop data of its own.
class QVBaseOccupiedObjectManifest
    : public platform::Cloneable<QVBaseOccupiedObjectManifest, varnel::MBDataSetManifest>,
      public QVBaseOccupiedObjectManifestAuthored {
  public:
    QVBaseOccupiedObjectManifest() = default;
    QVBaseOccupiedObjectManifest(const QVBaseOccupiedObjectManifest& o)
        : Cloneable(o), QVBaseOccupiedObjectManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

}  // namespace qv

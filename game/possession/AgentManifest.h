#pragma once

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/abilities/TentacleAbilityUserDataSet.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentMovementData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/possession/CoinDropState.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct AgentManifestAuthored {
    varnel::RodiLivingDataSet _livingData;
    HittableDataSet _hittableData;
    varnel::RodiMovementDataSet _movementData;
    AgentPlayerInputData _agentPlayerInputData;
    AbilityUsageDataSet _abilityUsageData;
    AbilityUsageDataSet _upperBodyAbilityUsage;
    AbilityTypeDataSet _skillAbilityData;
    AbilityTypeDataSet _interactionAbilityData;
    varnel::RodiDisableReceiverDataSet _disableReceiverData;
    AgentConditionData _agentConditionData;
    CharacterDataSet _agentReferenceData;
    AgentShootingData _agentShootingData;
    AgentTargetingDataSet _agentTargetingData;
    AgentTargetableDataSet _targetableData;
    AIAgentDataSet _agentAIData;
    AIBehaviourData _aiBehaviourData;
    GroundedMoveDataSet _agentGroundedMoveData;
    AgentProximityHostileDetectionData _proximityDetectionData;
    AgentLineOfSightDetectionData _lineOfSightDetectionData;
    AgentLocomotionStyleUsageData _groundedStyleData;
    AgentLocomotionStyleUsageData _interactionStyleData;
    CoinDropDataSet _coinDropData;
    TentacleAbilityUserDataSet _tentacleAbilityData;
    varnel::RodiNumericAttributeDataSet _healthData;
    varnel::RodiNumericAttributeDataSet _turnSpeed;
    varnel::RodiNumericAttributeDataSet _moveSpeed;
    varnel::RodiNumericAttributeDataSet _power;
    varnel::RodiNumericAttributeDataSet _cooldownMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _projectileSpeedMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _aimingSpeedMultiplier{1.0f, 1.0f, 0.0f};
};

// Installs every data set of an agent (enemy, chicken, boss or the player creature), the keyed ones
// under the keys the rest of the game looks them up by.
class AgentManifest : public platform::Cloneable<AgentManifest, varnel::MBDataSetManifest>,
                      public AgentManifestAuthored {
  public:
    // Out of line: building the thirty data sets is code no file that adds a manifest should carry.
    AgentManifest();
    AgentManifest(const AgentManifest& o);
    ~AgentManifest() override;

    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    // The data sets' handles into the agent's own hierarchy point into the copy.
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv

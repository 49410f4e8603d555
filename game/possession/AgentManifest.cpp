/*
 * Registers an agent's data sets with its main and repoints their scene handles after the agent is
 * copied. Sets that are alone in their type are installed by type, and those that share a type are
 * installed under a string key.
 */
#include "game/possession/AgentManifest.h"

#include "platform/core/RefMap.h"

namespace qv {

AgentManifest::AgentManifest() = default;
AgentManifest::AgentManifest(const AgentManifest& o) : Cloneable(o), AgentManifestAuthored(o) {}
AgentManifest::~AgentManifest() = default;

void AgentManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _aiBehaviourData);
    InstallData(main, _movementData);
    InstallData(main, _hittableData);
    InstallData(main, _livingData);
    InstallData(main, _agentPlayerInputData);
    InstallData(main, _agentConditionData);
    InstallData(main, _agentReferenceData);
    // Binds the record installed just above a second time, under the interface, so a reader asking
    // for the pivot offset reaches the same object and not a separate copy.
    BindData<CharacterDataSet, varnel::IRodiAnimPivotOffsetDataSet>(main, _agentReferenceData);
    InstallData(main, _agentShootingData);
    InstallData(main, _agentTargetingData);
    InstallData(main, _agentAIData);
    InstallData(main, _agentGroundedMoveData);
    InstallData(main, _lineOfSightDetectionData);
    InstallData(main, _proximityDetectionData);
    InstallData(main, _tentacleAbilityData);
    InstallData(main, _disableReceiverData);
    InstallData(main, _targetableData);
    InstallData(main, _coinDropData);
    // From here on several members share a type, such as the two ability usage sets, so the type
    // alone could not tell them apart. The strings are part of the contract: renaming one cuts off
    // every reader that asks by the old key.
    InstallDictionaryDataElement(main, "BaseBody", _abilityUsageData);
    InstallDictionaryDataElement(main, "UpperBody", _upperBodyAbilityUsage);
    InstallDictionaryDataElement(main, "Interaction", _interactionAbilityData);
    InstallDictionaryDataElement(main, "Skill", _skillAbilityData);
    InstallDictionaryDataElement(main, "Health", _healthData);
    InstallDictionaryDataElement(main, "TurnSpeed", _turnSpeed);
    InstallDictionaryDataElement(main, "MoveSpeed", _moveSpeed);
    InstallDictionaryDataElement(main, "Power", _power);
    InstallDictionaryDataElement(main, "CooldownMultiplier", _cooldownMultiplier);
    InstallDictionaryDataElement(main, "ProjectileSpeedMultiplier", _projectileSpeedMultiplier);
    InstallDictionaryDataElement(main, "AimingSpeedMultiplier", _aimingSpeedMultiplier);
    InstallDictionaryDataElement(main, "LocomotionStyle", _groundedStyleData);
    InstallDictionaryDataElement(main, "InteractionStyle", _interactionStyleData);
}

}  // namespace qv

namespace qv {

void AgentManifest::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // A handle added to one of these data sets that points into the agent's own hierarchy needs a
    // line here too, or a copied agent would go on using the source's object.
    map.RemapInPlace(_movementData._moveTransform);
    map.RemapInPlace(_movementData._facingTransform);
    map.RemapInPlace(_movementData._rigidbody);
    // This set remaps its own handles, so a new one there belongs in its RemapRefs.
    _agentReferenceData.RemapRefs(map);
    map.RemapInPlace(_agentShootingData.bulletPivot);
    map.RemapInPlace(_agentShootingData.muzzleParticleSy);
    map.RemapInPlace(_agentAIData.PathfindingState);
    map.RemapInPlace(_proximityDetectionData._triggerDetector);
    map.RemapInPlace(_lineOfSightDetectionData._detector);
}

}  // namespace qv

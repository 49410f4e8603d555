/*
 * Gives the props that a player can occupy their common helpers, and a two-state machine that
 * follows one condition flag. The player lookup feeds the possession lookup, which tells whether
 * the player is still in a prop and lets it go. Releasing a prop drops the flag in its condition
 * data; the state machine polls that flag through a cached pointer and leaves the occupied state.
 * The manifest and the host attributes install their data in a main, where later lookups find it.
 */
#include "game/abilities/props/OccupiableProps.h"

#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "platform/core/RefMap.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace props {

varnel::IMainBehaviour* Player() { return QVMainGroups::Player(); }

QVPlayerDataSet* PlayerData() {
    varnel::IMainBehaviour* player = Player();
    return player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}

void ToggleJoystickPanel(bool value) {
    LevelFlowDataSet* flow = QVMainGroups::LevelFlowData();
    if (UIManager* ui = flow ? flow->GetUIManager() : nullptr) ui->ToggleJoystickPanel(value);
}

void SetActive(const platform::Ref<platform::SceneObject>& object, bool value) {
    if (platform::SceneObject* live = object.Get()) live->SetActive(value);
}

void SetMaterial(const std::vector<platform::Ref<platform::MeshRenderer>>& renderers,
                 platform::Material* material) {
    for (const auto& renderer : renderers) {
        platform::MeshRenderer* live = renderer.Get();
        if (!live) continue;
        // A renderer without slots gets its first one here, since index 0 of an empty vector must
        // not be written. Slots after the first keep their materials.
        if (live->materials.empty()) {
            live->materials.emplace_back(material);
        } else {
            live->materials[0] = material;
        }
    }
}

void BlowApart(platform::SceneObject& parent, float force, const platform::Vector3& at) {
    for (platform::Rigidbody* body : parent.GetComponentsInChildren<platform::Rigidbody>())
        body->AddExplosionForce(force, at, 3.0f, 1.0f, platform::ForceMode::Impulse);
}

bool HoldsPlayer(const varnel::IMainBehaviour* prop) {
    QVPlayerDataSet* possession = PlayerData();
    // PlayerData gives null for a missing player too, so without any player the answer is also
    // true.
    return !possession || possession->HostMain() == prop;
}

void Release(const varnel::IMainBehaviour* prop, AgentConditionData& condition) {
    QVPlayerDataSet* possession = PlayerData();
    // A player that has already moved to another host keeps that host; the occupied flag below
    // drops in either case.
    if (possession && possession->HostMain() == prop) possession->SetHostMain(nullptr);
    condition.SetOccupied(false);
}

}  // namespace props

void HostAttributes::Install(varnel::IMainBehaviour& main) {
    // All five elements have the same type, so the name is what tells them apart in a lookup.
    varnel::MBDataSetManifest::InstallDictionaryDataElement(main, "Health", _healthData);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(main, "Power", _power);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(main, "CooldownMultiplier", _cooldownMultiplier);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(main, "ProjectileSpeedMultiplier",
                                                            _projectileSpeedMultiplier);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(main, "AimingSpeedMultiplier",
                                                            _aimingSpeedMultiplier);
}

void OccupiableStateMachine::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    // A state field added to this machine needs its own line here, or it keeps the reference it
    // was copied with.
    map.RemapInPlace(_occupied.MonoState);
    map.RemapInPlace(_notOccupied.MonoState);
}

void OccupiableStateMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    // Until this has run the pointer is null and Occupied() answers false.
    _condition = _agentConditionData.GetDataSet(*Main());
}

void OccupiableStateMachine::OnRequireAddTransitions() {
    // The two conditions are exact opposites, so the machine can't swing between its states while
    // the flag stands still.
    AddCallbackTransition(_occupied, _notOccupied,
                          varnel::TransitionCondition::FromLambda(this, 1, [this] { return !Occupied(); }));
    AddCallbackTransition(_notOccupied, _occupied,
                          varnel::TransitionCondition::FromLambda(this, 2, [this] { return Occupied(); }));
}

void QVBaseOccupiedObjectManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _targetableData);
    InstallData(main, _conditionData);
    InstallData(main, _inputData);
    InstallData(main, _movementData);
    InstallData(main, _proximityData);
}

}  // namespace qv

/*
 * Drives a security camera that travels until a hostile is detected, then stops, turns its lights
 * to alarm and alerts nearby enemies after a delay. The manifest installs the camera settings and
 * the detection data on the main; the components look them up when they enter. The state machine
 * polls the detected list to move between searching and detected, and each state sets the lights
 * as it enters. Turning the model toward the detector is a separate component that does not depend
 * on which state is current.
 */
#include "game/abilities/level/SecurityCamera.h"

#include <array>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/agents/AgentData.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/RefMap.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

// Replaces the renderer's whole material list with this one material; a missing renderer is
// skipped.
void Show(platform::Renderer* renderer, platform::Material* material) {
    if (renderer) renderer->materials = {material};
}

}  // namespace

void SecurityCameraDataSet::ShowLights(bool alarm) {
    for (const auto& light : _cameraLights)
        Show(light.Get(), alarm ? CameraLightMaterialDetected() : CameraLightMaterial());
    Show(CameraLightGround(), alarm ? CameraLightGroundMaterialDetected() : CameraLightGroundMaterial());
}

// Covers the references to objects and components, including each light in the list. The four
// materials are not passed through the map.
void SecurityCameraDataSet::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(_moveTransform);
    map.RemapInPlace(_arclineSpline);
    map.RemapInPlace(_splineController);
    map.RemapInPlace(_cameraLightGround);
    for (auto& light : _cameraLights) map.RemapInPlace(light);
    map.RemapInPlace(_cameraGO);
    map.RemapInPlace(_detectorGO);
}

void SecurityCameraManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _securityCameraData);
    InstallData(main, _hostileDetectionData);
}

void SecurityCameraManifest::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    _securityCameraData.RemapRefs(map);
}

void QVSecurityCameraBehaviourStateMachine::RemapRefs(const platform::RefMap& map) {
    // The base goes first; the two state fields then need their own remap so that the machine
    // switches between the states the map gives.
    MoldedStateMachineComponent::RemapRefs(map);
    map.RemapInPlace(_searching.MonoState);
    map.RemapInPlace(_detected.MonoState);
}

// Without detection data this is false, so the camera stays in searching.
bool QVSecurityCameraBehaviourStateMachine::SomethingDetected() const {
    return _proximityHostileData && !_proximityHostileData->DetectedMainList().empty();
}

void QVSecurityCameraBehaviourStateMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _proximityHostileData = Main()->TryGetDataSet<AgentProximityHostileDetectionData>();
    _securityCameraData = Main()->TryGetDataSet<SecurityCameraDataSet>();
}

// The two conditions are exact opposites over the same list, so at any moment just one of them
// holds and the machine cannot be pulled both ways.
void QVSecurityCameraBehaviourStateMachine::OnRequireAddTransitions() {
    AddCallbackTransition(_searching, _detected, varnel::TransitionCondition::FromLambda(this, 1, [this] {
                              return SomethingDetected();
                          }));
    AddCallbackTransition(_detected, _searching, varnel::TransitionCondition::FromLambda(this, 2, [this] {
                              return !SomethingDetected();
                          }));
}

void QVSecurityCameraSearchingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _securityCameraData = Main()->TryGetDataSet<SecurityCameraDataSet>();
    if (_securityCameraData) {
        // Starts the travel that leaving this state pauses, so the camera stands still while a
        // hostile is detected.
        if (platform::SplineController* travel = _securityCameraData->SplineController()) travel->Play();
        _securityCameraData->ShowLights(false);
    }
    varnel::StaticUpdater::onUpdate.Add<&QVSecurityCameraSearchingState::OnUpdate>(*this);
}

void QVSecurityCameraSearchingState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_securityCameraData)
        if (platform::SplineController* travel = _securityCameraData->SplineController()) travel->Pause();
    varnel::StaticUpdater::onUpdate.Remove<&QVSecurityCameraSearchingState::OnUpdate>(*this);
}

void QVSecurityCameraDetectedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _securityCameraData = Main()->TryGetDataSet<SecurityCameraDataSet>();
    if (_securityCameraData) {
        // This member is a point in time, while the data set's value is a duration. Entering at 20
        // seconds with a duration of 1.5 allows the alert after 21.5; losing the hostile and
        // detecting one again starts the wait afresh.
        _detectTime = platform::Time::Time() + _securityCameraData->DetectTime();
        _securityCameraData->ShowLights(true);
    }
    varnel::StaticUpdater::onUpdate.Add<&QVSecurityCameraDetectedState::OnUpdate>(*this);
}

// Leaves the lights as they are, since the searching state resets them on entry, and keeps
// _detectedOnce so that a later detection raises no second alert.
void QVSecurityCameraDetectedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    varnel::StaticUpdater::onUpdate.Remove<&QVSecurityCameraDetectedState::OnUpdate>(*this);
}

void QVSecurityCameraDetectedState::OnUpdate() {
    if (!_securityCameraData || !(platform::Time::Time() > _detectTime)) return;
    if (!_detectedOnce) {
        // The enemies are notified before the alarm feedback is raised.
        SphereCasting();
        _detectedOnce = true;
        if (varnel::EventSignalContainer* alarm = _alarmFeedback.Get()) alarm->Raise();
    }
    _detectTime = platform::Time::Time() + _securityCameraData->DetectTime();
}

// Alerts enemies by reporting an attack by the player to them, whichever hostile was detected. The
// sphere is centred on this state's object, not on the camera model.
void QVSecurityCameraDetectedState::SphereCasting() {
    // Room for ten colliders, so one sweep looks at no more than ten, counting those without a
    // main.
    std::array<platform::Collider*, 10> buffer{};
    const int count = platform::Physics::OverlapSphereNonAlloc(
        GetTransform()->Position(), _securityCameraData ? _securityCameraData->AlertOthersRange() : 0.0f,
        buffer, _layerMask.Value());
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    // Keeps its default value if there is no player or the player has no move transform; the
    // enemies are notified even so.
    platform::Vector3 source;
    if (auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr)
        if (platform::Transform* move = movement->MoveTransform()) source = move->Position();
    const varnel::GenericKey* normal = _normalEnemyTag.Get();
    for (int i = 0; i < count; ++i) {
        platform::Collider* collider = buffer[static_cast<size_t>(i)];
        auto* main = collider ? collider->GetSceneObject()->GetComponent<varnel::IMainBehaviour>() : nullptr;
        if (!main) continue;
        const auto& tags = main->Tags();
        // Occupied enemies are left alone, and without an authored normal tag nobody is alerted.
        if (tags.contains("Occupied") || !normal || !tags.contains(normal->ID())) continue;
        if (auto* hittable = main->TryGetDataSet<HittableDataSet>()) hittable->NotifyAttack({player, source});
    }
}

void QVSecurityCameraRotationHandling::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _securityCameraData = Main()->TryGetDataSet<SecurityCameraDataSet>();
    varnel::StaticUpdater::onUpdate.Add<&QVSecurityCameraRotationHandling::OnUpdate>(*this);
}

void QVSecurityCameraRotationHandling::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    varnel::StaticUpdater::onUpdate.Remove<&QVSecurityCameraRotationHandling::OnUpdate>(*this);
}

void QVSecurityCameraRotationHandling::OnUpdate() {
    platform::SceneObject* model = _securityCameraData ? _securityCameraData->CameraGO() : nullptr;
    platform::SceneObject* detector = _securityCameraData ? _securityCameraData->DetectorGO() : nullptr;
    if (!model || !detector) return;
    platform::Transform& turned = model->GetTransform();
    const platform::Vector3 toward = detector->GetTransform().Position() - turned.Position();
    // A zero vector gives no direction to look in, so the model keeps its rotation when both
    // objects share a position.
    if (toward != platform::Vector3()) turned.SetRotation(platform::Quaternion::LookRotation(toward));
}

}  // namespace qv

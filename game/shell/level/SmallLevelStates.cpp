/*
 * Holds small level states that make one change on entry and, in several cases, take it back on
 * exit, plus an out-of-level damage trigger and the level's lighting. States that restore
 * something save the old value on entry, before they overwrite it, and write it back on exit. The
 * group states share NamedGroup to find a list and Join to change membership. The lighting classes
 * run one Transfer in two directions, chosen by a flag: from their fields into the global render
 * settings, or from those settings back into the fields.
 */
#include "game/shell/level/SmallLevelStates.h"

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "platform/core/Log.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {

UIManager* LevelUIManager() {
    LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    return data ? data->GetUIManager() : nullptr;
}

// The group of mains the state's key names, or none without a key.
varnel::UniqueMainListDataSet* NamedGroup(
    varnel::MonoStateComponent& state,
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>>& field) {
    // Get is handed the state's blackboard before Value is read, so the key is looked up afresh on
    // each call, on entry and again on exit.
    field.Get(state.VariableBlackboard());
    const platform::Ref<varnel::GenericKey> key = field.Value();
    return key ? &varnel::MainBehaviour::GetOrCreateMainGroupList(key->ID()) : nullptr;
}

// Returns early when membership already matches the request, so Add is not called for a present
// main nor Remove for an absent one. For example, join true with Contains true ends here, as does
// join false with Contains false.
void Join(varnel::UniqueMainListDataSet* group, varnel::IMainBehaviour* main, bool join) {
    if (!group || !main || group->Contains(*main) == join) return;
    if (join)
        group->Add(*main);
    else
        group->Remove(*main);
}

}  // namespace

void QVToggleJoystickPanelState::OnAnyEnter() {
    UIManager* ui = LevelUIManager();
    if (!ui) return;
    // The old state must be read before the toggle, or the exit would restore the value set here.
    _defaultValue = ui->IsJoystickPanelActive();
    ui->ToggleJoystickPanel(_setActive);
}

void QVToggleJoystickPanelState::OnAnyExit() {
    if (UIManager* ui = LevelUIManager(); ui && _returnDefaultOnExit) ui->ToggleJoystickPanel(_defaultValue);
}

// There is no exit counterpart, so the tag and layer stay after the state is left. Followers
// without movement data or a move transform are skipped.
void QVWomanAdChangeMindControlledTagsAndLayers::OnAnyEnter() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    auto* data = player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
    if (!data) return;
    const int layer = platform::LayerMask::NameToLayer("Enemy");
    for (varnel::IMainBehaviour* follower : data->MindControlledList().Elements()) {
        auto* movement = follower ? follower->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
        platform::Transform* transform = movement ? movement->MoveTransform() : nullptr;
        if (!transform) continue;
        transform->GetSceneObject()->SetTag("Enemy");
        transform->GetSceneObject()->SetLayer(layer);
    }
}

// The tags are kept in two containers, a set and a list, which must be refilled together to agree.
// An empty _hostileTags leaves both empty, so the earlier tags are replaced and not added to.
void QVSetProximityDetectionTagsState::OnAnyMainEnter() {
    auto* detection = Main()->TryGetDataSet<AgentProximityHostileDetectionData>();
    if (!detection) return;
    detection->HostileTagSet().clear();
    detection->HostileTags().clear();
    for (const std::string& tag : _hostileTags) detection->HostileTagSet().insert(tag);
    for (const std::string& tag : _hostileTags) detection->HostileTags().push_back(tag);
}

// The detected mains are also held twice, so the player is taken out of both the list and the set.
// The target is cleared only if it is the player; another target is kept.
void QVRemovePlayerFromProximityDetectionState::OnAnyMainEnter() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (auto* detection = Main()->TryGetDataSet<AgentProximityHostileDetectionData>(); detection && player) {
        std::erase(detection->DetectedMainList(), player);
        detection->DetectedMainSet().erase(player);
    }
    if (auto* targeting = Main()->TryGetDataSet<AgentTargetingDataSet>();
        targeting && player && targeting->CurrentTarget() == player)
        targeting->SetCurrentTarget(nullptr);
}

void QVReduceBlobParticleTrailState::OnAnyEnter() {
    platform::ParticleSystem* trail = BlobTrail.Get();
    if (!trail) return;
    _initLifeTime = trail->StartLifetime();
    trail->SetStartLifetime(TrailLifeTimeOnAirborne);
}

void QVReduceBlobParticleTrailState::OnAnyExit() {
    if (platform::ParticleSystem* trail = BlobTrail.Get()) trail->SetStartLifetime(_initLifeTime);
}

// The camera is searched for once at start and its animator is kept. Without a camera the animator
// stays null and entry does nothing.
void QVHandleCameraGroundedCondition::Start() {
    MonoStateComponent::Start();
    _stateDrivenCamera = platform::FindObjectOfType<platform::StateDrivenCamera>();
    _animator = _stateDrivenCamera ? _stateDrivenCamera->GetSceneObject()->GetComponent<platform::Animator>()
                                   : nullptr;
}

void QVHandleCameraGroundedCondition::OnAnyEnter() {
    if (platform::Animator* animator = _animator.Get()) animator->SetBool("Grounded", true);
}

void QVOnEnterAddToUniqueList::OnAnyMainEnter() { Join(NamedGroup(*this, _listKey), Main(), true); }

void QVOnEnterAddToUniqueList::OnAnyMainExit() {
    if (_removeOnExit) Join(NamedGroup(*this, _listKey), Main(), false);
}

void QVOnExitRemoveFromUniqueList::OnAnyMainEnter() { Join(NamedGroup(*this, _listKey), Main(), false); }

// The main is added whether or not it was in the group on entry, since the earlier membership is
// not recorded.
void QVOnExitRemoveFromUniqueList::OnAnyMainExit() {
    if (_addOnExit) Join(NamedGroup(*this, _listKey), Main(), true);
}

void QVOnEnterMultiplySizeState::OnAnyEnter() {
    platform::Transform* transform = _transform.Get();
    if (!transform) return;
    // The size is stored and not recomputed on exit, so even a factor of 0 can be undone. With a
    // scale of (1, 1, 1) and a factor of 2, entry sets (2, 2, 2) and exit writes (1, 1, 1) back.
    _defaultSize = transform->LocalScale();
    transform->SetLocalScale(_defaultSize * _factor);
}

void QVOnEnterMultiplySizeState::OnAnyExit() {
    if (platform::Transform* transform = _transform.Get()) transform->SetLocalScale(_defaultSize);
}

void QVGameplayPanelHandling::OnAnyEnter() { StartRoutine(CloseLater()); }

// Stopping the routine drops a close request that is still waiting, so leaving before _timeToClose
// has passed raises nothing.
void QVGameplayPanelHandling::OnAnyExit() { StopAllRoutines(); }

platform::Routine QVGameplayPanelHandling::CloseLater() {
    co_await platform::Seconds(_timeToClose);
    if (varnel::PanelRequestSignalContainer* request = _closeRequest.Get()) {
        varnel::PanelRequestArg arg;
        arg.PanelKey = _gameplayKey;
        arg.WaitForOtherPanelDisappear = true;
        arg.OtherClosesImmediately = false;
        request->Raise(arg);
    }
}

// The tag and the main are looked up on the very object that carries the collider, not on its
// parents. The result is passed on without a floor: a current health of 300 hands SetCurrent -200.
void QVOutLevelTriggerDamage::OnTriggerEnter(platform::Collider& other) {
    platform::Transform* transform = other.GetTransform();
    if (!transform->GetSceneObject()->CompareTag("Player")) return;
    auto* main = transform->GetSceneObject()->GetComponent<varnel::MainBehaviour>();
    if (!main) return;
    auto* health = main->TryGetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    if (!health) {
        platform::Log::Warning(kNoHealth, transform);
        return;
    }
    health->SetCurrent(health->Current() - kDamage);
    platform::Log::Message("collided with" + transform->ToString());
}

namespace {
// One setting either way: into the render settings or back into the component's field.
template <class T>
void Sync(T& setting, T& field, bool toSettings) {
    if (toSettings)
        setting = field;
    else
        field = setting;
}
}  // namespace

void LightConfiguration::Transfer(bool toSettings) {
    platform::RenderSettingsData& s = platform::RenderSettings::Current();
    Sync(s.fog, Fog, toSettings);
    // The shadow colour is read back but never written.
    if (!toSettings) RealtimeShadowColor = s.subtractiveShadowColor;
    Sync(s.ambientLight, AmbientLight, toSettings);
    Sync(s.ambientIntensity, AmbientIntensity, toSettings);
    Sync(s.skybox, Skybox, toSettings);
    Sync(s.ambientMode, AmbientMode, toSettings);
}

// The component's own fields and the shared configuration are alternatives, never mixed. With
// UseConfiguration set but no configuration assigned, the render settings are left as they are.
// The type is written with qv:: because the member of the same name hides it here.
void LevelLightingKeeper::SetLightingData() {
    if (!UseConfiguration) {
        SetLightingDataOnSelf();
    } else if (qv::LightConfiguration* configuration = LightConfiguration.Get()) {
        configuration->SetLightingData();
    }
}

// Runs the other way, from the render settings into storage. With UseConfiguration set it
// overwrites the fields of the configuration asset, which other levels may share.
void LevelLightingKeeper::RefreshLightingData() {
    if (!UseConfiguration) {
        RefreshLightingDataOnSelf();
    } else if (qv::LightConfiguration* configuration = LightConfiguration.Get()) {
        configuration->RefreshLightingData();
    }
}

// The settings are taken by reference, so the assignments act on the current render settings
// directly. Unlike in the shared configuration, the shadow colour is transferred in both
// directions here.
void LevelLightingKeeper::Transfer(bool toSettings) {
    platform::RenderSettingsData& s = platform::RenderSettings::Current();
    Sync(s.ambientLight, AmbientLight, toSettings);
    Sync(s.ambientIntensity, AmbientIntensity, toSettings);
    Sync(s.subtractiveShadowColor, RealtimeShadowColor, toSettings);
    Sync(s.ambientGroundColor, GroundColor, toSettings);
    Sync(s.ambientEquatorColor, EquatorColor, toSettings);
    Sync(s.skybox, Skybox, toSettings);
    Sync(s.ambientMode, AmbientMode, toSettings);
    Sync(s.fog, Fog, toSettings);
    Sync(s.fogColor, FogColor, toSettings);
    Sync(s.fogMode, FogMode, toSettings);
    Sync(s.fogDensity, FogDensity, toSettings);
    Sync(s.fogStartDistance, FogStartDistance, toSettings);
    Sync(s.fogEndDistance, FogEndDistance, toSettings);
}

}  // namespace qv

/*
 * Runs a host's side of possession: a branch picks its mind from the occupied and mind-controlled
 * flags, while smaller states change steering, tag and layer, skin, targeting tags and ability
 * modes. States that need data sets look them up on entry and keep raw pointers, so their updates
 * and handlers must not run before entry. Frame updates and signal handlers hooked up on entry are
 * taken down on exit. The last two states react to grab changes and read the held object afresh
 * instead of using the signal's arguments.
 */
#include "game/possession/host/HostSideStates.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/mains/input/Joystick.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/possession/host/PlayerMindStates.h"
#include "platform/core/RefMap.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {

// An unset key counts as not carried, so authored lists may hold empty slots.
bool CarriesKey(varnel::IMainBehaviour& main, const platform::Ref<varnel::GenericKey>& key) {
    return key && main.Tags().contains(key->ID());
}

// Null when the main has no movement transform; callers then leave tag and layer alone.
platform::SceneObject* MovementObject(varnel::IMainBehaviour& main) {
    platform::Transform* own = main.MovementTransform();
    return own ? own->GetSceneObject() : nullptr;
}

}  // namespace

// The loop goes over pointers to the fields, so the references held by this very state are
// changed, not copies of them.
void AgentOccupiedBranchState::RemapRefs(const platform::RefMap& map) {
    BranchMonoStateComponent::RemapRefs(map);
    for (varnel::StateField* field : {&_initial, &_occupied, &_mindControlled, &_notOccupied})
        map.RemapInPlace(field->MonoState);
}

void AgentOccupiedBranchState::OnInitialize(varnel::IScriptableObjectPool* pool) {
    for (varnel::StateField* field : {&_initial, &_mindControlled, &_occupied, &_notOccupied})
        field->InitializeIfNeedsInitialize(pool);
}

// Mind control is optional for a host, so that pointer may stay null; the condition data is
// required. Both are looked up before frames are followed because OnUpdate reads them.
void AgentOccupiedBranchState::OnAnyMainEnter() {
    BranchMonoStateComponent::OnAnyMainEnter();
    _mindControllableData = Main()->TryGetDataSet<MindControllableDataSet>();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    detail::FollowFrames<&AgentOccupiedBranchState::OnUpdate>(*this, true);
}

void AgentOccupiedBranchState::OnAnyMainExit() {
    BranchMonoStateComponent::OnAnyMainExit();
    detail::FollowFrames<&AgentOccupiedBranchState::OnUpdate>(*this, false);
}

// Order decides: a host that is both occupied and mind-controlled goes to _occupied. One without
// mind control data can only be occupied or not occupied.
void AgentOccupiedBranchState::OnUpdate() {
    if (_agentConditionData->Occupied())
        SwitchStateIfNotEntered(_occupied.State());
    else if (_mindControllableData && _mindControllableData->IsMindControlled())
        SwitchStateIfNotEntered(_mindControlled.State());
    else
        SwitchStateIfNotEntered(_notOccupied.State());
}

void QVAgentMindOccupied::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    varnel::IMainBehaviour& host = *Main();
    _disableReceiver = &host.GetDataSet<varnel::RodiDisableReceiverDataSet>();
    _disableReceiver->SetActiveDisablePrefab(nullptr);
    _baseBodyAbilityUsageData = &host.GetDataSet<AbilityUsageDataSet>(_baseBodyHandlingName);
    _agentPlayerInputData = &host.GetDataSet<AgentPlayerInputData>();
    _movementData = &host.GetDataSet<varnel::RodiMovementDataSet>();
    detail::FollowFrames<&QVAgentMindOccupied::OnUpdate>(*this, true);
    // One matching tag is enough. A host carrying two of the listed tags would only get the same
    // dying check twice, so the loop stops at the first.
    for (const auto& key : _tagsSwitchingNormalDyingAfterOccupied) {
        if (!CarriesKey(host, key)) continue;
        if (auto* living = host.TryGetDataSet<varnel::RodiLivingDataSet>())
            living->SetDyingCheck(_normalDyingStateForSpecialEnemyTag.Get());
        break;
    }
    if (platform::SceneObject* object = MovementObject(host)) {
        object->SetTag(_occupiedTag);
        object->SetLayer(platform::LayerMask::NameToLayer(_occupiedLayerName));
    }
}

// Stops the steering only; the tag, layer and dying check set on entry are left as they are.
void QVAgentMindOccupied::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&QVAgentMindOccupied::OnUpdate>(*this, false);
}

// Keeps two forms of the stick: AnalogInput as read, with the vertical axis in z, and the move
// input turned to the camera's view. Turning the body comes last and may be skipped, while the
// move input is written every frame.
void QVAgentMindOccupied::OnUpdate() {
    AgentPlayerInputData& input = *_agentPlayerInputData;
    input.AnalogInput = {varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical()};
    if (!_camera || !_camera->Enabled()) _camera = platform::Camera::Main();
    input.SetMoveInput(detail::CameraRelativeMove(input.AnalogInput, _camera.Get()));
    // Height is dropped so the host turns about the upright axis without tilting: a move of (0.6,
    // 0.2, 0.8) gives a look direction of (0.6, 0, 0.8).
    platform::Vector3 flat = input.MoveInput();
    flat.y = 0.0f;
    // A busy base body keeps its facing during the ability. A centred stick gives a zero vector,
    // which has no direction to look in, so the last desired rotation stays.
    if (_baseBodyAbilityUsageData->IsBusyUsingAbility() || flat == platform::Vector3{}) return;
    _movementData->SetDesiredLookRotation(platform::Quaternion::LookRotation(flat));
}

void QVOccupiedLayerAndTagHandleState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::SceneObject* object = MovementObject(*Main());
    if (!object) return;
    // The old tag and layer must be read before they are overwritten, or the exit would restore
    // the occupied ones. The layer is kept by name and turned back into an index on exit.
    _defaultTag = object->Tag();
    _defaultLayerName = platform::LayerMask::LayerToName(object->Layer());
    object->SetTag(_occupiedTag);
    object->SetLayer(platform::LayerMask::NameToLayer(_occupiedLayerName));
}

void QVOccupiedLayerAndTagHandleState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    platform::SceneObject* object = MovementObject(*Main());
    if (!object) return;
    object->SetTag(_defaultTag);
    object->SetLayer(platform::LayerMask::NameToLayer(_defaultLayerName));
}

// One carried tag is enough; with an empty list the answer is false and the skin is never touched.
bool QVAgentOccupiedMaterialEffects::CarriesSkinTag() const {
    for (const auto& key : _skinChangingTags)
        if (CarriesKey(*Main(), key)) return true;
    return false;
}

// Gives an empty list when the main has no character data or no humanoid yet, so callers can loop
// without a check.
std::vector<platform::Ref<platform::Renderer>> QVAgentOccupiedMaterialEffects::TaggedRenderers() const {
    const QVHumanoidCharacter* humanoid =
        _characterDataSet ? _characterDataSet->HumanoidCharacterInstance() : nullptr;
    return humanoid ? humanoid->GetRenderersWithTag(_rendererTag)
                    : std::vector<platform::Ref<platform::Renderer>>();
}

void QVAgentOccupiedMaterialEffects::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _characterDataSet = Main()->TryGetDataSet<CharacterDataSet>();
    if (!CarriesSkinTag()) return;
    for (const auto& renderer : TaggedRenderers()) {
        platform::Renderer* live = renderer.Get();
        if (!live) continue;
        // Saved before the change, under the renderer's address. The new list keeps the old
        // length: a renderer with three materials gets _skinChangeMaterial three times, so each
        // slot stays filled.
        _defaultMaterials[live] = live->materials;
        live->materials.assign(live->materials.size(), _skinChangeMaterial);
    }
}

void QVAgentOccupiedMaterialEffects::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Without level flow data the level counts as still running and the materials are restored.
    const LevelFlowDataSet* flow = QVMainGroups::LevelFlowData();
    if (flow && flow->IsEnded()) return;
    if (!CarriesSkinTag()) return;
    for (const auto& renderer : TaggedRenderers()) {
        platform::Renderer* live = renderer.Get();
        if (!live) continue;
        // The renderers are looked up again here, so one that was not there on entry has no saved
        // list and keeps what it shows.
        if (auto found = _defaultMaterials.find(live); found != _defaultMaterials.end())
            live->materials = found->second;
    }
    _defaultMaterials.clear();
}

// Only subscribes: the targeting tags are not set on entry but when the grabbed object next
// changes or UpdateModes is called from outside.
void QVAgentTargetingTagControl::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _grabDataSet = &Main()->GetDataSet<ObjectGrabberDataSet>();
    _targetingData = &Main()->GetDataSet<AgentTargetingDataSet>();
    _grabDataSet->onGrabbedObjectChanged().Add<&QVAgentTargetingTagControl::OnGrabbedObjectChanged>(*this);
}

void QVAgentTargetingTagControl::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _grabDataSet->onGrabbedObjectChanged().Remove<&QVAgentTargetingTagControl::OnGrabbedObjectChanged>(*this);
}

// Removal comes before adding, so a key in both lists ends up required. In the other order it
// would be added and then taken away again.
void QVAgentTargetingTagControl::UpdateModes() {
    const bool grabbed = _grabDataSet->GrabbedObject() != nullptr;
    const auto& off = grabbed ? _targetingTagsWhenNotGrabbedObject : _targetingTagsWhenGrabbedObject;
    const auto& on = grabbed ? _targetingTagsWhenGrabbedObject : _targetingTagsWhenNotGrabbedObject;
    for (const auto& key : off)
        if (key) _targetingData->RemoveMustExistTag(*key);
    for (const auto& key : on)
        if (key) _targetingData->AddMustExistTag(*key);
}

void QVAgentInteractionStyleAndAbilityModeControl::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _grabDataSet = &Main()->GetDataSet<ObjectGrabberDataSet>();
    _baseBodyAbilityUsageData = &Main()->GetDataSet<AbilityUsageDataSet>("BaseBody");
    _upperBodyAbilityUsageData = &Main()->GetDataSet<AbilityUsageDataSet>("UpperBody");
    _locomotionMode.Get(VariableBlackboard());
    _grabDataSet->onGrabbedObjectChanged()
        .Add<&QVAgentInteractionStyleAndAbilityModeControl::OnGrabbedObjectChanged>(*this);
    _baseBodyAbilityUsageData->onIsBusyUsingAbilityChanged()
        .Add<&QVAgentInteractionStyleAndAbilityModeControl::OnBaseBodyBusyChanged>(*this);
    _upperBodyAbilityUsageData->onIsBusyUsingAbilityChanged()
        .Add<&QVAgentInteractionStyleAndAbilityModeControl::OnUpperBodyBusyChanged>(*this);
}

void QVAgentInteractionStyleAndAbilityModeControl::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // A switch still waiting is dropped. If the flags stayed set, the first ability to end after
    // the next entry would trigger a switch left over from this one.
    _delayedBecauseBaseBody = false;
    _delayedBecauseUpperBody = false;
    _grabDataSet->onGrabbedObjectChanged()
        .Remove<&QVAgentInteractionStyleAndAbilityModeControl::OnGrabbedObjectChanged>(*this);
    _baseBodyAbilityUsageData->onIsBusyUsingAbilityChanged()
        .Remove<&QVAgentInteractionStyleAndAbilityModeControl::OnBaseBodyBusyChanged>(*this);
    _upperBodyAbilityUsageData->onIsBusyUsingAbilityChanged()
        .Remove<&QVAgentInteractionStyleAndAbilityModeControl::OnUpperBodyBusyChanged>(*this);
}

void QVAgentInteractionStyleAndAbilityModeControl::OnGrabbedObjectChanged(varnel::IMainBehaviour*,
                                                                          varnel::IMainBehaviour*,
                                                                          varnel::IMainBehaviour*) {
    // Either busy body holds the switch back for both. If the base body is busy and the upper one
    // free, only the base flag is set and the modes change when the base body's ability ends; with
    // both free they change at once.
    if (_baseBodyAbilityUsageData->IsBusyUsingAbility()) _delayedBecauseBaseBody = true;
    if (_upperBodyAbilityUsageData->IsBusyUsingAbility()) _delayedBecauseUpperBody = true;
    if (!_delayedBecauseBaseBody && !_delayedBecauseUpperBody) UpdateModes();
}

void QVAgentInteractionStyleAndAbilityModeControl::OnBaseBodyBusyChanged(varnel::IMainBehaviour*, bool,
                                                                         bool value) {
    // A false value means the base body has just become free; without a waiting switch the end of
    // an ability changes nothing.
    if (!value && _delayedBecauseBaseBody) UpdateModes();
}

void QVAgentInteractionStyleAndAbilityModeControl::OnUpperBodyBusyChanged(varnel::IMainBehaviour*, bool,
                                                                          bool value) {
    // When both bodies were busy at the grab, the first to become free runs UpdateModes, which
    // clears both flags, so the second one's end does nothing more.
    if (!value && _delayedBecauseUpperBody) UpdateModes();
}

// Uses what is held now, not what was held when the switch was put off. An object grabbed and
// dropped again during one ability leaves GrabbedObject null at its end, so the default modes are
// set. Both bodies get the same ability mode.
void QVAgentInteractionStyleAndAbilityModeControl::UpdateModes() {
    _delayedBecauseBaseBody = false;
    _delayedBecauseUpperBody = false;
    const bool grabbed = _grabDataSet->GrabbedObject() != nullptr;
    _locomotionMode.SetValue(grabbed ? _interactionLocomotionMode : _defaultLocomotionMode);
    const std::string& mode = grabbed ? _interactionAbilityMode : _defaultAbilityMode;
    _baseBodyAbilityUsageData->SetAbilityMode(mode);
    _upperBodyAbilityUsageData->SetAbilityMode(mode);
}

}  // namespace qv

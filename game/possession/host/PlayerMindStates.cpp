/*
 * Drives the player creature by whether the possession record says it is inside a host. The state
 * machine moves between the outside and inside states on that one fact, and each state's entry
 * sets the body's kinematic flag and the skill index anew, so neither has to undo them on leaving.
 * Entry also fetches the data sets that the per-frame methods use unchecked, so those methods are
 * hooked to the frames last and unhooked on leaving. The casting check and the screen button
 * follow the same enter and exit pairing.
 */
#include "game/possession/host/PlayerMindStates.h"

#include <vector>

#include "framework/detection/VActorExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/input/Joystick.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace detail {

platform::Vector3 CameraRelativeMove(platform::Vector3 analogInput, const platform::Camera* camera) {
    if (!camera) return {};
    const platform::Transform& view = *camera->GetTransform();
    platform::Vector3 forward = view.Forward();
    platform::Vector3 right = view.Right();
    // Height is dropped before normalizing, so the camera's pitch does not slow the move: a view
    // 60 degrees down has a forward of about (0, -0.87, 0.5), which becomes (0, 0, 1). The input's
    // length is not limited here; (1, 0, 1) gives a move of about 1.41.
    forward.y = 0.0f;
    right.y = 0.0f;
    return forward.Normalized() * analogInput.z + right.Normalized() * analogInput.x;
}

}  // namespace detail

namespace {

// The group-boss tag overrides the caller's index both outside (0) and inside (1) a host, giving 2
// in either state. An unset key counts as an untagged player.
int32_t SkillIndex(varnel::IMainBehaviour& player, const platform::Ref<varnel::GenericKey>& groupBossKiller,
                   int32_t otherwise) {
    return groupBossKiller && player.Tags().contains(groupBossKiller->ID()) ? 2 : otherwise;
}

platform::Rigidbody* BodyOf(varnel::RodiMovementDataSet* movement) {
    return movement ? movement->Rigidbody() : nullptr;
}

}  // namespace

// The base remaps what it holds; these three fields belong to this class and would otherwise keep
// referring to the states they held before the remap.
void PlayerCharacterMind::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    for (varnel::StateField* field : {&_initialState, &_insideHost, &_outside})
        map.RemapInPlace(field->MonoState);
}

void PlayerCharacterMind::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    // Fetched after the base has entered, so on a first entry a condition asked during the base's
    // own entry would find null and answer "outside".
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    if (auto* main = platform::InterfaceCast<varnel::MainBehaviour>(Main())) main->AddTag("Occupied");
}

void PlayerCharacterMind::OnRequireAddTransitions() {
    // The two conditions are exact opposites, so for any state of the record just one of the
    // transitions can fire and the pair cannot flip back and forth within one reading.
    AddCallbackTransition(_outside, _insideHost, varnel::TransitionCondition::FromLambda(this, 1, [this] {
                              return ConditionOutsideToInsideHost();
                          }));
    AddCallbackTransition(_insideHost, _outside, varnel::TransitionCondition::FromLambda(this, 2, [this] {
                              return ConditionInsideHostToOutside();
                          }));
}

void PlayerMindOutsideHost::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::IMainBehaviour& player = *Main();
    _agentConditionData = &player.GetDataSet<AgentConditionData>();
    _agentReferenceData = &player.GetDataSet<CharacterDataSet>();
    _agentPlayerInputData = &player.GetDataSet<AgentPlayerInputData>();
    _playerCharacterData = &player.GetDataSet<QVPlayerDataSet>();
    _movementData = &player.GetDataSet<varnel::RodiMovementDataSet>();
    _skillData = &QVAttributes::GetSkillData(player);
    _skillData->SetCurrentSkillIndex(SkillIndex(player, groupBossKiller, 0));
    // Hands the body back to physics, since the inside state makes it kinematic and does not
    // reverse that on its own exit.
    if (platform::Rigidbody* body = BodyOf(_movementData)) body->SetIsKinematic(false);
    if (platform::Collider* collider = _agentReferenceData->Collider.Get()) collider->SetEnabled(true);
    // Looked up once per entry. Without a main camera the move input comes out as zero, while the
    // raw stick is still recorded.
    camera = platform::Camera::Main();
    _movementData->SetCanMove(true);
    if (platform::ParticleSystem* blob = _playerCharacterData->BlobParticle.Get())
        blob->GetSceneObject()->SetActive(true);
    detail::FollowFrames<&PlayerMindOutsideHost::OnUpdate>(*this, true);
}

void PlayerMindOutsideHost::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&PlayerMindOutsideHost::OnUpdate>(*this, false);
}

// The raw stick is stored even while movement is barred; the move input then keeps the value it
// last had.
void PlayerMindOutsideHost::OnUpdate() {
    AgentPlayerInputData& input = *_agentPlayerInputData;
    input.AnalogInput = {varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical()};
    if (!_movementData->CanMove()) return;
    input.SetMoveInput(detail::CameraRelativeMove(input.AnalogInput, camera.Get()));
}

void QVPlayerMindInsideHost::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::IMainBehaviour& player = *Main();
    _agentPlayerInputData = &player.GetDataSet<AgentPlayerInputData>();
    _playerCharacterData = &player.GetDataSet<QVPlayerDataSet>();
    _playerMovementData = &player.GetDataSet<varnel::RodiMovementDataSet>();
    varnel::IMainBehaviour* host = _playerCharacterData->HostMain();
    // The spine is resolved once, from the blackboard of the host present at entry; the frame
    // updates read the stored result.
    if (host) _spine.Get(varnel::VActorExtension::GetBlackboard(*host));
    // This state's update writes no move input, so the last joystick move from outside would
    // otherwise stay in force.
    _agentPlayerInputData->SetMoveInput({});
    if (platform::Rigidbody* body = BodyOf(_playerMovementData)) body->SetIsKinematic(true);
    auto& targeting = player.GetDataSet<AgentTargetingDataSet>();
    // Cleared on both sides of the skill change, so whatever that change sets off finds no target
    // and leaves none behind.
    targeting.SetCurrentTarget(nullptr);
    QVAttributes::GetSkillData(player).SetCurrentSkillIndex(SkillIndex(player, groupBossKillerTag, 1));
    targeting.SetCurrentTarget(nullptr);
    // The ridden host should not remain among the detected hostiles. The detection data is
    // optional, and erasing a host that is not listed does nothing.
    if (host)
        if (auto* detection = player.TryGetDataSet<AgentProximityHostileDetectionData>())
            std::erase(detection->DetectedMainList(), host);
    StartRoutine(InvokeAbilitySelect());
    detail::FollowFrames<&QVPlayerMindInsideHost::OnUpdate>(*this, true);
}

void QVPlayerMindInsideHost::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&QVPlayerMindInsideHost::OnUpdate>(*this, false);
    // Makes the creature a root object again, so it no longer moves with whatever it was parented
    // to.
    if (platform::Transform* own = _playerMovementData->MoveTransform()) own->SetParent(nullptr);
}

// A host at (2, 0.5, 3) whose spine is at height 1.2 puts the creature at (2, 1.7, 3). With no
// host, or either transform missing, the creature stays where it is.
void QVPlayerMindInsideHost::OnUpdate() {
    varnel::IMainBehaviour* host = _playerCharacterData->HostMain();
    platform::Transform* own = _playerMovementData->MoveTransform();
    platform::Transform* carrier = host ? host->MovementTransform() : nullptr;
    if (!own || !carrier) return;
    const platform::Transform* spine = _spine.Value().Get();
    // The spine's world height comes on top of the host's own height.
    own->SetPosition(carrier->Position() + platform::Vector3{0.0f, spine ? spine->Position().y : 0.0f, 0.0f});
}

platform::Routine QVPlayerMindInsideHost::InvokeAbilitySelect() {
    co_await Yielders::Get(_playerCharacterData->AbilitySelectDelay);
    if (varnel::EventSignalContainer* request = _requireAbilitySelect.Get()) request->Raise();
    // Zeroed even when no request is assigned, so the level's delay is spent by the first wait and
    // later entries wait zero seconds unless it is set again.
    _playerCharacterData->AbilitySelectDelay = 0.0f;
}

void QVPlayerNotifyInsideHost::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    _playerCharacterData->NotifyInsideHost();
}

void PlayerMindAbilityCasting::OnBBMainEnter() {
    BaseMindAbilityCasting::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    detail::FollowFrames<&PlayerMindAbilityCasting::OnUpdate>(*this, true);
}

void PlayerMindAbilityCasting::OnBBMainExit() {
    BaseMindAbilityCasting::OnBBMainExit();
    detail::FollowFrames<&PlayerMindAbilityCasting::OnUpdate>(*this, false);
}

void PlayerMindAbilityCasting::OnUpdate() {
    // Only a player inside a host without the level's permission is held back; outside a host the
    // permission is not consulted.
    if (!_playerCharacterData->InsideHost() || _playerCharacterData->CanUseAbilitiesInsideHost())
        DoAbilityCastingCheck();
}

void UseDesireAbilityOnButtonClick::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityUsageData = &QVAttributes::GetBaseBodyAbilityUsage(*Main());
    // Bound only while entered, because the click handler uses the usage record without a check
    // and that is null until the first entry.
    if (platform::Button* button = _triggerButton.Get())
        button->onClick().Add<&UseDesireAbilityOnButtonClick::OnClick>(*this);
}

void UseDesireAbilityOnButtonClick::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (platform::Button* button = _triggerButton.Get())
        button->onClick().Remove<&UseDesireAbilityOnButtonClick::OnClick>(*this);
}

// Only raises the wish; nothing in this class lowers it, so a second click before it is lowered
// sets the same value again.
void UseDesireAbilityOnButtonClick::OnClick() { _abilityUsageData->SetIsDesireUseAbility(true); }

}  // namespace qv

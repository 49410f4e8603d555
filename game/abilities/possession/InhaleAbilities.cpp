/*
 * Runs three abilities that take over a target. Two of them move the user and its blob particle to
 * the target's spine, then mark the target occupied and attach the user to it; the third sends a
 * pooled blob instead and changes the target's tags or mind-control state. Each ability first
 * collects its data and locks its target in BeforeStartAbilityRoutine, since the coroutine uses
 * those members without fetching them again. The coroutine then advances one step per frame, and
 * OnFinishOrCancelAbility puts back gravity and the blob, or returns the pooled one.
 */
#include "game/abilities/possession/InhaleAbilities.h"

#include <algorithm>

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AgentData.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceCast.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {

// Any missing link, be it target, key, blackboard, variable or stored transform, gives null, so
// callers need a single test.
platform::Transform* SpineOf(varnel::IMainBehaviour* target, const varnel::TransformCVK* key) {
    if (!target || !key) return nullptr;
    varnel::IVariableBlackboard* board = varnel::VActorExtension::GetBlackboard(*target);
    auto* variable = board ? board->Get<platform::Ref<platform::Transform>>(*key) : nullptr;
    return variable ? variable->Value().Get() : nullptr;
}

platform::Vector3 Approach(platform::Vector3 from, platform::Vector3 to, float rate) {
    return from + (to - from) * platform::Mathf::Clamp01(platform::Time::DeltaTime() * rate);
}

void SetCollider(CharacterDataSet* character, bool enabled) {
    if (platform::Collider* collider = character ? character->Collider.Get() : nullptr)
        collider->SetEnabled(enabled);
}

}  // namespace

namespace detail {

// Needs a current user, which is dereferenced unchecked. The character data may be null and
// SetCollider allows for that. The target is stored here so that a later change of the current
// target does not redirect a running ability.
void BodyTakingAbilityState::FetchUserData() {
    varnel::IMainBehaviour& user = *CurrentAbilityUser();
    _inhaleData = &Main()->GetDataSet<InhaleAbilityDataSet>();
    _movementData = &user.GetDataSet<varnel::RodiMovementDataSet>();
    _characterData = user.TryGetDataSet<CharacterDataSet>();
    _playerCharacterData = &user.GetDataSet<QVPlayerDataSet>();
    _lockedInTarget = CurrentTarget();
}

platform::Transform* BodyTakingAbilityState::Spine() const {
    return SpineOf(_lockedInTarget.Get(), _middleSpineTargetCVK.Get());
}

// Null when there is no player data or it has no blob particle, so the movement steps work for a
// user without a blob.
platform::Transform* BodyTakingAbilityState::BlobTransform() const {
    platform::ParticleSystem* blob =
        _playerCharacterData ? _playerCharacterData->BlobParticle.Get() : nullptr;
    return blob ? blob->GetTransform() : nullptr;
}

platform::SceneObject* BodyTakingAbilityState::BlobObject() const {
    platform::ParticleSystem* blob =
        _playerCharacterData ? _playerCharacterData->BlobParticle.Get() : nullptr;
    return blob ? blob->GetSceneObject() : nullptr;
}

// Must be paired with the restore in OnFinishOrCancelAbility: a second call before that would read
// back the zero set here and lose the real value.
void BodyTakingAbilityState::SaveBlobGravity() {
    if (platform::ParticleSystem* blob = _playerCharacterData->BlobParticle.Get()) {
        _blobParticleGravityStore = blob->GravityModifier();
        blob->SetGravityModifier(0.0f);
    }
}

// Body and blob each close their own gap to the spine. The blob has to be detached first; as a
// child of the moved transform it would be carried by the first move and then moved again.
void BodyTakingAbilityState::ApproachStep(platform::Vector3 spine, float rate) {
    if (platform::Transform* own = MoveTransform()) own->SetPosition(Approach(own->Position(), spine, rate));
    if (platform::Transform* blob = BlobTransform())
        blob->SetPosition(Approach(blob->Position(), spine, rate));
}

// Without a move transform the distance is 0, which is under both routines' limits and ends their
// approach at once.
float BodyTakingAbilityState::DistanceToSpine(platform::Vector3 spine) const {
    const platform::Transform* own = MoveTransform();
    return own ? platform::Vector3::Distance(own->Position(), spine) : 0.0f;
}

void BodyTakingAbilityState::RetrieveInhaleFX(platform::Vector3 at) {
    platform::Template* fx = _inhaleData->InhaleFX();
    varnel::IGameObjectPoolKeeper* pool = GOPool();
    if (fx && pool) varnel::VPoolExtension::Retrieve(*pool, fx->Root(), at, platform::Quaternion::identity);
}

void BodyTakingAbilityState::PlayInhaleSound() {
    if (platform::AudioSource* source = _inhaleData->AudioSource())
        source->PlayOneShot(_inhaleData->InhaleSound());
}

// The target may have gone during the approach, and then nothing is changed. Otherwise the user
// becomes a child of the target's movement transform and travels with it.
void BodyTakingAbilityState::OccupyLockedTarget() {
    varnel::IMainBehaviour* target = _lockedInTarget.Get();
    if (!target) return;
    if (auto* condition = target->TryGetDataSet<AgentConditionData>()) condition->SetOccupied(true);
    _playerCharacterData->SetHostMain(target);
    if (platform::Transform* own = MoveTransform()) own->SetParent(target->MovementTransform(), true);
}

// Also serves a cancelled flight: the blob goes back under the user at local zero, wherever it was
// stopped, and gets its stored gravity back.
void BodyTakingAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    if (platform::Rigidbody* body = Rigidbody()) body->SetUseGravity(true);
    if (platform::Transform* blob = BlobTransform()) {
        blob->SetParent(MoveTransform(), true);
        blob->SetLocalPosition({});
    }
    if (platform::ParticleSystem* blob =
            _playerCharacterData ? _playerCharacterData->BlobParticle.Get() : nullptr)
        blob->SetGravityModifier(_blobParticleGravityStore);
}

}  // namespace detail

// FetchUserData comes before the collider and blob steps because they read what it stores. Gravity
// and leftover velocity are removed so that physics does not pull against the position steps of
// the routine.
void InhaleAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    FetchUserData();
    if (platform::Rigidbody* body = Rigidbody()) {
        body->SetUseGravity(false);
        body->SetVelocity({});
    }
    SetCollider(_characterData, false);
    if (platform::Transform* blob = BlobTransform()) blob->SetParent(nullptr, true);
    SaveBlobGravity();
}

platform::Routine InhaleAbilityState::AbilityDefinitionRoutine() {
    const platform::Ref<platform::Transform> spine = Spine();
    if (!_lockedInTarget || !spine) co_return;
    _movementData->SetCanMove(false);
    RetrieveInhaleFX(spine->Position());
    PlayInhaleSound();
    // The spine is tested on every pass because it can vanish while the routine waits. With a
    // still target 5 units away and 0.02 s frames, the gap shrinks by a factor of 0.76 a step and
    // drops below 0.4 on the tenth.
    while (spine && DistanceToSpine(spine->Position()) > 0.4f) {
        ApproachStep(spine->Position(), 12.0f);
        co_await platform::NextFrame();
    }
    if (platform::SceneObject* blob = BlobObject()) blob->SetActive(false);
    co_await platform::NextFrame();
    OccupyLockedTarget();
}

void SwitchHostAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    FetchUserData();
    SetCollider(_characterData, false);
    if (platform::Rigidbody* body = Rigidbody()) body->SetUseGravity(false);
    SaveBlobGravity();
    // An earlier inhale ends by hiding the blob, so it is switched on again before it is detached.
    if (platform::SceneObject* blob = BlobObject()) {
        blob->SetActive(true);
        blob->GetTransform().SetParent(nullptr, true);
    }
}

platform::Routine SwitchHostAbilityState::AbilityDefinitionRoutine() {
    const platform::Ref<platform::Transform> spine = Spine();
    if (!_lockedInTarget || !spine) co_return;
    if (platform::SceneObject* blob = BlobObject()) blob->SetActive(true);
    PlayInhaleSound();
    if (varnel::EventSignalContainer* kill = KillHostRequestEvent.Get()) kill->Raise();
    _movementData->SetCanMove(false);
    RetrieveInhaleFX(spine->Position());
    while (_lockedInTarget && spine && DistanceToSpine(spine->Position()) > 0.5f) {
        // Repeated on each pass so that the collider stays off during the flight even if something
        // else enables it between frames.
        SetCollider(_characterData, false);
        ApproachStep(spine->Position(), 9.0f);
        co_await platform::NextFrame();
    }
    if (platform::SceneObject* blob = BlobObject()) blob->SetActive(false);
    // A lost target ends the switch with the blob hidden and no new host. If just the spine is
    // lost, the target is still occupied.
    if (!_lockedInTarget) co_return;
    co_await platform::NextFrame();
    OccupyLockedTarget();
}

void ThrowOccupyAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    _inhaleData = &Main()->GetDataSet<InhaleAbilityDataSet>();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _agentReferenceData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
    // The player's data comes from the main group, not from the user, so the mind-controlled list
    // changed later is the player's even when another agent uses the ability.
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    _playerCharacterData = player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
    _lockedInTarget = CurrentTarget();
}

platform::Routine ThrowOccupyAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = _lockedInTarget.Get();
    const platform::Ref<platform::Transform> spine = SpineOf(target, _middleSpineTargetCVK.Get());
    if (!target || !spine) co_return;
    varnel::IGameObjectPoolKeeper* pool = GOPool();
    if (platform::Template* fx = _inhaleData->InhaleFX(); fx && pool)
        varnel::VPoolExtension::Retrieve(*pool, fx->Root(), spine->Position(),
                                         platform::Quaternion::identity);
    const platform::Transform* own = MoveTransform();
    platform::Template* blobTemplate = GeneralAbilityData()->AbilityPrefab();
    if (blobTemplate && pool)
        _blob = varnel::VPoolExtension::Retrieve(*pool, blobTemplate->Root(),
                                                 own ? own->Position() : platform::Vector3{},
                                                 platform::Quaternion::identity);
    if (platform::AudioSource* source = _inhaleData->AudioSource())
        source->PlayOneShot(_inhaleData->InhaleSound());
    // Without a pool or prefab there is no blob, so the loop is skipped and the target is taken
    // over immediately.
    while (_lockedInTarget && spine && _blob) {
        platform::Transform& blob = _blob->GetTransform();
        if (platform::Vector3::Distance(blob.Position(), spine->Position()) <= 0.1f) break;
        // Constant speed here, unlike the easing approach of the other abilities: 12 units a
        // second is 0.24 per 0.02 s frame, so 6 units take about half a second. MoveTowards does
        // not pass the goal.
        blob.SetPosition(platform::Vector3::MoveTowards(blob.Position(), spine->Position(),
                                                        platform::Time::DeltaTime() * 12.0f));
        co_await platform::NextFrame();
    }
    // The raw pointer is read again from the Ref after each wait, because the target may have been
    // destroyed in the meantime.
    target = _lockedInTarget.Get();
    if (!target) co_return;
    // The engine tag on the moving object and the tag on the main are separate, and both have to
    // say Player.
    if (platform::Transform* moved = target->MovementTransform()) moved->GetSceneObject()->SetTag("Player");
    auto* tagged = platform::InterfaceCast<varnel::MainBehaviour>(target);
    if (tagged) tagged->AddTag("Player");
    ReturnBlob();
    co_await platform::NextFrame();
    target = _lockedInTarget.Get();
    if (!target) co_return;
    // A living target is listed and flagged as mind controlled; any other gets the Occupied tag,
    // provided it is a MainBehaviour.
    if (target->Tags().contains("Living")) {
        if (_playerCharacterData) _playerCharacterData->MindControlledList().Add(target);
        if (auto* controllable = target->TryGetDataSet<MindControllableDataSet>())
            controllable->SetIsMindControlled(true);
    } else if (tagged) {
        tagged->AddTag("Occupied");
    }
    co_await Yielders::Get(0.4f);
}

void ThrowOccupyAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    ReturnBlob();
}

// Clearing the member first makes a second call harmless, which matters because both the routine
// and the finish handler call this. A blob that is not a pool member is switched off instead.
void ThrowOccupyAbilityState::ReturnBlob() {
    platform::SceneObject* blob = _blob.Get();
    _blob = nullptr;
    if (!blob) return;
    if (auto* member = blob->GetComponent<varnel::GOPoolMember>())
        member->ReturnPool();
    else
        blob->SetActive(false);
}

}  // namespace qv

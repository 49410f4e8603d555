/*
 * Runs three abilities that put something on the battlefield: a grenade thrown at the target, a
 * grenade dropped while turning away from it, and a line of spikes along the ground. The two
 * grenade abilities share GatherGrenade, which must run first, and MakeGrenade, which relies on
 * the data it caches. Both turn the user from a per-frame OnUpdate that is registered at the start
 * and removed at the finish. The spike ability turns the user once, so it needs no frame callback
 * and no cleanup.
 */
#include "game/abilities/ranged/GroundAbilities.h"

#include "game/abilities/FrameFollowing.h"
#include "game/abilities/Grenade.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/abilities/projectiles/SpikeBehaviour.h"
#include "game/agents/Ability.h"
#include "game/agents/CharacterDataSet.h"
#include "game/common/Yielders.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {

constexpr float kGroundTurnSpeed = 10.0f;
constexpr float kGrenadeEnd = 0.3f;
constexpr float kDropWindUp = 0.2f;
constexpr float kSpikeWindUp = 0.5f;
constexpr float kSpikeEnd = 0.5f;

}  // namespace

// Must run before MakeGrenade and the routines, which read _grenadeAbilityData without a null
// check.
void GrenadeAbilityState::GatherGrenade() {
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _agentReferenceData = AbilitySteps::UserData<CharacterDataSet>(user);
    _skillData = AbilitySteps::SkillRecord(user);
    _grenadeAbilityData = &Main()->GetDataSet<GrenadeAbilityDataSet>();
    _pivot = AbilitySteps::Pivot(_grenadePivot, user);
}

void GrenadeAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    GatherGrenade();
    detail::FollowFrames<&GrenadeAbilityState::OnUpdate>(*this, true);
}

void GrenadeAbilityState::OnUpdate() { AbilitySteps::FaceTarget(*this); }

Grenade* GrenadeAbilityState::MakeGrenade() {
    platform::Template* prefab = _grenadeAbilityData->GrenadePrefab();
    platform::Transform* pivot = _pivot.Get();
    // No template or no throwing point means no grenade, and callers must expect null.
    if (!prefab || !pivot) return nullptr;
    platform::SceneObject* made =
        platform::Instantiate(prefab, pivot->Position(), platform::Quaternion::identity);
    auto* grenade = made->GetComponent<Grenade>();
    if (!grenade) return nullptr;
    // The user is set as owner and this ability's main as applier; without a skill record the
    // grenade carries zero damage.
    grenade->SetOwner(CurrentAbilityUser());
    grenade->SetApplier(Main());
    grenade->Damage = _skillData ? _skillData->AbilityDamage : 0.0f;
    return grenade;
}

platform::Routine GrenadeAbilityState::AbilityDefinitionRoutine() {
    platform::Transform* target = AbilitySteps::MoveTransformOf(CurrentTarget());
    AbilitySteps::Halt(*this);
    AbilitySteps::Play(_grenadeAbilityData->AbilityAnimPlay(), _agentReferenceData, 0, _isSwap);
    AbilitySteps::Sound(_grenadeAbilityData->AudioSource(), _grenadeAbilityData->LaunchClip());
    // The grenade gets both the target's transform and its position at the moment of the throw.
    // With no target, targetPos is left as the grenade has it.
    if (Grenade* grenade = MakeGrenade()) {
        grenade->Target = target;
        if (target) grenade->targetPos = target->Position();
    }
    co_await Yielders::Get(kGrenadeEnd);
}

void GrenadeAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    detail::FollowFrames<&GrenadeAbilityState::OnUpdate>(*this, false);
}

void SpawnGrenadeAbilityState::BeforeStartAbilityRoutine() {
    // Calls the targeted base directly, past GrenadeAbilityState: its version would also register
    // the OnUpdate that faces the target, and the two would turn the user in opposite directions.
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    GatherGrenade();
    detail::FollowFrames<&SpawnGrenadeAbilityState::OnUpdate>(*this, true);
}

// With the user at x = 2 and the target at x = 5, the point faced is 2 * 2 - 5 = -1, three units
// away on the other side.
void SpawnGrenadeAbilityState::OnUpdate() {
    platform::Transform* target = AbilitySteps::MoveTransformOf(CurrentTarget());
    platform::Transform* own = AbilitySteps::MoveTransformOf(CurrentAbilityUser());
    // Facing the point mirrored through the user: straight away from the target.
    if (target && own) RotateToTargetDir(own->Position() * 2.0f - target->Position(), kGroundTurnSpeed);
}

platform::Routine SpawnGrenadeAbilityState::AbilityDefinitionRoutine() {
    AbilitySteps::Halt(*this);
    AbilitySteps::Play(_grenadeAbilityData->AbilityAnimPlay(), _agentReferenceData, 0, _isSwap);
    // OnUpdate keeps turning the user during this wind-up, so the back is turned to the target
    // before the drop.
    co_await Yielders::Get(kDropWindUp);
    AbilitySteps::Sound(_grenadeAbilityData->AudioSource(), _grenadeAbilityData->LaunchClip());
    // The result is not used: a dropped grenade is given no Target and no targetPos.
    MakeGrenade();
    if (platform::Transform* pivot = _pivot.Get())
        AbilitySteps::Spawn(Main(), _featherExplosion.Get(), pivot->Position());
}

void SpawnGrenadeAbilityState::OnFinishOrCancelAbility() {
    // Skips GrenadeAbilityState as the start does, and removes this class's own callback.
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    detail::FollowFrames<&SpawnGrenadeAbilityState::OnUpdate>(*this, false);
}

void SpikeAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _characterData = AbilitySteps::UserData<CharacterDataSet>(user);
    _skillData = AbilitySteps::SkillRecord(user);
    _spikeAbilityData = &Main()->GetDataSet<SpikeAbilityDataSet>();
    _rightHand = AbilitySteps::Pivot(_userRightHand, user);
}

platform::Routine SpikeAbilityState::AbilityDefinitionRoutine() {
    AbilitySteps::Halt(*this);
    // Kept as a Ref because it is read again after the wind-up, when the target may be gone.
    platform::Ref<platform::Transform> target = AbilitySteps::MoveTransformOf(CurrentTarget());
    if (platform::Transform* aim = target.Get()) RotateToTargetDir(aim->Position(), kGroundTurnSpeed);
    AbilitySteps::Play(_spikeAbilityData->AbilityAnimPlay(), _characterData, 0, _isSwap);
    platform::Vector3 point;
    // The hand's spot projected to height zero: a hand at (1.5, 1.2, -3) starts the line at (1.5,
    // 0, -3). It is taken before the wind-up, so the animation's hand movement does not shift the
    // line.
    if (platform::Transform* hand = _rightHand.Get()) point = {hand->Position().x, 0.0f, hand->Position().z};
    co_await Yielders::Get(kSpikeWindUp);
    AbilitySteps::Feedback(_feedbackEvent.Get(), CurrentAbilityUser());
    platform::SceneObject* line = AbilitySteps::Spawn(Main(), _spikeAbilityData->SpikePrefab(), point);
    if (auto* spikes = line ? line->GetComponent<SpikeBehaviour>() : nullptr) {
        // User, applier, damage and attribute key are all handed over before Begin, which starts
        // the line with them.
        spikes->SetCurrentAbilityUser(CurrentAbilityUser());
        spikes->SetApplier(Main());
        spikes->SetDamage(_skillData ? _skillData->AbilityDamage : 0.0f);
        spikes->SetAttributeKey(_damagedAttributeKey.Get());
        // Turned first, so a line that lays all at once lays toward the target too.
        if (platform::Transform* aim = target.Get())
            projectiles::LookAt(line->GetTransform(), aim->Position());
        spikes->Begin();
    }
    AbilitySteps::Sound(_spikeAbilityData->AudioSource(), _spikeAbilityData->LaunchClip());
    co_await Yielders::Get(kSpikeEnd);
}

}  // namespace qv

/*
 * Runs two close-range abilities and the state that equips the rig one of them uses. Both
 * abilities cache their data in BeforeStartAbilityRoutine, act in a routine that waits between
 * steps, and undo their lasting effects in OnFinishOrCancelAbility. The explosion is configured
 * through the hit data found on the spawned main, which has to be filled in before that main
 * begins. The tentacle strike reads the rig parts that EquipTentacleState writes into the user's
 * TentacleAbilityUserDataSet, so the rig must be entered before a strike starts.
 */
#include "game/abilities/ranged/CloseAbilities.h"

#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/MainBehaviour.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/Ability.h"
#include "game/agents/CharacterDataSet.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {

constexpr float kExhaleDelay = 0.1f;
// Tail motion amounts, not seconds: low while the tween drives the head, higher again at rest.
constexpr float kStrikeBlend = 0.1f;
constexpr float kRestBlend = 0.75f;
constexpr float kAfterStrike = 0.1f;
constexpr float kAfterLanding = 0.3f;

// A missing user counts as not occupied.
bool IsOccupied(varnel::IMainBehaviour* user) { return user && user->Tags().contains("Occupied"); }

void SetBlend(platform::TailChain* chain, float amount) {
    if (chain) chain->SetTailMotionAmount(amount);
}

void PutAt(platform::Transform* head, platform::Transform* rest) {
    if (head && rest) head->SetPosition(rest->Position());
}

}  // namespace

void ExplodeAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _agentReferenceData = AbilitySteps::UserData<CharacterDataSet>(user);
    _skillData = AbilitySteps::SkillRecord(user);
    _explodeAbilitydata = &Main()->GetDataSet<ExplodeAbilityDataSet>();
    _pivot = AbilitySteps::Pivot(_explosionPivot, user);
    // Registered last, once the data is gathered, and paired with the call passing false in
    // OnFinishOrCancelAbility.
    detail::FollowFrames<&ExplodeAbilityState::OnUpdate>(*this, true);
}

void ExplodeAbilityState::OnUpdate() { AbilitySteps::FaceTarget(*this); }

platform::Routine ExplodeAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    // Read once before the explosion, so the ignore flag and the later exhale agree even if the
    // tag changes during the wait.
    const bool occupied = IsOccupied(user);
    platform::Transform* pivot = _pivot.Get();
    platform::SceneObject* made =
        pivot ? AbilitySteps::Spawn(Main(), _explodeAbilitydata->ExplosionMainPrefab(), pivot->Position())
              : nullptr;
    auto* explosion = made ? made->GetComponent<varnel::MainBehaviour>() : nullptr;
    if (explosion) {
        // Initialized first, so that the hit info can be looked up on the new main.
        explosion->InitializeIfNot();
        if (auto* info = explosion->TryGetDataSet<PhysicalHitInfoDataSet>()) {
            info->SetApplierMain(user);
            info->SetSourceMain(user);
            // A host the player occupies is used up by its explosion, not hurt by it.
            info->SetIgnoreSourceMain(occupied);
        }
        // Begun after the hit info is filled in, so it starts with its applier, source and ignore
        // flag in place.
        explosion->BeginIfNot();
    }
    // The exhale follows the explosion by 0.1 seconds and depends on occupancy alone: it is raised
    // even if no explosion could be placed.
    co_await Yielders::Get(kExhaleDelay);
    if (occupied)
        if (varnel::EventSignalContainer* exhale = _forceExhaleEvent.Get()) exhale->Raise();
    varnel::VDebug::Log("killhostraisedya");
    co_await platform::NextFrame();
}

void ExplodeAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    detail::FollowFrames<&ExplodeAbilityState::OnUpdate>(*this, false);
}

void ExplosionManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    // The hit info is installed by its type; the five attributes below share one type and are told
    // apart by their string keys, so each key must be unique.
    InstallData(main, _physicalHitInfoData);
    InstallDictionaryDataElement(main, "Health", _healthData);
    InstallDictionaryDataElement(main, "Power", _power);
    InstallDictionaryDataElement(main, "CooldownMultiplier", _cooldownMultiplier);
    InstallDictionaryDataElement(main, "ProjectileSpeedMultiplier", _projectileSpeedMultiplier);
    InstallDictionaryDataElement(main, "AimingSpeedMultiplier", _aimingSpeedMultiplier);
}

void TentacleAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _tentacleAbilityDataSet = &Main()->GetDataSet<TentacleAbilityDataSet>();
    _tentacleUserData = AbilitySteps::UserData<TentacleAbilityUserDataSet>(user);
    // Both the choice of tentacle and the hit notification use this target, even if the current
    // target changes during the strike.
    _lockedInTarget = CurrentTarget();
    if (_tentacleUserData) {
        rightTailAnim = _tentacleUserData->TentacleRightAnimator;
        lefTailAnim = _tentacleUserData->TentacleLeftAnimator;
        RightTentFirstPos = _tentacleUserData->RightTentacleFirstPos;
        LeftTentFirstPos = _tentacleUserData->LeftTentacleFirstPos;
    }
    _rightTentBusy = false;
    _leftTentBusy = false;
}

platform::Routine TentacleAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* locked = _lockedInTarget.Get();
    platform::Transform* move = AbilitySteps::MoveTransformOf(locked);
    // Ends without a strike when the target, its transform or the rig data is missing. Strike
    // relies on this check and reads _tentacleUserData without one of its own.
    if (!locked || !move || !_tentacleUserData) co_return;
    _tentacled = false;
    // A missing head counts as infinitely far, so the other tentacle wins.
    auto distance = [&](const platform::Ref<platform::Transform>& head) {
        return head ? platform::Vector3::Distance(move->Position(), head->Position())
                    : platform::Mathf::Infinity;
    };
    // With the right head 2 units away and the left 3.5, the right one strikes. The left strikes
    // instead if the right is busy.
    const float right = distance(_tentacleUserData->RightHeadTarget);
    const float left = distance(_tentacleUserData->LeftHeadTarget);
    // An equal distance goes to the left tentacle.
    if (right < left) {
        if (!_rightTentBusy)
            co_await Strike(true);
        else if (!_leftTentBusy)
            co_await Strike(false);
    } else {
        if (!_leftTentBusy)
            co_await Strike(false);
        else if (!_rightTentBusy)
            co_await Strike(true);
    }
    // Strike sets _tentacled before it returns, so the landing wait starts on the first pass. With
    // a Duration of 0.5 the whole ability takes about 0.5 + 0.1 + 0.3 = 0.9 seconds.
    for (;;) {
        if (_tentacled) {
            co_await Yielders::Get(kAfterLanding);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

platform::Routine TentacleAbilityState::Strike(bool right) {
    // Head and point are held as Refs because they are looked at again after the wait, when their
    // objects may be gone.
    platform::Ref<platform::Transform> head =
        right ? _tentacleUserData->RightHeadTarget : _tentacleUserData->LeftHeadTarget;
    platform::Ref<platform::Transform> point =
        AbilitySteps::TargetPoint(CurrentTarget(), _targetedTransformCVK.Get());
    (right ? _rightTentBusy : _leftTentBusy) = true;
    SetBlend((right ? rightTailAnim : lefTailAnim).Get(), kStrikeBlend);
    // The tween goes to where the point is now; a target that moves during the strike is not
    // followed.
    if (head && point)
        _strikeTween = platform::Tweens::Move(*head, point->Position(), Duration).SetEase(easeType);
    // Waits as long as the tween runs, so the hit is reported as the head arrives. Without a head
    // or point there is no tween, but the wait and the hit still happen.
    co_await Yielders::Get(Duration);
    TryNotifyPhysicalHit(_lockedInTarget.Get());
    AbilitySteps::Feedback(_feedbackEvent.Get(), CurrentAbilityUser());
    PutAt(head.Get(), (right ? RightTentFirstPos : LeftTentFirstPos).Get());
    (right ? _rightTentBusy : _leftTentBusy) = false;
    _tentacled = true;
    SetBlend((right ? rightTailAnim : lefTailAnim).Get(), kRestBlend);
    if (platform::Transform* at = point.Get())
        AbilitySteps::Spawn(Main(), _tentacleAbilityDataSet->BloodPrefab(), at->Position());
    platform::AudioSource* source = _tentacleAbilityDataSet->AudioSource();
    AbilitySteps::Sound(source, _tentacleAbilityDataSet->TentacleWooshSound.Get());
    co_await Yielders::Get(kAfterStrike);
    AbilitySteps::Sound(source, _tentacleAbilityDataSet->TentacleHitSound());
    AbilitySteps::Sound(source, _tentacleAbilityDataSet->TentacleHitSound2.Get());
}

// Puts both tentacles back to rest whichever one struck, since a cancel can come while a head is
// still on its way.
void TentacleAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    // A tween left running would pull the head away from its rest again.
    if (_strikeTween.IsActive()) _strikeTween.Kill();
    _strikeTween = {};
    if (_tentacleUserData) {
        PutAt(_tentacleUserData->RightHeadTarget.Get(), RightTentFirstPos.Get());
        PutAt(_tentacleUserData->LeftHeadTarget.Get(), LeftTentFirstPos.Get());
    }
    _rightTentBusy = false;
    _leftTentBusy = false;
    SetBlend(rightTailAnim.Get(), kRestBlend);
    SetBlend(lefTailAnim.Get(), kRestBlend);
}

void EquipTentacleState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    // The pivot variable must be resolved from the blackboard before its value is read.
    _tentaclePivot.Get(VariableBlackboard());
    platform::Transform* pivot = _tentaclePivot.Value().Get();
    // Publishing is optional: a main without this data set still gets the rig mounted below.
    if (auto* data = Main() ? Main()->TryGetDataSet<TentacleAbilityUserDataSet>() : nullptr) {
        data->TentacleLeftAnimator = LeftTailAnimator;
        data->TentacleRightAnimator = RightTailAnimator;
        data->LeftTentacleFirstPos = LeftTailFirstPos;
        data->RightTentacleFirstPos = RightTailFirstPos;
        data->LeftHeadTarget = LeftHeadTarget;
        data->RightHeadTarget = RightHeadTarget;
    }
    platform::SceneObject* rig = TentaclePrefab.Get();
    if (!rig) return;
    platform::Transform& placed = rig->GetTransform();
    if (pivot) placed.SetPositionAndRotation(pivot->Position(), pivot->Rotation());
    // Remembered before the rig is reparented; read any later, it would be the pivot itself and
    // the exit could not give the rig back.
    _formerParent = placed.Parent();
    if (pivot) placed.SetParent(pivot, true);
    rig->SetActive(true);
}

void EquipTentacleState::OnBBMainExit() {
    Cloneable::OnBBMainExit();
    platform::SceneObject* rig = TentaclePrefab.Get();
    if (!rig) return;
    // Undoes the mount in OnBBMainEnter: back under the former parent, then hidden.
    rig->GetTransform().SetParent(_formerParent.Get(), true);
    rig->SetActive(false);
}

// Points the rig references at their counterparts in the map. A new reference to a rig part has to
// be added here too, or a copied state keeps the old object.
void EquipTentacleState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(TentaclePrefab);
    map.RemapInPlace(LeftTailAnimator);
    map.RemapInPlace(RightTailAnimator);
    map.RemapInPlace(LeftTailFirstPos);
    map.RemapInPlace(RightTailFirstPos);
    map.RemapInPlace(LeftHeadTarget);
    map.RemapInPlace(RightHeadTarget);
}

}  // namespace qv

/*
 * Runs four ranged abilities: a gun, a sniper, an arrow and an ice bullet that freezes. Gun and
 * sniper share GatherShooter, Aim and Shoot; they fire from a per-frame OnUpdate against
 * _nextShootTime, while their routines merely decide how long the ability lasts. Arrow and freeze
 * launch from the routine itself and use OnUpdate for the animation layer's weight or for facing.
 * In all four, the data is gathered before OnUpdate is registered, and OnFinishOrCancelAbility
 * removes it and clears what the ability left running.
 */
#include "game/abilities/ranged/ShootingAbilities.h"

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/FrameFollowing.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/abilities/projectiles/ProjectileMover.h"
#include "game/agents/Ability.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/common/Yielders.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {

constexpr float kShotVolume = 0.35f;
constexpr float kAimFactor = 4.0f;
// Share of the cooldown attribute that passes before the gun's first shot.
constexpr float kFirstShotShare = 0.5f;
constexpr float kArrowRelease = 0.15f;
constexpr float kFreezeWindUp = 0.5f;
constexpr float kIceArrival = 0.3f;
// Not units per second: times the frame time, it gives the share of the remaining distance covered
// in a frame.
constexpr float kIceSpeed = 25.0f;
constexpr float kAfterIce = 0.1f;
constexpr float kShotTurnSpeed = 10.0f;

platform::Transform* BulletPivot(AgentShootingData* shooting) {
    return shooting ? shooting->bulletPivot.Get() : nullptr;
}

platform::Collider* BodyCollider(CharacterDataSet* character) {
    return character ? character->Collider.Get() : nullptr;
}

}  // namespace

// Call after the base start and before registering OnUpdate. Entries whose data set is missing may
// be null, so their readers check them.
void AimedShooterState::GatherShooter() {
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _agentReferenceData = AbilitySteps::UserData<CharacterDataSet>(user);
    _agentShootingData = AbilitySteps::UserData<AgentShootingData>(user);
    _skillData = AbilitySteps::SkillRecord(user);
    _userMovementData = AbilitySteps::UserData<varnel::RodiMovementDataSet>(user);
    _targetMovementData = AbilitySteps::UserData<varnel::RodiMovementDataSet>(CurrentTarget());
    const varnel::GenericKey* aiming = _aimingSpeedAttKey.Get();
    // The data set is cached rather than its value, so Aim sees changes to the attribute during
    // the ability.
    _aimingSpeed =
        user && aiming ? user->TryGetDataSet<varnel::RodiNumericAttributeDataSet>(aiming->ID()) : nullptr;
}

void AimedShooterState::Aim() {
    platform::Transform* own = _userMovementData ? _userMovementData->MoveTransform() : nullptr;
    platform::Transform* target = AbilitySteps::MoveTransformOf(CurrentTarget());
    if (!own || !target) return;
    platform::Vector3 direction = target->Position() - own->Position();
    // Flattened so the user turns about the vertical axis and does not tilt toward a higher or
    // lower target.
    direction.y = 0.0f;
    // A target straight above or below leaves no direction to look along, so the rotation stays as
    // it is.
    if (direction.SqrMagnitude() == 0.0f) return;
    // Without the attribute the speed is 0 and the user does not turn. With a speed of 1 and a
    // frame of 0.02 seconds, 1 * 4 * 0.02 = 0.08 of the remaining turn is made, so turning slows
    // as it nears the target.
    const float speed = _aimingSpeed ? _aimingSpeed->Current() : 0.0f;
    own->SetRotation(platform::Quaternion::Lerp(own->Rotation(),
                                                platform::Quaternion::LookRotation(direction),
                                                speed * kAimFactor * platform::Time::DeltaTime()));
}

float AimedShooterState::ProjectileSpeed() const {
    // The 1.0 is a neutral multiplier for a user without the attribute.
    return AbilitySteps::Attribute(CurrentAbilityUser(), _projectileSpeedAttKey.Get(), 1.0f);
}

// Returns null when there is no pivot, no bullet or no mover on it, so callers must check before
// setting more on the result.
ProjectileMover* AimedShooterState::Shoot(platform::Template* prefab, platform::Vector3 forward) {
    platform::Transform* pivot = BulletPivot(_agentShootingData);
    if (!pivot) return nullptr;
    platform::SceneObject* bullet = AbilitySteps::Spawn(Main(), prefab, pivot->Position());
    if (!bullet) return nullptr;
    projectiles::SetForward(bullet->GetTransform(), forward);
    auto* mover = bullet->GetComponent<ProjectileMover>();
    if (!mover) return nullptr;
    // The bullet starts at the shooter's own weapon, so the shooter's body is excluded from its
    // collisions.
    mover->SetIgnoredCollider(BodyCollider(_agentReferenceData));
    mover->SetSpeedMultiplier(ProjectileSpeed());
    mover->SetApplier(Main());
    mover->SetOwner(CurrentAbilityUser());
    return mover;
}

void GunAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    _gunAbilityData = &Main()->GetDataSet<GunAbilityDataSet>();
    GatherShooter();
    const float cooldown = AbilitySteps::Attribute(CurrentAbilityUser(), _cooldownAttKey.Get(), 1.0f);
    // The first shot waits half the cooldown attribute, without the skill's own cooldown: an
    // attribute of 1 gives 0.5 seconds.
    _nextShootTime = platform::Time::Time() + kFirstShotShare * cooldown;
    detail::FollowFrames<&GunAbilityState::OnUpdate>(*this, true);
    if (CanDebug()) varnel::VDebug::Log("UpdateRegister " + Main()->Name());
    AbilitySteps::Play(_gunAbilityData->AbilityAnimPlay(), _agentReferenceData, 0, _isSwap);
    HandleAnimPlayPivotOffsets(&_gunAbilityData->AbilityAnimPlay());
}

void GunAbilityState::OnUpdate() {
    Aim();
    const float now = platform::Time::Time();
    // At most one shot per frame, and none at the exact due time, since the comparison is strict.
    if (!(now > _nextShootTime)) return;
    AbilitySteps::Sound(_gunAbilityData->AudioSource(), _gunAbilityData->Clip(), kShotVolume);
    platform::Transform* move = AbilitySteps::MoveTransformOf(CurrentAbilityUser());
    // Muzzle flash and bullet share the body's forward, not the pivot's, so both point where Aim
    // has turned the user. Without a transform the world's forward is used.
    const platform::Vector3 forward = move ? move->Forward() : platform::Vector3::forward;
    if (platform::Transform* pivot = BulletPivot(_agentShootingData))
        if (platform::SceneObject* muzzle =
                AbilitySteps::Spawn(Main(), _gunAbilityData->muzzlePrefab.Get(), pivot->Position()))
            projectiles::SetForward(muzzle->GetTransform(), forward);
    Shoot(_gunAbilityData->bulletPrefab.Get(), forward);
    // Read anew for each shot, so a changed attribute affects the next interval. An attribute of
    // 0.8 and a skill cooldown of 0.5 give 0.4 seconds, counted from this frame and not from the
    // time the shot was due.
    const float cooldown = AbilitySteps::Attribute(CurrentAbilityUser(), _cooldownAttKey.Get(), 1.0f);
    _nextShootTime = now + cooldown * (_skillData ? _skillData->AbilityCooldown : 0.0f);
}

// Fires nothing itself: it keeps the ability alive while the usage record for _bodyHandling still
// wants it, and ends it once the wish, the record or the user is gone.
platform::Routine GunAbilityState::AbilityDefinitionRoutine() {
    for (;;) {
        varnel::IMainBehaviour* user = CurrentAbilityUser();
        auto* usage = user ? user->TryGetDataSet<AbilityUsageDataSet>(_bodyHandling) : nullptr;
        if (!usage || !usage->IsDesireUseAbility()) co_return;
        co_await platform::NextFrame();
    }
}

void GunAbilityState::OnFinishOrCancelAbility() {
    AimedShooterState::OnFinishOrCancelAbility();
    if (CanDebug()) varnel::VDebug::Log("UpdateUnregister " + Main()->Name());
    // Without this the gun would go on firing after the ability has ended.
    detail::FollowFrames<&GunAbilityState::OnUpdate>(*this, false);
}

void SniperAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    _sniperAbilityData = &Main()->GetDataSet<SniperAbilityDataSet>();
    GatherShooter();
    // Resolved on the target, unlike the other pivots: this is the point the sight line and the
    // bullet go to.
    _targetedPoint = AbilitySteps::Pivot(_targetedTransform, CurrentTarget());
    // A full shootDelay passes before the first shot, while the charging sound plays.
    _nextShootTime = platform::Time::Time() + _sniperAbilityData->shootDelay;
    _isSwap = !_isSwap;
    if (platform::LineRenderer* line = _sniperAbilityData->LineRenderer()) line->SetEnabled(true);
    if (platform::AudioSource* source = _sniperAbilityData->AudioSource()) {
        // Played as the source's own clip so that Stop can cut it off at the shot or on a cancel.
        source->SetClip(_sniperAbilityData->ChargingClip());
        source->Play();
    }
    detail::FollowFrames<&SniperAbilityState::OnUpdate>(*this, true);
}

void SniperAbilityState::OnUpdate() {
    Aim();
    platform::Transform* pivot = BulletPivot(_agentShootingData);
    platform::Transform* point = _targetedPoint.Get();
    if (platform::LineRenderer* line = _sniperAbilityData->LineRenderer()) {
        // Both ends are moved each frame: 0 is the muzzle and 1 the target point. An end whose
        // transform is missing stays where it was.
        if (pivot) line->SetPosition(0, pivot->Position());
        if (point) line->SetPosition(1, point->Position());
    }
    const float now = platform::Time::Time();
    if (!(now > _nextShootTime)) return;
    platform::AudioSource* source = _sniperAbilityData->AudioSource();
    // The charging sound is stopped before the shot is played on the same source.
    if (source) source->Stop();
    AbilitySteps::Sound(source, _sniperAbilityData->Clip(), kShotVolume);
    AbilitySteps::Feedback(_feedbackEvent.Get(), CurrentAbilityUser());
    // Uses the pivot's forward, where the gun uses the body's, and hands the mover the point as
    // its Target, which the gun leaves unset.
    if (ProjectileMover* mover = Shoot(_sniperAbilityData->bulletPrefab.Get(),
                                       pivot ? pivot->Forward() : platform::Vector3::forward))
        mover->Target = point;
    // Spaced by shootDelay alone; neither the cooldown attribute nor the skill's cooldown plays a
    // part.
    _nextShootTime = now + _sniperAbilityData->shootDelay;
}

// Lasts as long as there is a current target; the shots are made by OnUpdate meanwhile.
platform::Routine SniperAbilityState::AbilityDefinitionRoutine() {
    while (CurrentTarget()) co_await platform::NextFrame();
}

void SniperAbilityState::OnFinishOrCancelAbility() {
    AimedShooterState::OnFinishOrCancelAbility();
    // The sight line and the charging sound were switched on at the start and would otherwise
    // outlast a cancelled ability.
    if (platform::LineRenderer* line = _sniperAbilityData->LineRenderer()) line->SetEnabled(false);
    if (platform::AudioSource* source = _sniperAbilityData->AudioSource()) source->Stop();
    detail::FollowFrames<&SniperAbilityState::OnUpdate>(*this, false);
}

void ArrowAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _arrowAbilityDataSet = &Main()->GetDataSet<ArrowAbilityDataSet>();
    _characterData = AbilitySteps::UserData<CharacterDataSet>(user);
    _skillData = AbilitySteps::SkillRecord(user);
    _rightHand = AbilitySteps::Pivot(_userRightHand, user);
    // Comes after the data set is cached, because OnUpdate reads it unchecked.
    detail::FollowFrames<&ArrowAbilityState::OnUpdate>(*this, true);
}

void ArrowAbilityState::OnUpdate() {
    platform::AnimationDeck* deck = _characterData ? _characterData->Clipdeck() : nullptr;
    if (!deck) return;
    const platform::AnimationState* prime = _arrowAbilityDataSet->AbilityAnimPlay().PrimeState();
    // The curve is read at the animation's progress from its start: if it gives 0.6 at the halfway
    // mark, the layer weighs 0.6 there. Without a prime state the curve's value at 0 is used.
    const float time = prime ? prime->NormalizedTime() : 0.0f;
    deck->Layer(1).SetWeight(platform::Mathf::Lerp(0.0f, 1.0f, _weightCurve.Evaluate(time)));
}

platform::Routine ArrowAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = CurrentTarget();
    platform::Transform* point = AbilitySteps::TargetPoint(target, _targetedTransformCVK.Get());
    if (platform::Transform* move = AbilitySteps::MoveTransformOf(target))
        RotateToTargetDir(move->Position(), kShotTurnSpeed);
    AbilitySteps::Sound(_arrowAbilityDataSet->AudioSource(), _arrowAbilityDataSet->ArrowSound());
    // The 1 matches the layer whose weight OnUpdate drives, where the other abilities here pass 0.
    AbilitySteps::Play(_arrowAbilityDataSet->AbilityAnimPlay(), _characterData, 1, _isSwap);
    // Held as Refs over the release wait, as the hand or the target may be gone by then.
    platform::Ref<platform::Transform> hand = _rightHand;
    platform::Ref<platform::Transform> aimed = point;
    co_await Yielders::Get(kArrowRelease);
    platform::Transform* from = hand.Get();
    // With no hand to shoot from, the ability ends without an arrow.
    if (!from) co_return;
    platform::SceneObject* arrow =
        AbilitySteps::Spawn(Main(), _arrowAbilityDataSet->ArrowPrefab(), from->Position());
    auto* move = arrow ? arrow->GetComponent<ArrowMove>() : nullptr;
    if (!move) co_return;
    // The arrow is given the transform to go for and is also turned toward its present position.
    // If the target has gone, it keeps the rotation it was spawned with.
    move->target = aimed;
    if (platform::Transform* to = aimed.Get()) projectiles::LookAt(arrow->GetTransform(), to->Position());
    move->UserTransform = AbilitySteps::MoveTransformOf(CurrentAbilityUser());
    move->Damage = _skillData ? _skillData->AbilityDamage : 0.0f;
    move->SetOwner(CurrentAbilityUser());
    move->SetApplier(Main());
}

void ArrowAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    if (platform::AnimationDeck* deck = _characterData ? _characterData->Clipdeck() : nullptr)
        deck->Layer(1).SetWeight(0.0f);
    detail::FollowFrames<&ArrowAbilityState::OnUpdate>(*this, false);
}

void FreezeAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _freezeAbilityDataSet = &Main()->GetDataSet<FreezeAbilityDataSet>();
    _characterData = AbilitySteps::UserData<CharacterDataSet>(user);
    _agentShootingData = AbilitySteps::UserData<AgentShootingData>(user);
    HandleAnimPlayPivotOffsets(&_freezeAbilityDataSet->AbilityAnimPlay());
    // Cleared for each cast, so that a finish before the freeze or the bullet does not act on what
    // an earlier cast left.
    _applierOfFrozen = false;
    _frozenTarget = nullptr;
    _iceBullet = nullptr;
    detail::FollowFrames<&FreezeAbilityState::OnUpdate>(*this, true);
}

void FreezeAbilityState::OnUpdate() { AbilitySteps::FaceTarget(*this); }

platform::Routine FreezeAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = CurrentTarget();
    // Without a target there is nothing to freeze or fly to.
    if (!target) co_return;
    // The receiver is optional: a target without one is not frozen, but the bullet still flies and
    // the hit is still reported.
    auto* receiver = target->TryGetDataSet<varnel::RodiDisableReceiverDataSet>();
    platform::Ref<platform::Transform> point = AbilitySteps::TargetPoint(target, _targetedTransformCVK.Get());
    AbilitySteps::Play(_freezeAbilityDataSet->AbilityAnimPlay(), _characterData, 0, _isSwap);
    platform::AudioSource* source = _freezeAbilityDataSet->AudioSource();
    AbilitySteps::Sound(source, _freezeAbilityDataSet->FreezeSound());
    AbilitySteps::Halt(*this);
    platform::Template* frozen = _frozenDisablePrefab.Get();
    // A target already under this same freeze is left alone and _applierOfFrozen stays false, so
    // this cast will not end a freeze it did not start.
    if (receiver && receiver->ActiveDisablePrefab() != frozen) {
        _applierOfFrozen = true;
        _frozenTarget = target;
        // Whatever disable is active is cleared before the new one is set.
        receiver->SetActiveDisablePrefab(nullptr);
        receiver->SetActiveDisablePrefab(frozen);
    }
    co_await Yielders::Get(kFreezeWindUp);
    platform::Transform* pivot = BulletPivot(_agentShootingData);
    platform::SceneObject* bullet =
        pivot ? AbilitySteps::Spawn(Main(), _freezeAbilityDataSet->BulletPrefab(), pivot->Position())
              : nullptr;
    // Kept in a member so that a cancel during the flight can return the bullet.
    _iceBullet = bullet;
    // The pivot needs no check of its own here: a bullet exists only if there was a pivot.
    if (bullet) projectiles::SetForward(bullet->GetTransform(), pivot->Forward());
    AbilitySteps::Sound(source, _freezeAbilityDataSet->ShootSound.Get());
    // Both are tested again each frame, so the flight ends if the bullet or the point disappears.
    // The steps after the loop run in that case too, and also when no bullet was spawned.
    while (_iceBullet && point) {
        platform::Transform& flying = _iceBullet->GetTransform();
        const platform::Vector3 to = point->Position();
        if (platform::Vector3::Distance(flying.Position(), to) <= kIceArrival) break;
        // With a frame of 0.02 seconds the share is 0.02 * 25 = 0.5, so from 8 units away the
        // distance goes 4, 2, 1, 0.5, 0.25 and the bullet has arrived. From 0.04 seconds on, the
        // share is held at 1 and the bullet lands on the point instead of passing it.
        flying.SetPosition(flying.Position() +
                           (to - flying.Position()) *
                               platform::Mathf::Clamp01(platform::Time::DeltaTime() * kIceSpeed));
        co_await platform::NextFrame();
    }
    AbilitySteps::ReturnToPool(_iceBullet.Get());
    // Emptied so that OnFinishOrCancelAbility does not return the same bullet a second time.
    _iceBullet = nullptr;
    // The freeze ends as the ice arrives, before the hit is reported.
    BreakOwnFreeze();
    AbilitySteps::Feedback(_feedbackEvent.Get(), CurrentAbilityUser());
    TryNotifyPhysicalHit(CurrentTarget());
    AbilitySteps::Sound(source, _freezeAbilityDataSet->IceBreakSound.Get());
    co_await Yielders::Get(kAfterIce);
}

void FreezeAbilityState::BreakOwnFreeze() {
    varnel::IMainBehaviour* target = _frozenTarget.Get();
    // Forgotten before anything else, so a second call does nothing. In a full cast the routine
    // calls this first and the finish calls it again.
    _frozenTarget = nullptr;
    if (!_applierOfFrozen || !target) return;
    if (auto* receiver = target->TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
        receiver->SetActiveDisablePrefab(nullptr);
}

// Runs after a completed cast as well; the bullet and the frozen target are empty by then, so just
// the callback is left to remove.
void FreezeAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    detail::FollowFrames<&FreezeAbilityState::OnUpdate>(*this, false);
    // A cast cancelled before its ice arrived takes its bullet back and ends its own freeze.
    AbilitySteps::ReturnToPool(_iceBullet.Get());
    _iceBullet = nullptr;
    BreakOwnFreeze();
}

}  // namespace qv

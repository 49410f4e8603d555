// The host's ability routines and their cooldowns.
#include "game/abilities/ArrowMove.h"
#include "game/abilities/Grenade.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/Yielders.h"
#include "game/scripted/Abilities.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/QVAIPath.h"
#include "game/scripted/ScriptedServices.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
// Takes a null animator, so the result of HostAnimator can be passed straight in.
void Trigger(platform::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// Null when the object has no pivot holder or the holder has no spine set. Callers then go without
// the blood, the tentacle strike or the turning of the arrow.
platform::Transform* SpineOf(platform::SceneObject& object) {
    auto* pivots = object.GetComponent<EnemyAbilitiesPivotHolder>();
    return pivots ? pivots->middleSpine.Get() : nullptr;
}

void SetKinematic(platform::Rigidbody* body, bool kinematic) {
    if (body) body->SetIsKinematic(kinematic);
}
}  // namespace

// Has to be asked again after each wait, since the target can die or vanish between frames. An
// object without an Enemy component counts as lost too.
bool Abilities::TargetLost() const {
    Enemy* enemy = targetToHitSc.Get();
    return !targetToHit || !enemy || enemy->died;
}

// Each call covers a share of the remaining distance, so the steps shrink as the host closes in:
// at a rate of 6 and a frame of 0.02 seconds the share is 0.12, and 10 units become 8.8. The clamp
// keeps a long frame from carrying the host past the target. The target is followed unchecked, so
// TargetLost must be asked first in the same frame.
bool Abilities::ApproachTarget(float rate, float reach) {
    platform::Transform& hostTransform = *HostTransform();
    const platform::Vector3 at = targetToHit->GetTransform().Position();
    const platform::Vector3 from = hostTransform.Position();
    hostTransform.SetPosition(from +
                              (at - from) * platform::Mathf::Clamp01(platform::Time::DeltaTime() * rate));
    return platform::Vector3::Distance(hostTransform.Position(), at) < reach;
}

// Two hits under one hold of the host: an approach with a light knockback, a short pause, then a
// second approach with the hit that does the damage. The body is kinematic meanwhile, so forces do
// not disturb the approach. Once the hold is taken, each way out goes through giveUp.
platform::Routine Abilities::Punch() {
    if (castingAbility || !punchPermit || !_canPunch) co_return;
    // The flag drops and the cooldown starts before the approach, so the second counts from the
    // start of the punch and an abandoned punch costs it as well.
    _canPunch = false;
    StartRoutine(PunchCD());
    castingAbility = true;
    SetKinematic(HostBody(), true);
    platform::Transform& hostTransform = *HostTransform();
    platform::Vector3 direction = targetToHit->GetTransform().Position() - hostTransform.Position();
    // Only the facing uses the flattened vector. The unflattened one is kept for the knockbacks,
    // which therefore push along the line measured at the start, not along the line at the moment
    // of the hit.
    const platform::Vector3 flat(direction.x, 0.0f, direction.z);
    if (flat.SqrMagnitude() > 0.0f) hostTransform.SetRotation(platform::Quaternion::LookRotation(flat));
    Trigger(HostAnimator(), "Punch1");
    // The approach ends, freeing the host, once the target is dead or gone.
    auto giveUp = [this] {
        castingAbility = false;
        SetKinematic(HostBody(), false);
    };
    for (;;) {
        if (TargetLost()) {
            giveUp();
            co_return;
        }
        if (ApproachTarget(6.0f, 0.9f)) {
            PlaySound(&SoundManagerAuthored::punchSound1, 0.5f);
            Enemy& enemy = *targetToHitSc;
            Trigger(enemy.anim.Get(), "Hit");
            if (platform::Animator* animator = enemy.anim.Get()) animator->SetBool("Aiming", false);
            enemy.Knockback(4.0f, direction, false);
            break;
        }
        co_await platform::NextFrame();
    }
    co_await Yielders::Get(0.1f);
    Trigger(HostAnimator(), "Punch2");
    // The first hit pushed the target away and the pause gave it time to die, so it is tested and
    // approached afresh.
    for (;;) {
        if (TargetLost()) {
            giveUp();
            co_return;
        }
        if (ApproachTarget(6.0f, 0.9f)) {
            PlaySound(&SoundManagerAuthored::punchSound2, 0.5f);
            // Gives the second push an upward part while x and z keep their length: a starting
            // offset of (0, 0, 2) becomes (0, 1, 2).
            direction.y = 1.0f;
            Enemy& enemy = *targetToHitSc;
            enemy.HurtEnemy(1.0f, true);
            // Health is read after the damage, so what is left decides. At 1 or less an ordinary
            // enemy is thrown with 25; one with a special ability gets the light push of 3
            // whatever its health.
            if (enemy.health <= 1.0f && !enemy.UsesSpecialAbility) {
                enemy.Knockback(25.0f, direction, true);
                platform::Log::Message("knockback");
            }
            if (enemy.UsesSpecialAbility) enemy.Knockback(3.0f, direction, false);
            break;
        }
        co_await platform::NextFrame();
    }
    co_await Yielders::Get(0.2f);
    // The host is freed before the use is counted, so this punch does not hold up a kill order
    // that the count may raise.
    giveUp();
    StartRoutine(KillHostAfterSecCo(0.1f));
}

// Gives back the ready flag only. The permit is separate, and a punch needs both.
platform::Routine Abilities::PunchCD() {
    co_await Yielders::Get(1.0f);
    _canPunch = true;
}

platform::Routine Abilities::Freeze() {
    if (castingAbility || !freezePermit || !_canFreeze) co_return;
    _canFreeze = false;
    StartRoutine(FreezeCD());
    Enemy& enemy = *targetToHitSc;
    // An enemy that is already frozen is left alone. The hold is not taken yet, so nothing has to
    // be released, but the ready flag is spent and the next try waits for the cooldown.
    if (enemy.frozen) co_return;
    if (platform::Rigidbody* body = HostBody()) body->SetVelocity(platform::Vector3::zero);
    castingAbility = true;
    if (platform::Animator* animator = HostAnimator()) animator->SetBool("Aiming", true);
    RotateToTargetDir();
    // The enemy stops before anything is fired: the ice look follows after 0.2 seconds and the
    // shot after 0.5. When the bullet arrives, MoveBulletToEnemy ends the freeze.
    enemy.frozen = true;
    if (platform::Animator* animator = enemy.anim.Get()) animator->SetSpeed(0.0f);
    co_await Yielders::Get(0.2f);
    // The enemy may have been destroyed during the wait, so it is fetched again instead of using
    // the reference from above.
    if (Enemy* still = targetToHitSc.Get()) {
        if (auto* materials = still->GetSceneObject()->GetComponent<EnemyMatCtrl>())
            materials->IceEffectActive();
        if (auto* agent = still->GetSceneObject()->GetComponent<QVAIPath>()) agent->maxSpeed = 0.0f;
        if (platform::Rigidbody* body = still->rb.Get()) body->SetVelocity(platform::Vector3::zero);
    }
    PlaySound(&SoundManagerAuthored::freezeSound, 0.5f);
    co_await Yielders::Get(0.3f);
    GunFire();
    co_await Yielders::Get(0.1f);
    if (platform::Animator* animator = HostAnimator()) animator->SetBool("Aiming", false);
    // A lost target does not cut the freeze short as it does the punch and the stab; the three
    // waits keep the host held for 0.6 seconds in all.
    castingAbility = false;
    StartRoutine(KillHostAfterSecCo(0.1f));
}

platform::Routine Abilities::FreezeCD() {
    co_await Yielders::Get(1.0f);
    _canFreeze = true;
}

void Abilities::GunFire() {
    Enemy& hostEnemy = *hostEnemySc;
    // The bullet goes under the level's parent transform while a level flow is alive, and is
    // spawned without a parent otherwise.
    platform::Transform* parent = _levelFlowMain.Get() ? _levelFlowData->LevelParentTransform() : nullptr;
    if (platform::Template* trail = bulletTrail.Get()) {
        // From here on FixedUpdate moves whatever this reference names. Without a trail template
        // no bullet is spawned, and the shot is only its sound and muzzle effect.
        bullet = platform::Instantiate(trail, hostEnemy.bulletPivot->Position(),
                                       platform::Quaternion::identity, parent);
    }
    if (platform::ParticleSystem* muzzle = hostEnemy.muzzleParticleSy.Get()) {
        // The muzzle effect can be made of several nested systems, so the whole group is played.
        for (platform::ParticleSystem* system :
             muzzle->GetSceneObject()->GetComponentsInChildren<platform::ParticleSystem>())
            system->Play();
    }
    PlaySound(&SoundManagerAuthored::gunSound, 0.5f);
}

platform::Routine Abilities::Stab() {
    // A stab refused while another ability holds the host keeps its ready flag.
    if (!_canStab || castingAbility || !stabPermit) co_return;
    _canStab = false;
    castingAbility = true;
    platform::Rigidbody* body = HostBody();
    SetKinematic(body, true);
    // Gravity is switched off besides making the body kinematic, so release has to restore both.
    if (body) body->SetUseGravity(false);
    RotateToTargetDir();
    Trigger(HostAnimator(), "Stab");
    PlaySound(&SoundManagerAuthored::stabSound, 0.5f);
    // Used by the early exit and the normal end alike. It fetches the body again because the host
    // may have gone while the stab was running.
    auto release = [this] {
        platform::Rigidbody* hostBody = HostBody();
        SetKinematic(hostBody, false);
        castingAbility = false;
        if (hostBody) hostBody->SetUseGravity(true);
    };
    for (;;) {
        if (TargetLost()) {
            release();
            co_return;
        }
        platform::Transform& hostTransform = *HostTransform();
        const platform::Vector3 at = targetToHit->GetTransform().Position();
        const platform::Vector3 from = hostTransform.Position();
        // Moves a share of the remaining gap: with a fixed step of 0.02 seconds the share is 0.16,
        // so a gap of 5 units shrinks to 4.2. The clamp prevents overshooting.
        const platform::Vector3 to =
            from + (at - from) * platform::Mathf::Clamp01(platform::Time::FixedDeltaTime() * 8.0f);
        // A host with a body is moved through physics; the transform is written directly only when
        // there is no body.
        if (platform::Rigidbody* hostBody = HostBody())
            hostBody->MovePosition(to);
        else
            hostTransform.SetPosition(to);
        if (platform::Vector3::Distance(hostTransform.Position(), at) < 1.3f) {
            if (platform::Transform* spine = SpineOf(*targetToHit)) {
                // The blood hangs on the spine so that it moves with the enemy. The pool may
                // return nothing, in which case the stab still does its damage.
                if (platform::SceneObject* blood = FromPool(bloodParticle, spine->Position()))
                    blood->GetTransform().SetParent(spine, true);
            }
            targetToHitSc->HurtEnemy(1.0f, true);
            break;
        }
        co_await platform::NextFrame();
    }
    co_await Yielders::Get(0.3f);
    release();
    // The cooldown counts from the end of the stab, whereas the punch counts from its start.
    StartRoutine(CanStabCD());
    StartRoutine(KillHostAfterSecCo(0.1f));
}

platform::Routine Abilities::CanStabCD() {
    co_await Yielders::Get(1.0f);
    _canStab = true;
}

// Sends one chain's tip to the target's spine and leaves the rest to TentacleHome when the tween
// completes. The busy flag set here keeps Tentacle from choosing the same chain while its strike
// is under way.
void Abilities::LaunchTentacle(Chain chain, platform::SceneObject& strikeTarget, bool parentBlood) {
    const bool right = chain == Chain::Right;
    if (Enemy* enemy = strikeTarget.GetComponent<Enemy>()) enemy->Tentacled = true;
    (right ? _rightTentBusy : _leftTentBusy) = true;
    // Lowered for the strike only; TentacleHome sets it to 0.75 when the tip returns.
    if (platform::TailChain* tail = (right ? rightTailAnim : lefTailAnim).Get()) tail->amount = 0.1f;
    platform::SceneObject* tip = (right ? TentacleRightHeadTarget : TentacleLeftHeadTarget).Get();
    platform::Transform* spine = SpineOf(strikeTarget);
    if (!tip || !spine) return;
    // The completion runs after the tween, when the enemy may be gone, so it carries a reference
    // that can be tested and not a raw address.
    const platform::Ref<platform::SceneObject> struck(&strikeTarget);
    // The end point is the spine's position at launch; the tip does not follow an enemy that moves
    // during the tween.
    platform::Tweens::Move(tip->GetTransform(), spine->Position(), Duration)
        .SetEase(easeType)
        .OnComplete(this, [this, chain, struck, parentBlood] { TentacleHome(chain, struck, parentBlood); });
}

// Ends a strike. The tip jumps back to its resting place, and the chain is freed even if the enemy
// has vanished, so a lost target cannot keep it busy.
void Abilities::TentacleHome(Chain chain, platform::Ref<platform::SceneObject> strikeTarget,
                             bool parentBlood) {
    const bool right = chain == Chain::Right;
    platform::SceneObject* tip = (right ? TentacleRightHeadTarget : TentacleLeftHeadTarget).Get();
    platform::Transform* rest = (right ? RightTentFirstPos : LeftTentFirstPos).Get();
    if (tip && rest) tip->GetTransform().SetPosition(rest->Position());
    if (platform::TailChain* tail = (right ? rightTailAnim : lefTailAnim).Get()) tail->amount = 0.75f;
    if (platform::SceneObject* struck = strikeTarget.Get()) {
        if (platform::Transform* spine = SpineOf(*struck)) {
            platform::SceneObject* blood = FromPool(bloodParticle, spine->Position());
            if (blood && parentBlood) blood->GetTransform().SetParent(spine, true);
        }
        // The strike hurts the enemy it was launched at, whatever the search aims at by now.
        if (Enemy* enemy = struck->GetComponent<Enemy>()) {
            // The mark is removed with the strike, so the search may choose this enemy for the
            // tentacle again.
            enemy->Tentacled = false;
            enemy->HurtEnemy(1.0f, true);
        }
    }
    (right ? _rightTentBusy : _leftTentBusy) = false;
    // The tentacle never holds the host, so its strike leaves castingAbility to the routine that set it.
}

platform::Routine Abilities::Tentacle() {
    platform::SceneObject* strikeTarget = targetToHit.Get();
    platform::SceneObject* rightTip = TentacleRightHeadTarget.Get();
    platform::SceneObject* leftTip = TentacleLeftHeadTarget.Get();
    if (!strikeTarget || !rightTip || !leftTip) co_return;
    const platform::Vector3 at = strikeTarget->GetTransform().Position();
    // The nearer tip strikes, and the other one stands in while it is busy. With the right tip 2
    // units away and the left 3, the right chain goes first and the left only while the right is
    // out; the blood stays loose in both cases, because the nearer side decides that and not the
    // chain used. Equal distances start no strike.
    const float dR = platform::Vector3::Distance(at, rightTip->GetTransform().Position());
    const float dL = platform::Vector3::Distance(at, leftTip->GetTransform().Position());
    // Completions A and B blood the spine loose, C and D parent it to the spine.
    if (dR < dL && !_rightTentBusy)
        LaunchTentacle(Chain::Right, *strikeTarget, false);
    else if (dR < dL && !_leftTentBusy)
        LaunchTentacle(Chain::Left, *strikeTarget, false);
    else if (dR > dL && !_leftTentBusy)
        LaunchTentacle(Chain::Left, *strikeTarget, true);
    else if (dR > dL && !_rightTentBusy)
        LaunchTentacle(Chain::Right, *strikeTarget, true);
    else
        co_return;
    // The sounds run on fixed waits, 0.3 and 0.4 seconds after the launch. They are not tied to
    // the tween, so changing Duration does not move them.
    co_await Yielders::Get(0.3f);
    PlaySound(&SoundManagerAuthored::TentacleWhoosh, 1.0f);
    co_await Yielders::Get(0.1f);
    PlaySound(&SoundManagerAuthored::TentacleHitSound, 1.0f);
    PlaySound(&SoundManagerAuthored::TentacleHitSound2, 1.0f);
    StartRoutine(KillHostAfterSecCo(0.1f));
}

platform::Routine Abilities::ThrowGrenade() {
    if (!_canThrowGrenade || castingAbility || !GrenadePermit) co_return;
    castingAbility = true;
    StartRoutine(GrenadeCD());
    if (platform::Rigidbody* body = HostBody()) body->SetVelocity(platform::Vector3::zero);
    RotateToTargetDir();
    Trigger(HostAnimator(), "LaunchGrenade");
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    // Overwritten at each throw because the host may have changed since the last one. Arrow uses
    // the same field for its own spawn point.
    GrenadePivot = pivots ? pivots->RightHandPivot : nullptr;
    _canThrowGrenade = false;
    if (platform::Template* prefab = GrenadePrefab.Get(); prefab && GrenadePivot) {
        platform::SceneObject* thrown =
            platform::Instantiate(prefab, GrenadePivot->Position(), platform::Quaternion::identity);
        if (auto* grenade = thrown->GetComponent<Grenade>()) {
            // The grenade receives both the target's transform, which follows it, and the target's
            // position at the moment of the throw.
            grenade->Target = &targetToHit->GetTransform();
            grenade->targetPos = targetToHit->GetTransform().Position();
        }
    }
    PlaySound(&SoundManagerAuthored::GrenadeLaunchSound, 1.0f);
    co_await Yielders::Get(0.3f);
    castingAbility = false;
    StartRoutine(KillHostAfterSecCo(0.1f));
}

platform::Routine Abilities::GrenadeCD() {
    co_await Yielders::Get(GrenadeFrequence);
    SetKinematic(HostBody(), false);
    castingAbility = false;
    _canThrowGrenade = true;
}

platform::Routine Abilities::Spike() {
    if (!_canThrowSpike || castingAbility || !SpikePermit) co_return;
    _canThrowSpike = false;
    castingAbility = true;
    StartRoutine(SpikeCDCo());
    if (platform::Rigidbody* body = HostBody()) {
        body->SetIsKinematic(true);
        body->SetVelocity(platform::Vector3::zero);
    }
    RotateToTargetDir();
    Trigger(HostAnimator(), "SpikeAttack");
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    platform::Vector3 point;
    // The spike starts at height zero below the hand: a hand at (2, 1.5, 4) gives (2, 0, 4). The
    // point is taken before the wait, so the attack animation does not shift it.
    if (platform::Transform* hand = pivots ? pivots->RightHandPivot.Get() : nullptr)
        point = platform::Vector3(hand->Position().x, 0.0f, hand->Position().z);
    co_await Yielders::Get(0.2f);
    if (platform::Template* fx = SpikeFX.Get()) {
        platform::SceneObject* fissure = platform::Instantiate(fx, point, platform::Quaternion::identity);
        // The target may have gone during the wait. The effect is spawned all the same and then
        // keeps its identity rotation, as it does when the target stands exactly on the point.
        if (platform::SceneObject* aim = targetToHit.Get()) {
            const platform::Vector3 toward = aim->GetTransform().Position() - point;
            if (toward.SqrMagnitude() > 0.0f)
                fissure->GetTransform().SetRotation(platform::Quaternion::LookRotation(toward));
        }
    }
    PlaySound(&SoundManagerAuthored::SpikeSound, 1.0f);
    co_await Yielders::Get(0.1f);
    StartRoutine(KillHostAfterSecCo(0.1f));
}

// This is also the release of the host: Spike itself never lowers castingAbility. The host
// therefore stays kinematic and held for SpikeCD seconds, and other casts the search would start,
// as well as a kill order, wait that long.
platform::Routine Abilities::SpikeCDCo() {
    co_await Yielders::Get(SpikeCD);
    SetKinematic(HostBody(), false);
    _canThrowSpike = true;
    castingAbility = false;
}

// Does not test or set castingAbility itself. The search has tested it before the start, and since
// the arrow does not hold the host, it does not delay a kill either.
platform::Routine Abilities::Arrow() {
    if (!_canThrowArrow || !ArrowPermit) co_return;
    RotateToTargetDir();
    PlaySound(&SoundManagerAuthored::ArrowThrowSound, 0.5f);
    Trigger(HostAnimator(), "Arrow");
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    GrenadePivot = pivots ? pivots->RightHandPivot : nullptr;
    // Dropped before the first wait, so a search during the 0.15 seconds until the spawn cannot
    // launch a second arrow.
    _canThrowArrow = false;
    StartRoutine(ArrowCDCo());
    co_await Yielders::Get(0.15f);
    platform::Template* prefab = ArrowPrefab.Get();
    platform::SceneObject* aim = targetToHit.Get();
    // Tested after the wait, since the hand or the target may have gone by then. In that case no
    // arrow appears, but the use is still counted below.
    if (prefab && GrenadePivot && aim) {
        platform::SceneObject* arrow =
            platform::Instantiate(prefab, GrenadePivot->Position(), platform::Quaternion::identity);
        platform::Transform* spine = SpineOf(*aim);
        if (auto* move = arrow->GetComponent<ArrowMove>()) move->target = spine;
        if (spine) {
            // The arrow is turned towards the spine, not the object's own position. If it spawns
            // right on the spine there is no direction, and it keeps the identity rotation.
            const platform::Vector3 toward = spine->Position() - arrow->GetTransform().Position();
            if (toward.SqrMagnitude() > 0.0f)
                arrow->GetTransform().SetRotation(platform::Quaternion::LookRotation(toward));
        }
    }
    StartRoutine(KillHostAfterSecCo(0.1f));
}

// Runs from the cast, so it includes the wait before the spawn: with an ArrowDelay of 1, the next
// arrow is ready 0.85 seconds after this one appears.
platform::Routine Abilities::ArrowCDCo() {
    co_await Yielders::Get(ArrowDelay);
    _canThrowArrow = true;
}

}  // namespace qv

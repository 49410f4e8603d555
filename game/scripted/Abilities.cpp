/*
 * Grants the possessed host a power and casts it at the enemies around it. A permit clears the
 * previous grant, equips the matching attachment and raises its flag; the trigger callbacks keep
 * targetsInRange; each physics step tests those enemies for reach and sight and starts the routine
 * of a permitted ability. The routines share targetToHit, which the bullet follows too, and
 * castingAbility, which blocks both the search and the host kill while it is set. A kill is
 * requested through KillHostOrder and carried out from the physics step.
 */
#include "game/scripted/Abilities.h"

#include <algorithm>

#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/EnemyPatrolling.h"
#include "game/scripted/KatanaAbility.h"
#include "game/scripted/ScriptedServices.h"
#include "platform/core/StaticReset.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {
// The slot is built on first use. The registration, made once along with it, empties it on a
// static reset, so no earlier hub is handed out afterwards.
platform::Ref<Abilities>& TheAbilities() {
    static platform::Ref<Abilities> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

// An empty reference is skipped, so attachments that were left unset can be passed in.
void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* found = object.Get()) found->SetActive(active);
}
}  // namespace

Abilities* Abilities::instance() { return TheAbilities().Get(); }

// Only authored references are remapped, because the copy constructor takes nothing else from the
// source and run state such as host and bullet starts empty in a copy. The template references are
// left as they are. A new authored reference to a scene object, transform or component belongs in
// one of these lists, or the copy keeps the source's.
void Abilities::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto* object :
         {&leftFist, &rightFist, &stabPrefab, &TentacleLeftHeadTarget, &TentacleRightHeadTarget,
          &TentaclePrefab, &target, &GrenadeLauncherPrefab, &SpikePrefab})
        map.RemapInPlace(*object);
    for (auto* transform :
         {&bulletPivot, &RightTentFirstPos, &LeftTentFirstPos, &GrenadePivot, &hostEyesPivot})
        map.RemapInPlace(*transform);
    map.RemapInPlace(lefTailAnim);
    map.RemapInPlace(rightTailAnim);
    map.RemapInPlace(KatanaAbility);
}

void Abilities::OnStart() {
    Cloneable::OnStart();
    // The hub is the hub even in a scene whose level flow is missing (that failure is logged).
    if (!TheAbilities()) TheAbilities() = this;
    varnel::IMainBehaviour& flow = FirstOf(QVMainGroups::LevelFlow(), "level-flow");
    // Both members come from the same flow: the reference tells whether it is still alive, and the
    // raw data pointer is read only after that check.
    _levelFlowMain = &flow;
    _levelFlowData = &flow.GetDataSet<LevelFlowDataSet>();
    // Obstacles are part of the mask so that a wall in between is hit first and hides the target.
    layer_mask = platform::LayerMask::GetMask({"Enemy", "Obstacle", "Boss"});
    castingAbility = false;
    if (platform::SceneObject* tentacle = TentaclePrefab.Get())
        tentacle->GetTransform().SetLocalPosition(kTentacleHiddenAt);
    if (BossLevel()) Boss = platform::SceneObject::FindWithTag("Boss");
}

void Abilities::OnGameModeInitialize(bool wasInitialized) {
    Cloneable::OnGameModeInitialize(wasInitialized);
    StartRoutine(DisableTentaclePrefab());
}

// The tentacle stays active for one second after the game mode initializes; meanwhile it is the
// position set in OnStart, not the active flag, that hides it.
platform::Routine Abilities::DisableTentaclePrefab() {
    co_await Yielders::Get(1.0f);
    SetActive(TentaclePrefab, false);
}

// False without a live level flow. The order of the two tests matters, since the data pointer must
// not be followed when the flow is gone.
bool Abilities::BossLevel() const { return _levelFlowMain.Get() && _levelFlowData->BossLevel(); }

platform::Transform* Abilities::HostTransform() const { return GetTransform()->Parent(); }

EnemyAbilitiesPivotHolder* Abilities::HostPivots() const {
    platform::SceneObject* root = host.Get();
    return root ? root->GetComponent<EnemyAbilitiesPivotHolder>() : nullptr;
}

// Looked up on each call instead of being stored, as HostBody does too, so a routine that resumes
// after a wait gets null once the enemy is gone.
platform::Animator* Abilities::HostAnimator() const {
    Enemy* enemy = hostEnemySc.Get();
    return enemy ? enemy->anim.Get() : nullptr;
}

platform::Rigidbody* Abilities::HostBody() const {
    Enemy* enemy = hostEnemySc.Get();
    return enemy ? enemy->rb.Get() : nullptr;
}

// The kill comes last because it clears the target list and the permits that the search reads.
// KillHost leaves the order set when an ability holds the host, so it is tried again on the next
// step.
void Abilities::FixedUpdate() {
    if (_canCastSpell) CheckIfEnemyInsideAbilityRange();
    MoveBulletToEnemy();
    if (KillHostOrder && host) KillHost();
}

void Abilities::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* object = other.GetSceneObject();
    // Without a parent and a host nothing is listed, so the list holds only enemies that entered
    // while a host was possessed.
    if (!object->CompareTag("Enemy") || !GetTransform()->Parent() || !host) return;
    Enemy* enemy = object->GetComponent<Enemy>();
    // An enemy that dies after being listed stays in the list until it leaves the trigger or the
    // host is killed; the search skips it.
    if (!enemy || enemy->died) return;
    // A second collider of the same enemy does not list it again.
    if (std::find(targetsInRange.begin(), targetsInRange.end(),
                  platform::Ref<platform::SceneObject>(object)) == targetsInRange.end())
        targetsInRange.emplace_back(object);
}

void Abilities::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject* object = other.GetSceneObject();
    // There is no test for a host or a living enemy here, so entries are dropped even after either
    // has gone.
    if (!object->CompareTag("Enemy")) return;
    auto found =
        std::find(targetsInRange.begin(), targetsInRange.end(), platform::Ref<platform::SceneObject>(object));
    if (found != targetsInRange.end()) targetsInRange.erase(found);
}

void Abilities::CheckIfEnemyInsideAbilityRange() {
    if (BossLevel()) host = nullptr;
    platform::Transform* eyes = hostEyesPivot.Get();
    if (!eyes) return;
    // A cast may change the list (a kill clears it), so every step reads it afresh.
    for (size_t i = 0; i < targetsInRange.size(); ++i) {
        platform::SceneObject* object = targetsInRange[i].Get();
        // A destroyed enemy leaves an empty reference behind. It is passed over, not erased, so
        // the indices stay valid during the walk.
        if (!object) continue;
        Enemy* enemy = object->GetComponent<Enemy>();
        if (!enemy || enemy->died) continue;
        SearchForEnemies(object, eyes);
    }
}

// Permits.

void Abilities::SetHostAiming(bool rifle, bool freeHand) {
    // Aiming is lowered whatever the stance, so a permit granted in the middle of a shot does not
    // leave the host aiming.
    if (platform::Animator* animator = HostAnimator()) {
        animator->SetBool("Rifle", rifle);
        animator->SetBool("FreeHand", freeHand);
        animator->SetBool("Aiming", false);
    }
}

// These are the seven flags the search table reads. The ready flags beside them are left alone, as
// the cooldowns and the single permits set those.
void Abilities::DisableAllPermits() {
    freezePermit = punchPermit = stabPermit = TentaclePermit = ArrowPermit = GrenadePermit = SpikePermit =
        false;
}

void Abilities::DisableAllPrefabs() {
    for (auto* attachment :
         {&stabPrefab, &leftFist, &rightFist, &TentaclePrefab, &GrenadeLauncherPrefab, &SpikePrefab})
        SetActive(*attachment, false);
}

// Shared first part of the permits. It must run before a permit raises its own flag and equips its
// attachment, because it clears the flags and hides the attachments. It reads hostEnemySc
// unchecked, so the permits test HasHost before calling it.
void Abilities::PermitRoutineAll() {
    SetHostAiming(false, true);
    DisableAllPermits();
    _canCastSpell = true;
    DisableAllPrefabs();
    hostEnemySc->canControl = true;
}

// A missing attachment is skipped. A missing pivot is passed on as a null parent and the
// attachment is still activated.
void Abilities::Equip(platform::SceneObject* attachment, platform::Transform* pivot) {
    if (!attachment) return;
    attachment->GetTransform().SetParent(pivot, false);
    attachment->SetActive(true);
}

void Abilities::HideHostWeapon() { SetActive(hostEnemySc->weaponPrefab, false); }

void Abilities::PermitPunch() {
    if (!HasHost()) return;
    PermitRoutineAll();
    // Raising the ready flag with the permit makes the power usable at once, even if an earlier
    // cooldown is still running.
    _canPunch = punchPermit = true;
    SetHostAiming(false, true);
    HideHostWeapon();
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    Equip(leftFist.Get(), pivots ? pivots->leftFistPivot.Get() : nullptr);
    Equip(rightFist.Get(), pivots ? pivots->rightFistPivot.Get() : nullptr);
}

void Abilities::PermitFreeze() {
    if (!HasHost()) return;
    PermitRoutineAll();
    _canFreeze = freezePermit = true;
    // The one permit that takes the rifle stance. The host's weapon stays visible, since GunFire
    // shoots from the host enemy's own bulletPivot.
    SetHostAiming(true, false);
}

void Abilities::PermitStab() {
    if (!HasHost()) return;
    PermitRoutineAll();
    _canStab = stabPermit = true;
    SetHostAiming(false, true);
    HideHostWeapon();
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    Equip(stabPrefab.Get(), pivots ? pivots->stabPivot.Get() : nullptr);
}

void Abilities::PermitTentacle() {
    if (!HasHost()) return;
    PermitRoutineAll();
    // The tentacle has no ready flag; the busy flags, one for each chain, limit it instead.
    TentaclePermit = true;
    SetHostAiming(false, true);
    HideHostWeapon();
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    if (platform::SceneObject* tentacle = TentaclePrefab.Get()) {
        Equip(tentacle, pivots ? pivots->TentaclePivot.Get() : nullptr);
        // Undoes the hidden position from OnStart, so that the tentacle sits exactly on its pivot.
        platform::Transform& transform = tentacle->GetTransform();
        transform.SetLocalScale(platform::Vector3::one);
        transform.SetLocalPosition(platform::Vector3::zero);
        transform.SetLocalRotation(platform::Quaternion::identity);
    }
}

void Abilities::PermitGrenadeLauncher() {
    if (!HasHost()) return;
    PermitRoutineAll();
    _canThrowGrenade = GrenadePermit = true;
    HideHostWeapon();
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    Equip(GrenadeLauncherPrefab.Get(), pivots ? pivots->GrenadeLauncherPivot.Get() : nullptr);
}

void Abilities::PermitSpike() {
    if (!HasHost()) return;
    PermitRoutineAll();
    _canThrowSpike = SpikePermit = true;
    HideHostWeapon();
    EnemyAbilitiesPivotHolder* pivots = HostPivots();
    Equip(SpikePrefab.Get(), pivots ? pivots->SpikeGauntletPivot.Get() : nullptr);
}

void Abilities::PermitArrow() {
    if (!HasHost()) return;
    PermitRoutineAll();
    // Nothing is equipped here: the arrow is spawned at the host's right hand when it is cast.
    _canThrowArrow = ArrowPermit = true;
    HideHostWeapon();
}

// The katana has no row in the search table and no name in PermitWithString, so this call grants
// it by enabling its component.
void Abilities::PermitKatana() {
    if (!HasHost()) return;
    PermitRoutineAll();
    // Enabling runs the katana's own permit.
    if (qv::KatanaAbility* katana = KatanaAbility.Get()) katana->SetEnabled(true);
}

// Names must match exactly, including case; "Power" selects the punch. The permit still tests for
// a host, so a known name grants nothing without one.
void Abilities::PermitWithString(std::string_view powerup) {
    static constexpr struct {
        std::string_view name;
        void (Abilities::*permit)();
    } kPowers[] = {{"Arrow", &Abilities::PermitArrow},       {"Grenade", &Abilities::PermitGrenadeLauncher},
                   {"Spike", &Abilities::PermitSpike},       {"Stab", &Abilities::PermitStab},
                   {"Tentacle", &Abilities::PermitTentacle}, {"Freeze", &Abilities::PermitFreeze},
                   {"Power", &Abilities::PermitPunch}};
    for (const auto& power : kPowers) {
        if (power.name == powerup) {
            (this->*power.permit)();
            return;
        }
    }
}

// The search.

bool Abilities::InReachAndSight(platform::SceneObject& candidate, platform::Transform& eyes, float reach,
                                bool permit, bool needUntentacled) const {
    const platform::Vector3 at = candidate.GetTransform().Position();
    // The reach itself is excluded: with a reach of 5, a target at 4.9 passes and one at 5.0 does
    // not. Written as a negated comparison, the test also refuses a distance that is not a number.
    // These cheap tests come before the raycast.
    if (!(platform::Vector3::Distance(at, GetTransform()->Position()) < reach) || !permit || castingAbility)
        return false;
    const platform::Vector3 from = eyes.Position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from, (at - from).Normalized(), hit, kSightLength, layer_mask) ||
        !hit.collider)
        return false;
    platform::SceneObject& hitObject = *hit.collider->GetSceneObject();
    // The first thing the ray meets decides, and it need not be the candidate: another enemy
    // standing in front also passes, while anything with a different tag blocks the view.
    if (!hitObject.CompareTag("Enemy") && !hitObject.CompareTag("Boss")) return false;
    if (!needUntentacled) return true;
    // The object hit is the one tested, and without an Enemy component it is refused.
    Enemy* hitEnemy = hitObject.GetComponent<Enemy>();
    return hitEnemy && !hitEnemy->Tentacled;
}

void Abilities::SearchForEnemies(platform::SceneObject* candidate, platform::Transform* eyes) {
    if (!candidate || !eyes) return;
    struct Test {
        float AbilitiesAuthored::*reach;
        bool AbilitiesAuthored::*permit;
        bool needUntentacled;
        platform::Routine (Abilities::*routine)();
    };
    // The walk does not stop at a match; later rows are refused once castingAbility is set. Only
    // the tentacle row needs an untentacled target, as it alone marks enemies that way and can
    // have two strikes under way.
    static constexpr Test kTests[] = {
        {&AbilitiesAuthored::punchRange, &AbilitiesAuthored::punchPermit, false, &Abilities::Punch},
        {&AbilitiesAuthored::freezeRange, &AbilitiesAuthored::freezePermit, false, &Abilities::Freeze},
        {&AbilitiesAuthored::stabRange, &AbilitiesAuthored::stabPermit, false, &Abilities::Stab},
        {&AbilitiesAuthored::TentacleRange, &AbilitiesAuthored::TentaclePermit, true, &Abilities::Tentacle},
        {&AbilitiesAuthored::GrenadeRange, &AbilitiesAuthored::GrenadePermit, false,
         &Abilities::ThrowGrenade},
        {&AbilitiesAuthored::SpikeRange, &AbilitiesAuthored::SpikePermit, false, &Abilities::Spike},
        {&AbilitiesAuthored::ArrowRange, &AbilitiesAuthored::ArrowPermit, false, &Abilities::Arrow},
    };
    // The raw pointer is used throughout the loop, so this reference is what notices that a cast
    // destroyed the candidate before the next row touches it.
    const platform::Ref<platform::SceneObject> held(candidate);
    for (const Test& test : kTests) {
        if (!held) return;
        if (!InReachAndSight(*candidate, *eyes, this->*test.reach, this->*test.permit, test.needUntentacled))
            continue;
        // Set before the start because the routines take no arguments and read these two. They are
        // shared, so a routine that resumes after a wait may find a newer target here.
        targetToHit = candidate;
        targetToHitSc = candidate->GetComponent<Enemy>();
        StartRoutine((this->*test.routine)());
    }
}

void Abilities::RotateToTargetDir() {
    platform::Transform* hostTransform = HostTransform();
    platform::SceneObject* aim = targetToHit.Get();
    if (!hostTransform || !aim) return;
    platform::Vector3 direction = aim->GetTransform().Position() - hostTransform->Position();
    // Dropping the height keeps the host upright: an offset of (3, 2, 4) becomes (3, 0, 4). A
    // target straight above or below leaves a zero vector, which has no direction, so the rotation
    // is kept.
    direction.y = 0.0f;
    if (direction.SqrMagnitude() <= 0.0f) return;
    hostTransform->SetRotation(platform::Quaternion::LookRotation(direction));
}

// The freeze gun's bullet.

void Abilities::Thaw(Enemy& enemy, bool restorePatrol) {
    enemy.frozen = false;
    if (platform::Animator* animator = enemy.anim.Get()) animator->SetSpeed(1.0f);
    if (EnemyPatrolling* patrol = enemy.patrolSc.Get()) {
        patrol->SetEnabled(true);
        // The bullet asks for this only with a boss. Another enemy with a special ability gets its
        // patrol component enabled but canMove is left as it was.
        if (restorePatrol) patrol->canMove = true;
    }
}

void Abilities::MoveBulletToEnemy() {
    platform::SceneObject* shot = bullet.Get();
    if (!shot) return;
    platform::SceneObject* aim = targetToHit.Get();
    Enemy* enemy = targetToHitSc.Get();
    // The target went before the bullet arrived: nothing is left to hit.
    if (!aim || !enemy) {
        platform::Destroy(shot);
        bullet = nullptr;
        return;
    }
    platform::Transform& transform = shot->GetTransform();
    const platform::Vector3 at = aim->GetTransform().Position();
    // The aim is read afresh on each step, so the bullet follows a moving target. At a speed of 20
    // and a step of 0.02 seconds it covers 0.4 units, and the last move ends on the target without
    // overshooting, which is why the small threshold below can be met.
    transform.SetPosition(platform::Vector3::MoveTowards(transform.Position(), at,
                                                         bulletSpeed * platform::Time::FixedDeltaTime()));
    if (!(platform::Vector3::Distance(transform.Position(), at) < 0.01f)) return;
    if (enemy->IsBoss || enemy->UsesSpecialAbility) {
        Thaw(*enemy, enemy->IsBoss);
        FromPool(freezeExpPart, at);
        if (auto* materials = aim->GetComponent<EnemyMatCtrl>()) materials->ChangeBackToBossMat();
        PlaySound(&SoundManagerAuthored::freezeBreakSound, 0.5f);
    } else {
        platform::Destroy(aim);
    }
    enemy->HurtEnemy(1.0f, true);
    // Thaw has cleared the flag for bosses and special enemies, whose break effect was played
    // above, so it is not played twice.
    if (enemy->frozen) {
        FromPool(freezeExpPart, at);
        PlaySound(&SoundManagerAuthored::freezeBreakSound, 0.5f);
    }
    platform::Destroy(shot);
    bullet = nullptr;
}

// The host kill.

void Abilities::KillHost() {
    if (!host || castingAbility) return;
    KillHostOrder = false;
    if (BossLevel()) StartRoutine(PlayerPositionAfterBossExhale());
    DisableAllPrefabs();
    StartRoutine(DelayAfterExhaleCo());
    if (Enemy* enemy = hostEnemySc.Get()) {
        enemy->HurtEnemy(kKillHostDamage, true);
        // Set whatever the damage did, so the trigger and the search treat this enemy as dead from
        // here on.
        enemy->died = true;
    }
    // _canCastSpell stays set, but with no permit raised no row of the search passes until the
    // next grant.
    DisableAllPermits();
    targetsInRange.clear();
    PlaySound(&SoundManagerAuthored::killHostSound, 0.5f);
}

// The ability routines start this when they finish, to count uses of the host. Only the call that
// brings HitCount to 3 goes on: the first and second return at once, and so does a fourth. Outside
// a boss level the count still rises but no order follows.
platform::Routine Abilities::KillHostAfterSecCo(float delay) {
    Enemy* enemy = hostEnemySc.Get();
    if (!enemy) co_return;
    if (++enemy->HitCount != 3) co_return;
    co_await Yielders::Get(delay);
    // The order is raised instead of killing directly, so an ability that has taken the host
    // during the delay can finish first.
    if (BossLevel()) KillHostOrder = true;
}

}  // namespace qv

/*
 * Runs one enemy as a state machine: Awake and OnStart cache its components and the level and
 * player data, Update acts on the current state each frame, and FixedUpdate handles occupation and
 * losing the player. Damage, delayed routines and the public flags frozen and occupied all change
 * the state, and the flags are reapplied on each step, so they override a state set in between.
 * Walking speed is kept in the patrol component and copied from there to the path agent, which
 * other steps slow to 0 for aiming.
 */
#include "game/scripted/Enemy.h"

#include <algorithm>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/mains/input/Joystick.h"
#include "game/common/HealthBars.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "game/possession/CoinThrow.h"
#include "game/scripted/Abilities.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/EnemyPatrolling.h"
#include "game/scripted/FieldOfView.h"
#include "game/scripted/ObjectPool.h"
#include "game/scripted/QVAIPath.h"
#include "game/scripted/ScriptedServices.h"
#include "platform/core/Errors.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace qv {

void Enemy::Awake() {
    // Obstacle is in both masks so that a wall stops the sight ray; without it the ray would pass
    // through and report the target behind.
    layer_mask = platform::LayerMask::GetMask({"Player", "Obstacle"});
    layer_maskBonus = platform::LayerMask::GetMask({"Enemy", "Obstacle"});
    platform::SceneObject& self = *GetSceneObject();
    FowSc = self.GetComponentInChildren<FieldOfView>();
    if (FieldOfView* fow = FowSc.Get()) {
        viewAngle = fow->viewAngle;
        viewRange = fow->viewRadius;
    }
    rb = self.GetComponent<platform::Rigidbody>();
    patrolSc = self.GetComponent<EnemyPatrolling>();
    _agent = self.GetComponent<QVAIPath>();
    // The animator's bodies are collected once for DoRagDoll to release later. Clearing first
    // keeps a repeated Awake from listing them twice.
    rigidbodies.clear();
    if (platform::Animator* animator = anim.Get()) {
        for (platform::Rigidbody* body :
             animator->GetSceneObject()->GetComponentsInChildren<platform::Rigidbody>(true))
            rigidbodies.emplace_back(body);
    }
    platform::Transform& transform = *GetTransform();
    platform::Transform* route = transform.Find(kPatrollingPoints);
    platform::Transform* cone = transform.Find(kConeOfSight);
    // The route is kept by reference because it is unparented just below, after which a search
    // under this transform would no longer find it.
    patrollingPoints = route ? route->GetSceneObject() : nullptr;
    coneOfSight = cone ? cone->GetSceneObject() : nullptr;
    // The waypoints keep their places in the world while the enemy walks.
    if (route) route->SetParent(nullptr, true);
}

// Nothing walks the members automatically, so a newly added reference that has to follow the map
// needs its own line here. The destinations are remapped entry by entry.
void Enemy::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(bulletPivot);
    map.RemapInPlace(weaponPrefab);
    map.RemapInPlace(muzzleParticleSy);
    map.RemapInPlace(anim);
    map.RemapInPlace(eyesPivot);
    for (auto& destination : NewDestinations) map.RemapInPlace(destination);
    map.RemapInPlace(StunFXPivotHead);
    map.RemapInPlace(SlicerPrefab);
    map.RemapInPlace(patrollingPointsHolder);
}

void Enemy::OnStart() {
    Cloneable::OnStart();
    varnel::IMainBehaviour& flow = FirstOf(QVMainGroups::LevelFlow(), "level-flow");
    varnel::IMainBehaviour& player = FirstOf(QVMainGroups::Player(), "player");
    // The data set pointers cached below are raw. Their readers test the matching main reference
    // first, so a main that is gone also rules out its data.
    _levelFlowMain = &flow;
    _playerMain = &player;
    _levelFlowData = &flow.GetDataSet<LevelFlowDataSet>();
    _playerMoveData = &player.GetDataSet<varnel::RodiMovementDataSet>();
    // BonusLevel answers false until the level flow is cached, so this test has to come after the
    // assignments above.
    if (BonusLevel()) {
        HideCone();
        if (IsBoss) {
            // Targets present at the start are dropped, so only entries added later take part in
            // TargetEnemiesOnBonusLevel.
            _playerTargetsInRange.clear();
            _agent->canMove = false;
        }
    }
    if (ChasePlayerOnStart) StartRoutine(IfBossLevelChasePlayerCo());
    ToStatePatrolling();
    moveSpeed = 430;
}

// A hardness of 0 replaces the authored damage and shot delay and sets a fixed speed; other values
// leave them all alone.
void Enemy::OnGameModeStart(bool wasRunning) {
    Cloneable::OnGameModeStart(wasRunning);
    _hardness.Get(nullptr, nullptr, false, false);
    if (_hardness.Value() != 0) return;
    _agent->maxSpeed = 2.0f;
    // Both speeds are set because later steps restore the agent's maxSpeed from this one; changing
    // the agent alone would last only until the next restore.
    patrolSc->agentStoreMoveSpeed = 2.0f;
    shootDamage = 10;
    shootDelay = 0.3f;
}

void Enemy::ToStatePatrolling() {
    state = State::Patrolling;
    SetPatrolEnabled(true);
    _agent->canMove = true;
    _agent->maxSpeed = patrolSc->agentStoreMoveSpeed;
    patrolSc->canMove = true;
}

void Enemy::Update() {
    if (!_playerMain.Get() || !_levelFlowMain.Get()) return;
    if (BonusLevel() && ShootProjectile && IsBoss) TargetEnemiesOnBonusLevel();
    Abilities* abilities = Abilities::instance();
    // While an ability is being cast or control is off, analogInput keeps its last value rather
    // than going to zero.
    if (!(abilities && abilities->castingAbility) && canControl)
        analogInput = platform::Vector3(varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical());
    // Applied before the switch, so frozen wins over a state set since the last frame. Clearing
    // the flag does not bring the earlier state back; something else has to set the next one.
    if (frozen) state = State::Frozen;
    platform::Transform& target = *_playerMain.Get()->MovementTransform();
    const auto& living = _playerMain.Get()->GetDataSet<varnel::RodiLivingDataSet>();
    switch (state) {
        case State::PlayerDetected:
            PlayerDetectedStep(target, living);
            break;
        case State::Occupied:
            HideCone();
            SetPatrolEnabled(false);
            // HurtEnemy skips damage while Stunned, so clearing it here makes an occupied enemy
            // vulnerable again.
            Stunned = false;
            _agent->canMove = false;
            break;
        case State::Frozen:
            SetPatrolEnabled(false);
            _agent->canMove = false;
            break;
        case State::Dead:
            HideCone();
            break;
        case State::Idle:
            SetAnimAiming(false);
            _agent->maxSpeed = 0.0f;
            _agent->canMove = false;
            break;
        case State::NewDestination:
            _agent->canMove = true;
            Aiming = false;
            // A retreating boss stays in this state until it arrives; only then does it face the
            // player and look for targets again.
            if (_agent->reachedDestination()) {
                state = State::Patrolling;
                if (platform::Transform* player = PlayerMoveTransform()) RotateToTargetDirP(*player);
                if (FieldOfView* fow = FowSc.Get()) fow->FindTargetsWithDelayM(0.1f);
            }
            break;
        // Patrolling and ChaseTarget land here. Every fifth frame the enemy checks whether the
        // player is more than 8 units ahead on the world z axis: player at 20 and enemy at 11
        // gives 9 and triggers, enemy at 13 gives 7 and does not. A player behind gives a negative
        // number and never triggers.
        default:
            if (platform::Time::FrameCount() % 5 == 0 &&
                target.Position().z - GetTransform()->Position().z > kOutOfRangeZ)
                OutOfRangeStateDetected();
            break;
    }
}

void Enemy::TargetEnemiesOnBonusLevel() {
    const platform::Vector3 position = GetTransform()->Position();
    for (const platform::Ref<platform::SceneObject>& entry : _playerTargetsInRange) {
        platform::SceneObject* other = entry.Get();
        if (!other) continue;
        const platform::Vector3 at = other->GetTransform().Position();
        const float distance = platform::Vector3::Distance(at, position);
        Enemy* otherEnemy = other->GetComponent<Enemy>();
        platform::RaycastHit hit;
        // The ray may hit a different enemy than the entry it was cast at, so the range is
        // measured again to whatever was hit, and that one is turned to and shot at.
        if (distance < shootRange && BonusLevel() && otherEnemy && !otherEnemy->died &&
            Sight(at, layer_maskBonus, hit) && BonusLevel() &&
            hit.collider->GetSceneObject()->CompareTag("Enemy")) {
            platform::Transform& hitTransform = *hit.collider->GetTransform();
            if (platform::Vector3::Distance(hitTransform.Position(), position) < shootRange) {
                RotateToTargetDir(hitTransform, 180.0f);
                Aim();
                if (ShootProjectile) ShootPlayer();
            }
        }
        // The salute is tested apart from shooting and casts its own ray into the same hit, so one
        // entry can be shot at and made to salute in the same pass. The other enemy turns to face
        // this one and stops walking.
        if (distance < kSaluteRange && BonusLevel() && Sight(at, layer_maskBonus, hit) &&
            hit.collider->GetSceneObject()->CompareTag("Enemy") && otherEnemy) {
            if (platform::Animator* otherAnim = otherEnemy->anim.Get()) otherAnim->SetTrigger("Salute");
            otherEnemy->RotateToTargetDirP(*GetTransform());
            otherEnemy->SetPatrolEnabled(false);
            if (QVAIPath* agent = otherEnemy->_agent.Get()) agent->canMove = false;
        }
    }
}

void Enemy::PlayerDetectedStep(platform::Transform& target, const varnel::RodiLivingDataSet& living) {
    // Idle takes effect in the next Update; the rest of this step still runs once for a player who
    // has just died.
    if (living.IsDead()) state = State::Idle;
    patrolSc->canMove = false;
    _agent->SetDestination(target.Position());
    platform::RaycastHit hit;
    // This returns only if the ray meets nothing on the mask. A wall counts as a hit, fails the
    // tag tests and falls through to the chase settings at the end.
    if (!Sight(target.Position(), layer_mask, hit)) return;
    const platform::Vector3 position = GetTransform()->Position();
    platform::SceneObject& hitObject = *hit.collider->GetSceneObject();
    platform::Transform& hitTransform = *hit.collider->GetTransform();
    if (BonusLevel() && hitObject.CompareTag("Enemy") &&
        platform::Vector3::Distance(hitTransform.Position(), position) < shootRange) {
        RotateToTargetDir(hitTransform, 2.0f);
        Aim();
        if (ShootProjectile) ShootPlayer();
    }
    if (hitObject.CompareTag("Player") && !frozen && !died && !occupied &&
        platform::Vector3::Distance(target.Position(), position) < shootRange && !BonusLevel()) {
        // The agent's own turning is switched off so that it does not work against
        // RotateToTargetDir while the enemy stands and aims.
        _agent->updateRotation = false;
        RotateToTargetDir(target, 2.0f);
        _agent->maxSpeed = 0.0f;
        // A FlameThrowerBoss without UsesSpecialAbility only aims and fires no bullets. For the
        // rest, ShootProjectile decides both aiming and shooting.
        if (UsesSpecialAbility || !FlameThrowerBoss) {
            if (ShootProjectile) {
                Aim();
                ShootPlayer();
            }
        } else {
            Aim();
        }
        return;
    }
    // Undoes what the aiming branch set, rotation, animator flag, Aiming and the speed of 0, so
    // the enemy walks after the player again when the shot is blocked or out of range.
    _agent->updateRotation = true;
    SetAnimAiming(false);
    Aiming = false;
    _agent->maxSpeed = patrolSc->agentStoreMoveSpeed;
}

void Enemy::FixedUpdate() {
    if (occupied && !died) {
        if (platform::Animator* animator = anim.Get())
            animator->SetFloat("Velocity", rb ? rb->Velocity().Magnitude() : 0.0f);
        // Repeated on each physics step, so as long as occupied holds, a state set elsewhere is
        // turned back to Occupied. A dead enemy is exempt.
        state = State::Occupied;
    }
    // A developer key: never in a release build.
    if (platform::DebugPanel::IsEnabled() && platform::Input::GetKeyDown(platform::KeyCode::H)) DoRagDoll();
    if (state == State::PlayerDetected) {
        platform::Transform* player = PlayerMoveTransform();
        if (player &&
            platform::Vector3::Distance(player->Position(), GetTransform()->Position()) > viewRange) {
            Aiming = false;
            // One let-go at a time: the one pending decides.
            if (!_letPlayerGo || _letPlayerGo.IsEnded()) {
                // The routine is stored before it starts, so the next physics step finds it
                // pending and does not begin another.
                _letPlayerGo = LetPlayerGoCo();
                StartRoutine(_letPlayerGo);
            }
        }
    }
}

void Enemy::RotateToTargetDir(const platform::Transform& target, float speed) {
    platform::Transform& transform = *GetTransform();
    platform::Vector3 direction = target.Position() - transform.Position();
    // Dropping the height difference keeps the turn about the vertical axis. A target straight
    // above or below then leaves a zero vector, which has no direction to look along, hence the
    // early return.
    direction.y = 0.0f;
    if (direction.SqrMagnitude() <= 0.0f) return;
    // The step is a share of the remaining turn: speed 2 at 60 frames a second gives about 0.033
    // per frame, so the turn slows as it nears the target.
    const platform::Quaternion look = platform::Quaternion::LookRotation(direction);
    transform.SetRotation(
        platform::Quaternion::Slerp(transform.Rotation(), look, platform::Time::DeltaTime() * speed));
}

void Enemy::ShootPlayer() {
    // Callers ask on each frame, and this gate sets the rate of fire: after a shot at 10.0 with a
    // shootDelay of 0.3, calls up to and including 10.3 do nothing.
    if (platform::Time::Time() <= nextShootTime) return;
    PlaySound(&SoundManagerAuthored::rifleSound, 0.35f);
    if (platform::ParticleSystem* muzzle = muzzleParticleSy.Get()) {
        for (platform::ParticleSystem* system :
             muzzle->GetSceneObject()->GetComponentsInChildren<platform::ParticleSystem>())
            system->Play();
    }
    if (ObjectPool* pool = ObjectPool::instance()) {
        const platform::Transform& pivot = *bulletPivot;
        // The pool is given a position only, so the facing is set separately on the next line.
        // Without a pool the sound, muzzle effect and delay still happen, but no bullet appears.
        bullet = pool->GetObject(bulletPrefab.Get(), pivot.Position());
        bullet->GetTransform().SetRotation(platform::Quaternion::LookRotation(pivot.Forward()));
    }
    // Only the previous shot's aim routine gives way; a pending let-go or chase keeps running.
    if (DropDownAim) StopRoutine(DropDownAim);
    DropDownAim = DropDownAimCo();
    StartRoutine(DropDownAim);
    nextShootTime = platform::Time::Time() + shootDelay;
}

platform::Routine Enemy::DropDownAimCo() {
    // Other enemies keep their aim up here and lower it in PlayerDetectedStep. For a boss each
    // shot restarts the 0.3 second wait, so with a shootDelay of 0.2 the aim drops only once
    // firing stops.
    if (!IsBoss || FlameThrowerBoss) co_return;
    canControl = false;
    co_await Yielders::Get(0.3f);
    canControl = true;
    Aiming = false;
    SetAnimAiming(false);
}

void Enemy::OutOfRangeStateDetected() {
    if (BossLevel() || BonusLevel()) return;
    state = State::PlayerDetected;
    ConeRed();
    HideCone();
    // PlayerDetectedStep copies this value to the agent, so the chase runs at 4, and the figure
    // stays in the patrol component after the chase ends.
    patrolSc->agentStoreMoveSpeed = 4.0f;
}

void Enemy::StateDetected() {
    // The dead are not woken and a retreating boss is not turned from its destination, though the
    // cone goes red in either case.
    if (!died && state != State::NewDestination) state = State::PlayerDetected;
    ConeRed();
}

platform::Routine Enemy::LetPlayerGoCo() {
    co_await Yielders::Get(0.2f);
    // The flag is read after the wait. An enemy that may not let go keeps chasing, and FixedUpdate
    // starts a new wait if the player is still too far away.
    if (!LetPlayerGo) co_return;
    SetAnimAiming(false);
    if (FieldOfView* fow = FowSc.Get()) fow->FindTargetsWithDelayM(0.2f);
    state = State::Patrolling;
    ConeDefault();
}

platform::Routine Enemy::IfBossLevelChasePlayerCo() {
    // The random wait of 0 to 12 seconds keeps enemies that chase from the start from all setting
    // off together.
    co_await platform::Seconds(platform::Random::Range(0.0f, 12.0f));
    state = State::PlayerDetected;
}

// Each hit on a living enemy raises the hurt event, even when stun blocks the damage. A boss then
// updates its bar and may retreat; with health at 0 or below, the enemy goes one of three ways: a
// boss kneels, one with StunWhenDead is stunned, and the others die.
void Enemy::HurtEnemy(float damageAmount, bool doRagDoll) {
    // The dead stay dead: no second death, coins, ragdoll or boss notice.
    if (died) return;
    if (varnel::EventSignalContainer* hurt = _onEnemyHurt.Get()) hurt->Raise();
    if (!Stunned) health -= damageAmount;
    if (IsBoss) {
        if (BossHealthBar* bar = GetSceneObject()->GetComponent<BossHealthBar>()) bar->UpdateBossHealthGUI();
        ++_hitCount;
        // A surviving boss retreats on its 3rd, 6th, 9th hit and so on.
        if (health > 0.0f && _hitCount % 3 == 0) {
            state = State::NewDestination;
            SetAnimAiming(false);
            ConeDefault();
            if (NewDestinations.empty()) {
                // With no retreat points the boss is sent to where it already stands, so the
                // NewDestination state still has a destination to reach and can end.
                _agent->SetDestination(GetTransform()->Position());
            } else {
                // Guards against a list that has become shorter since the last retreat. Normally
                // the modulo below suffices: three points are visited as 0, 1, 2, 0.
                if (_newDestinationIndex >= static_cast<int>(NewDestinations.size()))
                    _newDestinationIndex = 0;
                _agent->SetDestination(
                    NewDestinations[static_cast<size_t>(_newDestinationIndex)]->Position());
                _newDestinationIndex = (_newDestinationIndex + 1) % static_cast<int>(NewDestinations.size());
            }
            _agent->maxSpeed = 8.0f;
        }
    }
    if (health > 0.0f) return;
    if (IsBoss) {
        died = true;
        // Without the Enemy tag, sight rays that hit the beaten boss no longer count it as an
        // enemy to shoot at.
        GetSceneObject()->SetTag(platform::SceneObject::kUntagged);
        if (Abilities* abilities = Abilities::instance()) abilities->BossDied();
        state = State::Idle;
        Aiming = false;
        if (platform::Animator* animator = anim.Get()) animator->SetTrigger("Kneel");
        SetAnimAiming(false);
        // Raised last, so listeners see the boss with died, tag and state already settled.
        _onBossDied.Raise(this);
        return;
    }
    if (StunWhenDead) {
        frozen = true;
        // The stun is used up here and died stays false. Further hits do nothing more while
        // Stunned holds; once the Occupied case in Update clears it, the next hit goes to the
        // death branch, as health is already at or below 0.
        StunWhenDead = false;
        Stunned = true;
        Inhalable = true;
        HideCone();
        if (platform::Animator* animator = anim.Get()) animator->SetTrigger("Stunned");
        if (platform::Transform* head = StunFXPivotHead.Get()) {
            const platform::Vector3 at = head->Position();
            if (StunnedFXCircle) {
                StunFX1 = platform::Instantiate(StunnedFXCircle.Get(), at, platform::Quaternion::identity);
                // Parented to the head so that the effect follows it.
                StunFX1->GetTransform().SetParent(head, true);
            }
            if (StunnedFXExplosion) {
                StunFX2 = platform::Instantiate(StunnedFXExplosion.Get(), at, platform::Quaternion::identity);
                StunFX2->GetTransform().SetParent(head, true);
            }
        }
        if (UsesSpecialAbility) {
            PlayerInhaleThis = true;
            StartRoutine(PlayerInhaleThisCo());
            Abilities* abilities = Abilities::instance();
            if (abilities && abilities->host) abilities->KillHostOrder = true;
        }
    } else if (!Stunned) {
        died = true;
        GetSceneObject()->SetTag("Dead");
        if (!OccupiedOnce) HideCone();
        SetPatrolEnabled(false);
        _agent->canMove = false;
        DropCoinPickUps();
        if (doRagDoll && !NeverRagdoll) DoRagDoll();
    }
    // Shared by death and stun. For a stunned enemy, frozen is set as well, so the next Update
    // turns this into Frozen.
    state = State::Dead;
}

platform::Routine Enemy::PlayerInhaleThisCo() {
    co_await Yielders::Get(1.0f);
    Abilities* abilities = Abilities::instance();
    // The chance to inhale lasts one second, unless an ability is being cast at that moment, in
    // which case the flag stays set.
    if (PlayerInhaleThis && !(abilities && abilities->castingAbility)) PlayerInhaleThis = false;
    co_await platform::NextFrame();
}

void Enemy::DropCoinPickUps() {
    // The lower bound also protects the cast to size_t below, where a negative amount would become
    // a huge reservation.
    if (dropCoinAmount < 1 || !dropCoinPf) return;
    std::vector<platform::SceneObject*> coins;
    coins.reserve(static_cast<size_t>(dropCoinAmount));
    const platform::Vector3 at = GetTransform()->Position();
    for (int i = 0; i < dropCoinAmount; ++i) {
        platform::SceneObject* coin =
            platform::Instantiate(dropCoinPf.Get(), at, platform::Quaternion::identity);
        CoinThrow::Throw(*coin);
        coins.push_back(coin);
    }
    // Called once after the loop because it takes the whole batch of coins.
    CoinThrow::MarkPickEffect(coins);
}

void Enemy::DoRagDoll() {
    for (const platform::Ref<platform::Rigidbody>& body : rigidbodies) {
        // A kinematic body ignores forces, so the limbs have to be released before physics can
        // move them.
        if (body) body->SetIsKinematic(false);
    }
    if (platform::Animator* animator = anim.Get()) {
        for (platform::Collider* collider :
             animator->GetSceneObject()->GetComponentsInChildren<platform::Collider>(true))
            collider->SetEnabled(true);
    }
    _agent->canMove = false;
    patrolSc->canMove = false;
    _agent->maxSpeed = 0.0f;
    SetPatrolEnabled(false);
    StartRoutine(DisableColliderAfterDeath());
    // A running animator would keep writing poses over the bones and fight the physics.
    if (platform::Animator* animator = anim.Get()) animator->SetEnabled(false);
}

platform::Routine Enemy::DisableColliderAfterDeath() {
    co_await Yielders::Get(1.0f);
    if (auto* capsule = GetSceneObject()->GetComponent<platform::CapsuleCollider>())
        capsule->SetEnabled(false);
    // Goes with switching the capsule off: the root body is held still, so it does not go on
    // moving without its collider.
    if (platform::Rigidbody* body = rb.Get()) body->SetIsKinematic(true);
}

void Enemy::Knockback(float knockForce, platform::Vector3 direction, bool WithRagdoll) {
    if (!WithRagdoll) {
        // An impulse is divided by mass, so a force of 5 on a mass of 10 adds a speed of 0.5. The
        // ragdoll path uses VelocityChange and adds the full 5 whatever the mass. The direction is
        // not normalized, so its length scales both.
        rb->AddForce(direction * knockForce, platform::ForceMode::Impulse);
        return;
    }
    if (IsBoss) return;
    auto* pivots = GetSceneObject()->GetComponent<EnemyAbilitiesPivotHolder>();
    platform::Transform* spine = pivots ? pivots->middleSpine.Get() : nullptr;
    // The push acts on the spine's own body, which moves only once DoRagDoll has made it
    // non-kinematic; release the ragdoll first.
    if (auto* body = spine ? spine->GetSceneObject()->GetComponent<platform::Rigidbody>() : nullptr)
        body->AddForce(direction * knockForce, platform::ForceMode::VelocityChange);
}

void Enemy::Slice() { SlicerPrefab->SetActive(true); }

void Enemy::MoveBulletToTarget() {
    platform::SceneObject* shot = bullet.Get();
    platform::Transform* player = PlayerMoveTransform();
    if (!shot || !player) return;
    platform::Transform& transform = shot->GetTransform();
    // The step uses the fixed time step, so it expects one call per physics step: speed 10 at 0.02
    // seconds moves 0.2 units. MoveTowards does not overshoot, so the distance test below is met
    // on arrival.
    transform.SetPosition(platform::Vector3::MoveTowards(transform.Position(), player->Position(),
                                                         bulletSpeed * platform::Time::FixedDeltaTime()));
    if (platform::Vector3::Distance(transform.Position(), player->Position()) < 0.01f)
        platform::Destroy(shot);
}

void Enemy::Aim() {
    SetAnimAiming(true);
    _agent->maxSpeed = 0.0f;
    Aiming = true;
}

void Enemy::SetAnimAiming(bool aiming) {
    if (platform::Animator* animator = anim.Get()) animator->SetBool("Aiming", aiming);
}

void Enemy::ConeRed() {
    if (auto* materials = GetSceneObject()->GetComponent<EnemyMatCtrl>()) materials->ConeMatRed();
}

void Enemy::ConeDefault() {
    if (auto* materials = GetSceneObject()->GetComponent<EnemyMatCtrl>()) materials->ConeMatDefault();
}

void Enemy::HideCone() {
    // Nothing in this class shows the cone again once it is hidden.
    if (platform::SceneObject* cone = coneOfSight.Get()) cone->SetActive(false);
}

void Enemy::SetPatrolEnabled(bool enabled) {
    if (EnemyPatrolling* patrol = patrolSc.Get()) patrol->SetEnabled(enabled);
}

// Without a level flow both this and BossLevel answer false, so the enemy behaves as on an
// ordinary level.
bool Enemy::BonusLevel() const { return _levelFlowMain.Get() && _levelFlowData->BonusLevel(); }
bool Enemy::BossLevel() const { return _levelFlowMain.Get() && _levelFlowData->BossLevel(); }

bool Enemy::Sight(platform::Vector3 to, int mask, platform::RaycastHit& hit) const {
    const platform::Vector3 from = eyesPivot->Position();
    // The target gives only the direction; the ray runs on to kSightLength and reports the first
    // thing met, before or beyond the target. Callers therefore check the hit's tag, and the range
    // where it matters.
    return platform::Physics::Raycast(from, (to - from).Normalized(), hit, kSightLength, mask) &&
           hit.collider;
}

platform::Transform* Enemy::PlayerMoveTransform() const {
    return _playerMain.Get() && _playerMoveData ? _playerMoveData->MoveTransform() : nullptr;
}

}  // namespace qv

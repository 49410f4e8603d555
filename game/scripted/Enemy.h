#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace varnel {
class RodiMovementDataSet;
class RodiLivingDataSet;
}  // namespace varnel

namespace qv {

class EnemyPatrolling;
class FieldOfView;
class LevelFlowDataSet;
class QVAIPath;

struct EnemyAuthored {
    float health = 1.0f;
    // Held for authored content; no step moves or turns the enemy by them.
    int moveSpeed = 0;
    int turnSpeed = 0;
    bool KillableHost = true;
    bool ShootProjectile = true;
    float shootRange = 0.0f;
    float shootDelay = 0.0f;
    float bulletSpeed = 0.0f;
    int shootDamage = 0;
    // The muzzle: bullets appear here, facing its forward direction.
    platform::Ref<platform::Transform> bulletPivot;
    platform::Ref<platform::Template> bulletPrefab;
    platform::Ref<platform::SceneObject> weaponPrefab;
    platform::Ref<platform::ParticleSystem> muzzleParticleSy;
    platform::Ref<platform::Animator> anim;
    // Where the enemy's sight rays start.
    platform::Ref<platform::Transform> eyesPivot;
    int rayAmount = 0;
    float rayAngle = 0.0f;
    float rayFrequency = 0.1f;
    int dropCoinAmount = 4;
    platform::Ref<platform::Template> dropCoinPf;
    bool LetPlayerGo = false;
    bool IsBoss = false;
    bool ChasePlayerOnStart = false;
    bool UsesSpecialAbility = false;
    bool FlameThrowerBoss = false;
    bool StunWhenDead = false;
    bool NeverRagdoll = false;
    bool GoToDestinationWhenHurt = false;
    // Boss retreat points, used in turn.
    std::vector<platform::Ref<platform::Transform>> NewDestinations;
    platform::Ref<platform::Template> StunnedFXExplosion;
    platform::Ref<platform::Template> StunnedFXCircle;
    platform::Ref<platform::Transform> StunFXPivotHead;
    platform::Ref<platform::SceneObject> SlicerPrefab;
    // Enemies a bonus-level boss may shoot at or make salute.
    std::vector<platform::Ref<platform::SceneObject>> _playerTargetsInRange;
    platform::Ref<platform::SceneObject> patrollingPointsHolder;
    platform::Ref<varnel::EventSignalContainer> _onEnemyHurt;
    varnel::VarField<varnel::intCVK, int> _hardness;
};

// The enemy of the component-scripted possession path: patrols under its view cone, notices and
// chases the player, aims and shoots pooled bullets, and dies with coins and a ragdoll, is stunned,
// or (a boss) retreats and kneels; while the player creature occupies it the host abilities drive it.
class Enemy final : public platform::Cloneable<Enemy, varnel::VizizozGameModeBehaviour>,
                    public EnemyAuthored {
  public:
    enum class State {
        Patrolling = 0,
        PlayerDetected = 1,
        ChaseTarget = 2,
        Occupied = 3,
        Frozen = 4,
        Dead = 5,
        Idle = 6,
        NewDestination = 7
    };
    using BossDiedEvent = platform::Event<Enemy*>;

    static constexpr const char* kPatrollingPoints = "PatrollingPoints";
    static constexpr const char* kConeOfSight = "ConeOfSight";
    static constexpr float kOutOfRangeZ = 8.0f;
    static constexpr float kSaluteRange = 9.0f;
    static constexpr float kSightLength = 500.0f;

    Enemy() = default;
    Enemy(const Enemy& o) : Cloneable(o), EnemyAuthored(o) {}

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGameModeStart(bool wasRunning) override;
    void RemapRefs(const platform::RefMap& map) override;

    void HurtEnemy(float damageAmount, bool doRagDoll);
    void Knockback(float knockForce, platform::Vector3 direction, bool WithRagdoll);
    void Slice();
    // Bound by scenes; nothing in the game calls them.
    void StateDetected();
    void MoveBulletToTarget();

    BossDiedEvent& OnBossDied() { return _onBossDied; }

    platform::Ref<platform::SceneObject> bullet;
    bool Aiming = false;
    bool occupied = false;
    bool OccupiedOnce = false;
    float velocity = 0.0f;
    bool frozen = false;
    platform::Ref<platform::Rigidbody> rb;
    State state = State::Patrolling;
    float viewAngle = 0.0f;
    // The distance at which the enemy lets the player go.
    float viewRange = 0.0f;
    float nextShootTime = 0.0f;
    float nextRayTime = 0.0f;
    int HitCount = 0;
    int layer_mask = 0;
    int layer_maskBonus = 0;
    platform::Routine DropDownAim;
    platform::Ref<EnemyPatrolling> patrolSc;
    platform::Ref<platform::SceneObject> coneOfSight;
    platform::Ref<platform::SceneObject> patrollingPoints;
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
    // Joystick input (horizontal, 0, vertical) while canControl; kept, not used for motion.
    platform::Vector3 analogInput;
    // The joystick may steer the enemy.
    bool canControl = false;
    bool died = false;
    int _hitCount = 0;
    int _newDestinationIndex = 0;
    bool PlayerInhaleThis = false;
    bool Tentacled = false;
    // A stunned enemy takes no damage.
    bool Stunned = false;
    platform::Ref<platform::SceneObject> StunFX1;
    platform::Ref<platform::SceneObject> StunFX2;
    bool Inhalable = false;
    platform::Ref<FieldOfView> FowSc;

  protected:
    void OnStart() override;

  private:
    void ToStatePatrolling();
    void RotateToTargetDir(const platform::Transform& target, float turnSpeed);
    void RotateToTargetDirP(const platform::Transform& target) { RotateToTargetDir(target, 999.0f); }
    void ShootPlayer();
    void OutOfRangeStateDetected();
    void DoRagDoll();
    void DropCoinPickUps();
    void TargetEnemiesOnBonusLevel();
    void PlayerDetectedStep(platform::Transform& target, const varnel::RodiLivingDataSet& living);
    // Animator "Aiming" on, the agent stopped, Aiming set.
    void Aim();
    void SetAnimAiming(bool aiming);
    void ConeRed();
    void ConeDefault();
    void HideCone();
    void SetPatrolEnabled(bool enabled);
    bool BonusLevel() const;
    bool BossLevel() const;
    // Casts a sight ray from the eyes towards `to`.
    bool Sight(platform::Vector3 to, int mask, platform::RaycastHit& hit) const;
    platform::Transform* PlayerMoveTransform() const;

    platform::Routine LetPlayerGoCo();
    platform::Routine DisableColliderAfterDeath();
    platform::Routine IfBossLevelChasePlayerCo();
    platform::Routine DropDownAimCo();
    platform::Routine PlayerInhaleThisCo();

    platform::Ref<QVAIPath> _agent;
    platform::InterfaceRef<varnel::IMainBehaviour> _levelFlowMain;
    platform::InterfaceRef<varnel::IMainBehaviour> _playerMain;
    LevelFlowDataSet* _levelFlowData = nullptr;
    varnel::RodiMovementDataSet* _playerMoveData = nullptr;
    platform::Routine _letPlayerGo;
    BossDiedEvent _onBossDied;
};

}  // namespace qv

#pragma once

#include <string_view>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "game/scripted/Enemy.h"
#include "platform/animation/TailChain.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"

namespace qv {

class EnemyAbilitiesPivotHolder;
class KatanaAbility;
class LevelFlowDataSet;

// What an author sets on the host abilities; fields the abilities never read are kept for content.
struct AbilitiesAuthored {
    bool _canPunch = false;
    float punchHealth = 0.0f;
    bool punchPermit = false;
    float punchRange = 0.0f;
    platform::Ref<platform::SceneObject> leftFist;
    platform::Ref<platform::SceneObject> rightFist;
    float freezeHealth = 0.0f;
    bool _canFreeze = false;
    bool freezePermit = false;
    float freezeRange = 0.0f;
    platform::Ref<platform::Template> freezeExpPart;
    float stabHealth = 0.0f;
    bool stabPermit = false;
    float stabRange = 0.0f;
    platform::Ref<platform::SceneObject> stabPrefab;
    platform::Ref<platform::Template> bloodParticle;
    bool _canStab = false;
    platform::Ref<platform::Template> bulletTrail;
    platform::Ref<platform::Transform> bulletPivot;
    float bulletSpeed = 0.0f;
    bool TentaclePermit = false;
    platform::Ref<platform::SceneObject> TentacleLeftHeadTarget;
    platform::Ref<platform::SceneObject> TentacleRightHeadTarget;
    float TentacleRange = 0.0f;
    platform::Ref<platform::SceneObject> TentaclePrefab;
    platform::Ref<platform::TailChain> lefTailAnim;
    platform::Ref<platform::TailChain> rightTailAnim;
    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::Transform> RightTentFirstPos;
    platform::Ref<platform::Transform> LeftTentFirstPos;
    platform::Ease easeType = platform::Ease::Linear;
    platform::Ease easeTypeToIdle = platform::Ease::Linear;
    float Duration = 0.0f;
    float DurationToIdle = 0.0f;
    int TentacleHealth = 0;
    platform::Ref<platform::Template> GrenadePrefab;
    platform::Ref<platform::SceneObject> GrenadeLauncherPrefab;
    platform::Ref<platform::Transform> GrenadePivot;
    float GrenadeFrequence = 0.0f;
    float GrenadeRange = 0.0f;
    bool _canThrowGrenade = false;
    bool GrenadePermit = false;
    int GrenadeHealth = 0;
    platform::Ref<platform::SceneObject> SpikePrefab;
    platform::Ref<platform::Template> SpikeFX;
    float SpikeCD = 0.0f;
    float SpikeRange = 0.0f;
    bool _canThrowSpike = false;
    bool SpikePermit = false;
    int SpikeHealth = 0;
    platform::Ref<platform::Template> ArrowPrefab;
    float ArrowCD = 0.0f;
    float ArrowRange = 0.0f;
    bool _canThrowArrow = false;
    bool ArrowPermit = false;
    float ArrowDelay = 0.0f;
    int ArrowHealth = 0;
    bool KatanaPermit = false;
    platform::Ref<platform::Transform> hostEyesPivot;
    platform::Ref<qv::KatanaAbility> KatanaAbility;
};

// The host abilities of the scripted possession path: permits grant the host one power, a per-target
// search casts it at enemies in reach and sight, and the host is killed on order once no ability
// holds it. The component sits on the player creature, so its parent is the host.
class Abilities final : public platform::Cloneable<Abilities, varnel::VizizozGameModeBehaviour>,
                        public platform::IContactHandler,
                        public AbilitiesAuthored {
  public:
    static constexpr float kKillHostDamage = 2500.0f;
    static constexpr float kSightLength = 500.0f;
    // Where the tentacle waits, out of sight, until it is granted.
    static constexpr platform::Vector3 kTentacleHiddenAt{0.0f, -50.0f, 0.0f};

    Abilities() = default;
    Abilities(const Abilities& o) : Cloneable(o), AbilitiesAuthored(o) {}

    // The first hub to start that is still alive.
    static Abilities* instance();

    void BossDied() { BossInRange = false; }
    // Kills the host unless there is none or an ability holds it; the order stays until a kill runs.
    void KillHost();
    platform::Routine KillHostAfterSecCo(float delay);

    // Permits: each replaces the granted power with its own and enables casting.
    void PermitRoutineAll();
    void PermitPunch();
    void PermitFreeze();
    void PermitStab();
    void PermitTentacle();
    void PermitGrenadeLauncher();
    void PermitSpike();
    void PermitArrow();
    void PermitKatana();
    // "Arrow", "Grenade", "Spike", "Stab", "Tentacle", "Freeze" or "Power"; any other name grants nothing.
    void PermitWithString(std::string_view powerup);
    void DisableAllPermits();
    void DisableAllPrefabs();

    // Starts every granted ability whose reach and sight take the target, in a fixed order.
    void SearchForEnemies(platform::SceneObject* target, platform::Transform* hostEyesPivot);
    void CheckIfEnemyInsideAbilityRange();
    void MoveBulletToEnemy();
    void RotateToTargetDir();

    // Ability routines and their cooldowns.
    platform::Routine Punch();
    platform::Routine PunchCD();
    platform::Routine Freeze();
    platform::Routine FreezeCD();
    void GunFire();
    platform::Routine Stab();
    platform::Routine CanStabCD();
    platform::Routine Tentacle();
    platform::Routine ThrowGrenade();
    platform::Routine GrenadeCD();
    platform::Routine Spike();
    platform::Routine SpikeCDCo();
    platform::Routine Arrow();
    platform::Routine ArrowCDCo();
    platform::Routine DisableTentaclePrefab();
    platform::Routine PlayerPositionAfterBossExhale() { co_return; }
    platform::Routine DelayAfterExhaleCo() { co_return; }

    void OnGameModeInitialize(bool wasInitialized) override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Ref<platform::SceneObject> bullet;
    platform::Ref<platform::SceneObject> host;
    int layer_mask = 0;
    bool _leftTentBusy = false;
    bool _rightTentBusy = false;
    // An ability routine holds the host; the kill waits for it.
    bool castingAbility = false;
    platform::Ref<platform::SceneObject> targetToHit;
    platform::Ref<Enemy> targetToHitSc;
    platform::Ref<Enemy> hostEnemySc;
    // Enemies inside the trigger while in a host, each once.
    std::vector<platform::Ref<platform::SceneObject>> targetsInRange;
    bool BossInRange = false;
    platform::Ref<platform::SceneObject> Boss;
    bool _canCastSpell = false;
    // The host is to be killed at the first physics step that finds it free.
    bool KillHostOrder = false;

  protected:
    void OnStart() override;

  private:
    enum class Chain { Left, Right };

    bool BossLevel() const;
    // A permit needs a host to equip; without one it does nothing.
    bool HasHost() const { return host && hostEnemySc; }
    platform::Transform* HostTransform() const;
    // The host's pivots, or none without a host.
    EnemyAbilitiesPivotHolder* HostPivots() const;
    platform::Animator* HostAnimator() const;
    platform::Rigidbody* HostBody() const;
    // One reach-and-sight test of the search.
    bool InReachAndSight(platform::SceneObject& target, platform::Transform& eyes, float reach, bool permit,
                         bool needUntentacled) const;
    // The target of a running approach is gone or dead.
    bool TargetLost() const;
    // Moves the host a step towards the target; true once within `reach`.
    bool ApproachTarget(float rate, float reach);
    void Equip(platform::SceneObject* attachment, platform::Transform* pivot);
    void HideHostWeapon();
    void SetHostAiming(bool rifle, bool freeHand);
    void LaunchTentacle(Chain chain, platform::SceneObject& strikeTarget, bool parentBlood);
    void TentacleHome(Chain chain, platform::Ref<platform::SceneObject> strikeTarget, bool parentBlood);
    void Thaw(Enemy& enemy, bool restorePatrol);

    platform::InterfaceRef<varnel::IMainBehaviour> _levelFlowMain;
    LevelFlowDataSet* _levelFlowData = nullptr;
};

}  // namespace qv

#pragma once

#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/movement/TopDownPlaneMovementHandler.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class AudioClip;
class AudioSource;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace platform

namespace varnel {

class ActorCVK;
class GameObjectCVK;
class GOPoolMember;
class IGameObjectPoolKeeper;
class IGameObjectPoolKeeperCVK;
class IVariableBlackboardCVK;
class RelationKey;
class TransformCVK;

struct AutoShootProjectileStateAuthored {
    platform::Ref<TransformCVK> _launchPointCVK;
    platform::Ref<IGameObjectPoolKeeperCVK> _poolModelCVK;
    platform::Ref<GameObjectCVK> _launchedPrefabCVK;
    platform::Ref<ActorCVK> _launcherActorCVK;
    platform::Ref<RelationKey> _projectileOfRK;
    platform::Ref<floatCVK> _ammoCVK;
    float _ammoUsageRatePerShot = 0.0f;
    platform::Ref<floatCVK> _perShotWaitDurationCVK;
    platform::Ref<boolCVK> _canTrackCVK;
    platform::Ref<boolCVK> _canShootCVK;
    bool _useAsTrigger = false;
    platform::Ref<platform::AudioSource> _audioSource;
    std::vector<platform::Ref<platform::AudioClip>> _launchClips;
};

// Fires one pooled projectile each time its timer runs out, while the gate (when there is one)
// allows it and while ammo lasts; each projectile is told its launcher before it begins.
class AutoShootProjectileState : public platform::Cloneable<AutoShootProjectileState, MonoStateComponent>,
                                 public AutoShootProjectileStateAuthored {
  public:
    AutoShootProjectileState() = default;
    AutoShootProjectileState(const AutoShootProjectileState& o)
        : Cloneable(o), AutoShootProjectileStateAuthored(o) {}

    bool CanShootCVKFilled() const { return static_cast<bool>(_canShootCVK); }
    const Timer& ShotTimer() const { return _timer; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void Shoot();

    Timer _timer{1.0f};
    platform::Transform* LaunchPoint() const;
    IVariable<platform::Ref<platform::Transform>>* _launchPoint = nullptr;
    IGameObjectPoolKeeper* _poolModel = nullptr;
    IVariable<platform::Ref<platform::SceneObject>>* _launchedPrefab = nullptr;
    IVariable<float>* _ammo = nullptr;
    IVariable<float>* _perShotWaitDuration = nullptr;
    IVariable<bool>* _canTrack = nullptr;
    IVariable<bool>* _canShoot = nullptr;
    bool _useCanShootVar = false;
};

struct ProjectileMovementStateAuthored {
    platform::Ref<floatCVK> _moveSpeedCVK;
    platform::Ref<RigidbodyCVK> _rigidbodyCVK;
    platform::Ref<Vector3CVK> _targetPositionOptCVK;
    float _movementControlPower = 50.0f;
};

// Pushes a projectile's body towards the velocity fixed on entry with a constant acceleration.
class ProjectileMovementState : public platform::Cloneable<ProjectileMovementState, MonoStateComponent>,
                                public ProjectileMovementStateAuthored {
  public:
    ProjectileMovementState() = default;
    ProjectileMovementState(const ProjectileMovementState& o)
        : Cloneable(o), ProjectileMovementStateAuthored(o) {}

    platform::Vector3 DesiredVelocity() const { return _desiredVelocity; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFixedUpdate();

    platform::Ref<platform::Rigidbody> _body;
    platform::Vector3 _desiredVelocity;
    platform::Vector3 _currentVelocity;
    platform::Vector3 _moveVelocity;
};

struct ProjectileStoppingAuthored {
    platform::Ref<IGameObjectPoolKeeperCVK> _poolModelCVK;
    platform::Ref<GameObjectCVK> _explosionPrefabCVK;
    platform::Ref<IVariableBlackboardCVK> _explosionActorBlackboardCVK;
    platform::Ref<TransformCVK> _scaleDefinerTransformOptCVK;
    platform::Ref<floatCVK> _explosionScaleCVK;
    platform::Ref<GOPoolMember> _poolMember;
};

// Ends a projectile's flight: an explosion from the pool is handed the projectile's blackboard
// and begun, and the projectile goes back to its pool when the state is left.
class ProjectileStopping : public platform::Cloneable<ProjectileStopping, MonoStateComponent>,
                           public ProjectileStoppingAuthored {
  public:
    ProjectileStopping() = default;
    ProjectileStopping(const ProjectileStopping& o) : Cloneable(o), ProjectileStoppingAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct PhysicalMovementStateAuthored {
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _mainRigidbody;
    VarField<Vector3CVK, platform::Vector3> _desiredVelocity;
    VarField<floatCVK, float> _groundControl;
    VarField<floatCVK, float> _airControl;
    VarField<boolCVK, bool> _isOnGround;
    VarField<Vector3CVK, platform::Vector3> _groundNormal;
    VarField<GroundDetectionArgCVK, GroundDetectionArg> _groundDetectionArg;
    VarField<Vector3CVK, platform::Vector3> _calculatedPhysicsVelocity;
    bool _applyGroundSnap = true;
    float _grounderForce = 100.0f;
    bool _doNotRotate = false;
    float _facingSpeed = 10.0f;
    bool _ignoreBackwardsFacing = false;
};

// Drives a body on a plane through its movement handler each physics step, from the desired
// velocity and ground data in the blackboard, and publishes the body's velocity over the ground.
class PhysicalMovementState : public platform::Cloneable<PhysicalMovementState, MonoStateComponent>,
                              public PhysicalMovementStateAuthored {
  public:
    PhysicalMovementState() = default;
    PhysicalMovementState(const PhysicalMovementState& o) : Cloneable(o), PhysicalMovementStateAuthored(o) {}

    const TopDownPlaneMovementHandler& MovementHandler() const { return _movementHandler; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFixedUpdate();

    TopDownPlaneMovementHandler _movementHandler;
};

// The explosion scale a world scale gives: its largest axis, so a unit scale gives 1.
float ExplosionScaleOf(platform::Vector3 lossyScale);

}  // namespace varnel

/*
 * Covers a projectile's life from launch to explosion, plus ground movement for a physics body.
 * The shooting state takes a projectile from the pool, writes its launcher into its blackboard and
 * begins it; the flight state then pushes its body, and the stopping state trades it for an
 * explosion and returns it to the pool. States look up their blackboard variables on entry. The
 * shooting and movement states also subscribe to an update there and must unsubscribe on exit,
 * since the callback is bound to the state object itself.
 */
#include "framework/combat/projectiles/ProjectileStates.h"

#include <algorithm>
#include <cmath>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/combat/OptionalVariable.h"
#include "framework/combat/projectiles/Explosions.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace {
// An actor without a movement transform of its own is moved by the transform of its scene object.
platform::Transform& MovementOf(IActor& actor) {
    platform::Transform* movement = actor.MovementTransform();
    return movement ? *movement : actor.GetSceneObject()->GetTransform();
}
}  // namespace

// Absolute values let a mirrored axis count by its size: (2, -3, 1) gives 3.
float ExplosionScaleOf(platform::Vector3 lossyScale) {
    return std::max({std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z)});
}

void AutoShootProjectileState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _useCanShootVar = false;
    _canShoot = nullptr;
    if (_canShootCVK) {
        _canShoot = OptionalVariable<bool>(_canShootCVK, blackboard);
        // The flag is set only when the variable was found, so OnUpdate and Shoot can use
        // _canShoot without a null check. A gate key with no variable behind it leaves shooting
        // ungated.
        _useCanShootVar = _canShoot != nullptr;
    }
    _launchPoint = OptionalVariable<platform::Ref<platform::Transform>>(_launchPointCVK, blackboard);
    IVariable<platform::InterfaceRef<IGameObjectPoolKeeper>>* pool =
        OptionalVariable<platform::InterfaceRef<IGameObjectPoolKeeper>>(_poolModelCVK, blackboard);
    _poolModel = pool ? pool->Value().Get() : nullptr;
    _perShotWaitDuration = OptionalVariable<float>(_perShotWaitDurationCVK, blackboard);
    _ammo = OptionalVariable<float>(_ammoCVK, blackboard);
    // Unlike the other variables, the tracking flag lives in the blackboard of the owning actor,
    // and it is switched off on entry. Without an owner it stays null.
    IActor* owner = Actor() ? Actor()->OwnerActor() : nullptr;
    _canTrack = owner ? OptionalVariable<bool>(_canTrackCVK, &owner->VariableBlackboard()) : nullptr;
    if (_canTrack) _canTrack->SetValue(false);
    _launchedPrefab = OptionalVariable<platform::Ref<platform::SceneObject>>(_launchedPrefabCVK, blackboard);
    _timer = Timer(_perShotWaitDuration ? _perShotWaitDuration->Value() : 1.0f);
    _timer.Reset();
    StaticUpdater::onUpdate.Add<&AutoShootProjectileState::OnUpdate>(*this);
}

void AutoShootProjectileState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // A clone starts with the source's reference and must be pointed at its own audio source, or
    // it would play through the original's.
    map.RemapInPlace(_audioSource);
}

void AutoShootProjectileState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StaticUpdater::onUpdate.Remove<&AutoShootProjectileState::OnUpdate>(*this);
}

void AutoShootProjectileState::OnUpdate() {
    // Returning before the tick pauses the countdown while the gate is closed, so the remaining
    // wait is kept for when it opens again.
    if (_useCanShootVar && !_canShoot->Value()) return;
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) Shoot();
}

platform::Transform* AutoShootProjectileState::LaunchPoint() const {
    return _launchPoint ? _launchPoint->Value().Get() : nullptr;
}

void AutoShootProjectileState::Shoot() {
    // In trigger mode the flag is used up before the ammo check, so one true value buys one
    // attempt, even if that attempt is refused.
    if (_useCanShootVar && _useAsTrigger) _canShoot->SetValue(false);
    const float ammo = _ammo ? _ammo->Value() : 0.0f;
    // A missing ammo variable counts as 0, so a positive usage rate then blocks the shot. With a
    // rate of 2, ammo 5 fires down to 3 and then 1, and 1 is refused; ammo equal to the rate still
    // fires. The reset on refusal makes the next attempt wait a whole duration, instead of logging
    // on every update.
    if (ammo < _ammoUsageRatePerShot) {
        platform::Log::Message("Insufficient Ammo");
        _timer.Reset();
        return;
    }
    platform::Transform* launchPoint = LaunchPoint();
    platform::SceneObject* prefab = _launchedPrefab ? _launchedPrefab->Value().Get() : nullptr;
    platform::SceneObject* launched = _poolModel && prefab ? _poolModel->Retrieve(prefab) : nullptr;
    if (launched) {
        platform::Transform& placed = launched->GetTransform();
        if (launchPoint) placed.SetPositionAndRotation(launchPoint->Position(), launchPoint->Rotation());
        placed.SetParent(nullptr);
        if (IActor* projectile = launched->GetComponent<IActor>()) {
            // The launcher and the pose are written before the object is activated and begun here,
            // so states entered at begin can already read them. A launcher that is not a
            // varnel::Actor is stored as null and gets no relation.
            projectile->InitializeIfNot();
            auto* launcher = dynamic_cast<varnel::Actor*>(Actor());
            if (IVariable<platform::Ref<varnel::Actor>>* slot =
                    OptionalVariable<platform::Ref<varnel::Actor>>(_launcherActorCVK,
                                                                   &projectile->VariableBlackboard()))
                slot->SetValue(platform::Ref<varnel::Actor>(launcher));
            // The movement transform can be a different one from the object's root placed above,
            // so it gets the launch pose as well.
            if (launchPoint)
                MovementOf(*projectile)
                    .SetPositionAndRotation(launchPoint->Position(), launchPoint->Rotation());
            launched->SetActive(true);
            if (_projectileOfRK && launcher)
                projectile->AddRelation(*_projectileOfRK, launcher->RelationObject());
            if (auto* main = dynamic_cast<MainBehaviour*>(projectile)) main->BeginIfNot();
        } else {
            launched->SetActive(true);
        }
    }
    if (_ammo) _ammo->SetValue(ammo - _ammoUsageRatePerShot);
    platform::AudioSource* source = _audioSource.Get();
    if (source && !_launchClips.empty()) {
        const int index = platform::Random::Range(0, static_cast<int32_t>(_launchClips.size()));
        if (platform::AudioClip* clip = _launchClips[static_cast<size_t>(index)].Get())
            source->PlayOneShot(clip, 1.0f);
    }
    // The duration is read again after each shot, so a changed blackboard value takes effect from
    // the next wait, not the current one.
    if (_perShotWaitDuration) _timer.SetDuration(_perShotWaitDuration->Value());
    _timer.Reset();
}

void ProjectileMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // The value behind _targetPositionOptCVK is used as a direction, not as a point to fly to. A
    // direction of (0, 0, 2) at speed 10 gives a velocity of (0, 0, 20); without the variable the
    // actor's forward is used. A missing speed counts as 0, which makes the state brake the body.
    IVariable<platform::Vector3>* direction =
        OptionalVariable<platform::Vector3>(_targetPositionOptCVK, blackboard);
    IVariable<float>* speed = OptionalVariable<float>(_moveSpeedCVK, blackboard);
    IVariable<platform::Ref<platform::Rigidbody>>* body =
        OptionalVariable<platform::Ref<platform::Rigidbody>>(_rigidbodyCVK, blackboard);
    _body = body ? body->Value() : platform::Ref<platform::Rigidbody>();
    const float moveSpeed = speed ? speed->Value() : 0.0f;
    // The direction variable is used as it stands: a longer vector flies faster.
    _desiredVelocity =
        direction ? direction->Value() * moveSpeed : MovementOf(*Actor()).Forward() * moveSpeed;
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&ProjectileMovementState::OnFixedUpdate>(*this));
}

void ProjectileMovementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&ProjectileMovementState::OnFixedUpdate>(*this));
}

void ProjectileMovementState::OnFixedUpdate() {
    platform::Rigidbody* body = _body.Get();
    if (!body) return;
    // A NaN in x replaces the whole stored vector with zero, so from this step on the body is
    // braked to a halt.
    if (std::isnan(_desiredVelocity.x)) _desiredVelocity = platform::Vector3::zero;
    _moveVelocity = _desiredVelocity;
    _currentVelocity = body->Velocity();
    const platform::Vector3 difference = _currentVelocity - _moveVelocity;
    // A zero difference has no direction to push along.
    if (difference.SqrMagnitude() == 0.0f) return;
    // The force points against the difference, and its size does not depend on how large the gap
    // is. At velocity (0, 0, 12) with (0, 0, 20) desired, the difference normalizes to (0, 0, -1),
    // so mass 2 and power 50 push with 100 along +z. Multiplying by the mass makes light and heavy
    // bodies respond alike.
    body->AddForce(difference.Normalized() * -(body->Mass() * _movementControlPower));
}

void PhysicalMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _mainRigidbody.Get(blackboard);
    _desiredVelocity.Get(blackboard);
    _groundControl.Get(blackboard);
    _airControl.Get(blackboard);
    _isOnGround.Get(blackboard);
    _groundNormal.Get(blackboard);
    _groundDetectionArg.Get(blackboard);
    _calculatedPhysicsVelocity.Get(blackboard);
    // The handler is given the body, so _mainRigidbody has to be resolved first.
    _movementHandler.InitializeIfNot(_mainRigidbody.Value().Get());
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&PhysicalMovementState::OnFixedUpdate>(*this));
}

void PhysicalMovementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&PhysicalMovementState::OnFixedUpdate>(*this));
}

void PhysicalMovementState::OnFixedUpdate() {
    platform::Rigidbody* body = _mainRigidbody.Value().Get();
    if (!body) return;
    // One copy of the ground data serves both the handler and the published velocity, so the two
    // agree within a step. The other inputs are also read anew each step, unlike the flight
    // velocity of ProjectileMovementState, which is fixed on entry.
    const GroundDetectionArg ground = _groundDetectionArg.Value();
    _movementHandler.UpdateMovementWithGround(_desiredVelocity.Value(), body, _groundControl.Value(),
                                              _airControl.Value(), _isOnGround.Value(), _applyGroundSnap,
                                              _doNotRotate, _grounderForce, _groundNormal.Value(), ground,
                                              false, _facingSpeed, _ignoreBackwardsFacing);
    // Subtracting the ground's velocity leaves the body's own motion: 5 along an axis on ground
    // moving at 3 publishes 2, and a body carried along at the ground's speed publishes 0.
    _calculatedPhysicsVelocity.SetValue(body->Velocity() - ground.GroundVelocity);
}

void ProjectileStopping::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IActor* projectile = Actor();
    // A projectile that is being destroyed sets off no explosion.
    if (!projectile || projectile->IsBeingDestroyed()) return;
    IVariableBlackboard* blackboard = VariableBlackboard();
    IVariable<platform::Ref<platform::Transform>>* scaleDefiner =
        OptionalVariable<platform::Ref<platform::Transform>>(_scaleDefinerTransformOptCVK, blackboard);
    IVariable<platform::InterfaceRef<IGameObjectPoolKeeper>>* pool =
        OptionalVariable<platform::InterfaceRef<IGameObjectPoolKeeper>>(_poolModelCVK, blackboard);
    IVariable<platform::Ref<platform::SceneObject>>* prefab =
        OptionalVariable<platform::Ref<platform::SceneObject>>(_explosionPrefabCVK, blackboard);
    IGameObjectPoolKeeper* keeper = pool ? pool->Value().Get() : nullptr;
    platform::SceneObject* explosion = prefab ? prefab->Value().Get() : nullptr;
    if (!keeper || !explosion) return;
    // The values are matched by position, so their order must follow the fields of
    // ExplosionHandOff: blackboard key, scale transform, scale key.
    const ExplosionHandOff handOff{_explosionActorBlackboardCVK.Get(),
                                   scaleDefiner ? scaleDefiner->Value().Get() : nullptr,
                                   _explosionScaleCVK.Get()};
    // The state finishes itself only once an explosion actor has begun.
    if (SpawnExplosion(*this, *keeper, *explosion, handOff)) FinishIfNot();
}

void ProjectileStopping::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // A clone has to return itself, so the pool member copied from the source is swapped for its
    // own.
    map.RemapInPlace(_poolMember);
}

void ProjectileStopping::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The return hangs on leaving the state, not on the explosion, so the projectile also goes
    // back when none was spawned.
    if (GOPoolMember* member = _poolMember.Get()) member->ReturnPool();
}

}  // namespace varnel

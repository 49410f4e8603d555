/*
 * Runs two beam attacks that work in opposite ways. The laser does its work in its routine: it
 * spawns a pooled beam per eye, waits, then reports one hit. The flame sets itself up in
 * OnBBMainEnter, where it places the flame, arms the FlameThrowerDamage trigger and subscribes
 * Sweep to fixed updates, while its routine only waits for the target to go. Flame hits come from
 * trigger callbacks, gated by a firing flag that the state sets and clears. Both finish steps call
 * the base class first and then end their effects.
 */
#include "game/abilities/ranged/BeamAbilities.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/abilities/ranged/AbilitySteps.h"
#include "game/agents/CharacterDataSet.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceCast.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/rendering/LaserBeam.h"

namespace qv {

namespace {
constexpr float kTurnSpeed = 10.0f;
constexpr float kBeamTime = 0.4f;
}  // namespace

void LaserAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    // GetDataSet yields a reference, so the main is expected to carry this set; the eye lookups
    // below accept a null user.
    _laserAbilityDataSet = &Main()->GetDataSet<LaserAbilityDataSet>();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _leftEyeTransform = AbilitySteps::TargetPoint(user, _laserAbilityDataSet->LeftEyeTransformCVK.Get());
    _rightEyeTransform = AbilitySteps::TargetPoint(user, _laserAbilityDataSet->RightEyeTransformCVK.Get());
}

// Stops in stages: without an eye nothing is spawned, and without a point the beam appears at the
// eye but is neither aimed nor turned.
platform::SceneObject* LaserAbilityState::Beam(platform::Transform* eye, platform::Transform* point) {
    if (!eye) return nullptr;
    platform::SceneObject* beam =
        AbilitySteps::Spawn(Main(), _laserAbilityDataSet->LaserPrefab(), eye->Position());
    if (!beam || !point) return beam;
    if (auto* effect = beam->GetComponent<platform::LaserBeam>()) effect->SetTarget(point);
    projectiles::LookAt(beam->GetTransform(), point->Position());
    return beam;
}

platform::Routine LaserAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = CurrentTarget();
    platform::Transform* point = AbilitySteps::TargetPoint(target, _targetedTransformCVK.Get());
    if (platform::Transform* move = AbilitySteps::MoveTransformOf(target))
        RotateToTargetDir(move->Position(), kTurnSpeed);
    platform::AudioSource* source = _laserAbilityDataSet->AudioSource();
    AbilitySteps::Sound(source, _laserAbilityDataSet->LaserSound());
    AbilitySteps::Halt(*this);
    AbilitySteps::Sound(source, _laserAbilityDataSet->LaserSound());
    _leftLaser = Beam(_leftEyeTransform.Get(), point);
    _rightLaser = Beam(_rightEyeTransform.Get(), point);
    co_await Yielders::Get(kBeamTime);
    // Asks for the target again instead of reusing the local from before the wait, because it may
    // have changed in the meantime.
    TryNotifyPhysicalHit(CurrentTarget());
}

void LaserAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    AbilitySteps::ReturnToPool(_leftLaser.Get());
    AbilitySteps::ReturnToPool(_rightLaser.Get());
    // Cleared so that a later finish cannot return an object the pool may already have handed to
    // someone else.
    _leftLaser = nullptr;
    _rightLaser = nullptr;
}

void FlameThrowerDamage::OnTriggerStay(platform::Collider& other) {
    varnel::IMainBehaviour* main = projectiles::MainOn(&other);
    // The user's own body stays inside its flame.
    if (!_isFiring || !main || main == Owner()) return;
    const float now = platform::Time::Time();
    // With an interval of 0.5, a hit at 2.0 sets the next time to 2.5; a callback at exactly 2.5
    // is still too early and one at 2.52 hits.
    if (now > _nextBurnTime) {
        if (varnel::MainToMainEventSignalContainer* hit = _hitEvent.Get()) {
            varnel::MainToMainInteractionArgs args;
            args.Applier = Applier();
            args.Source = Owner();
            args.Target = main;
            hit->Raise(args);
        }
        // One timer serves the whole flame, so of two mains inside, the one whose callback comes
        // first takes the hit. It advances even when no hit event is set.
        _nextBurnTime = now + DamageInterval;
    }
    // Sits outside the interval test, so a main is tagged even when another took the hit. The
    // contains check avoids adding the tag again on each callback.
    if (auto* burning = platform::InterfaceCast<varnel::MainBehaviour>(main);
        burning && !burning->Tags().contains("Burning"))
        burning->AddTag("Burning");
}

// Searches for the component on each call and gives null until OnBBMainEnter has stored the data
// set.
FlameThrowerDamage* FlameThrowerAbilityState::Damage() const {
    platform::SceneObject* flame = _flameThrowerData ? _flameThrowerData->FlameThrowerPrefab.Get() : nullptr;
    return flame ? flame->GetComponent<FlameThrowerDamage>() : nullptr;
}

void FlameThrowerAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
}

void FlameThrowerAbilityState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _flameThrowerData = &Main()->GetDataSet<FlameThrowerAbilityDataSet>();
    _agentReferenceData = AbilitySteps::UserData<CharacterDataSet>(user);
    _userMovementData = AbilitySteps::UserData<varnel::RodiMovementDataSet>(user);
    varnel::ClipdeckPlayData& play = _flameThrowerData->AbilityAnimPlay();
    AbilitySteps::Play(play, _agentReferenceData, 0, _isSwap);
    HandleAnimPlayPivotOffsets(&play);
    _targetMovementData = AbilitySteps::UserData<varnel::RodiMovementDataSet>(CurrentTarget());
    platform::SceneObject* flame = _flameThrowerData->FlameThrowerPrefab.Get();
    if (platform::Transform* pivot = AbilitySteps::TargetPoint(user, _weaponPivot.Get()); pivot && flame) {
        platform::Transform& placed = flame->GetTransform();
        placed.SetPosition(pivot->Position());
        projectiles::SetForward(placed, pivot->Forward());
        // Parented after being placed and turned, so the flame starts on the pivot and then moves
        // with it.
        placed.SetParent(pivot, true);
    }
    if (FlameThrowerDamage* damage = Damage()) {
        damage->SetApplier(Main());
        damage->SetOwner(user);
        // Switched on last, once the owner is known; the trigger relies on the owner to leave the
        // user out of its own flame.
        damage->SetIsFiring(true);
    }
    if (platform::ParticleSystem* particles = _flameThrowerData->FlameParticle()) particles->Play();
    if (platform::AudioSource* source = _flameThrowerData->AudioSource()) source->Play();
    platform::Transform* move = _userMovementData ? _userMovementData->MoveTransform() : nullptr;
    _startRotation = move ? move->EulerAngles() : platform::Vector3::zero;
    _desiredRotation = _startRotation;
    // The first swing goes to the positive side. With a start of 90 and an angle of 30, the first
    // goal is 120.
    _desiredRotation.y += _rotateAngle;
    _rotatingToPositive = true;
    if (varnel::IFixedUpdateBehaviour* fixed = FixedUpdateBehaviour())
        fixed->AddOnFixedUpdate(varnel::UpdateAction::Bind<&FlameThrowerAbilityState::Sweep>(*this));
}

void FlameThrowerAbilityState::Sweep() {
    platform::Transform* move = _userMovementData ? _userMovementData->MoveTransform() : nullptr;
    if (!move) return;
    const platform::Quaternion desired = platform::Quaternion::Euler(_desiredRotation);
    // Turns by at most one step per fixed update: at 60 degrees per second and a 0.02 s step, that
    // is 1.2 degrees, or 25 steps for a 30 degree swing.
    move->SetRotation(platform::Quaternion::RotateTowards(move->Rotation(), desired,
                                                          _rotationSpeed * platform::Time::FixedDeltaTime()));
    if (!(move->Rotation() == desired)) return;
    _desiredRotation = _startRotation;
    // Both ends are measured from the start rotation, not the current one, so the sweep does not
    // drift. From 90 with an angle of 30, the goals run 120, 60, 120.
    _desiredRotation.y =
        _rotatingToPositive ? _startRotation.y - _rotateAngle : _startRotation.y + _rotateAngle;
    _rotatingToPositive = !_rotatingToPositive;
}

// Deals no damage itself; it keeps the ability running frame by frame, and ends at once if there
// is no target to begin with.
platform::Routine FlameThrowerAbilityState::AbilityDefinitionRoutine() {
    while (CurrentTarget()) co_await platform::NextFrame();
}

void FlameThrowerAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    if (FlameThrowerDamage* damage = Damage()) damage->SetIsFiring(false);
    if (platform::ParticleSystem* particles =
            _flameThrowerData ? _flameThrowerData->FlameParticle() : nullptr)
        particles->Stop();
    if (platform::AudioSource* source = _flameThrowerData ? _flameThrowerData->AudioSource() : nullptr)
        source->Stop();
    // Binds the same method and object as the subscription in OnBBMainEnter; without this removal
    // Sweep would go on turning the user after the ability ends.
    if (varnel::IFixedUpdateBehaviour* fixed = FixedUpdateBehaviour())
        fixed->RemoveOnFixedUpdate(varnel::UpdateAction::Bind<&FlameThrowerAbilityState::Sweep>(*this));
}

}  // namespace qv

#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"

namespace qv {

class CharacterDataSet;

struct LaserAbilityStateAuthored {
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
};

// Two beams from the user's eyes to the target's body point for 0.4 s, then one hit.
class LaserAbilityState : public platform::Cloneable<LaserAbilityState, TargetedRoutineAbilityState>,
                          public LaserAbilityStateAuthored {
  public:
    LaserAbilityState() = default;
    LaserAbilityState(const LaserAbilityState& o) : Cloneable(o), LaserAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    platform::SceneObject* Beam(platform::Transform* eye, platform::Transform* point);

    LaserAbilityDataSet* _laserAbilityDataSet = nullptr;
    platform::Ref<platform::Transform> _leftEyeTransform;
    platform::Ref<platform::Transform> _rightEyeTransform;
    platform::Ref<platform::SceneObject> _leftLaser;
    platform::Ref<platform::SceneObject> _rightLaser;
};

struct FlameThrowerDamageAuthored {
    platform::Ref<varnel::MainToMainEventSignalContainer> _hitEvent;
    // Seconds between hits of the whole flame.
    float DamageInterval = 0.0f;
};

// The flame's trigger: while firing it hits one main staying inside it per interval and marks every
// main inside it "Burning"; its own user is never touched.
class FlameThrowerDamage final : public platform::Cloneable<FlameThrowerDamage>,
                                 public FlameThrowerDamageAuthored,
                                 public platform::IContactHandler,
                                 public platform::ContactStayListener {
  public:
    FlameThrowerDamage() = default;
    FlameThrowerDamage(const FlameThrowerDamage& o)
        : Cloneable(o), FlameThrowerDamageAuthored(o), ContactStayListener() {}

    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }
    varnel::IMainBehaviour* Owner() const { return _owner.Get(); }
    void SetOwner(varnel::IMainBehaviour* main) { _owner = main; }
    bool IsFiring() const { return _isFiring; }
    void SetIsFiring(bool value) { _isFiring = value; }

    void OnTriggerStay(platform::Collider& other) override;

  private:
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    platform::InterfaceRef<varnel::IMainBehaviour> _owner;
    bool _isFiring = false;
    float _nextBurnTime = 0.0f;
};

struct FlameThrowerAbilityStateAuthored {
    // The user's weapon point on its blackboard.
    platform::Ref<varnel::TransformCVK> _weaponPivot;
    // Half-width of the sweep, degrees.
    float _rotateAngle = 0.0f;
    // Degrees per second.
    float _rotationSpeed = 0.0f;
};

// A flame on the user's weapon while the user has a target, its facing sweeping left and right.
class FlameThrowerAbilityState
    : public platform::Cloneable<FlameThrowerAbilityState, TargetedRoutineAbilityState>,
      public FlameThrowerAbilityStateAuthored {
  public:
    FlameThrowerAbilityState() = default;
    FlameThrowerAbilityState(const FlameThrowerAbilityState& o)
        : Cloneable(o), FlameThrowerAbilityStateAuthored(o) {}

    bool RotatingToPositive() const { return _rotatingToPositive; }

  protected:
    void OnBBMainEnter() override;
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void Sweep();
    FlameThrowerDamage* Damage() const;

    FlameThrowerAbilityDataSet* _flameThrowerData = nullptr;
    CharacterDataSet* _agentReferenceData = nullptr;
    varnel::RodiMovementDataSet* _userMovementData = nullptr;
    varnel::RodiMovementDataSet* _targetMovementData = nullptr;
    bool _isSwap = false;
    platform::Vector3 _startRotation;
    platform::Vector3 _desiredRotation;
    bool _rotatingToPositive = false;
};

}  // namespace qv

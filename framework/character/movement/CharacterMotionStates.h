#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/mains/ConfiguredUpdateField.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

namespace detail {

struct ConfiguredStepStateAuthored {
    // The update slot the step runs in.
    ConfiguredUpdateField _update;
};

// A state whose step runs in a configured update slot of its main while it is entered.
class ConfiguredStepState : public MonoStateComponent, public ConfiguredStepStateAuthored {
  public:
    ConfiguredStepState() = default;
    ConfiguredStepState(const ConfiguredStepState& o)
        : MonoStateComponent(o), ConfiguredStepStateAuthored(o) {}

  protected:
    // Resolves the state's data sets from its main.
    virtual void Resolve(IMainBehaviour& main) = 0;
    virtual void Step() = 0;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void RunStep() { Step(); }
};

// The facing transform's forward turned toward the target at the rate in degrees per second.
platform::Vector3 TurnToward(const RodiMovementDataSet& movement, platform::Vector3 target, float rate);

}  // namespace detail

struct RodiDesiredVelocityCalculationStateAuthored {
    KespDataSetGetter<RodiNumericAttributeDataSet> _moveSpeed;
    KespDataSetGetter<RodiMoveInputDataSet> _moveInput;
    KespDataSetGetter<RodiMovementDataSet> _movementData;
};

// Desired velocity = move input x move speed, each step.
class RodiDesiredVelocityCalculationState
    : public platform::Cloneable<RodiDesiredVelocityCalculationState, detail::ConfiguredStepState>,
      public RodiDesiredVelocityCalculationStateAuthored {
  public:
    RodiDesiredVelocityCalculationState() = default;
    RodiDesiredVelocityCalculationState(const RodiDesiredVelocityCalculationState& o)
        : Cloneable(o), RodiDesiredVelocityCalculationStateAuthored(o) {}

  protected:
    void Resolve(IMainBehaviour& main) override;
    void Step() override;
};

struct RodiDesiredMoveVelocityToDesiredLookDirectionAuthored {
    KespDataSetGetter<RodiNumericAttributeDataSet> _rotationRate;
    KespDataSetGetter<RodiMovementDataSet> _movementData;
};

// Turns the look direction toward the planar desired velocity, each step.
class RodiDesiredMoveVelocityToDesiredLookDirection
    : public platform::Cloneable<RodiDesiredMoveVelocityToDesiredLookDirection, detail::ConfiguredStepState>,
      public RodiDesiredMoveVelocityToDesiredLookDirectionAuthored {
  public:
    RodiDesiredMoveVelocityToDesiredLookDirection() = default;
    RodiDesiredMoveVelocityToDesiredLookDirection(const RodiDesiredMoveVelocityToDesiredLookDirection& o)
        : Cloneable(o), RodiDesiredMoveVelocityToDesiredLookDirectionAuthored(o) {}

  protected:
    void Resolve(IMainBehaviour& main) override;
    void Step() override;
};

struct RodiInputLookDirectionToDesiredLookDirectionAuthored {
    KespDataSetGetter<RodiMovementDataSet> _movementData;
    KespDataSetGetter<RodiNumericAttributeDataSet> _rotationRate;
    KespDataSetGetter<RodiMoveInputDataSet> _inputData;
};

// Turns the look direction toward the look input, each step.
class RodiInputLookDirectionToDesiredLookDirection
    : public platform::Cloneable<RodiInputLookDirectionToDesiredLookDirection, detail::ConfiguredStepState>,
      public RodiInputLookDirectionToDesiredLookDirectionAuthored {
  public:
    RodiInputLookDirectionToDesiredLookDirection() = default;
    RodiInputLookDirectionToDesiredLookDirection(const RodiInputLookDirectionToDesiredLookDirection& o)
        : Cloneable(o), RodiInputLookDirectionToDesiredLookDirectionAuthored(o) {}

  protected:
    void Resolve(IMainBehaviour& main) override;
    void Step() override;
};

struct RodiWhileWindowLookInputDirectionAuthored {
    MomentWindowGroupField _lookGroup;
    KespDataSetGetter<RodiNumericAttributeDataSet> _rotateRate;
    KespDataSetGetter<RodiMovementDataSet> _movementData;
    KespDataSetGetter<RodiMoveInputDataSet> _inputData;
};

// Turns the look direction toward the look input once a frame while a window of its group is open.
class RodiWhileWindowLookInputDirection
    : public platform::Cloneable<RodiWhileWindowLookInputDirection, MonoStateComponent>,
      public RodiWhileWindowLookInputDirectionAuthored {
  public:
    RodiWhileWindowLookInputDirection() = default;
    RodiWhileWindowLookInputDirection(const RodiWhileWindowLookInputDirection& o)
        : Cloneable(o), RodiWhileWindowLookInputDirectionAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnGroupUpdate(MomentWindowGroup&);

    MomentWindowGroup* _subscribed = nullptr;
};

struct RodiRootMotionDesiredVelocityCalculationAuthored {
    KespDataSetGetter<RodiMovementDataSet> _movementData;
    KespDataSetGetter<RodiAnimatedCharacterDataSet> _animatedData;
    float _velocityScale = 1.0f;
};

// Desired velocity = the root motion without its sideways part relative to the facing, scaled.
class RodiRootMotionDesiredVelocityCalculation
    : public platform::Cloneable<RodiRootMotionDesiredVelocityCalculation, detail::ConfiguredStepState>,
      public RodiRootMotionDesiredVelocityCalculationAuthored {
  public:
    RodiRootMotionDesiredVelocityCalculation() = default;
    RodiRootMotionDesiredVelocityCalculation(const RodiRootMotionDesiredVelocityCalculation& o)
        : Cloneable(o), RodiRootMotionDesiredVelocityCalculationAuthored(o) {}

  protected:
    void Resolve(IMainBehaviour& main) override;
    void Step() override;
};

struct RodiLocomotionBranchStateAuthored {
    platform::Ref<GenericKey> _airborneTag;
    StateField _groundedState;
    StateField _airborneState;
};

// Keeps the airborne sub-state entered while the main carries the airborne tag, else the grounded
// one.
class RodiLocomotionBranchState
    : public platform::Cloneable<RodiLocomotionBranchState, BranchMonoStateComponent>,
      public RodiLocomotionBranchStateAuthored {
  public:
    RodiLocomotionBranchState() = default;
    RodiLocomotionBranchState(const RodiLocomotionBranchState& o)
        : Cloneable(o), RodiLocomotionBranchStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    IActorState* InitialState() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    bool IsAirborne() const;
    void OnTagsChanged(MainBehaviour&, const std::string& tag);

    platform::Ref<MainBehaviour> _subscribed;
};

}  // namespace varnel

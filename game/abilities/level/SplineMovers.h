#pragma once

#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/splines/Spline.h"

namespace varnel {
class BaseVariableBlackboard;
}

namespace qv {

struct SplineRigidbodyMovementAuthored {
    bool _stopAtEnd = true;
    // World units per second along the spline, and the gain of the pull back onto it.
    float _moveSpeed = 0.0f;
    bool _rotate = true;
    platform::Ref<platform::SplineContainer> _spline;
    // From the spline's start, in world units.
    float _currentTraveledDistance = 0.0f;
    platform::Ref<platform::Rigidbody> _rigidbody;
    // Read by no operation.
    bool _beginInactive = false;
    float _fragment = 0.0f;
    platform::Vector3 _velocity;
};

// Moves a rigid body along a spline by travelled distance: its velocity each physics step draws it
// to the spline point at that distance, so a body pushed off is pulled back.
class SplineRigidbodyMovement : public platform::Cloneable<SplineRigidbodyMovement, platform::Behaviour>,
                                public SplineRigidbodyMovementAuthored {
  public:
    SplineRigidbodyMovement() = default;
    SplineRigidbodyMovement(const SplineRigidbodyMovement& o)
        : Cloneable(o), SplineRigidbodyMovementAuthored(o) {}

    bool StopAtEnd() const { return _stopAtEnd; }
    void SetStopAtEnd(bool value) { _stopAtEnd = value; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    platform::SplineContainer* Spline() const { return _spline.Get(); }
    void SetSpline(platform::SplineContainer* spline) { _spline = spline; }
    float Percentage() const { return _percentage; }
    bool IsAtEnd() const { return _isAtEnd; }
    bool CanMove() const { return _canMove; }
    float CurrentTraveledDistance() const { return _currentTraveledDistance; }
    platform::Event<>& onEndReached() { return _onEndReached; }

    // Places the mover at a distance (limited to the length) and moves it from there.
    void ResetAndMove(float startingTraveledDistance);

    void Start() override;
    void FixedUpdate() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    float Length() const;
    platform::Vector3 PositionAt(float distance) const;
    platform::Vector3 TangentAt(float distance) const;
    // Velocity toward the spline point at the travelled distance, and the turn along the spline.
    void Steer();
    void RaiseEndOnce();

    bool _canMove = true;
    float _percentage = 0.0f;
    bool _isAtEnd = false;
    bool _canSendEndEvent = false;
    platform::Event<> _onEndReached;
};

class SplineRigidbodyMovementCVK
    : public varnel::FieldKey<SplineRigidbodyMovementCVK, platform::Ref<SplineRigidbodyMovement>> {};
class SplineControllerCVK
    : public varnel::FieldKey<SplineControllerCVK, platform::Ref<platform::SplineController>> {};
class ArclineSplineCVK : public varnel::CustomVariableKey<platform::Ref<platform::SplineContainer>> {};

// Presets one spline variable.
class ArclineSplineVBO
    : public platform::Cloneable<
          ArclineSplineVBO,
          varnel::GenericSingularVBO<ArclineSplineCVK, platform::Ref<platform::SplineContainer>>> {};

struct SplineMovementStateAuthored {
    platform::Ref<SplineRigidbodyMovementCVK> _splineControllerCVK;
    platform::Ref<varnel::floatCVK> _moveSpeedCVK;
    platform::Ref<varnel::GameObjectCVK> _splineObjectCVK;
    // Read from the spline object's own blackboard.
    platform::Ref<varnel::AnimationCurveCVK> _moveSpeedCurveCVK;
};

// Owns a mover's speed while entered: the speed value times the speed curve at the travelled
// fraction; leaves it at 0.
class SplineMovementState : public platform::Cloneable<SplineMovementState, varnel::MonoStateComponent>,
                            public SplineMovementStateAuthored {
  public:
    SplineMovementState() = default;
    SplineMovementState(const SplineMovementState& o) : Cloneable(o), SplineMovementStateAuthored(o) {}

    float DesiredSpeed() const { return _desiredSpeed; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    float CurveAt(float fraction) const;

    platform::Ref<SplineRigidbodyMovement> _mover;
    varnel::IVariable<float>* _moveSpeed = nullptr;
    varnel::IVariable<platform::AnimationCurve>* _moveSpeedCurve = nullptr;
    platform::Ref<platform::SplineContainer> _spline;
    varnel::BaseVariableBlackboard* _splineObjectBlackboard = nullptr;
    float _desiredSpeed = 0.0f;
    bool _follows = false;
};

struct OnSplineControllerFinishSetBoolStateAuthored {
    platform::Ref<SplineRigidbodyMovementCVK> _splineRigidbodyMovementCVK;
    platform::Ref<varnel::boolCVK> _booleanCVK;
};

// Sets a bool variable when the mover reaches its end; clears it on entry.
class OnSplineControllerFinishSetBoolState
    : public platform::Cloneable<OnSplineControllerFinishSetBoolState, varnel::MonoStateComponent>,
      public OnSplineControllerFinishSetBoolStateAuthored {
  public:
    OnSplineControllerFinishSetBoolState() = default;
    OnSplineControllerFinishSetBoolState(const OnSplineControllerFinishSetBoolState& o)
        : Cloneable(o), OnSplineControllerFinishSetBoolStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnEndReached();

    platform::Ref<SplineRigidbodyMovement> _splineRigidbodyMovement;
    varnel::IVariable<bool>* _boolean = nullptr;
};

}  // namespace qv

VARNEL_KEY_COMPILED_APART(platform::Ref<qv::SplineRigidbodyMovement>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::SplineController>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::SplineContainer>);

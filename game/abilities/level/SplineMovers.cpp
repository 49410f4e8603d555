/*
 * Moves a rigidbody along a spline and lets states set its speed and react to its end. The mover
 * advances a travelled distance in each fixed step, steers the body toward that point by velocity,
 * and publishes its progress as a fraction. SplineMovementState reads that fraction every update
 * and feeds back a speed shaped by a curve, so the two form a loop.
 * OnSplineControllerFinishSetBoolState turns the mover's end event into a blackboard bool. Both
 * states find the mover through blackboard keys on entry.
 */
#include "game/abilities/level/SplineMovers.h"

#include <cmath>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/RefMap.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

VARNEL_KEY_COMPILED_HERE(platform::Ref<qv::SplineRigidbodyMovement>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::SplineController>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::SplineContainer>);

namespace qv {

float SplineRigidbodyMovement::Length() const {
    const platform::SplineContainer* container = _spline.Get();
    return container ? container->GetSpline().Length() : 0.0f;
}

platform::Vector3 SplineRigidbodyMovement::PositionAt(float distance) const {
    const platform::SplineContainer* container = _spline.Get();
    if (!container) return {};
    const platform::Spline& spline = container->GetSpline();
    // The spline works in its container's local space, so the point is turned into a world
    // position here. The distance is applied before that transform.
    return container->GetSceneObject()->GetTransform().TransformPoint(
        spline.Evaluate(spline.ParameterAt(distance)));
}

platform::Vector3 SplineRigidbodyMovement::TangentAt(float distance) const {
    const platform::SplineContainer* container = _spline.Get();
    if (!container) return {};
    const platform::Spline& spline = container->GetSpline();
    return container->GetSceneObject()->GetTransform().TransformDirection(
        spline.Tangent(spline.ParameterAt(distance)));
}

void SplineRigidbodyMovement::Steer() {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    // Velocity is the gap to the path point times the speed: a gap of 0.5 at speed 4 gives 2 units
    // per second. A speed of 0 therefore halts the body.
    body->SetVelocity((PositionAt(_currentTraveledDistance) - body->Position()) * _moveSpeed);
    const platform::Vector3 tangent = TangentAt(_currentTraveledDistance).Normalized();
    // A zero tangent gives no direction to look along, so the body keeps its rotation.
    if (_rotate && tangent != platform::Vector3())
        body->MoveRotation(platform::Quaternion::LookRotation(tangent));
}

void SplineRigidbodyMovement::RaiseEndOnce() {
    // Start arms the event and nothing in FixedUpdate or ResetAndMove arms it again, so a mover
    // that laps the spline reports its first arrival only.
    if (!_isAtEnd || !_canSendEndEvent) return;
    _onEndReached.Raise();
    _canSendEndEvent = false;
}

void SplineRigidbodyMovement::Start() {
    const float length = Length();
    // Wraps the starting distance into the spline: with length 10, 23 becomes 3, and -4 stays -4
    // after fmod and then becomes 6. A missing or empty spline gives 0 and avoids a division by
    // zero.
    _currentTraveledDistance = length > 0.0f ? std::fmod(_currentTraveledDistance, length) : 0.0f;
    if (_currentTraveledDistance < 0.0f) _currentTraveledDistance += length;
    if (platform::Rigidbody* body = _rigidbody.Get()) {
        // Places the body on the path at once, where Steer would only give it a velocity toward
        // it.
        body->MovePosition(PositionAt(_currentTraveledDistance));
        const platform::Vector3 tangent = TangentAt(_currentTraveledDistance).Normalized();
        if (_rotate && tangent != platform::Vector3())
            body->MoveRotation(platform::Quaternion::LookRotation(tangent));
    }
    _percentage = length > 0.0f ? _currentTraveledDistance / length : 0.0f;
    _canSendEndEvent = true;
}

void SplineRigidbodyMovement::FixedUpdate() {
    const float length = Length();
    if (length <= 0.0f) return;
    const float step = _moveSpeed * platform::Time::FixedDeltaTime();
    // The end is reported in the step that would carry the mover past it, before the step.
    if ((_currentTraveledDistance + step) / length >= 1.0f) {
        // With length 10 and a step of 0.1, a mover at 9.95 would reach 10.05 and counts as at the
        // end. It then either stays at 10 or wraps to 0.05, depending on _stopAtEnd.
        _isAtEnd = true;
        if (_stopAtEnd) {
            _currentTraveledDistance = length;
            _canMove = false;
        }
    } else {
        _isAtEnd = false;
    }
    // _canMove holds a stopped mover in place: without it, fmod would carry a distance of 10 plus
    // a step back to the start.
    if (_canMove) _currentTraveledDistance = std::fmod(_currentTraveledDistance + step, length);
    Steer();
    _percentage = _currentTraveledDistance / length;
    // Raised last, so listeners see the progress and steering of this step.
    RaiseEndOnce();
}

void SplineRigidbodyMovement::ResetAndMove(float startingTraveledDistance) {
    const float length = Length();
    // Only the upper side is clamped: with length 10, a start of 12 becomes 10 and is handled as
    // the end, while 4 gives a percentage of 0.4 and returns early. A spline without length counts
    // as finished.
    _currentTraveledDistance = startingTraveledDistance > length ? length : startingTraveledDistance;
    Steer();
    _percentage = length > 0.0f ? _currentTraveledDistance / length : 1.0f;
    if (_percentage < 1.0f) {
        _isAtEnd = false;
        return;
    }
    _isAtEnd = true;
    if (_stopAtEnd) {
        _currentTraveledDistance = length;
        _canMove = false;
    }
    RaiseEndOnce();
}

void SplineRigidbodyMovement::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_spline);
    map.RemapInPlace(_rigidbody);
}

void SplineMovementState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::IVariableBlackboard* board = VariableBlackboard();
    // Cleared first, so an entry with no blackboard or a missing key does not go on using what an
    // earlier entry found.
    _mover = nullptr;
    _moveSpeed = nullptr;
    _moveSpeedCurve = nullptr;
    _splineObjectBlackboard = nullptr;
    if (!board) return;
    if (auto* key = _splineControllerCVK.Get())
        if (auto* variable = board->Get<platform::Ref<SplineRigidbodyMovement>>(*key))
            _mover = variable->Value();
    platform::SceneObject* splineObject = nullptr;
    if (auto* key = _splineObjectCVK.Get())
        if (auto* variable = board->Get<platform::Ref<platform::SceneObject>>(*key))
            splineObject = variable->Value().Get();
    _spline = splineObject ? splineObject->GetComponent<platform::SplineContainer>() : nullptr;
    _splineObjectBlackboard =
        splineObject ? splineObject->GetComponent<varnel::BaseVariableBlackboard>() : nullptr;
    // The curve comes from the spline object's own blackboard, while the base speed comes from
    // this state's, so each spline can shape the speed its own way.
    if (_splineObjectBlackboard && _moveSpeedCurveCVK)
        _moveSpeedCurve = _splineObjectBlackboard->Get<platform::AnimationCurve>(*_moveSpeedCurveCVK);
    if (_moveSpeedCVK) _moveSpeed = board->Get<float>(*_moveSpeedCVK);
    // Sets the speed before the first update: a base of 6 and a curve value of 0.5 at the start
    // give 3.
    _desiredSpeed = (_moveSpeed ? _moveSpeed->Value() : 0.0f) * CurveAt(0.0f);
    if (SplineRigidbodyMovement* mover = _mover.Get()) mover->SetMoveSpeed(_desiredSpeed);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&SplineMovementState::OnUpdate>(*this));
        _follows = true;
    }
}

void SplineMovementState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (SplineRigidbodyMovement* mover = _mover.Get()) mover->SetMoveSpeed(0.0f);
    if (_follows)
        if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
            updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&SplineMovementState::OnUpdate>(*this));
    _follows = false;
}

float SplineMovementState::CurveAt(float fraction) const {
    // No curve means speed 0, so the mover stands still.
    return _moveSpeedCurve ? _moveSpeedCurve->Value().Evaluate(fraction) : 0.0f;
}

void SplineMovementState::OnUpdate() {
    SplineRigidbodyMovement* mover = _mover.Get();
    if (!mover) return;
    // Both values are read live, so a changed speed variable takes effect on the next update. A
    // curve that is 0 at the start holds a mover there, since its progress grows only with speed.
    _desiredSpeed = CurveAt(mover->Percentage()) * (_moveSpeed ? _moveSpeed->Value() : 0.0f);
    mover->SetMoveSpeed(_desiredSpeed);
}

void OnSplineControllerFinishSetBoolState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::IVariableBlackboard* board = VariableBlackboard();
    _splineRigidbodyMovement = nullptr;
    _boolean = nullptr;
    if (!board) return;
    if (auto* key = _splineRigidbodyMovementCVK.Get())
        if (auto* variable = board->Get<platform::Ref<SplineRigidbodyMovement>>(*key))
            _splineRigidbodyMovement = variable->Value();
    if (auto* key = _booleanCVK.Get()) _boolean = board->Get<bool>(*key);
    // Reset before subscribing, so an end reported from here on is not overwritten. If the mover
    // has already sent its one event, the bool stays false.
    if (_boolean) _boolean->SetValue(false);
    if (SplineRigidbodyMovement* mover = _splineRigidbodyMovement.Get())
        mover->onEndReached().Add<&OnSplineControllerFinishSetBoolState::OnEndReached>(*this);
}

void OnSplineControllerFinishSetBoolState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (SplineRigidbodyMovement* mover = _splineRigidbodyMovement.Get())
        mover->onEndReached().Remove<&OnSplineControllerFinishSetBoolState::OnEndReached>(*this);
}

void OnSplineControllerFinishSetBoolState::OnEndReached() {
    if (_boolean) _boolean->SetValue(true);
}

}  // namespace qv

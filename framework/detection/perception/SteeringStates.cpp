/*
 * Per-frame states here steer an agent by turning blackboard variables into other blackboard
 * variables; the only transform moved is the look target. ResolveFields hands the blackboard to
 * the fields, and OnUpdate reads them through SteeringValueOf, so an absent variable counts as a
 * default. One state follows a target point, one decides whether the current ability reaches a
 * point, and one does both against the player. A frame that lacks a needed transform returns early
 * and leaves the remaining outputs as last written.
 */
#include "framework/detection/perception/SteeringStates.h"

#include <string>

#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/objects/Transform.h"

namespace varnel {

using platform::Quaternion;
using platform::Vector3;

namespace detail {

bool WithinReach(const std::vector<float>& reaches, int index, float distance, bool& reported,
                 const platform::Object* context) {
    // With reaches {2, 5}, index 1 at distance 5 is still within reach, as the limit is inclusive;
    // index 2 or -1 is refused.
    if (index < 0 || static_cast<size_t>(index) >= reaches.size()) {
        if (!reported) {
            platform::Log::Error("Ability index " + std::to_string(index) + " has no usage distance (" +
                                     std::to_string(reaches.size()) + " given)",
                                 context);
            reported = true;
        }
        return false;
    }
    return distance <= reaches[static_cast<size_t>(index)];
}

}  // namespace detail

namespace {
// Without a variable the result is value-initialised: false, 0, a zero vector or a null reference.
// An absent ability index therefore selects the first reach.
template <class TField>
auto SteeringValueOf(TField& field) -> decltype(field.Value()) {
    return field.Variable() ? field.Value() : decltype(field.Value()){};
}
// The point is in carrier space, 8 ahead and heightOffset up, so the look target turns with the
// carrier.
void PlaceLookTarget(platform::Transform* target, const platform::Transform& carrier, float heightOffset) {
    if (target) target->SetPosition(carrier.TransformPoint({0, heightOffset, 8}));
}
}  // namespace

// ---- AIMoveToTargetPointState

void AIMoveToTargetPointState::ResolveFields(IVariableBlackboard* board) {
    _targetPoint.Get(board);
    _movePosition.Get(board);
    _hasMoveTarget.Get(board);
    _lookDirection.Get(board);
    _facingDirection.Get(board);
    if (_hasIK) _setLookIKTarget.Get(board);
    _usedCharacterFollower.Get(board);
    _lookDirection2.Get(board);
    _worldMoveDirection.Get(board);
    _lookPosition.Get(board);
    _hasMoveTarget.SetValue(true);
}

void AIMoveToTargetPointState::OnUpdate() {
    const platform::Transform* carrier = SteeringValueOf(_usedCharacterFollower).Get();
    if (!carrier) return;
    const Vector3 position = carrier->Position();
    const Vector3 target = SteeringValueOf(_targetPoint);
    if (_lookDirectionIsTargetPointDirection) {
        // Heights are dropped so that the facing stays level. A target straight above or below
        // leaves no direction, and the carrier's forward then stands in for the zero vector, which
        // gives LookRotation nothing to face.
        Vector3 d = Vector3(target.x, 0, target.z) - Vector3(position.x, 0, position.z);
        d = d.Normalized();
        if (d == Vector3::zero) d = carrier->Forward();
        _facingDirection.SetValue(Quaternion::LookRotation(d, Vector3::up));
        _lookDirection2.SetValue(d);
        _worldMoveDirection.SetValue(d);
        _lookPosition.SetValue(position + d * 4.0f + Vector3::up * 1.4f);
    } else {
        Vector3 v = SteeringValueOf(_lookDirection);
        if (v == Vector3::zero) v = carrier->Forward();
        _facingDirection.SetValue(Quaternion::LookRotation(v, Vector3::up));
    }
    if (_hasIK) PlaceLookTarget(SteeringValueOf(_setLookIKTarget).Get(), *carrier, _heightOffset);
    if (!_shouldKeepRange) {
        _movePosition.SetValue(target);
        return;
    }
    // Between the two distances the move position keeps its last value.
    const float a = Vector3::Distance(position, target);
    // With 5 and 4, a distance of 6 moves on to the target, 4.5 changes nothing and 3 holds the
    // current position. The gap keeps the agent from switching back and forth around a single
    // distance.
    if (a > _keepRangeAfterStopStartingDistance) _movePosition.SetValue(target);
    if (a < _keepRangeWhileChasingStopDistance) _movePosition.SetValue(position);
}

// ---- AIAttackToTargetPointState

void AIAttackToTargetPointState::ResolveFields(IVariableBlackboard* board) {
    _attackedPosition.Get(board);
    _isDesireUseAbility.Get(board);
    _isBusyUsingAbility.Get(board);
    _currentAbilityIndex.Get(board);
    _moveTransform.Get(board);
}

// The distance includes height, and without a body the wish keeps its last value.
void AIAttackToTargetPointState::OnUpdate() {
    const platform::Transform* body = SteeringValueOf(_moveTransform).Get();
    if (!body) return;
    const float distance = Vector3::Distance(SteeringValueOf(_attackedPosition), body->Position());
    _isDesireUseAbility.SetValue(detail::WithinReach(
        _abilityUsageDistances, SteeringValueOf(_currentAbilityIndex), distance, _reportedIndex, this));
}

// ---- AICharacterInputState

void AICharacterInputState::ResolveFields(IVariableBlackboard* board) {
    _playerActor.Get(board);
    _isPlayerDying.Get(board);
    _isPlayerDead.Get(board);
    _movePosition.Get(board);
    _isDesireUseAbility.Get(board);
    _isBusyUsingAbility.Get(board);
    _currentAbilityIndex.Get(board);
    _hasMoveTarget.Get(board);
    _lookDirection.Get(board);
    _facingDirection.Get(board);
    _setLookIKTarget.Get(board);
    _usedCharacterFollower.Get(board);
    if (_hasMoveTarget.Variable()) _hasMoveTarget.SetValue(true);
}

// A dying or dead player clears only the wish to attack; move position and facing keep their last
// values.
void AICharacterInputState::OnUpdate() {
    if (SteeringValueOf(_isPlayerDying) || SteeringValueOf(_isPlayerDead)) {
        _isDesireUseAbility.SetValue(false);
        return;
    }
    const varnel::Actor* player = SteeringValueOf(_playerActor).Get();
    const platform::Transform* carrier = SteeringValueOf(_usedCharacterFollower).Get();
    const platform::Transform* playerBody = player ? player->MovementTransform() : nullptr;
    if (!playerBody || !carrier) return;
    const Vector3 p = playerBody->Position();
    Vector3 d = (p - carrier->Position()).Normalized();
    d.y = 0.0f;
    if (_facingDirection.Variable()) _facingDirection.SetValue(Quaternion::LookRotation(d, Vector3::up));
    PlaceLookTarget(SteeringValueOf(_setLookIKTarget).Get(), *carrier, _heightOffset);
    _movePosition.SetValue(p);
    // Reach is measured from the main's own movement transform, while facing uses the carrier.
    // Without it the move position is already updated but the wish stays as it was.
    const platform::Transform* own = Main() ? Main()->MovementTransform() : nullptr;
    if (!own) return;
    _isDesireUseAbility.SetValue(
        detail::WithinReach(_abilityUsageDistances, SteeringValueOf(_currentAbilityIndex),
                            Vector3::Distance(p, own->Position()), _reportedIndex, this));
}

}  // namespace varnel

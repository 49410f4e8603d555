/*
 * Connects blackboard variables to the embedded mover while the state is entered. The mover steps
 * in the physics batch, whereas OnUpdate runs with the main's update: it passes in target and
 * speed and reads back the velocity of the latest physics step. Arrival comes the other way, as an
 * event from the mover that is passed on as a local signal.
 */
#include "framework/detection/navigation/PathfindingCalculatorState.h"

#include "framework/foundation/timing/UpdateBehaviours.h"

namespace varnel {

void PathfindingCalculatorState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    _moveTransform.Get(board);
    _moveSpeed.Get(board);
    _moveTarget.Get(board);
    _desiredVelocity.Get(board);
    _hasMoveTarget.Get(board);
    _seeker.Get(board);
    _desiredDirection.Get(board);
}

void PathfindingCalculatorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Transform and seeker are set before the mover joins the batch, so its first step already has
    // both.
    _pathfindingCalculator.MovementTransform = _moveTransform.Value();
    _pathfindingCalculator.Seeker = _seeker.Value();
    _pathfindingCalculator.onTargetReached().Add<&PathfindingCalculatorState::OnTargetReached>(*this);
    _pathfindingCalculator.CheckoutStart();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&PathfindingCalculatorState::OnUpdate>(*this));
}

void PathfindingCalculatorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _pathfindingCalculator.onTargetReached().Remove<&PathfindingCalculatorState::OnTargetReached>(*this);
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&PathfindingCalculatorState::OnUpdate>(*this));
    // The mover keeps its path and destination on leaving, so entering again starts from them.
    _pathfindingCalculator.CheckoutExit();
}

void PathfindingCalculatorState::OnUpdate() {
    platform::Transform* body = _moveTransform.Value().Get();
    if (!body) return;
    if (!_hasMoveTarget.Value()) {
        // Aiming at the body's own position keeps the timer from searching towards the old target.
        // The facing stays as it is, since a zero velocity has no direction.
        _pathfindingCalculator.SetDestination(body->Position());
        _desiredVelocity.SetValue(platform::Vector3());
        _desiredDirection.SetValue(body->Forward());
        return;
    }
    _pathfindingCalculator.MaxSpeed = _speed * _moveSpeed.Value();
    const platform::Vector3 target = _moveTarget.Value();
    _pathfindingCalculator.SetDestination(target);
    const platform::Vector3 offset = target - body->Position();
    const platform::Vector2 final = _pathfindingCalculator.FinalVelocity2D();
    // Within 2 units the path is bypassed and the raw offset serves as velocity, height included
    // and not limited by MaxSpeed: 1.5 away gives speed 1.5, shrinking towards the target. Farther
    // out the path velocity is used, with no vertical part.
    const platform::Vector3 velocity =
        offset.Magnitude() < 2.0f ? offset : platform::Vector3(final.x, 0.0f, final.y);
    _desiredVelocity.SetValue(velocity);
    _desiredDirection.SetValue(velocity.Normalized());
}

// Called from within the mover's step or while it takes over a path, not from OnUpdate. The signal
// is optional.
void PathfindingCalculatorState::OnTargetReached() {
    if (EventSignalContainer* signal = _raisedReachedTargetPoint.Get()) RaiseLocalEvent(signal);
}

}  // namespace varnel

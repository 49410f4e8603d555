/*
 * Publishes a root motion velocity in each fixed step without moving the body itself. Entry
 * resolves the fields, chooses between the animator's motion and the clip's own root curves, and
 * subscribes the step. The step scales the chosen velocity and writes it to _finalDesiredVelocity
 * for others to read.
 */
#include "framework/animation/locomotion/DirectionalAnimationRootMotionHandlingState.h"

#include "framework/foundation/timing/UpdateBehaviours.h"

namespace varnel {

ClipdeckLayerPlayerState* DirectionalAnimationRootMotionHandlingState::LayerPlayer() const {
    return _layerPlayer.Value().Get();
}

void DirectionalAnimationRootMotionHandlingState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    _groundControl.Get(board);
    _airControl.Get(board);
    _isGrounded.Get(board);
    _finalDesiredVelocity.Get(board);
    _groundArgs.Get(board);
    _animatorMotion.Get(board);
    _rigidbody.Get(board);
    _direction.Get(board);
    _updateRotation.Get(board);
    _layerPlayer.Get(board);
    if (ClipdeckLayerPlayerState* player = LayerPlayer()) {
        ClipdeckPlayData* current = player->CurrentPlayData();
        // Decided once on entry from the clip playing then; a clip that starts later in the same
        // stay does not change the choice.
        _isUsingCustomRootMotion = current && current->UseCustomRootMotion;
    }
    _movementHandler.InitializeIfNot(_rigidbody.Value().Get());
    _movementHandler.ResetDesiredVelocity(platform::Vector3());
    if (IFixedUpdateBehaviour* steps = FixedUpdateBehaviour()) {
        steps->AddOnFixedUpdate(
            UpdateAction::Bind<&DirectionalAnimationRootMotionHandlingState::OnFixedUpdate>(*this));
        _subscribed = true;
    }
}

void DirectionalAnimationRootMotionHandlingState::OnActorExit() {
    if (!_subscribed) return;
    if (IFixedUpdateBehaviour* steps = FixedUpdateBehaviour())
        steps->RemoveOnFixedUpdate(
            UpdateAction::Bind<&DirectionalAnimationRootMotionHandlingState::OnFixedUpdate>(*this));
    _subscribed = false;
}

// Each missing link, be it motion, player, clip or curves, gives a zero velocity, so the step
// writes a defined value.
platform::Vector3 DirectionalAnimationRootMotionHandlingState::RootMotionVelocity() const {
    AnimatorMotion* motion = _animatorMotion.Value().Get();
    if (!_isUsingCustomRootMotion) return motion ? motion->Velocity() : platform::Vector3();
    ClipdeckLayerPlayerState* player = LayerPlayer();
    ClipdeckPlayData* current = player ? player->CurrentPlayData() : nullptr;
    if (!current || !current->CustomRootT) return platform::Vector3();
    const platform::Vector3 local = current->CustomRootT->LastEvaluation();
    // The curves move the root in the animator's own space.
    platform::Animator* animator = motion ? motion->Animator() : nullptr;
    // Turns the direction into world space. Without an animator there is no frame to turn from,
    // and the curve value is used unchanged.
    return animator ? animator->GetTransform()->TransformDirection(local) : local;
}

void DirectionalAnimationRootMotionHandlingState::OnFixedUpdate() {
    // With a multiplier of 1.5, a root motion of (0, 0, 2) is published as (0, 0, 3).
    _finalDesiredVelocity.SetValue(RootMotionVelocity() * _rootMotionVelocityMultiplier);
}

}  // namespace varnel

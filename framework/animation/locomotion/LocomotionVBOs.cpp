/*
 * Fills a blackboard with the variables for moving and animating a character. Each ApplyOverrides
 * passes its keys one by one to Install, with either an authored value or a neutral start value.
 */
#include "framework/animation/locomotion/LocomotionVBOs.h"

#include "platform/core/Boxed.h"

namespace varnel {

namespace {
// Sets or creates the key's variable holding `value` (for the unvalued keys, the type's
// default); nothing without a key.
template <class TKey, class TValue>
void Install(BaseVariableBlackboard& blackboard, const platform::Ref<TKey>& key, const TValue& value) {
    // TValue is deduced from the argument and boxed as such, which is why the calls pass 0.0f for
    // float keys and false for the bool key.
    if (const TKey* live = key.Get()) blackboard.SetValueOrCreateNewAndSet(*live, platform::Boxed(value));
}
}  // namespace

void MovementActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    Install(blackboard, MoveTransformCVK, MoveTransform);
    // The velocities, the ground normal and the grounded flag have no authored value. Applying the
    // overrider again to a blackboard in use sets them back to zero and false.
    Install(blackboard, DesiredVelocityCVK, platform::Vector3());
    Install(blackboard, GroundNormalCVK, platform::Vector3());
    Install(blackboard, CurrentPhysicsVelocityCVK, platform::Vector3());
    Install(blackboard, BaseMoveSpeedCVK, BaseMoveSpeed);
    Install(blackboard, CurrentMoveSpeedCVK, CurrentMoveSpeed);
    Install(blackboard, MaxMoveSpeedCVK, MaxMoveSpeed);
    Install(blackboard, MinMoveSpeedCVK, MinMoveSpeed);
    Install(blackboard, GroundFrictionCVK, GroundFriction);
    Install(blackboard, AirFrictionCVK, AirFriction);
    Install(blackboard, MainRigidbodyCVK, MainRigidbody);
    Install(blackboard, IsOnGroundCVK, false);
}

void MovementActorVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    // Just the transform and the body are remapped here, after the base has done its own part; the
    // key references stay as they are.
    map.RemapInPlace(MoveTransform);
    map.RemapInPlace(MainRigidbody);
}

void LocomotionActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    Install(blackboard, LocomotionAnimParamCVK, 0.0f);
    Install(blackboard, LocomotionAnimSpeedCVK, 0.0f);
    Install(blackboard, MixerTransitionCVK, MixerTransition);
}

void Locomotion2DActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    Install(blackboard, LocomotionAnimParamXCVK, 0.0f);
    Install(blackboard, LocomotionAnimParamYCVK, 0.0f);
    Install(blackboard, LocomotionAnimSpeedCVK, 0.0f);
    Install(blackboard, MixerTransition2DCVK, MixerTransition2D);
}

}  // namespace varnel

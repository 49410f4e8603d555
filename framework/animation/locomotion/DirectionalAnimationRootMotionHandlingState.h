/*
 * Declares a state that ties animation root motion to a character's movement on the physics step.
 * Its inputs are variable fields resolved from blackboards or relations, plus two plain numbers,
 * all kept in a separate Authored struct. The movement handler and the two flags belong to one
 * running instance and stay out of that struct, which is what separates cloned settings from live
 * state.
 */
#pragma once

#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/movement/AnimatorMotion.h"
#include "framework/mains/movement/TopDownPlaneMovementHandler.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

struct DirectionalAnimationRootMotionHandlingStateAuthored {
    VarField<floatCVK, float> _groundControl;
    VarField<floatCVK, float> _airControl;
    VarField<boolCVK, bool> _isGrounded;
    VarField<Vector3CVK, platform::Vector3> _finalDesiredVelocity;
    VarField<GroundDetectionArgCVK, GroundDetectionArg> _groundArgs;
    RelationVariableField<AnimatorMotionCVK, platform::Ref<AnimatorMotion>> _animatorMotion;
    RelationVariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    RelationVariableField<Vector3CVK, platform::Vector3> _direction;
    RelationVariableField<boolCVK, bool> _updateRotation;
    RelationVariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>> _layerPlayer;
    float _rootMotionVelocityMultiplier = 1.0f;
    float _grounderForce = 100.0f;
};

// Turns the animation's root motion into the character's desired velocity each physics step: the
// play data's own root curves when it carries them, else the animator's root-motion velocity.
class DirectionalAnimationRootMotionHandlingState final
    : public platform::Cloneable<DirectionalAnimationRootMotionHandlingState, MonoStateComponent>,
      public DirectionalAnimationRootMotionHandlingStateAuthored {
  public:
    DirectionalAnimationRootMotionHandlingState() = default;
    // Copies just the two bases, so _movementHandler, _isUsingCustomRootMotion and _subscribed
    // take their defaults: a clone of a running state starts with a fresh handler and both flags
    // false. A new setting belongs in the Authored struct, where this constructor picks it up
    // without a change.
    DirectionalAnimationRootMotionHandlingState(const DirectionalAnimationRootMotionHandlingState& other)
        : platform::Cloneable<DirectionalAnimationRootMotionHandlingState, MonoStateComponent>(other),
          DirectionalAnimationRootMotionHandlingStateAuthored(other) {}

    void OnFixedUpdate();
    bool IsUsingCustomRootMotion() const { return _isUsingCustomRootMotion; }
    // The reference points into this state, so a caller must not keep it longer than the state
    // lives.
    const TopDownPlaneMovementHandler& MovementHandler() const { return _movementHandler; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    ClipdeckLayerPlayerState* LayerPlayer() const;
    platform::Vector3 RootMotionVelocity() const;

    TopDownPlaneMovementHandler _movementHandler;
    bool _isUsingCustomRootMotion = false;
    bool _subscribed = false;
};

}  // namespace varnel

/*
 * Keeps what is set up in advance apart from what arises while running. The three cloneable
 * components each derive from a struct of settings, and their copy constructors copy the base and
 * that struct, so the private run state of a copy starts from its defaults. LocomotionRanges
 * serves the two one-dimensional drivers; the two-dimensional state works from a velocity vector
 * instead. The state components resolve their keys and fields on entry, so their updates count on
 * an entry having come first.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/mains/movement/TopDownPlaneMovementHandler.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// How a movement speed maps onto a locomotion mixer: its parameter and its playback speed, each
// through a handling range of speeds onto a range of values.
struct LocomotionRanges {
    // In each of these pairs x is the start of the range and y its end. By default the playback
    // range begins at speed 5, just where the parameter range ends.
    platform::Vector2 ParameterHandling{0.0f, 5.0f};
    platform::Vector2 Parameter{0.0f, 3.0f};
    platform::Vector2 SpeedHandling{5.0f, 15.0f};
    platform::Vector2 Speed{1.0f, 1.3f};

    // The targets (parameter, animation speed) for a movement speed.
    std::pair<float, float> Targets(float moveSpeed) const;
    // Moves `current` toward `target` at the locomotion's smoothing rate over deltaTime.
    static float Smooth(float current, float target, float deltaTime);
};

// The keys are looked up in the blackboard on entry, so changing one later has no effect until the
// next entry.
struct AnimatedLocomotionAuthored {
    platform::Ref<RigidbodyCVK> _mainRigidbodyCVK;
    platform::Ref<Vector3CVK> _calculatedVelocityCVK;
    platform::Ref<Vector3CVK> _groundNormalCVK;
    platform::Ref<floatCVK> _groundFrictionCVK;
    platform::Ref<floatCVK> _airFrictionCVK;
    platform::Ref<boolCVK> _isOnGroundCVK;
    platform::Ref<Vector3CVK> _locomotionVelocityCVK;
    // This key and the three after it are needed together: if one is unset, the body is moved but
    // nothing is animated.
    platform::Ref<ClipdeckComponentCVK> _clipdeckComponentCVK;
    platform::Ref<LinearMixerTransitionCVK> _locomotionMixerTransitionCVK;
    platform::Ref<floatCVK> _locomotionAnimationSpeedCVK;
    platform::Ref<floatCVK> _locomotionParameterSpeedCVK;
    bool _applyGroundSnap = true;
    bool _doNotRotate = false;
    // Weight of each velocity axis in the speed used for animation; 0 leaves an axis out.
    platform::Vector3 _animationVelocityAxis{1.0f, 0.0f, 1.0f};
    LocomotionRanges _ranges;
    float _grounderForce = 100.0f;
};

// Moves a body toward its desired velocity in the physics step and drives a one-dimensional
// locomotion mixer from the body's speed (by default its horizontal speed).
class AnimatedLocomotion final : public platform::Cloneable<AnimatedLocomotion, MonoStateComponent>,
                                 public AnimatedLocomotionAuthored {
  public:
    AnimatedLocomotion() = default;
    // The variable pointers belong to the source's entry, and a copied _subscribed would make the
    // copy remove a subscription it never made.
    AnimatedLocomotion(const AnimatedLocomotion& other)
        : platform::Cloneable<AnimatedLocomotion, MonoStateComponent>(other),
          AnimatedLocomotionAuthored(other) {}

    void OnFixedUpdate();
    // Decided on entry from the assigned keys alone, so it can be true while MixerState() is null.
    bool CanAnimate() const { return _canAnimate; }
    platform::LinearMixerState* MixerState() const;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // These pointers are borrowed from the blackboard and looked up afresh on each entry. Null
    // means the key or the blackboard was absent, or the lookup found nothing.
    IVariable<platform::Ref<platform::Rigidbody>>* _rigidbody = nullptr;
    IVariable<platform::Vector3>* _calculatedVelocity = nullptr;
    IVariable<platform::Vector3>* _groundNormal = nullptr;
    IVariable<float>* _groundFriction = nullptr;
    IVariable<float>* _airFriction = nullptr;
    IVariable<bool>* _isOnGround = nullptr;
    IVariable<float>* _animationSpeed = nullptr;
    IVariable<float>* _parameterSpeed = nullptr;
    platform::Ref<platform::AnimationState> _mixerState;
    TopDownPlaneMovementHandler _movementHandler;
    bool _canAnimate = false;
    // Set when the fixed update was really added, so that exit removes no more than entry added.
    bool _subscribed = false;
};

struct MovementAnimationHandlerAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeckComponent;
    platform::Ref<platform::LinearMixerTransition> _moveLocomotion;
    LocomotionRanges _ranges;
};

// Plays and drives a one-dimensional locomotion mixer for code that owns it.
class MovementAnimationHandler : public MovementAnimationHandlerAuthored {
  public:
    // Does nothing until both the deck and the transition are set.
    void Play();
    // Meant for one call per frame: each call eases by the whole frame time, so a second one would
    // speed up the easing.
    void UpdateAnimation(float moveMagnitude);
    float CurrentParameter() const { return _currentParameter; }
    float CurrentAnimationSpeed() const { return _currentAnimationSpeed; }

  private:
    platform::Ref<platform::AnimationState> _moveLocomotionState;
    float _currentSpeed = 0.0f;
    // Starts at zero, so playback fades in: with a target of 1 and a frame time of 0.02, the first
    // update gives 0.2.
    float _currentAnimationSpeed = 0.0f;
    float _currentParameter = 0.0f;
};

struct RelativeMoveAnimation2DStateAuthored {
    // Read on entry and again on exit to name the same update, so it must not change in between.
    platform::Ref<GenericKey> _updateKey;
    RelationVariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>
        _clipdeckPlayerState;
    // Set this before entry, because the two idle fields are looked up there and only when it is
    // on.
    bool _useIdleRotate = false;
    RelationVariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _idleRotatePlayData;
    VarField<TransformCVK, platform::Ref<platform::Transform>> _idleRotateTarget;
    RelationVariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _locomotionPlayData;
    RelationVariableField<Vector3CVK, platform::Vector3> _currentVelocity;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _facingDefiner;
    // Turns the idle handling off, even when _useIdleRotate is set.
    bool _calculateExact = false;
    bool _useXY = false;
    // Must be above zero, since UpdatePlaySpeed() divides by it.
    float _animSpeedUpThreshold = 4.0f;
    bool _stopAnimationOnExit = false;
    bool _useLerp = false;
    // Multiplied by the frame time to give the share of the gap covered: 10 at 0.02 seconds gives
    // 0.2.
    float _lerpSpeed = 10.0f;
};

// Feeds a two-dimensional locomotion mixer with the velocity seen from the character's facing, and
// turns in place with an idle-turn mixer while the character stands.
class RelativeMoveAnimation2DState final
    : public platform::Cloneable<RelativeMoveAnimation2DState, MonoStateComponent>,
      public RelativeMoveAnimation2DStateAuthored {
  public:
    RelativeMoveAnimation2DState() = default;
    RelativeMoveAnimation2DState(const RelativeMoveAnimation2DState& other)
        : platform::Cloneable<RelativeMoveAnimation2DState, MonoStateComponent>(other),
          RelativeMoveAnimation2DStateAuthored(other) {}

    void UpdateAnimation();
    // Uses the relative velocity left by the last UpdateAnimation(), so call it after that.
    void UpdatePlaySpeed();
    platform::Vector3 RelativeVelocity() const { return _relativeVelocity; }
    // The turn in degrees found by the last idle update; it keeps that value while the character
    // moves.
    float RotateDelta() const { return _rotateDelta; }
    // Becomes true only through the idle handling, so it stays false for a character standing
    // still without _useIdleRotate.
    bool IsIdle() const { return _isIdle; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    static constexpr const char* kUpdateName = "RelativeMoveAnimation";
    ClipdeckLayerPlayerState* Player();
    ClipdeckPlayData* Locomotion();
    void UpdateRelativeVelocity();
    void SetParameter();
    platform::Vector3 IdleForward();

    bool _isIdle = false;
    float _rotateDelta = 0.0f;
    platform::Vector3 _prevIdleDirection;
    platform::Vector3 _currIdleDirection;
    // Stays empty unless the idle data yields a linear mixer; the turn is then still measured but
    // not shown.
    platform::Ref<platform::AnimationState> _idleRotateState;
    platform::Vector3 _relativeVelocity;
};

struct FootstepEffectBehaviourAuthored {
    platform::Ref<ClipdeckLayerPlayerState> _layerPlayer;
    std::vector<platform::Ref<platform::AudioClip>> _footstepClips;
    platform::Ref<platform::AudioSource> _footstepAudioSource;
    // In seconds, and shared by both feet: a left step soon after a right one is dropped as well.
    float _leastFootstepTime = 0.1f;
    // Event names are compared exactly, so these two must match the names in the clips, including
    // case.
    std::string _footstepR = "FootstepR";
    std::string _footstepL = "FootstepL";
};

// Plays a footstep sound on the layer player's footstep events while the locomotion mixer is past a
// walk, at most once per least footstep time.
class FootstepEffectBehaviour final : public platform::Cloneable<FootstepEffectBehaviour>,
                                      public FootstepEffectBehaviourAuthored {
  public:
    FootstepEffectBehaviour() = default;
    FootstepEffectBehaviour(const FootstepEffectBehaviour& other)
        : platform::Cloneable<FootstepEffectBehaviour>(other), FootstepEffectBehaviourAuthored(other) {}

    void Start() override;
    void OnDestroy() override;
    void OnClipdeckEvent(const std::string& eventName);
    void FootL() {}
    void FootR() {}

  private:
    float _lastFootstepTime = -1.0f;
    // Borrowed, and to be used only while _mixerHandle still refers to the state.
    platform::MixerState<float>* _mixerState = nullptr;
    platform::Ref<platform::AnimationState> _mixerHandle;
    bool _hasMixerState = false;
};

}  // namespace varnel

/*
 * Turns movement speeds and velocities into mixer parameters, playback speeds and footstep sounds.
 * The two state components look up their blackboard variables on entry, start their mixer and
 * subscribe an update, which they take back on exit. AnimatedLocomotion first moves the body and
 * then animates from its velocity, keeping the eased values in blackboard variables, while
 * MovementAnimationHandler eases values of its own from a speed its caller passes in. Both use
 * LocomotionRanges for the mapping and the easing. The footstep component runs on clip events
 * instead and takes its volume from the current mixer's parameter.
 */
#include "framework/animation/locomotion/AnimatedLocomotion.h"

#include "framework/foundation/collections/KListExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"

namespace varnel {

using platform::Mathf::InverseLerp;
using platform::Mathf::Lerp;

// The two fractions come from separate speed ranges, so parameter and playback speed can react to
// different parts of the movement speed. With the defaults, a speed of 2.5 gives t1 = 0.5 and
// parameter 1.5, and a speed of 10 gives t2 = 0.5 and playback speed 1.15.
std::pair<float, float> LocomotionRanges::Targets(float moveSpeed) const {
    const float t1 = InverseLerp(ParameterHandling.x, ParameterHandling.y, moveSpeed);
    const float t2 = InverseLerp(SpeedHandling.x, SpeedHandling.y, moveSpeed);
    return {Lerp(Parameter.x, Parameter.y, t1), Lerp(Speed.x, Speed.y, t2)};
}

// Covers a share of the remaining gap, so the change is quick at first and then slows. With a
// deltaTime of 0.02 the share is 0.2: from 0 toward 3 the value goes to 0.6 and then to 1.08. At
// 0.1 the share is 1 and the target is reached in one call.
float LocomotionRanges::Smooth(float current, float target, float deltaTime) {
    return Lerp(current, target, deltaTime * 10.0f);
}

namespace {
// An unset key or an absent blackboard gives null instead of a failure, which makes every variable
// optional. The callers keep the pointer and test it before use.
template <class TKey>
auto* Lookup(const platform::Ref<TKey>& key, IVariableBlackboard* blackboard) {
    return key && blackboard ? key->Get(*blackboard) : nullptr;
}
}  // namespace

platform::LinearMixerState* AnimatedLocomotion::MixerState() const {
    return dynamic_cast<platform::LinearMixerState*>(_mixerState.Get());
}

void AnimatedLocomotion::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    _rigidbody = Lookup(_mainRigidbodyCVK, board);
    _calculatedVelocity = Lookup(_calculatedVelocityCVK, board);
    _groundNormal = Lookup(_groundNormalCVK, board);
    _groundFriction = Lookup(_groundFrictionCVK, board);
    _airFriction = Lookup(_airFrictionCVK, board);
    _isOnGround = Lookup(_isOnGroundCVK, board);
    // This tells that the keys are assigned, not that the blackboard holds their variables; the
    // fixed step therefore tests the two speed pointers again.
    _canAnimate = _clipdeckComponentCVK && _locomotionMixerTransitionCVK && _locomotionAnimationSpeedCVK &&
                  _locomotionParameterSpeedCVK;
    if (_canAnimate) {
        auto* deck = Lookup(_clipdeckComponentCVK, board);
        auto* transition = Lookup(_locomotionMixerTransitionCVK, board);
        _animationSpeed = Lookup(_locomotionAnimationSpeedCVK, board);
        _parameterSpeed = Lookup(_locomotionParameterSpeedCVK, board);
        platform::AnimationDeck* component = deck ? deck->Value().Get() : nullptr;
        platform::LinearMixerTransition* mixer = transition ? transition->Value().Get() : nullptr;
        if (component && mixer) {
            platform::AnimationState* state = component->Layer(0).GetOrCreateState(*mixer);
            // A state of another type may still be played below, but it is not stored, so the
            // fixed step does not steer it.
            if (dynamic_cast<platform::LinearMixerState*>(state)) _mixerState = state;
            // Play is skipped while this state is already current, so entering again leaves a
            // running mixer untouched.
            if (component->Layer(0).CurrentState() != state) component->Play(*mixer);
        }
    }
    // Comes before the subscription because the fixed step hands its movement to this handler.
    _movementHandler.InitializeIfNot(_rigidbody ? _rigidbody->Value().Get() : nullptr);
    if (IFixedUpdateBehaviour* steps = FixedUpdateBehaviour()) {
        steps->AddOnFixedUpdate(UpdateAction::Bind<&AnimatedLocomotion::OnFixedUpdate>(*this));
        _subscribed = true;
    }
}

// Removes the action built from the same method and object as on entry. The flag makes an exit
// without a subscription, or a second exit, do nothing.
void AnimatedLocomotion::OnActorExit() {
    if (!_subscribed) return;
    if (IFixedUpdateBehaviour* steps = FixedUpdateBehaviour())
        steps->RemoveOnFixedUpdate(UpdateAction::Bind<&AnimatedLocomotion::OnFixedUpdate>(*this));
    _subscribed = false;
}

// Movement comes first and animation second. Without a body neither runs; without the animation
// variables the body is still moved.
void AnimatedLocomotion::OnFixedUpdate() {
    platform::Rigidbody* body = _rigidbody ? _rigidbody->Value().Get() : nullptr;
    if (!body) return;
    const platform::Vector3 desired =
        _calculatedVelocity ? _calculatedVelocity->Value() : platform::Vector3();
    // With no desired velocity the movement handler is not called at all, but the animation below
    // still follows the speed the body really has. Missing variables count as zero friction, not
    // on the ground and a normal pointing straight up.
    if (desired.SqrMagnitude() != 0.0f) {
        _movementHandler.UpdateMovement(
            desired, body, _groundFriction ? _groundFriction->Value() : 0.0f,
            _airFriction ? _airFriction->Value() : 0.0f, _isOnGround && _isOnGround->Value(),
            _applyGroundSnap, _doNotRotate, _grounderForce,
            _groundNormal ? _groundNormal->Value() : platform::Vector3(0, 1, 0), false, 10.0f, false);
    }
    if (!_canAnimate || !_animationSpeed || !_parameterSpeed) return;
    const platform::Vector3 v = body->Velocity();
    // The axis vector weights each component before the length is taken. With the default (1, 0,
    // 1), a velocity of (3, -10, 4) gives 5, so falling does not look like running.
    const float m = platform::Vector3(v.x * _animationVelocityAxis.x, v.y * _animationVelocityAxis.y,
                                      v.z * _animationVelocityAxis.z)
                        .Magnitude();
    const auto [parameter, speed] = _ranges.Targets(m);
    const float dt = platform::Time::DeltaTime();
    // The eased values live in the blackboard variables: the value read here is the starting point
    // of this step, so anything else that writes them shifts the easing. They are updated even
    // when there is no mixer to receive them.
    _animationSpeed->SetValue(LocomotionRanges::Smooth(_animationSpeed->Value(), speed, dt));
    _parameterSpeed->SetValue(LocomotionRanges::Smooth(_parameterSpeed->Value(), parameter, dt));
    if (platform::LinearMixerState* mixer = MixerState()) {
        mixer->SetSpeed(_animationSpeed->Value());
        mixer->SetParameter(_parameterSpeed->Value());
    }
}

void MovementAnimationHandler::Play() {
    platform::AnimationDeck* deck = _clipdeckComponent.Get();
    if (!deck || !_moveLocomotion) return;
    platform::AnimationState* state = deck->Play(*_moveLocomotion);
    if (dynamic_cast<platform::LinearMixerState*>(state)) _moveLocomotionState = state;
}

// Starts the mixer on the first call, and tries again on later calls for as long as no linear
// mixer state is held. The easing goes on meanwhile, so a mixer found later receives values
// already under way.
void MovementAnimationHandler::UpdateAnimation(float moveMagnitude) {
    if (!_moveLocomotionState) Play();
    _currentSpeed = moveMagnitude;
    const auto [parameter, speed] = _ranges.Targets(_currentSpeed);
    const float dt = platform::Time::DeltaTime();
    _currentAnimationSpeed = LocomotionRanges::Smooth(_currentAnimationSpeed, speed, dt);
    _currentParameter = LocomotionRanges::Smooth(_currentParameter, parameter, dt);
    if (auto* mixer = dynamic_cast<platform::LinearMixerState*>(_moveLocomotionState.Get())) {
        mixer->SetSpeed(_currentAnimationSpeed);
        mixer->SetParameter(_currentParameter);
    }
}

namespace {
// Returns the raw pointer inside a shared pointer without taking a share, so the result is good
// only while the variable keeps its value. It is null when the field has no variable or the
// variable holds nothing.
template <class TField>
auto HeldPointer(TField& field) {
    auto* variable = field.Variable();
    return variable ? variable->Value().get() : nullptr;
}
}  // namespace

ClipdeckLayerPlayerState* RelativeMoveAnimation2DState::Player() {
    auto* variable = _clipdeckPlayerState.Variable();
    return variable ? variable->Value().Get() : nullptr;
}

ClipdeckPlayData* RelativeMoveAnimation2DState::Locomotion() { return HeldPointer(_locomotionPlayData); }

// The height is dropped so that the angle between two of these directions is a pure turn about the
// vertical axis. The result is not brought back to length 1, which does not matter for an angle.
// Without a target the direction is constant and the turn stays zero.
platform::Vector3 RelativeMoveAnimation2DState::IdleForward() {
    auto* variable = _idleRotateTarget.Variable();
    platform::Transform* target = variable ? variable->Value().Get() : nullptr;
    platform::Vector3 forward = target ? target->Forward() : platform::Vector3(0, 0, 1);
    forward.y = 0.0f;
    return forward;
}

void RelativeMoveAnimation2DState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    _clipdeckPlayerState.Get(board);
    if (_useIdleRotate) {
        _idleRotatePlayData.Get(board);
        _idleRotateTarget.Get(board);
    }
    _locomotionPlayData.Get(board);
    _currentVelocity.Get(board);
    _facingDefiner.Get(board);
    // Locomotion is started next, so an idle flag left from an earlier stay would keep the idle
    // turn from being played.
    _isIdle = false;
    if (ClipdeckLayerPlayerState* player = Player()) {
        if (ClipdeckPlayData* locomotion = Locomotion()) player->Play(*locomotion, false, false);
    }
    // Runs once right away so that the mixer has a parameter before the first scheduled update.
    UpdateAnimation();
    RegisterConfiguredUpdate(_updateKey ? _updateKey->ID() : std::string(), kUpdateName,
                             UpdateAction::Bind<&RelativeMoveAnimation2DState::UpdateAnimation>(*this));
}

void RelativeMoveAnimation2DState::OnActorExit() {
    UnregisterConfiguredUpdate(_updateKey ? _updateKey->ID() : std::string(),
                               UpdateAction::Bind<&RelativeMoveAnimation2DState::UpdateAnimation>(*this));
    if (_stopAnimationOnExit) {
        if (ClipdeckPlayData* locomotion = Locomotion()) locomotion->Stop();
    }
}

// Undoes the facing's yaw, so a character moving at 2 along its own forward gets (0, 0, 2)
// whichever way it looks. Pitch and roll are left out and cannot tilt the result. With _useLerp
// the last result is the starting point, so the value depends on earlier calls.
void RelativeMoveAnimation2DState::UpdateRelativeVelocity() {
    auto* facingVariable = _facingDefiner.Variable();
    platform::Transform* facing = facingVariable ? facingVariable->Value().Get() : nullptr;
    const float yaw = facing ? facing->EulerAngles().y : 0.0f;
    const platform::Vector3 velocity =
        _currentVelocity.Variable() ? _currentVelocity.Variable()->Value() : platform::Vector3();
    const platform::Vector3 r =
        platform::Quaternion::Inverse(platform::Quaternion::Euler(0, yaw, 0)) * velocity;
    _relativeVelocity =
        _useLerp ? platform::Vector3::Slerp(_relativeVelocity, r, platform::Time::DeltaTime() * _lerpSpeed)
                 : r;
}

// The sideways part is always x; the second axis is y for movement in the XY plane and z for
// movement on the ground.
void RelativeMoveAnimation2DState::SetParameter() {
    if (ClipdeckPlayData* locomotion = Locomotion())
        locomotion->SetVector2Parameter(
            {_relativeVelocity.x, _useXY ? _relativeVelocity.y : _relativeVelocity.z});
}

void RelativeMoveAnimation2DState::UpdateAnimation() {
    UpdateRelativeVelocity();
    if (!_calculateExact && _useIdleRotate) {
        // The small threshold stands in for zero. With _useLerp the eased velocity is tested, so
        // idling begins a little after the real stop.
        if (_relativeVelocity.Magnitude() < 0.01f) {
            if (!_isIdle) {
                ClipdeckPlayData* idle = HeldPointer(_idleRotatePlayData);
                if (ClipdeckLayerPlayerState* player = Player(); player && idle) {
                    player->Play(*idle, false, false);
                    if (dynamic_cast<platform::LinearMixerState*>(idle->PrimeState()))
                        _idleRotateState = idle->PrimeState();
                }
                // Both directions start equal, so the first turn is 0 and not the angle from
                // wherever the last idle period ended.
                _prevIdleDirection = _currIdleDirection = IdleForward();
                _isIdle = true;
            }
            _currIdleDirection = IdleForward();
            _rotateDelta = platform::Vector3::SignedAngle(_prevIdleDirection, _currIdleDirection, {0, 1, 0});
            // The turn is measured in degrees per update, not per second: 6 degrees since the last
            // update give a parameter of 2.
            if (auto* mixer = dynamic_cast<platform::LinearMixerState*>(_idleRotateState.Get()))
                mixer->SetParameter(_rotateDelta / 3.0f);
            _prevIdleDirection = _currIdleDirection;
        } else if (_isIdle) {
            // Locomotion is played once on leaving idle; clearing the flag afterwards keeps later
            // updates from playing it again.
            if (ClipdeckLayerPlayerState* player = Player()) {
                if (ClipdeckPlayData* locomotion = Locomotion()) player->Play(*locomotion, false, false);
            }
            _isIdle = false;
        }
    }
    // Also done while idling, so the locomotion data already has the current velocity when it
    // takes over again.
    SetParameter();
}

// From the threshold upward the playback speed grows in proportion to the movement: with the
// default 4, a magnitude of 4 gives 1 and 6 gives 1.5.
void RelativeMoveAnimation2DState::UpdatePlaySpeed() {
    const float magnitude = _relativeVelocity.Magnitude();
    if (magnitude < _animSpeedUpThreshold) return;
    if (ClipdeckPlayData* locomotion = Locomotion())
        locomotion->SetSpeedMultiplier(magnitude / _animSpeedUpThreshold, false);
}

void FootstepEffectBehaviour::Start() {
    if (ClipdeckLayerPlayerState* player = _layerPlayer.Get())
        player->onClipdeckEvent().Add<&FootstepEffectBehaviour::OnClipdeckEvent>(*this);
}

void FootstepEffectBehaviour::OnDestroy() {
    if (ClipdeckLayerPlayerState* player = _layerPlayer.Get())
        player->onClipdeckEvent().Remove<&FootstepEffectBehaviour::OnClipdeckEvent>(*this);
}

void FootstepEffectBehaviour::OnClipdeckEvent(const std::string& eventName) {
    if (eventName != _footstepR && eventName != _footstepL) return;
    // The mixer is looked up on the first footstep and then kept. The handle is tested each time
    // because the raw pointer cannot show that its state is gone; an empty handle leads to a new
    // lookup.
    if (!_hasMixerState || !_mixerHandle) {
        ClipdeckLayerPlayerState* player = _layerPlayer.Get();
        auto* mixer =
            player ? dynamic_cast<platform::MixerState<float>*>(player->CurrentPrimeState()) : nullptr;
        if (!mixer) return;
        _mixerState = mixer;
        _mixerHandle = mixer;
        _hasMixerState = true;
    }
    const float now = platform::Time::Time();
    // The value -1 means no step has counted yet, so the first one passes. With the default 0.1, a
    // step at 2.00 blocks one at 2.05.
    if (_lastFootstepTime != -1.0f && now - _lastFootstepTime < _leastFootstepTime) return;
    const float parameter = _mixerState->Parameter();
    // Leaves before the time is stored, so a step too slow to be heard does not hold back the next
    // audible one.
    if (parameter <= 0.5f) return;
    _lastFootstepTime = now;
    platform::AudioSource* source = _footstepAudioSource.Get();
    if (!source || _footstepClips.empty()) return;
    // The volume rises with the mixer parameter: 3.5 gives 0.5, and from 7 upward it is full. The
    // list was checked above, so there is a clip to pick.
    source->PlayOneShot(KListExtension::GetRandom(_footstepClips).Get(),
                        platform::Mathf::Clamp(parameter / 7.0f, 0.0f, 1.0f));
}

}  // namespace varnel

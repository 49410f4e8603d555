/*
 * Runs a two-state machine whose states are driven by the character's events. Start ties each
 * state to a decision method and enters movement; Update asks the current state's method what
 * comes next, swaps states if the answer differs, then raises the update event. States subscribe
 * on entry and unsubscribe on exit, so a state that was left is no longer called. The end of the
 * ability clip travels back through IsFinished and _useAbility, which the next decision reads.
 */
#include "game/scripted/MyCharacter.h"

#include "framework/foundation/math/VectorExtensions.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace qv {

void MyCharacter::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_clipdeck);
    map.RemapInPlace(_movementState);
    map.RemapInPlace(_abilityState);
}

void MyCharacter::Awake() {
    if (auto* animator = GetSceneObject()->GetComponent<platform::Animator>())
        animator->onAnimatorMove().Add<&MyCharacter::OnAnimatorMove>(*this);
}

void MyCharacter::Start() {
    // The mask applies to layer 1; the locomotion blend plays on layer 0.
    Clipdeck()->Layer(1).SetMask(UpperMask());
    // The table is keyed by state address, so both state references must be set before Start.
    _stateTransitionDictionary[_movementState.Get()] = &MyCharacter::DecideTransitionFromMovementState;
    _stateTransitionDictionary[_abilityState.Get()] = &MyCharacter::DecideTransitionFromAbilityState;
    _currentState = _movementState.Get();
    _currentState->Enter(*this);
}

void MyCharacter::Update() {
    if (MyBaseState* current = _currentState.Get()) {
        auto found = _stateTransitionDictionary.find(current);
        // A state missing from the table stays current.
        MyBaseState* next = found != _stateTransitionDictionary.end() ? (this->*found->second)() : current;
        // A null or unchanged answer means stay, so Enter is not repeated each frame.
        if (next && next != current) {
            // The old state drops its subscriptions before the new one adds its own, and
            // _currentState is set before Enter so that CurrentState is right inside OnEnter.
            current->Exit();
            _currentState = next;
            next->Enter(*this);
        }
    }
    // Comes after the switch, so a state entered in this frame also gets this frame's update.
    _onUpdate.Raise();
}

MyBaseState* MyCharacter::DecideTransitionFromMovementState() {
    if (_useAbility) return _abilityState.Get();
    return _movementState.Get();
}

MyBaseState* MyCharacter::DecideTransitionFromAbilityState() {
    AbilityState* ability = _abilityState.Get();
    // Holds the ability while its clip is unfinished and the request stands; losing either returns
    // to movement.
    if (ability && !ability->IsFinished && _useAbility) return ability;
    return _movementState.Get();
}

void MovementState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_rigidbody);
    map.RemapInPlace(_animator);
    map.RemapInPlace(target);
}

void MovementState::OnEnter(MyCharacter& myCharacter) {
    platform::AnimationTransition* transition = _cartesian ? _cartesian->AssetTransition() : nullptr;
    platform::AnimationState* played =
        transition ? myCharacter.Clipdeck()->Layer(0).Play(*transition) : nullptr;
    // The cast gives null both when nothing was played and when the state is of another kind, so
    // one check covers both.
    _state = dynamic_cast<platform::CartesianMixerState*>(played);
    if (!_state) platform::Log::Error(kNoMixerState, this);
    _myCharacter = &myCharacter;
    joystick = platform::FindObjectOfType<varnel::Joystick>();
    // Each Add here needs its matching Remove in OnExit, or the state would go on being called
    // after it was left.
    myCharacter.onFixedUpdate().Add<&MovementState::OnFixedUpdate>(*this);
    myCharacter.onAnimatorMove().Add<&MovementState::OnAnimatorMoveWithCharacter>(*this);
}

void MovementState::OnExit() {
    if (MyCharacter* character = _myCharacter.Get()) {
        character->onFixedUpdate().Remove<&MovementState::OnFixedUpdate>(*this);
        character->onAnimatorMove().Remove<&MovementState::OnAnimatorMoveWithCharacter>(*this);
    }
}

void MovementState::OnFixedUpdate() {
    // Without a mixer to feed, no parameter is written.
    if (platform::CartesianMixerState* mixer = _state.Get()) {
        // Brings world velocity into the body's own axes: moving at 3 along its local z feeds {0,
        // 3}, whichever way it faces. Without a rigidbody the blend gets zero.
        const platform::Vector3 velocity = varnel::VectorExtensions::WithY(
            GetTransform()->InverseTransformDirection(_rigidbody ? _rigidbody->Velocity()
                                                                 : platform::Vector3::zero),
            0.0f);
        mixer->SetParameter({velocity.x, velocity.z});
    }
    analogInput = platform::Vector3(varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical());
}

void MovementState::OnAnimatorMoveWithCharacter() {
    if (platform::Animator* animator = _animator.Get()) _animatorVelocity = animator->Velocity();
}

void AbilityState::OnEnter(MyCharacter& myCharacter) {
    _myCharacter = &myCharacter;
    // Reset on every entry; a value left from the last use would send the character back to
    // movement at the next decision.
    IsFinished = false;
    myCharacter.onUpdate().Add<&AbilityState::OnUpdate>(*this);
    platform::AnimationTransition* clip = _myAnimation.Get();
    platform::AnimationState* played = clip ? myCharacter.Clipdeck()->Play(*clip) : nullptr;
    _state = played;
    // No clip means no end callback, so the state then lasts until the request is withdrawn.
    if (!played) return;
    played->SetNormalizedTime(0.0f);
    played->Events().OnEnd().Set(
        platform::AnimationEndCallbacks::Callback::Bind<&AbilityState::OnEndAnimation>(*this));
}

void AbilityState::OnEndAnimation() {
    IsFinished = true;
    // Withdraws the request along with finishing; were it left set, movement would go straight
    // back into the ability.
    if (MyCharacter* character = _myCharacter.Get()) character->_useAbility = false;
}

void AbilityState::OnExit() {
    // After an early exit the clip's end must not reach OnEndAnimation, where it could cancel a
    // newer request.
    if (platform::AnimationState* played = _state.Get()) played->Events().OnEnd().Clear();
    if (MyCharacter* character = _myCharacter.Get())
        character->onUpdate().Remove<&AbilityState::OnUpdate>(*this);
}

}  // namespace qv

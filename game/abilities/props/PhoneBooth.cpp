/*
 * Runs a phone booth that the player can occupy and ring. The occupied state shows the booth's
 * controls and listens to the tap button; a tap only raises the ringing flag in the booth's data.
 * The state machine polls that flag and moves on to the ringing state, which plays the clip and
 * lowers the flag at its end, and the machine then leaves by the occupied condition.
 */
#include "game/abilities/props/PhoneBooth.h"

#include "platform/core/RefMap.h"

namespace qv {

void PhoneBoothStateMachine::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    // The loop covers the same three fields as the authored struct, so a fourth state has to be
    // added to this list as well.
    for (varnel::StateField* field : {&_occupied, &_notOccupied, &_phoneRinging})
        map.RemapInPlace(field->MonoState);
}

void PhoneBoothStateMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _condition = _agentConditionData.GetDataSet(*Main());
    _booth = _phoneBoothData.GetDataSet(*Main());
}

void PhoneBoothStateMachine::OnRequireAddTransitions() {
    using Condition = varnel::TransitionCondition;
    // Ringing has no part in this condition: a booth that is no longer occupied can leave the
    // occupied state whatever the ringing flag says.
    AddCallbackTransition(_occupied, _notOccupied,
                          Condition::FromLambda(this, 1, [this] { return !Occupied(); }));
    AddCallbackTransition(_notOccupied, _occupied,
                          Condition::FromLambda(this, 2, [this] { return Occupied(); }));
    AddCallbackTransition(_occupied, _phoneRinging,
                          Condition::FromLambda(this, 3, [this] { return Ringing(); }));
    // Both ways out of ringing wait for the flag to drop. If the player leaves halfway through the
    // clip, the machine stays in ringing until the end, then goes to not-occupied rather than back
    // to occupied.
    AddCallbackTransition(_phoneRinging, _occupied,
                          Condition::FromLambda(this, 4, [this] { return Occupied() && !Ringing(); }));
    AddCallbackTransition(_phoneRinging, _notOccupied,
                          Condition::FromLambda(this, 5, [this] { return !Occupied() && !Ringing(); }));
}

void PhoneBoothOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _booth = _phoneBoothData.GetDataSet(*Main());
    if (!_booth) return;
    platform::Button* tap = _booth->TapButton();
    if (tap) tap->GetSceneObject()->SetActive(true);
    props::SetActive(_booth->_canvas, true);
    props::SetActive(_booth->_exitButton, true);
    if (tap) tap->onClick().Add<&PhoneBoothOccupiedState::OnTapAction>(*this);
}

void PhoneBoothOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    platform::Button* tap = _booth ? _booth->TapButton() : nullptr;
    if (!tap) return;
    // The same binding as on entry has to be removed, or each new visit to this state would add
    // one more call per tap.
    tap->onClick().Remove<&PhoneBoothOccupiedState::OnTapAction>(*this);
    tap->GetSceneObject()->SetActive(false);
}

void PhoneBoothOccupiedState::OnTapAction() {
    if (_booth) _booth->PhoneRinging = true;
}

void PhoneRingingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _booth = _phoneBoothData.GetDataSet(*Main());
    platform::AnimationDeck* deck = _booth ? _booth->Clipdeck() : nullptr;
    if (!deck || !_booth->PhoneRingClip()) return;
    _animState = deck->Play(*_booth->PhoneRingClip());
    if (platform::AnimationState* state = _animState.Get())
        state->Events().OnEnd().Add(
            platform::Delegate<void()>::Bind<&PhoneRingingState::OnRingingEnd>(*this));
}

void PhoneRingingState::OnRingingEnd() {
    if (_booth) _booth->PhoneRinging = false;
    // The handler is taken off after its one call, so that the next ringing, which adds it again,
    // doesn't find an old one in place.
    if (platform::AnimationState* state = _animState.Get())
        state->Events().OnEnd().Remove(
            platform::Delegate<void()>::Bind<&PhoneRingingState::OnRingingEnd>(*this));
}

}  // namespace qv

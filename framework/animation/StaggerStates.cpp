/*
 * Decides when a character staggers and plays the stagger. The enabler pairs two signals by tag: a
 * drop of the watched value adds to the build-up and remembers its tag, then the registry's report
 * with that tag tests the threshold. The drop must come before its report, or the report is
 * ignored. The ability state plays the animation, rewinds it when its disable trigger turns true,
 * and finishes when the finish window starts.
 */
#include "framework/animation/StaggerStates.h"

#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/mains/actors/Actor.h"
#include "platform/animation/AnimationState.h"
#include "platform/core/Errors.h"

namespace varnel {

void StaggerEnablerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    for (auto* field : {&_staggerTarget, &_buildUp, &_threshold}) field->Get(board);
    for (auto* field : {&_disableTrigger, &_isBusyDisabled}) field->Get(board);
    _staggerDirection.Get(board);
    _staggerPoint.Get(board);
    _positionalEventRegistry.Get(board);
    _target = _staggerTarget.Variable();
    _registry = _positionalEventRegistry.Value();
    // Checked before either subscription, so a failed enter leaves no handler behind.
    if (!_registry) throw platform::NullReferenceError("No positional event registry for " + Name());
    // The target is optional. Without it no drop is recorded, so no report gets past the tag
    // check.
    if (_target) _target->onTaggedVariableChange().Add<&StaggerEnablerState::OnTaggedVariableChange>(*this);
    _registry->onRegisterFloatEvent().Add<&StaggerEnablerState::OnRegisterFloatEvent>(*this);
    // Forgets a drop left unreported by an earlier stay. The build-up is not cleared here and
    // carries over.
    _hasEventTag = false;
}

void StaggerEnablerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_target)
        _target->onTaggedVariableChange().Remove<&StaggerEnablerState::OnTaggedVariableChange>(*this);
    if (PositionalEventRegistry* registry = _registry.Get())
        registry->onRegisterFloatEvent().Remove<&StaggerEnablerState::OnRegisterFloatEvent>(*this);
    _target = nullptr;
    _registry = nullptr;
}

bool StaggerEnablerState::IsDisabled() { return _isBusyDisabled.Value() || _disableTrigger.Value(); }

// Counts drops only: 100 to 70 adds 30, while a rise or an equal value returns and leaves the
// remembered tag as it was.
void StaggerEnablerState::OnTaggedVariableChange(IVariable<float>&, std::string_view eventTag,
                                                 const float& oldValue, const float& newValue) {
    if (oldValue <= newValue) return;
    if (_dontDisableIfDisabled && IsDisabled()) return;
    // Copied because the view's text need not outlive this call.
    _currentEventTag.assign(eventTag);
    _hasEventTag = true;
    _buildUp.SetValue(_buildUp.Value() + (oldValue - newValue));
}

// With a threshold of 50, two drops of 30 trigger on the second report, as 60 is above 50. A
// build-up of exactly 50 does not trigger.
void StaggerEnablerState::OnRegisterFloatEvent(PositionalEventRegistry&, const std::string& eventTag,
                                               const PositionalEventArgs& args) {
    if (_dontDisableIfDisabled && IsDisabled()) return;
    if (!_hasEventTag || eventTag != _currentEventTag) return;
    if (_buildUp.Value() > _threshold.Value()) {
        _disableTrigger.SetValue(true);
        _isBusyDisabled.SetValue(true);
        // Starts the next build-up from zero.
        _buildUp.SetValue(0.0f);
        _staggerDirection.SetValue(args.Direction);
        _staggerPoint.SetValue(args.Point);
    }
    // The drop is used up whether or not it triggered, so a second report with the same tag does
    // nothing until another drop is recorded.
    _hasEventTag = false;
}

void StaggerAbilityState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _clipdeckPlayerState.GetFromRelation();
    _rigidbody.Get(board);
    _playData.Get(board);
    _staggerDirection.Get(board);
    _staggerPoint.Get(board);
    _disableTrigger.Get(board);
    _disableTrigger.AddOnVariableValueChanged(
        VarField<boolCVK, bool>::ValueCallback::Bind<&StaggerAbilityState::OnDisableTrigger>(*this));
    auto* playerVariable = _clipdeckPlayerState.Variable();
    ClipdeckLayerPlayerState* player = playerVariable ? playerVariable->Value().Get() : nullptr;
    // The shared pointer keeps the play data alive for this stay even if the variable is given
    // another one.
    _playing = _playData.Variable() ? _playData.Variable()->Value() : nullptr;
    if (!player || !_playing)
        throw platform::NullReferenceError("No layer player or stagger play for " + Name());
    // Registered before Play, so a finish window that opens as the play starts still reaches this
    // state.
    _playing->RegisterToAllEventWindows(_finishKey.Get(),
                                        EventWindowCallback::Bind<&StaggerAbilityState::OnEndStart>(*this),
                                        EventWindowCallback::Bind<&StaggerAbilityState::OnEndEnd>(*this));
    player->Play(*_playing, false, false);
    // Read after Play, which sets the state to steer. Anything but a Cartesian mixer gives null
    // and plays unsteered.
    _cartesianMixerState = dynamic_cast<platform::CartesianMixerState*>(player->CurrentPrimeState());
    if (_cartesianMixerState) {
        auto* variable = _staggerDirection.Variable();
        const platform::Vector3 direction = variable ? variable->Value() : platform::Vector3();
        // The height is dropped: a direction of (0.6, 0.2, -0.8) becomes the parameter (0.6,
        // -0.8).
        _cartesianMixerState->SetParameter({direction.x, direction.z});
    }
}

void StaggerAbilityState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _disableTrigger.RemoveOnVariableValueChanged(
        VarField<boolCVK, bool>::ValueCallback::Bind<&StaggerAbilityState::OnDisableTrigger>(*this));
    // Moving the pointer out empties _playing first, so a trigger arriving during the removal
    // finds nothing to restart. The key and bindings must match those given at enter.
    if (std::shared_ptr<ClipdeckPlayData> playing = std::move(_playing)) {
        playing->UnregisterFromAllEventWindows(
            _finishKey.Get(), EventWindowCallback::Bind<&StaggerAbilityState::OnEndStart>(*this),
            EventWindowCallback::Bind<&StaggerAbilityState::OnEndEnd>(*this));
    }
}

void StaggerAbilityState::OnDisableTrigger(const bool& value) {
    if (!value || !_playing) return;
    // Rewinding the running state restarts the stagger without a new Play, so the window handlers
    // stay registered once.
    if (platform::AnimationState* prime = _playing->PrimeState()) prime->SetNormalizedTime(0.0f);
}

void StaggerAbilityState::OnEndStart(AnimationEventWindow&) {
    FinishIfNot();
    // A main that is not an Actor is left running; only this state finishes.
    if (auto* actor = dynamic_cast<varnel::Actor*>(Main())) actor->StopIfNot();
}

}  // namespace varnel

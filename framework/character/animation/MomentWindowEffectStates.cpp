/*
 * Runs effects over animation windows as a small state machine. Entry hooks the start and end
 * events of the listed windows; a start subscribes UpdateFX to the update, which then advances one
 * phase per tick, and finalizing unsubscribes it. Derived states supply the hooks: one scales the
 * turn speed by a curve, the other plays particles. Exit cuts a running effect short, so the
 * finalize hook has to be able to clean up from whichever phase the effect is in.
 */
#include "framework/character/animation/MomentWindowEffectStates.h"

#include <algorithm>

#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"

namespace varnel {

void BaseRodiMomentWindowEffectState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_momentState);
}

void BaseRodiMomentWindowEffectState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    RodiAnimationMomentState* state = _momentState.Get();
    if (!state) return;
    for (const std::string& id : _windowIDs) {
        MomentWindow* window = state->GetWindow(id);
        // An ID without a window is passed over, and the remaining ones still work.
        if (!window) continue;
        window->onStartMoment().Add<&BaseRodiMomentWindowEffectState::OnWindowStart>(*this);
        window->onEndMoment().Add<&BaseRodiMomentWindowEffectState::BeginStopFX>(*this);
        // Remembered so that exit removes the handlers from exactly the windows that got them.
        _windows.push_back(window);
    }
}

void BaseRodiMomentWindowEffectState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    for (MomentWindow* window : _windows) {
        window->onStartMoment().Remove<&BaseRodiMomentWindowEffectState::OnWindowStart>(*this);
        window->onEndMoment().Remove<&BaseRodiMomentWindowEffectState::BeginStopFX>(*this);
    }
    _windows.clear();
    // Ends the effect at once, without OnBeginStopFX or a disappearing phase, since no more ticks
    // are wanted after exit.
    if (_isEffectOnGoing) FinalizeCurrentFX();
}

void BaseRodiMomentWindowEffectState::OnWindowStart(MomentWindow& window) {
    // Set before the start, so that OnBeginStartFX can already read ActiveWindow().
    _activeWindow = &window;
    BeginStartFX();
}

void BaseRodiMomentWindowEffectState::BeginStartFX() {
    // Subscribing again on a restart would put UpdateFX on the update twice.
    if (!_isEffectOnGoing) {
        OnBeginStartFX();
        _subscribedUpdate = UpdateBehaviour();
        if (IUpdateBehaviour* update = _subscribedUpdate.Get())
            update->AddOnUpdate(UpdateAction::Bind<&BaseRodiMomentWindowEffectState::UpdateFX>(*this));
    }
    // A start during a running effect restarts it without beginning it again.
    _effectState = FXState::Appearing;
    _isEffectOnGoing = true;
}

void BaseRodiMomentWindowEffectState::BeginStopFX(MomentWindow&) {
    if (!_isEffectOnGoing) return;
    // The effect is still ongoing while it disappears, so a second window ending in that phase
    // calls this hook again.
    OnBeginStopFX();
    _effectState = FXState::Disappearing;
}

void BaseRodiMomentWindowEffectState::UpdateFX() {
    if (!_isEffectOnGoing) return;
    // One phase is handled per tick, and a change shows on the next. With the default hooks, tick
    // 1 moves Appearing to Staying and tick 2 is the first to call UpdateStaying; a window that
    // ends before tick 1 skips Staying altogether.
    switch (_effectState) {
        case FXState::Appearing:
            UpdateAppearing();
            if (DecideEffectAppeared()) _effectState = FXState::Staying;
            break;
        case FXState::Staying:
            UpdateStaying();
            break;
        case FXState::Disappearing:
            UpdateDisappear();
            if (DecideEffectDisappeared()) FinalizeCurrentFX();
            break;
    }
}

void BaseRodiMomentWindowEffectState::FinalizeCurrentFX() {
    OnFinalizeCurrentFX();
    _isEffectOnGoing = false;
    // Uses the stored reference, so the handler leaves the same update behaviour it was added to.
    if (IUpdateBehaviour* update = _subscribedUpdate.Get())
        update->RemoveOnUpdate(UpdateAction::Bind<&BaseRodiMomentWindowEffectState::UpdateFX>(*this));
    _subscribedUpdate = nullptr;
}

void RodiMomentWindowCanRotateState::OnBBMainEnter() {
    BaseRodiMomentWindowEffectState::OnBBMainEnter();
    RodiNumericAttributeDataSet* turnSpeed = _turnSpeed.GetDataSet(*Main());
    // Read once per entry, before this state's windows change the speed, so that later windows do
    // not take an already shaped value for the original.
    _enteredValue = turnSpeed ? turnSpeed->Current() : 0.0f;
}

void RodiMomentWindowCanRotateState::UpdateStaying() {
    BaseRodiMomentWindowEffectState::UpdateStaying();
    RodiNumericAttributeDataSet* turnSpeed = _turnSpeed.Data();
    MomentWindow* window = ActiveWindow();
    if (!turnSpeed || !window) return;
    // The window percentage is not clamped and a curve may overshoot, so the result is held to
    // 0..1 before it blends the range.
    const float curve = std::clamp(_curve.Evaluate(window->CalculateAndGetWindowPercentage()), 0.0f, 1.0f);
    // Scales the base value, not the current one, so repeated ticks do not compound. With a range
    // of (0.2, 1.0), a curve value of 0.5 and a base of 360, the factor is 0.6 and the speed 216.
    turnSpeed->SetCurrent(platform::Mathf::Lerp(_range.x, _range.y, curve) * turnSpeed->Base());
}

void RodiMomentWindowCanRotateState::OnFinalizeCurrentFX() {
    BaseRodiMomentWindowEffectState::OnFinalizeCurrentFX();
    if (RodiNumericAttributeDataSet* turnSpeed = _turnSpeed.Data()) turnSpeed->SetCurrent(_enteredValue);
}

void RodiMomentWindowParticleEffectState::RemapRefs(const platform::RefMap& map) {
    BaseRodiMomentWindowEffectState::RemapRefs(map);
    map.RemapInPlace(_particleSystem);
}

void RodiMomentWindowParticleEffectState::OnBeginStartFX() {
    BaseRodiMomentWindowEffectState::OnBeginStartFX();
    // Runs for a fresh effect; a window that starts while the effect is still ongoing does not
    // call Play again.
    if (platform::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
}

bool RodiMomentWindowParticleEffectState::DecideEffectDisappeared() {
    platform::ParticleSystem* particles = _particleSystem.Get();
    // Asked only while disappearing, so particles that stop during the window do not end the
    // effect early. Without a particle system the effect ends on the first disappearing tick.
    return !particles || particles->IsStopped();
}

void RodiMomentWindowParticleEffectState::OnFinalizeCurrentFX() {
    BaseRodiMomentWindowEffectState::OnFinalizeCurrentFX();
    // Matters most when exit interrupts the effect: particles still alive are cleared at once and
    // do not fade out.
    if (platform::ParticleSystem* particles = _particleSystem.Get())
        particles->Stop(platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace varnel

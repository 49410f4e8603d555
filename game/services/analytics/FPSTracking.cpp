/*
 * Measures the frame rate and switches the main banner by it. The two states never call each
 * other; the tracker writes the rate through its _latestFPS field and the banner state reads one
 * through its own. Both join the per-frame update on entry and leave it on exit.
 */
#include "game/services/analytics/FPSTracking.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "platform/objects/FrameClock.h"

namespace qv {

namespace {
// Joins or leaves the main's per-frame update once.
template <auto Method, class State>
void Follow(State& state, bool& updating, bool follow) {
    // Makes a repeated entry or exit harmless: the action is neither added twice nor removed
    // twice.
    if (updating == follow) return;
    varnel::IUpdateBehaviour* updates = state.UpdateBehaviour();
    // The flag stays as it was, so a later call tries again.
    if (!updates) return;
    const varnel::UpdateAction action = varnel::UpdateAction::Bind<Method>(state);
    if (follow) {
        updates->AddOnUpdate(action);
    } else {
        updates->RemoveOnUpdate(action);
    }
    updating = follow;
}
}  // namespace

void FPSTrackingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _latestFPS.Get(VariableBlackboard());
    _reset.Join<&FPSTrackingState::ResetTracking>(_resetSignal.Get(), *this);
    Follow<&FPSTrackingState::OnUpdate>(*this, _updating, true);
}

void FPSTrackingState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _reset.Leave();
    Follow<&FPSTrackingState::OnUpdate>(*this, _updating, false);
}

void FPSTrackingState::OnUpdate() {
    // Neither frames nor time count while paused, so a half-filled window resumes where it
    // stopped.
    if (_paused) return;
    ++_frameCount;
    _totalDeltaTime += platform::FrameClock::Current().deltaTime;
    const float window = 1.0f / _rate;
    if (_totalDeltaTime > window) {
        // At a rate of 4 the window is 0.25 s: sixteen frames of 0.016 s total 0.256 s, which
        // gives 62.5, and 0.006 s stays for the next window.
        _latestFPS.SetValue(static_cast<float>(_frameCount) / _totalDeltaTime);
        _frameCount = 0;
        _totalDeltaTime -= window;
    }
}

void FPSTrackingState::ResetTracking() {
    _frameCount = 0;
    _totalDeltaTime = 0.0f;
}

void FPSDisableBanner::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _interval.Reset();
    _mainBannerEnabled.Get(VariableBlackboard());
    _latestFPS.Get(VariableBlackboard());
    Follow<&FPSDisableBanner::OnUpdate>(*this, _updating, true);
}

void FPSDisableBanner::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    Follow<&FPSDisableBanner::OnUpdate>(*this, _updating, false);
}

void FPSDisableBanner::OnUpdate() {
    _interval.Tick(1.0f);
    if (!_interval.IsFinished()) return;
    _interval.Reset();
    const float fps = _latestFPS.Value();
    // With the default limits, rates from 30 to 55 inclusive change nothing, so a rate hovering
    // around one limit does not make the banner flicker.
    if (fps < _bannerDisableFPS) _mainBannerEnabled.SetValue(false);
    if (fps > _bannerEnableFPS)
        _mainBannerEnabled.SetValue(varnel::DefaultPlayerInventory::GetItemCount(_noAdsKey.Get()) <= 0);
}

}  // namespace qv

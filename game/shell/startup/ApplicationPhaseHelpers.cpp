/*
 * Ties work to the application's phases: running states at first launch and prepare, holding
 * prepare back until a set of flags is true, and reacting to review requests. The delegate
 * subscribes to its flags at injection, registers with the prepare container only if one is still
 * false, and afterwards reports its cached answer whenever the container asks or a flag changes.
 * The review classes listen to an event between a matching register and unregister.
 */
#include "game/shell/startup/ApplicationPhaseHelpers.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Log.h"

namespace qv {

namespace {
// Goes through the list in its authored order and skips empty entries.
void RunInstantly(const std::vector<platform::Ref<varnel::MonoStateComponent>>& states) {
    for (const auto& state : states)
        if (state) state->CheckoutInstant(nullptr);
}
}  // namespace

void ApplicationOperationsHandler::OnApplicationFirstTimeRun() {
    VizizozApplicationBehaviour::OnApplicationFirstTimeRun();
    RunInstantly(_firstTimeRun);
}

void ApplicationOperationsHandler::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    RunInstantly(_applicationPrepare);
}

void StateSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (_monoState) _monoState->CheckoutEnter(nullptr);
}

bool WaitForBooleansDelegate::Recompute() {
    bool all = true;
    // Stops reading values at the first false flag. An empty list counts as true, so such a
    // delegate does not hold anything back.
    for (auto& field : _variableFields) all = all && field.Value();
    _allTrue = all;
    return all;
}

void WaitForBooleansDelegate::OnApplicationInjected(bool wasInjected) {
    VizizozApplicationBehaviour::OnApplicationInjected(wasInjected);
    for (auto& field : _variableFields) {
        field.Get(nullptr);
        field.AddOnVariableValueChanged(Change());
    }
    // Flags that are already true need no wait, so the delegate does not register and _registered
    // stays false. The change callbacks added above remain in place.
    if (Recompute()) {
        platform::Log::Message(DelegationName() + " delegation answer = All booleans are true.");
        return;
    }
    if (_applicationPrepare) {
        _applicationPrepare->Register(*this);
        _registered = true;
    }
    platform::Log::Message(DelegationName() + " delegation answer = Not true!");
}

void WaitForBooleansDelegate::OnDelegationBegin() {
    // Gives the cached answer, which OnChange has kept current, so flags that turned true between
    // injection and this moment already count.
    if (_applicationPrepare) _applicationPrepare->UpdateDelegation(*this, _allTrue);
}

// One flag's new value does not decide the outcome, so the parameter is ignored and all flags are
// read again.
void WaitForBooleansDelegate::OnChange(const bool& value) {
    (void)value;
    if (Recompute()) platform::Log::Message(DelegationName() + " delegation answer = All booleans are true.");
    // Before the container starts delegating, a change is only cached. During delegation both
    // answers are sent on, so a flag that falls back to false is reported too.
    if (_registered && _applicationPrepare && _applicationPrepare->IsDelegating())
        _applicationPrepare->UpdateDelegation(*this, _allTrue);
}

void WaitForBooleansDelegate::OnDelegationCompleted() {
    // With the callbacks gone, _allTrue keeps its last value from here on.
    for (auto& field : _variableFields) field.RemoveOnVariableValueChanged(Change());
    platform::Log::Message(DelegationName() + " Delegation Completed");
}

// Destruction can come before completion, so the callbacks are removed here as well, and the
// container is told to drop this delegate only if it was registered.
void WaitForBooleansDelegate::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    for (auto& field : _variableFields) field.RemoveOnVariableValueChanged(Change());
    if (_registered && _applicationPrepare) _applicationPrepare->Unregister(*this);
    _registered = false;
}

void AndroidAskForReviewSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // The flag is fetched before the event is connected, because the handler reads it as soon as
    // the event is raised.
    _isAskedForReview.Get(nullptr);
    if (_askForReviewEvent)
        _askForReviewEvent->Register<&AndroidAskForReviewSAB::OnRequestAskForReview>(*this);
}

void AndroidAskForReviewSAB::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (_askForReviewEvent)
        _askForReviewEvent->Unregister<&AndroidAskForReviewSAB::OnRequestAskForReview>(*this);
}

void AndroidAskForReviewSAB::OnRequestAskForReview() {
    if (!_isAskedForReview.Value()) StartRoutine(ReviewRoutine());
}

// The review-information request, then the review-flow launch: both steps are empty.
platform::Routine AndroidAskForReviewSAB::ReviewRoutine() { co_return; }

void IOSAskForReviewSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _isAskedForReview.Get(nullptr);
}

void TryAskForReviewState::OnBBMainEnter() {
    if (_tryAskForReviewEvent) _tryAskForReviewEvent->Register<&TryAskForReviewState::TryAskForReview>(*this);
}

void TryAskForReviewState::OnBBMainExit() {
    if (_tryAskForReviewEvent)
        _tryAskForReviewEvent->Unregister<&TryAskForReviewState::TryAskForReview>(*this);
}

void TryAskForReviewState::TryAskForReview() {
    if (!ProgressionBlackboardKey || !LevelCountCVK) return;
    varnel::IVariable<int>* count =
        varnel::GlobalBlackboardKeeper::GetVariable<int>(*ProgressionBlackboardKey, *LevelCountCVK);
    // A missing variable reads as 0, which cannot match the 3 below.
    level = count ? count->Value() : 0;
    // The match is exact: an event at count 2 or 4 does nothing, and a second one at 3 is stopped
    // by the latch. The level field is refreshed even then.
    if (level != 3 || requested) return;
    platform::Log::Message("App review requested");
    requested = true;
    platform::Log::Error("Review flow wont run! Quen kit or Google app review not enabled.");
}

}  // namespace qv

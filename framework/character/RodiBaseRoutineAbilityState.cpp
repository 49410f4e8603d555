/*
 * Drives an ability through two routines: the inner one runs the subclass's definition, the outer
 * one waits for it and reports the end. A finish, a cancel request and an exit from outside all
 * reach OnFinishOrCancelAbility, but only the first two put the pivots back. _finishedOrCancelled
 * tells the exit whether the hook has already run.
 */
#include "framework/character/RodiBaseRoutineAbilityState.h"

#include "framework/character/IRodiAnimPivotOffsetDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/objects/World.h"

namespace varnel {

// _movementData is a plain pointer into the user's data, so _user is tested too; once the user is
// gone the answer is null instead of a stale read.
platform::Rigidbody* RodiBaseRoutineAbilityState::Rigidbody() const {
    return _movementData && _user ? _movementData->Rigidbody() : nullptr;
}

platform::Transform* RodiBaseRoutineAbilityState::MoveTransform() const {
    return _movementData && _user ? _movementData->MoveTransform() : nullptr;
}

void RodiBaseRoutineAbilityState::HandleAnimPlayPivotOffsets(const ClipdeckPlayData* playData) {
    IMainBehaviour* user = _user.Get();
    auto* pivots = user ? user->TryGetDataSet<IRodiAnimPivotOffsetDataSet>() : nullptr;
    if (pivots) pivots->HandleAnimPlayPivotOffsets(playData);
}

void RodiBaseRoutineAbilityState::SetPreviousPivotOffsets() {
    IMainBehaviour* user = _user.Get();
    auto* pivots = user ? user->TryGetDataSet<IRodiAnimPivotOffsetDataSet>() : nullptr;
    if (pivots) pivots->SetPreviousPivotOffsets();
}

void RodiBaseRoutineAbilityState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _finishedOrCancelled = false;
    _generalAbilityData = &Main()->GetDataSet<RodiGeneralAbilityDataSet>();
    // Read once per entry, so the user must be set before the main starts; a later change waits
    // for the next entry.
    IMainBehaviour* user = _generalAbilityData->AbilityUser();
    _user = user;
    _movementData = user ? user->TryGetDataSet<RodiMovementDataSet>() : nullptr;
    // Called after the user and movement data are resolved, so overrides can rely on them.
    BeforeStartAbilityRoutine();
    _routine = StartRoutine(Run());
    _generalAbilityData->onRequestCancelAbility().Add<&RodiBaseRoutineAbilityState::OnRequestCancelAbility>(
        *this);
}

platform::Routine RodiBaseRoutineAbilityState::Run() {
    _innerRoutine = StartRoutine(AbilityDefinitionRoutine());
    co_await platform::Until([this] { return !IsRoutineRunning(_innerRoutine); });
    _innerRoutine = {};
    // Finish listeners hear this before the pivots go back and before the hook runs.
    _generalAbilityData->CheckoutAbilityFinished();
    EndRun();
    if (_autoStop) {
        co_await platform::Seconds(_autoStopDelay);
        StopMain();
    }
    _routine = {};
}

void RodiBaseRoutineAbilityState::OnRequestCancelAbility(IMainBehaviour*) {
    // Stopped first, so the outer routine can't go on to report a finish for a cancelled ability.
    StopRoutines();
    EndRun();
    _generalAbilityData->InvokeAbilityCancelled();
    StopMain();
    VDebug::Log("OnRequestCancelAbility-" + Main()->Name());
}

void RodiBaseRoutineAbilityState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_generalAbilityData)
        _generalAbilityData->onRequestCancelAbility()
            .Remove<&RodiBaseRoutineAbilityState::OnRequestCancelAbility>(*this);
    StopRoutines();
    // Stopped from outside before the end: the hook runs, the user's side hears nothing.
    if (!_finishedOrCancelled) {
        OnFinishOrCancelAbility();
        _finishedOrCancelled = true;
    }
    StopMain();
}

void RodiBaseRoutineAbilityState::EndRun() {
    SetPreviousPivotOffsets();
    OnFinishOrCancelAbility();
    _finishedOrCancelled = true;
}

// Both handles are emptied before anything is stopped, so a nested call finds nothing left to
// stop.
void RodiBaseRoutineAbilityState::StopRoutines() {
    platform::RoutineHandle inner = std::exchange(_innerRoutine, {});
    platform::RoutineHandle outer = std::exchange(_routine, {});
    if (IsRoutineRunning(inner)) StopRoutine(inner);
    if (IsRoutineRunning(outer)) StopRoutine(outer);
}

// An empty handle or a missing world counts as not running.
bool RodiBaseRoutineAbilityState::IsRoutineRunning(platform::RoutineHandle handle) const {
    platform::World* world = GetWorld();
    return handle && world && world->Routines().IsRunning(handle);
}

void RodiBaseRoutineAbilityState::StopMain() {
    if (auto* main = platform::InterfaceCast<MainBehaviour>(Main())) main->StopIfNot();
}

}  // namespace varnel

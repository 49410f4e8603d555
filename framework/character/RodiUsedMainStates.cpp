/*
 * Two states that follow the use of their main by another one. Both look up the used-main data on
 * entering, listen for its cancel-or-finish event and unhook on exit. On that event one starts a
 * delayed stop of its own main, and the other takes back the tags it gave the user on entering.
 */
#include "framework/character/RodiUsedMainStates.h"

#include "framework/character/data/TagStates.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
// A main that is not a MainBehaviour is left alone.
void StopMainOf(IMainBehaviour* main) {
    if (auto* stoppable = platform::InterfaceCast<MainBehaviour>(main)) stoppable->StopIfNot();
}
}  // namespace

void RodiAutoStopAfterFinish::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _usedMain = _userData.GetDataSet(*Main());
    if (_usedMain) _usedMain->onMainCancelOrFinish().Add<&RodiAutoStopAfterFinish::OnCancelOrFinish>(*this);
}

void RodiAutoStopAfterFinish::OnCancelOrFinish(const MainUsedMainEventArgs&) { StartRoutine(StopLater()); }

platform::Routine RodiAutoStopAfterFinish::StopLater() {
    co_await platform::Seconds(_autoStopDelay);
    StopMainOf(Main());
}

void RodiAutoStopAfterFinish::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Unhooked while the pointer is still set; the next step clears it.
    if (_usedMain)
        _usedMain->onMainCancelOrFinish().Remove<&RodiAutoStopAfterFinish::OnCancelOrFinish>(*this);
    _usedMain = nullptr;
    // Ends a delay still running, which would otherwise stop the main after this state was left.
    StopAllRoutines();
    if (_ensureStopOnExit) StopMainOf(Main());
}

void RodiApplyTagsToUserMainWhileRunning::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _usedMain = _userData.GetDataSet(*Main());
    if (_usedMain) detail::ModifyTags(_usedMain->User(), _appliedTags, true);
    _isApplied = true;
    if (_usedMain)
        _usedMain->onMainCancelOrFinish().Add<&RodiApplyTagsToUserMainWhileRunning::OnCancelOrFinish>(*this);
}

// The user is read from the data again here, so the handler depends on _usedMain staying set until
// exit.
void RodiApplyTagsToUserMainWhileRunning::OnCancelOrFinish(const MainUsedMainEventArgs&) {
    if (_usedMain) detail::ModifyTags(_usedMain->User(), _appliedTags, false);
    _isApplied = false;
}

void RodiApplyTagsToUserMainWhileRunning::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_usedMain)
        _usedMain->onMainCancelOrFinish().Remove<&RodiApplyTagsToUserMainWhileRunning::OnCancelOrFinish>(
            *this);
    _usedMain = nullptr;
    if (_isApplied)
        platform::Log::Error("Something may go wrong with this, exited without cancel or finish event");
}

}  // namespace varnel

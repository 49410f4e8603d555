/*
 * Runs start-up steps in order: Process starts a step, TryNotifyFinished marks its end, and
 * RunAndWait checks that mark once a frame until it is set or time runs out. A list is itself a
 * step, so lists can be nested.
 */
#include "game/common/InitializeProcess.h"

#include <string>

#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"

namespace qv {

void InitializeProcess::Process() {
    if (_isEnabled) {
        // Cleared before OnProcess, because a step may finish inside that call and its mark must
        // survive.
        _isFinished = false;
        OnProcess();
        return;
    }
    TryNotifyFinished();
    platform::Log::Message(
        Name() +
        " initialize process is not enabled. This is not an error. If its a SDK process, fill "
        "requirements and then enable when needed.");
}

void InitializeProcess::TryNotifyFinished() {
    if (_isFinished) return;
    platform::Log::Message("INIT PROCESS FINISH : " + Name());
    // Set before the event, so a listener that calls back in stops at the check above.
    _isFinished = true;
    _onFinished.Raise(*this);
}

platform::Routine InitializeProcessRun::RunAndWait(platform::Ref<InitializeProcess> step,
                                                   varnel::IVariableBlackboard* blackboard) {
    if (!step) co_return;
    // Copied now because the step may be destroyed before the time-out line needs its name.
    const std::string name = step->Name();
    step->SetBlackboard(blackboard);
    step->Process();
    float remaining = step ? step->ProcessTimeOut() : 0.0f;
    // A step destroyed while waited for counts as gone, so the start-up goes on.
    while (step && !step->IsFinished() && remaining > 0.0f) {
        remaining -= platform::Time::UnscaledDeltaTime();
        if (remaining < 0.0f) platform::Log::Error("Process " + name + " timed out!");
        co_await platform::NextFrame();
    }
}

namespace {
platform::Routine RunList(platform::Ref<InitializeProcessList> list) {
    // The list and its size are checked again after each wait, as either may have changed
    // meanwhile.
    for (size_t i = 0; list && i < list->_processes.size(); ++i) {
        co_await InitializeProcessRun::RunAndWait(list->_processes[i], list->Blackboard());
    }
    // Reached even when a step timed out.
    if (list) list->TryNotifyFinished();
}
}  // namespace

void InitializeProcessList::OnProcess() {
    // Passing a Ref lets the routine notice that the list was destroyed.
    varnel::StaticUpdater::StartStaticCoroutine(RunList(platform::Ref<InitializeProcessList>(this)));
}

void EventProcess::OnProcess() {
    if (_event) _event->Register<&EventProcess::OnEvent>(*this);
    TryNotifyFinished();
}

void EventProcess::OnEvent() {
    // Unregistered first, so one registration runs the inner step once.
    if (_event) _event->Unregister<&EventProcess::OnEvent>(*this);
    if (!_process) return;
    _process->SetBlackboard(Blackboard());
    _process->Process();
}

void RaiseEventProcess::OnProcess() {
    if (_event) _event->Raise();
    TryNotifyFinished();
}

}  // namespace qv

#pragma once

#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"
#include "platform/routines/Routine.h"

namespace qv {

struct InitializeProcessAuthored {
    int _priority = 0;
    // Seconds of unscaled time the start-up waits for the step.
    float _processTimeOut = 15.0f;
    bool _isEnabled = true;
};

// A start-up step: a shared data asset from the built-in resources, run once per start by whoever
// holds it, finished once per run.
class InitializeProcess : public platform::DataAsset, public InitializeProcessAuthored {
  public:
    using FinishedEvent = platform::Event<InitializeProcess&>;

    int Priority() const { return _priority; }
    float ProcessTimeOut() const { return _processTimeOut; }
    bool IsFinished() const { return _isFinished; }
    varnel::IVariableBlackboard* Blackboard() const { return _blackboard; }
    void SetBlackboard(varnel::IVariableBlackboard* blackboard) { _blackboard = blackboard; }
    FinishedEvent& onFinished() { return _onFinished; }

    // Runs the step; a disabled step is reported finished without running.
    void Process();
    // Once per run: the finish line, the flag, then onFinished.
    void TryNotifyFinished();

  protected:
    InitializeProcess() = default;
    virtual void OnProcess() = 0;

  private:
    bool _isFinished = false;
    varnel::IVariableBlackboard* _blackboard = nullptr;
    FinishedEvent _onFinished;
};

namespace InitializeProcessRun {
// Runs one step with the blackboard and waits for it by its time-out: a finished step or a
// time-out of 0 or less goes on at once; otherwise the remaining time falls by the unscaled frame
// time, the time-out line is logged in the frame it drops below 0, and one frame later it goes on.
platform::Routine RunAndWait(platform::Ref<InitializeProcess> step, varnel::IVariableBlackboard* blackboard);
}  // namespace InitializeProcessRun

struct InitializeProcessListAuthored {
    std::vector<platform::Ref<InitializeProcess>> _processes;
};

// Runs its steps one after another on the static updater and finishes after the last.
class InitializeProcessList : public InitializeProcess, public InitializeProcessListAuthored {
  protected:
    void OnProcess() override;
};

struct EventProcessAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
    platform::Ref<InitializeProcess> _process;
};

// Finishes at once and runs its inner step when its event is next raised.
class EventProcess : public InitializeProcess, public EventProcessAuthored {
  public:
    void OnEvent();

  protected:
    void OnProcess() override;
};

struct RaiseEventProcessAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
};

// Raises its event and finishes.
class RaiseEventProcess : public InitializeProcess, public RaiseEventProcessAuthored {
  protected:
    void OnProcess() override;
};

}  // namespace qv

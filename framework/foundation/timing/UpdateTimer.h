#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/EngineEvent.h"

namespace varnel {

// Run-based timer with a direction, pause and its own time scale; its owner calls Update once per
// frame and hears the end of a run through the finish callbacks it assigned.
class UpdateTimer {
  public:
    using Callback = platform::Delegate<void(UpdateTimer&)>;

    UpdateTimer() : UpdateTimer(1.0f, false) {}
    explicit UpdateTimer(bool startFromDuration) : UpdateTimer(1.0f, startFromDuration) {}
    UpdateTimer(float duration, bool startFromDuration);

    // Single slots, called only when set.
    Callback OnBackwardFinished;
    Callback OnForwardFinished;
    Callback OnPaused;
    Callback OnUnpaused;
    Callback OnReset;

    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsBackward() const { return isBackward; }
    bool IsForward() const { return isForward; }
    bool IsFinished() const { return isFinished; }
    float TimeScale() const { return timeScale; }
    // Authored: multiplies the frame time of every Update.
    void SetTimeScale(float value) { timeScale = value; }

    float ElapsedTime() const { return elapsedTime; }
    // Clamped at 0; passing the duration on a forward run, or reaching 0 on a backward one, ends it.
    void SetElapsedTime(float value);
    bool IsUnscaled() const { return isUnscaled; }
    void SetIsUnscaled(bool value) { isUnscaled = value; }
    float Duration() const { return duration; }
    // Clamped at 0; a duration the run has already passed, or 0, ends the run.
    void SetDuration(float value);
    // A timer without duration stands at its end: its percentage is 1.
    float Percentage() const;
    void SetPercentage(float value) { elapsedTime = duration * value; }
    float InversePercentage() const { return 1.0f - Percentage(); }
    void SetInversePercentage(float value) { elapsedTime = (1.0f - value) * duration; }

    void BeginForward();
    void BeginBackward();
    void ResetAndBegin(bool isBackward);
    void Pause();
    void Continue();
    void Update();
    void Reset(float duration, bool elapsedTimeToDuration = false);
    void Reset(bool elapsedTimeToDuration = false) { Reset(duration, elapsedTimeToDuration); }
    void Reset(float duration, float elapsedTime);

  private:
    void Finish(const Callback& callback);
    void ClearRun();
    static void Call(const Callback& callback, UpdateTimer& timer);

    bool isActive = false;
    bool isPaused = false;
    bool isBackward = false;
    bool isForward = false;
    float elapsedTime = 0.0f;
    bool isUnscaled = false;
    float timeScale = 1.0f;
    float duration = 1.0f;
    bool isFinished = false;
};

// Engine event for editor-wired listeners of an update timer; the framework raises none itself.
using UpdateTimerEvent = platform::EngineEvent<UpdateTimer&>;

}  // namespace varnel

#pragma once

#include "platform/core/Event.h"

namespace varnel {

// Cooldown and delay timer advanced by its owner: Tick counts up to the duration, Rewind counts back
// to zero, and each end is reported once through the trigger and _onFinishAny.
class Timer {
  public:
    Timer() = default;
    explicit Timer(float duration, bool beginFinished = false);

    platform::Event<Timer&>& onFinishAny() { return _onFinishAny; }

    float Duration() const { return duration; }
    // Negative durations count as 0; the elapsed time is kept inside the new duration.
    void SetDuration(float value);
    float ElapsedTime() const { return elapsedTime; }
    // Clamped to [0, duration]; reaching the duration marks the timer finished without an event.
    void SetElapsedTime(float value);

    bool IsFinished() const { return isFinished; }
    bool IsFinishedForward() const { return _isFinishedForward; }
    bool IsFinishedBackward() const { return _isFinishedBackward; }
    // True once after each finish.
    bool IsFinishedTrigger();

    bool IsUnscaled() const { return isUnscaled; }
    void SetIsUnscaled(bool value) { isUnscaled = value; }

    // A timer without duration has nothing left to wait for: its percentage is 1.
    float Percentage() const;
    void SetPercentage(float value) { elapsedTime = duration * value; }
    float InversePercentage() const { return 1.0f - Percentage(); }
    void SetInversePercentage(float value) { elapsedTime = (1.0f - value) * duration; }

    void Reset();
    // Advances by the frame time (unscaled when the timer is) times timeScale.
    void Tick(float timeScale = 1.0f);
    // Goes back by the scaled frame time times timeScale, also for an unscaled timer.
    void Rewind(float timeScale = 1.0f);
    void SetFinishedForward();
    void SetFinishedBackward();

  private:
    platform::Event<Timer&> _onFinishAny;
    void KeepInsideDuration();
    void FinishAt(float elapsed, bool forward);

    float duration = 1.0f;
    float elapsedTime = 0.0f;
    bool isFinished = false;
    bool isFinishedTrigger = false;
    bool _isFinishedForward = false;
    bool _isFinishedBackward = false;
    bool isUnscaled = false;
};

}  // namespace varnel

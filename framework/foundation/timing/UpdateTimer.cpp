#include "framework/foundation/timing/UpdateTimer.h"

#include "platform/objects/Time.h"

namespace varnel {

UpdateTimer::UpdateTimer(float duration, bool startFromDuration) : duration(duration) {
    Reset(duration, startFromDuration);
}

void UpdateTimer::SetElapsedTime(float value) {
    elapsedTime = value > 0.0f ? value : 0.0f;
    if (elapsedTime > duration) {
        elapsedTime = duration;
        if (isForward && !isFinished) Finish(OnForwardFinished);
    }
    if (elapsedTime == 0.0f && isBackward && isActive) Finish(OnBackwardFinished);
}

void UpdateTimer::SetDuration(float value) {
    duration = value > 0.0f ? value : 0.0f;
    bool forwardCalled = false;
    if (elapsedTime > duration) {
        elapsedTime = duration;
        if (isForward) {
            Finish(OnForwardFinished);
            forwardCalled = true;
        }
    }
    if (duration == 0.0f) {
        isFinished = true;
        isActive = false;
        if (isForward && !forwardCalled) Call(OnForwardFinished, *this);
        if (isBackward) Call(OnBackwardFinished, *this);
    }
}

float UpdateTimer::Percentage() const { return duration == 0.0f ? 1.0f : elapsedTime / duration; }

void UpdateTimer::BeginForward() {
    isBackward = false;
    isForward = true;
    if (elapsedTime >= duration) {
        isFinished = true;
    } else {
        isFinished = false;
        isActive = true;
    }
}

void UpdateTimer::BeginBackward() {
    isBackward = true;
    isForward = false;
    if (elapsedTime <= 0.0f) {
        isFinished = true;
    } else {
        isFinished = false;
        isActive = true;
    }
}

void UpdateTimer::ResetAndBegin(bool backward) {
    Reset(duration, backward);
    if (backward) {
        BeginBackward();
    } else {
        BeginForward();
    }
}

void UpdateTimer::Pause() {
    if (isPaused) return;
    isPaused = true;
    Call(OnPaused, *this);
}

void UpdateTimer::Continue() {
    if (!isPaused) return;
    isPaused = false;
    Call(OnUnpaused, *this);
}

void UpdateTimer::Update() {
    if (!isActive || isPaused) return;
    const float frameTime = isUnscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    const float step = frameTime * timeScale;
    if (isForward) {
        elapsedTime += step;
        if (elapsedTime > duration) {
            elapsedTime = duration;
            Finish(OnForwardFinished);
        }
    } else if (isBackward) {
        elapsedTime -= step;
        if (elapsedTime <= 0.0f) {
            elapsedTime = 0.0f;
            Finish(OnBackwardFinished);
        }
    }
}

void UpdateTimer::Reset(float newDuration, bool elapsedTimeToDuration) {
    duration = newDuration;
    ClearRun();
    elapsedTime = elapsedTimeToDuration ? duration : 0.0f;
    Call(OnReset, *this);
}

void UpdateTimer::Reset(float newDuration, float newElapsedTime) {
    duration = newDuration;
    elapsedTime = newElapsedTime;
    ClearRun();
    Call(OnReset, *this);
}

void UpdateTimer::Finish(const Callback& callback) {
    isActive = false;
    isFinished = true;
    Call(callback, *this);
}

void UpdateTimer::ClearRun() {
    isActive = false;
    isFinished = false;
    isBackward = false;
    isForward = false;
}

void UpdateTimer::Call(const Callback& callback, UpdateTimer& timer) {
    if (callback.IsAlive()) callback.Invoke(timer);
}

}  // namespace varnel

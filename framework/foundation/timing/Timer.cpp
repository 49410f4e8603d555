#include "framework/foundation/timing/Timer.h"

#include "platform/objects/Time.h"

namespace varnel {

Timer::Timer(float duration, bool beginFinished) : duration(duration) {
    if (beginFinished) {
        elapsedTime = duration;
        isFinished = true;
    }
}

void Timer::SetDuration(float value) {
    duration = value < 0.0f ? 0.0f : value;
    KeepInsideDuration();
}

void Timer::SetElapsedTime(float value) {
    elapsedTime = value < 0.0f ? 0.0f : value;
    KeepInsideDuration();
}

void Timer::KeepInsideDuration() {
    // Standing exactly at the end leaves the finished state as it was.
    if (elapsedTime > duration) {
        elapsedTime = duration;
        isFinished = true;
    } else if (elapsedTime < duration) {
        isFinished = false;
    }
}

bool Timer::IsFinishedTrigger() {
    const bool trigger = isFinishedTrigger;
    isFinishedTrigger = false;
    return trigger;
}

float Timer::Percentage() const { return duration == 0.0f ? 1.0f : elapsedTime / duration; }

void Timer::Reset() {
    elapsedTime = 0.0f;
    isFinished = false;
    isFinishedTrigger = false;
    _isFinishedForward = false;
    _isFinishedBackward = false;
}

void Timer::Tick(float timeScale) {
    if (isFinished) return;
    const float frameTime = isUnscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    elapsedTime += frameTime * timeScale;
    if (elapsedTime >= duration) {
        FinishAt(duration, true);
        _onFinishAny.Raise(*this);
    }
}

void Timer::Rewind(float timeScale) {
    if (isFinished) return;
    elapsedTime -= platform::Time::DeltaTime() * timeScale;
    if (elapsedTime <= 0.0f) {
        FinishAt(0.0f, false);
        _onFinishAny.Raise(*this);
    }
}

void Timer::SetFinishedForward() { FinishAt(duration, true); }

void Timer::SetFinishedBackward() { FinishAt(0.0f, false); }

void Timer::FinishAt(float elapsed, bool forward) {
    elapsedTime = elapsed;
    isFinished = true;
    isFinishedTrigger = true;
    (forward ? _isFinishedForward : _isFinishedBackward) = true;
}

}  // namespace varnel

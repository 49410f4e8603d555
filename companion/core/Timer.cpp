/*
 * Tracks elapsed time against a duration for an owner that sets, ticks or rewinds it. Ticking can
 * only raise the finished flag; the two setters here and Reset can also clear it.
 */
#include "companion/core/Timer.h"

#include <algorithm>

#include "platform/objects/Time.h"

namespace tavik {

void Timer::ElapsedTime(float value) {
    _elapsedTime = std::max(value, 0.0f);
    if (_elapsedTime > _duration) {
        _elapsedTime = _duration;
        _isFinished = true;
    } else if (_elapsedTime < _duration) {
        _isFinished = false;
    }
}

void Timer::Duration(float value) {
    const float d = std::max(value, 0.0f);
    if (_elapsedTime > d) {
        _isFinished = true;
        _elapsedTime = d;
        _duration = d;
        return;
    }
    _duration = d;
    // Lengthening reopens a finished timer: at 2 of 2 elapsed, a new duration of 5 lets it run on.
    if (_elapsedTime < d) _isFinished = false;
}

float Timer::Percentage() const {
    if (_duration == 0.0f) return _isFinished ? 1.0f : 0.0f;
    return _elapsedTime / _duration;
}

void Timer::Reset() {
    _elapsedTime = 0.0f;
    _isFinished = false;
}

void Timer::Tick(float timeScale) {
    const float delta = isUnscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    Advance(delta * timeScale);
}

void Timer::TickFixed(float timeScale) {
    // A physics step is fixed in game time; in real time it lasts the step over the time scale.
    const float step = platform::Time::FixedDeltaTime();
    const float scale = platform::Time::TimeScale();
    // At a time scale of 0.5, a step of 0.02 counts as 0.04; at scale 0 the plain step avoids a
    // division by zero.
    const float delta = isUnscaled && scale > 0.0f ? step / scale : step;
    Advance(delta * timeScale);
}

void Timer::Rewind(float timeScale) {
    _elapsedTime = std::max(_elapsedTime - platform::Time::DeltaTime() * timeScale, 0.0f);
}

void Timer::Advance(float delta) {
    _elapsedTime += delta;
    // Landing exactly on the duration does not finish the timer; the next positive step does.
    if (_elapsedTime > _duration) {
        _elapsedTime = _duration;
        _isFinished = true;
    }
}

}  // namespace tavik

/*
 * Advances a state's time and raises the named events and end callbacks that the step passes.
 * Advance turns the time before and after the step into fractions of the length and tests each
 * event time against that window. SetTime and Stop move the time without raising anything, but set
 * the flag that lets the next step count an event lying exactly at the new time.
 */
#include "platform/animation/AnimationState.h"

#include "platform/animation/AnimationDeck.h"
#include "platform/core/Errors.h"

namespace platform {

float AnimationState::EffectiveSpeed() const {
    if (!_layer) return _speed;
    return _speed * _layer->Speed() * _layer->Deck().GraphSpeed();
}

bool AnimationEndCallbacks::Remove(const Callback& callback) {
    for (size_t i = _callbacks.size(); i-- > 0;) {
        if (_callbacks[i] == callback) {
            _callbacks.erase(_callbacks.begin() + static_cast<ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

bool AnimationEndCallbacks::Contains(const Callback& callback) const {
    for (const Callback& registered : _callbacks) {
        if (registered == callback) return true;
    }
    return false;
}

void AnimationEndCallbacks::Invoke() const {
    if (_callbacks.empty()) return;
    const std::vector<Callback> callbacks = _callbacks;  // callbacks may change the list
    for (const Callback& callback : callbacks) {
        // Checked just before each call, as an earlier callback in the copied list may have
        // changed what a later one depends on.
        if (callback.IsAlive()) callback.Invoke();
    }
}

void AnimationEventSequence::Add(std::string name, float normalizedTime, const Callback& callback) {
    _events.push_back({std::move(name), normalizedTime, callback});
}

const AnimationEventSequence::NamedEvent& AnimationEventSequence::At(int index) const {
    if (index < 0 || index >= Capacity()) {
        throw ArgumentOutOfRangeError("No animation event at index " + std::to_string(index));
    }
    return _events[static_cast<size_t>(index)];
}

const std::string& AnimationEventSequence::GetName(int index) const { return At(index).name; }
float AnimationEventSequence::GetNormalizedTime(int index) const { return At(index).normalizedTime; }
const AnimationEventSequence::Callback& AnimationEventSequence::GetCallback(int index) const {
    return At(index).callback;
}
void AnimationEventSequence::SetCallback(int index, const Callback& callback) {
    // Called only for its range check: it throws before the write below can touch a bad index.
    At(index);
    _events[static_cast<size_t>(index)].callback = callback;
}

void AnimationState::SetTime(float time) {
    _time = time;
    _atStart = true;
}

void AnimationState::Stop() {
    _isPlaying = false;
    _weight = 0.0f;
    SetTime(0.0f);
}

void AnimationState::Advance(float deltaTime) {
    // A step that cannot move the time returns before the start flag is cleared, so an event at
    // the start time still waits for the first real step. Only the state's own speed is used here,
    // not EffectiveSpeed.
    if (!_isPlaying || deltaTime == 0.0f || _speed == 0.0f) return;
    const float length = EffectiveLength();
    const float before = _time / length;
    const bool fromStart = _atStart;
    _time += deltaTime * _speed;
    // Cleared before any callback runs, so a callback that calls SetTime or Stop marks the next
    // step as a new start.
    _atStart = false;
    const float after = _time / length;
    const float low = before < after ? before : after;
    const float high = before < after ? after : before;
    // Crossed when the time passed it; a time where the state began counts on the first step.
    auto crossed = [&](float t) {
        // The window leaves out its low end, so steps that meet do not raise an event twice. With
        // length 2, going from 1 s to 2 s gives 0.5 to 1 and raises an event at 1; the next step
        // has 1 as its low end and skips it.
        if (t == low) return fromStart && t == before;
        return low < t && t <= high;
    };
    // By index: a callback may change the sequence (or replace it) while it runs.
    for (int i = 0; i < _events.Capacity(); ++i) {
        if (!crossed(_events.GetNormalizedTime(i))) continue;
        // Copied, because the getters return references into a list that the callback may
        // reallocate.
        const AnimationEventSequence::Callback callback = _events.GetCallback(i);
        const std::string name = _events.GetName(i);
        if (callback.IsAlive()) callback.Invoke(name);
    }
    if (crossed(_events.EndNormalizedTime())) {
        _events.OnEnd().Invoke();
    }
}

}  // namespace platform

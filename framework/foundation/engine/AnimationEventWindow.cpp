/*
 * Turns samples of normalised time into start and end events for a window. Track holds the rules
 * and works on flags owned by its caller, while the events are those of the window.
 * AnimationEventWindow counts its end as inside and treats a falling sample as a wrap; the tracker
 * leaves the end outside and compares the raw sample.
 */
#include "framework/foundation/engine/AnimationEventWindow.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/math/VMath.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
platform::Color StateColor(bool atEvent) {
    if (!platform::Time::IsPlaying()) return platform::Color::white;
    return atEvent ? platform::Color::green : platform::Color::red;
}

// The shared start and end rules over one set of flags; `insideStart` and `pastEnd` are the window
// tests of the caller.
template <class Start, class End>
void Track(bool insideStart, bool pastEnd, bool& atEvent, bool& startFrame, bool& finishFrame,
           Start notifyStart, End notifyEnd) {
    // With a window from 0.2 to 0.5, samples 0.3, 0.6 and 0.7 give the start call, the end call
    // and then a cleared finish flag. From a cleared state, samples 0.1 and 0.6 give neither call,
    // as atEvent was not set.
    if (insideStart) {
        startFrame = false;
        // Back inside after a wrap: the closing call of the last pass is over, so this pass ends anew.
        if (!pastEnd) finishFrame = false;
        if (!atEvent) {
            atEvent = true;
            startFrame = true;
            notifyStart();
        }
    }
    if (pastEnd) {
        // Tested first, so the flag raised by one call is lowered by the next one past the end.
        // For the tracker this also clears atEvent, because NotifyEventEnd clears the flag of the
        // window and not the tracker's own.
        if (finishFrame) {
            finishFrame = false;
            atEvent = false;
        } else if (atEvent) {
            finishFrame = true;
            notifyEnd();
        }
    }
}
}  // namespace

void AnimationEventWindow::SetAnimationEventKey(GenericKey* key) { _animationEventKey = key; }

IVariableBlackboard* AnimationEventWindow::EventBlackboard() const {
    return platform::InterfaceCast<IVariableBlackboard>(_blackboard.Get());
}

void AnimationEventWindow::Initialize() {
    for (const std::string& tag : _eventTags) _eventTagSet.Add(tag);
}

// The tag set and the assigned index are not copied, so the copy needs its own Initialize.
std::unique_ptr<AnimationEventWindow> AnimationEventWindow::GetInstanceCopy() const {
    auto copy = std::make_unique<AnimationEventWindow>();
    copy->_animationEventKey = _animationEventKey;
    copy->_eventTags = _eventTags;
    copy->_blackboard = _blackboard;
    copy->_eventWindow = _eventWindow;
    return copy;
}

void AnimationEventWindow::NotifyEventStart() {
    _isAtEvent = true;
    _onEventStart.Invoke(*this);
}

void AnimationEventWindow::NotifyEventEnd() {
    _isAtEvent = false;
    _onEventEnd.Invoke(*this);
}

// Previous time back to 0 keeps the first sample of a new run from looking like a wrap. No end
// event is fired, even in mid-window.
void AnimationEventWindow::Reset() {
    _previousNormalizedTime = 0.0f;
    _normalizedTime = 0.0f;
    _percentage = 0.0f;
    _isAtEvent = false;
    _isEventStartFrame = false;
    _isEventFinishFrame = false;
}

void AnimationEventWindow::UpdateTracking(float normalizedTime) {
    const float start = Start();
    const float end = End();
    _normalizedTime = normalizedTime;
    _percentage = VMath::GetPercentage(start, end, normalizedTime);
    if (normalizedTime < _previousNormalizedTime) _normalizedTime = 1.0f;  // wrapped: the run is over
    const float current = _normalizedTime;
    // Keeps the raw sample: after 0.7 and 0.1 the current value is 1, which closes an open window,
    // and a following 0.15 compares with 0.1 and counts as normal progress.
    _previousNormalizedTime = normalizedTime;
    Track(
        start <= current && current <= end, current >= end, _isAtEvent, _isEventStartFrame,
        _isEventFinishFrame, [this] { NotifyEventStart(); }, [this] { NotifyEventEnd(); });
}

platform::Color AnimationEventWindow::GetEventWindowStateColor() const { return StateColor(_isAtEvent); }

void AnimationEventWindowTracker::UpdateTracking(float normalizedTime, AnimationEventWindow& window) {
    _animationEventWindow = &window;
    _normalizedTime = normalizedTime;
    AnimationEventWindow* tracked = _animationEventWindow;
    Track(
        window.Start() <= normalizedTime && normalizedTime < window.End(), normalizedTime >= window.End(),
        _isAtEvent, _isEventStartFrame, _isEventFinishFrame, [tracked] { tracked->NotifyEventStart(); },
        [tracked] { tracked->NotifyEventEnd(); });
}

void AnimationEventWindowTracker::Reset() {
    _normalizedTime = 0.0f;
    _isAtEvent = false;
    _isEventStartFrame = false;
    _isEventFinishFrame = false;
}

platform::Color AnimationEventWindowTracker::GetEventWindowStateColor() const {
    return StateColor(_isAtEvent);
}

}  // namespace varnel

/*
 * Moves one output value through show and hide transitions. Show and Hide only pick the state and
 * wake the operator; Update then advances that state's clock by the frame time, and SetOutput
 * turns the clock into a value through the curve and announces it. The state selects both the
 * clock and the curve, so it has to be set before the output is computed. A reverting state runs
 * the same clock backwards along the same curve, so the output turns round without a jump.
 */
#include "framework/mains/VisibilityOperator.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"

namespace varnel {

void VisibilityOperator::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    _onActiveStatusChanged.Invoke(value);
}

float VisibilityOperator::Factor() const {
    // RevertingAppear still reads the show clock: with a duration of 0.5 and 0.2 elapsed the
    // factor is 0.4, and it falls to 0.2 after a frame of 0.1.
    const bool appear = IsAppearFlow();
    const float duration = appear ? showDuration : hideDuration;
    const float elapsed = appear ? elapsedShowTime : elapsedHideTime;
    if (duration > 0.0f) return platform::Mathf::Clamp01(elapsed / duration);
    // Without duration a transition is at its end: reverting ones at the value they return to.
    return state == State::RevertingAppear || state == State::RevertingHiding ? 0.0f : 1.0f;
}

float VisibilityOperator::OutputAt(float factor) const {
    if (IsAppearFlow()) return platform::Mathf::Lerp(hiddenValue, visibleValue, showCurve.Evaluate(factor));
    return platform::Mathf::Lerp(visibleValue, hiddenValue, hideCurve.Evaluate(factor));
}

void VisibilityOperator::SetOutput() {
    visibilityPercentage = OutputAt(Factor());
    visibilityEvents.onOutputChanged().Invoke(visibilityPercentage);
}

void VisibilityOperator::SetVisibilityPercentage(float value) {
    // A curve has no inverse to call, so 1001 evenly spaced factors are tried and the first
    // nearest one wins. On a straight 0-to-1 show curve lasting 2 seconds, 0.25 picks step 250 and
    // sets the clock to 0.5.
    constexpr int kSteps = 1000;
    int best = 0;
    float bestDistance = std::abs(OutputAt(0.0f) - value);
    for (int i = 1; i <= kSteps; ++i) {
        const float distance = std::abs(OutputAt(static_cast<float>(i) / kSteps) - value);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    const float factor = static_cast<float>(best) / kSteps;
    if (IsAppearFlow()) {
        elapsedShowTime = factor * showDuration;
    } else {
        elapsedHideTime = factor * hideDuration;
    }
    SetOutput();
}

void VisibilityOperator::SetElapsedShowTime(float value) {
    elapsedShowTime = value;
    if (IsAppearFlow()) SetOutput();
}

void VisibilityOperator::SetElapsedHideTime(float value) {
    elapsedHideTime = value;
    if (!IsAppearFlow()) SetOutput();
}

void VisibilityOperator::Begin() {
    // Copied before SetVisible or SetHidden, which read the durations and end values. Later
    // changes to the shared settings arrive only with another Begin.
    if (useDataSettings && operatorSettings) {
        const VisibilityOperatorSettings& settings = *operatorSettings;
        showDuration = settings.showDuration;
        hideDuration = settings.hideDuration;
        showCurve = settings.showCurve;
        hideCurve = settings.hideCurve;
        hiddenValue = settings.hiddenValue;
        visibleValue = settings.visibleValue;
    }
    if (visibleAtStart) {
        SetVisible();
        visibilityEvents.onBeginVisible().Invoke();
    } else {
        SetHidden();
        visibilityEvents.onBeginHidden().Invoke();
    }
}

void VisibilityOperator::SetVisible() {
    state = State::Visible;
    elapsedShowTime = showDuration;
    elapsedHideTime = 0.0f;
    visibilityEvents.onFullVisible().Invoke();
    SetOutput();
}

void VisibilityOperator::SetHidden() {
    state = State::Hidden;
    elapsedShowTime = 0.0f;
    elapsedHideTime = hideDuration;
    visibilityEvents.onFullHidden().Invoke();
    SetOutput();
}

void VisibilityOperator::Show() {
    switch (state) {
        case State::Visible:
        case State::Appearing:
        case State::RevertingHiding:
            return;
        case State::Hidden:
        case State::RevertingAppear:
            state = State::Appearing;
            // The opposite clock is cleared so that the next Hide starts from zero; the show clock
            // is kept, so an interrupted appearance resumes where it stood.
            elapsedHideTime = 0.0f;
            break;
        case State::Hiding:
            state = State::RevertingHiding;
            break;
    }
    visibilityEvents.onStartAppearing().Invoke();
    SetIsActive(true);
    isStopped = false;
}

void VisibilityOperator::Hide() {
    switch (state) {
        case State::Hiding:
        case State::Hidden:
        case State::RevertingAppear:
            return;
        case State::Visible:
        case State::RevertingHiding:
            state = State::Hiding;
            elapsedShowTime = 0.0f;
            break;
        case State::Appearing:
            state = State::RevertingAppear;
            break;
    }
    visibilityEvents.onStartHiding().Invoke();
    SetIsActive(true);
    isStopped = false;
}

void VisibilityOperator::ToggleVisibility() {
    // These are exactly the states in which Hide would return at once, so a toggle always reaches
    // the call that acts.
    if (state == State::Hiding || state == State::Hidden || state == State::RevertingAppear) {
        Show();
    } else {
        Hide();
    }
}

void VisibilityOperator::CompleteCurrent() {
    if (IsAppearFlow()) {
        elapsedShowTime = showDuration;
    } else {
        elapsedHideTime = hideDuration;
    }
    // The state stays as it is; for Appearing or Hiding, the next active Update settles it and
    // raises the full event.
    SetOutput();
}

bool VisibilityOperator::Update() {
    if (!isActive) return false;
    // Winding down takes two more calls after arrival: the first sets isStopped, the second clears
    // isActive and raises the status event.
    if (isStopped) {
        SetIsActive(false);
        return false;
    }
    if (IsDone()) {
        isStopped = true;
        return false;
    }
    const float dt = isUnscaledTime ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    switch (state) {
        case State::Appearing:
            // The clamp makes the last factor exactly 1: 0.48 plus 0.05 with a duration of 0.5
            // gives 0.5.
            elapsedShowTime = std::min(elapsedShowTime + dt, showDuration);
            break;
        case State::Hiding:
            elapsedHideTime = std::min(elapsedHideTime + dt, hideDuration);
            break;
        case State::RevertingAppear:
            elapsedShowTime = std::max(elapsedShowTime - dt, 0.0f);
            break;
        case State::RevertingHiding:
            elapsedHideTime = std::max(elapsedHideTime - dt, 0.0f);
            break;
        default:
            break;
    }
    SetOutput();
    // Arrival is judged by exact equality of the output, not by the clock, so a curve that ends
    // short of its end value leaves the transition under way.
    if (visibilityPercentage == hiddenValue) {
        state = State::Hidden;
        visibilityEvents.onFullHidden().Invoke();
    } else if (visibilityPercentage == visibleValue) {
        state = State::Visible;
        visibilityEvents.onFullVisible().Invoke();
    }
    return true;
}

}  // namespace varnel

#include "framework/foundation/timing/ProgressFlow.h"

#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"

namespace varnel {

void ProgressFlow::Initialize() {
    dynamicDuration = duration;
    startingElapsedTime = platform::Mathf::Clamp(startingElapsedTime, 0.0f, duration);
    elapsedTime = startingElapsedTime;
    const bool atZero = elapsedTime == 0.0f && elapsedTime != duration;
    const bool atDuration = elapsedTime == duration && elapsedTime != 0.0f;
    if (startingType == ProgressFlowType::Advancing) {
        isEmpty = atZero;
        isFull = atDuration;
    } else {
        isEmpty = atDuration;
        isFull = atZero;
    }
    isFinished = true;
    state = startingState;
    type = startingType;
}

float ProgressFlow::GetValue() const {
    const float fraction = dynamicDuration == 0.0f ? 1.0f : elapsedTime / dynamicDuration;
    if (type == ProgressFlowType::Advancing) {
        return platform::Mathf::Lerp(fromFloat, toFloat, advancingCurve.Evaluate(fraction));
    }
    return platform::Mathf::Lerp(toFloat, fromFloat, hinderingCurve.Evaluate(fraction));
}

void ProgressFlow::SetToAdvancing() { SwitchTo(ProgressFlowType::Advancing, isEmpty); }

void ProgressFlow::SetToHindering() { SwitchTo(ProgressFlowType::Hindering, isFull); }

void ProgressFlow::SwitchTo(ProgressFlowType newType, bool atStartEnd) {
    if (type == newType) return;
    if (atStartEnd) {
        dynamicDuration = duration;
    } else if (elapsedTime != 0.0f) {
        dynamicDuration = elapsedTime;  // the way back takes as long as the way so far
    }
    elapsedTime = 0.0f;
    isFinished = false;
    type = newType;
}

void ProgressFlow::Update() {
    if (isFinished || state == ProgressFlowState::Stopped) return;
    elapsedTime += platform::Time::DeltaTime();
    const bool advancing = type == ProgressFlowType::Advancing;
    (advancing ? isEmpty : isFull) = false;
    if (elapsedTime > dynamicDuration) {
        elapsedTime = dynamicDuration;
        isFinished = true;
        (advancing ? isFull : isEmpty) = true;
    }
}

}  // namespace varnel

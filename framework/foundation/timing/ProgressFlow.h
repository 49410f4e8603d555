#pragma once

#include <utility>

#include "platform/math/AnimationCurve.h"

namespace varnel {

enum class ProgressFlowState { Operating = 0, Stopped = 1 };
enum class ProgressFlowType { Advancing = 0, Hindering = 1 };

// Moves a value between two numbers along curves, filling (advancing) or emptying (hindering); a
// trip back takes as long as the trip so far. The owner calls Update once per frame.
class ProgressFlow {
  public:
    ProgressFlow() = default;

    // Authored settings.
    void SetAdvancingCurve(platform::AnimationCurve curve) { advancingCurve = std::move(curve); }
    void SetHinderingCurve(platform::AnimationCurve curve) { hinderingCurve = std::move(curve); }
    void SetDuration(float value) { duration = value; }
    void SetFromFloat(float value) { fromFloat = value; }
    void SetToFloat(float value) { toFloat = value; }
    void SetStartingElapsedTime(float value) { startingElapsedTime = value; }
    void SetStartingState(ProgressFlowState value) { startingState = value; }
    void SetStartingType(ProgressFlowType value) { startingType = value; }

    float Duration() const { return duration; }
    float FromFloat() const { return fromFloat; }
    float ToFloat() const { return toFloat; }
    bool IsFinished() const { return isFinished; }
    bool IsFull() const { return isFull; }
    bool IsEmpty() const { return isEmpty; }
    float DynamicDuration() const { return dynamicDuration; }
    float ElapsedTime() const { return elapsedTime; }
    bool IsAdvancing() const {
        return state == ProgressFlowState::Operating && type == ProgressFlowType::Advancing;
    }
    bool IsHindering() const {
        return state == ProgressFlowState::Operating && type == ProgressFlowType::Hindering;
    }

    // Takes the starting settings; the flow then stands still until its direction is switched.
    void Initialize();
    // A trip without length has nothing left to travel: it reads as complete.
    float GetValue() const;
    void SetToAdvancing();
    void SetToHindering();
    void Pause() { state = ProgressFlowState::Stopped; }
    void Continue() { state = ProgressFlowState::Operating; }
    void Update();

  private:
    void SwitchTo(ProgressFlowType newType, bool atStartEnd);

    static platform::AnimationCurve DefaultCurve() {
        return platform::AnimationCurve{platform::Keyframe{0.0f, 0.0f, 0.0f, 0.0f},
                                        platform::Keyframe{1.0f, 1.0f, 0.0f, 0.0f}};
    }

    platform::AnimationCurve advancingCurve = DefaultCurve();
    platform::AnimationCurve hinderingCurve = DefaultCurve();
    float duration = 0.5f;
    float fromFloat = 0.0f;
    float toFloat = 1.0f;
    float startingElapsedTime = 0.0f;
    ProgressFlowState startingState = ProgressFlowState::Operating;
    ProgressFlowType startingType = ProgressFlowType::Advancing;
    bool isFinished = false;
    bool isFull = false;
    bool isEmpty = false;
    ProgressFlowState state = ProgressFlowState::Operating;
    ProgressFlowType type = ProgressFlowType::Advancing;
    float dynamicDuration = 0.0f;
    float elapsedTime = 0.0f;
};

}  // namespace varnel

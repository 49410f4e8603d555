#pragma once

#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Durations, curves and end values that several visibility operators share.
class VisibilityOperatorSettings
    : public platform::Cloneable<VisibilityOperatorSettings, platform::DataAsset> {
  public:
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    platform::AnimationCurve showCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    platform::AnimationCurve hideCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float hiddenValue = 0.0f;
    float visibleValue = 1.0f;
};

// The events of a visibility operator.
class VisibilityEvents {
  public:
    platform::EngineEvent<>& onFullVisible() { return _onFullVisible; }
    platform::EngineEvent<>& onFullHidden() { return _onFullHidden; }
    platform::EngineEvent<>& onStartAppearing() { return _onStartAppearing; }
    platform::EngineEvent<>& onStartHiding() { return _onStartHiding; }
    platform::EngineEvent<>& onBeginVisible() { return _onBeginVisible; }
    platform::EngineEvent<>& onBeginHidden() { return _onBeginHidden; }
    platform::EngineEvent<float>& onOutputChanged() { return _onOutputChanged; }

  private:
    platform::EngineEvent<> _onFullVisible;
    platform::EngineEvent<> _onFullHidden;
    platform::EngineEvent<> _onStartAppearing;
    platform::EngineEvent<> _onStartHiding;
    platform::EngineEvent<> _onBeginVisible;
    platform::EngineEvent<> _onBeginHidden;
    platform::EngineEvent<float> _onOutputChanged;
};

struct VisibilityOperatorAuthored {
    enum class State : int {
        Visible = 0,
        Hiding = 1,
        Appearing = 2,
        Hidden = 3,
        RevertingAppear = 4,
        RevertingHiding = 5
    };

    bool isUnscaledTime = false;
    State state = State::Visible;
    bool isStopped = false;
    bool visibleAtStart = false;
    bool isActive = false;
    bool useDataSettings = true;
    platform::Ref<VisibilityOperatorSettings> operatorSettings;
    float showDuration = 0.0f;
    float hideDuration = 0.0f;
    platform::AnimationCurve showCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    platform::AnimationCurve hideCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float hiddenValue = 0.0f;
    float visibleValue = 1.0f;
};

// Drives one output between a hidden and a visible value along a show or a hide curve; a request
// against a running transition reverses it from where it stands. Its owner calls Update once a frame.
class VisibilityOperator : public VisibilityOperatorAuthored {
  public:
    using State = VisibilityOperatorAuthored::State;

    bool IsStopped() const { return isStopped; }
    void SetIsStopped(bool value) { isStopped = value; }
    bool VisibleAtStart() const { return visibleAtStart; }
    void SetVisibleAtStart(bool value) { visibleAtStart = value; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    float VisibilityPercentage() const { return visibilityPercentage; }
    // Moves the current flow's elapsed time so that the output comes as near the value as the
    // curve allows.
    void SetVisibilityPercentage(float value);
    float ShowDuration() const { return showDuration; }
    void SetShowDuration(float value) { showDuration = value; }
    float HideDuration() const { return hideDuration; }
    void SetHideDuration(float value) { hideDuration = value; }
    float ElapsedShowTime() const { return elapsedShowTime; }
    void SetElapsedShowTime(float value);
    float ElapsedHideTime() const { return elapsedHideTime; }
    void SetElapsedHideTime(float value);
    State CurrentState() const { return state; }

    bool IsAppearing() const { return state == State::Appearing || state == State::RevertingHiding; }
    bool IsDisappearing() const { return state == State::Hiding || state == State::RevertingAppear; }
    bool IsDone() const { return state == State::Visible || state == State::Hidden; }
    bool IsCompletelyVisible() const { return state == State::Visible; }
    bool IsCompletelyHidden() const { return state == State::Hidden; }
    bool IsAppearFlow() const {
        return state == State::Visible || state == State::Appearing || state == State::RevertingAppear;
    }

    void Begin();
    void Show();
    void Hide();
    void ToggleVisibility();
    void SetVisible();
    void SetHidden();
    void CompleteCurrent();
    void SetOutput();
    // False when nothing moved.
    bool Update();

    platform::EngineEvent<bool>& onActiveStatusChanged() { return _onActiveStatusChanged; }
    VisibilityEvents& Events() { return visibilityEvents; }

  private:
    // The curve factor of the current flow; a zero duration stands at the flow's end at once.
    float Factor() const;
    float OutputAt(float factor) const;

    float visibilityPercentage = 0.0f;
    float elapsedShowTime = 0.0f;
    float elapsedHideTime = 0.0f;
    platform::EngineEvent<bool> _onActiveStatusChanged;
    VisibilityEvents visibilityEvents;
};

}  // namespace varnel

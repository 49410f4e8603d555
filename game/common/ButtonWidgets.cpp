/*
 * Connects UI buttons and pointer events to their effects: raising event signals, switching
 * windows, opening a link, stepping a scrollbar and scaling a pressed button. References are
 * tested for null before use; an unset one is mostly skipped, while the scroll buttons log an
 * error and do nothing. The two widgets that react to press and release keep state between the
 * calls, a running routine or a tween sequence, and end the old one before they start the next.
 */
#include "game/common/ButtonWidgets.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/io/SystemBrowser.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

void RaiseEventOnClick::Awake() {
    _button = GetComponent<platform::Button>();
    if (platform::Button* button = _button.Get()) button->onClick().Add<&RaiseEventOnClick::OnClicked>(*this);
}

// Takes back the listener that Awake added, using the stored button, which may be gone already
// when the whole object is torn down.
void RaiseEventOnClick::OnDestroy() {
    if (platform::Button* button = _button.Get())
        button->onClick().Remove<&RaiseEventOnClick::OnClicked>(*this);
}

void RaiseEventOnClick::OnClicked() {
    if (varnel::EventSignalContainer* event = _event.Get()) event->Raise();
}

void RaiseEventFunc::RaiseEvent() {
    if (varnel::EventSignalContainer* event = _event.Get()) event->Raise();
    platform::Log::Message(kRaised, this);
}

void QVRaiseEventOnClickType::TaskOnClick() {
    if (varnel::EventSignalContainer* event = _event.Get()) event->Raise();
}

void UIWindowController::Start() { thisButton = GetComponent<platform::Button>(); }

void UIWindowController::RemapRefs(const platform::RefMap& map) {
    // The loop variables are references because the remapping happens in place; copies would leave
    // both lists unchanged.
    for (auto& window : PopUpWindows) map.RemapInPlace(window);
    for (auto& window : CloseWindows) map.RemapInPlace(window);
}

// Windows are opened first and closed second, so an object in both lists ends up inactive.
void UIWindowController::TaskOnClick() {
    for (const auto& window : PopUpWindows)
        if (platform::SceneObject* object = window.Get()) object->SetActive(true);
    for (const auto& window : CloseWindows) {
        // Set for every entry, even a null one, so closing a window resumes a paused game. With an
        // empty close list the time scale changes only if StartTimeWhenClick is set.
        platform::Time::SetTimeScale(1.0f);
        if (platform::SceneObject* object = window.Get()) object->SetActive(false);
    }
    if (StartTimeWhenClick) platform::Time::SetTimeScale(1.0f);
}

void LinkButton::Start() {
    if (platform::Button* button = GetComponent<platform::Button>())
        button->onClick().Add<&LinkButton::OpenLink>(*this);
}

void LinkButton::OpenLink() { platform::SystemBrowser::OpenURL(LinkURL); }

// Stops the earlier routine first, so two presses without a release between them cannot leave two
// loops moving the same scrollbar.
void ScrollWithButton::OnPointerDown(bool increment) {
    StopRoutine(_stepping);
    _stepping = StartRoutine(Stepping(increment));
}

void ScrollWithButton::OnPointerUp() {
    StopRoutine(_stepping);
    _stepping = {};
}

platform::Routine ScrollWithButton::Stepping(bool increment) {
    // A held button steps after every wait until it is released.
    for (;;) {
        // The wait comes before the step, so a press shorter than HoldFrequency moves nothing
        // here. With 0.1 seconds, holding for 0.35 gives about three steps. The wait uses scaled
        // time and stands still while the time scale is 0.
        co_await platform::Seconds(HoldFrequency);
        if (increment) {
            Increment();
        } else {
            Decrement();
        }
    }
}

// The second argument is the end of the range this direction moves towards: 1 going up, 0 going
// down.
void ScrollWithButton::Increment() { StepBy(Step, 1.0f); }
void ScrollWithButton::Decrement() { StepBy(-Step, 0.0f); }

void ScrollWithButton::StepBy(float delta, float stopAt) {
    platform::Scrollbar* target = Target.Get();
    platform::Button* other = TheOtherButton.Get();
    // Both references are required, so nothing moves when either is missing.
    if (!target || !other) {
        platform::Log::Error(kSetupError, this);
        return;
    }
    target->SetValue(target->Value() + delta);
    // The value is read back from the scrollbar and compared exactly, so this button goes off at
    // the end value itself. Going up from 0.5 with a Step of 0.25 gives 0.75 and the button stays
    // usable; at 1 it is disabled.
    if (platform::Button* own = GetComponent<platform::Button>())
        own->interactable = target->Value() != stopAt;
    // A step leads away from the opposite end, so the button for that direction can be used again.
    other->interactable = true;
}

void ScrollWithButton::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(Target);
    map.RemapInPlace(TheOtherButton);
}

void PointerEnterExitBehaviour::OnPointerEnter(const platform::PointerEventData& eventData) {
    if (_onPointerEnter.HasSubscribers()) _onPointerEnter.Raise(eventData);
}

void PointerEnterExitBehaviour::OnPointerExit(const platform::PointerEventData& eventData) {
    if (_onPointerExit.HasSubscribers()) _onPointerExit.Raise(eventData);
}

void DoScaleButtonClick::OnEnable() {
    anim = GetComponent<platform::Animator>();
    initScale = GetTransform()->LocalScale();
}

void DoScaleButtonClick::Start() { _button = GetComponent<platform::Button>(); }

void DoScaleButtonClick::OnPointerDown(const platform::PointerEventData&) {
    // An enabled animator could overwrite the scale that the tween sets, so it stays off while the
    // button is held and during the scale up; the release turns it on again.
    if (platform::Animator* animator = anim.Get()) animator->SetEnabled(false);
    ScaleTo(ScaleDownTo, ScaleDownDuration, ScaleDownEase, false);
}

void DoScaleButtonClick::OnPointerUp(const platform::PointerEventData&) {
    ScaleTo(ScaleUpTo, ScaleUpDuration, ScaleUpEase, true);
}

void DoScaleButtonClick::ScaleTo(platform::Vector3 to, float duration, platform::Ease ease,
                                 bool enableAnimatorAfter) {
    // The running sequence is ended before its replacement starts, otherwise a quick release would
    // have the down and up tweens driving the same scale.
    sequence.Kill(true);
    sequence = platform::Tweens::Sequence();
    sequence.Append(platform::Tweens::Scale(*GetTransform(), to, duration).SetEase(ease));
    sequence.SetUpdate(true).SetTarget(*this);
    if (enableAnimatorAfter) {
        // The callback may run after this component is destroyed, so it holds a checked reference
        // instead of using the raw pointer.
        platform::Ref<DoScaleButtonClick> self(this);
        sequence.OnComplete(this, [self] {
            if (!self) return;
            if (platform::Animator* animator = self->anim.Get()) animator->SetEnabled(true);
        });
    }
}

}  // namespace qv

/*
 * Implements the four ways of showing and hiding an element: slide, scale, fade and animator
 * trigger. The first three build a tween, pass it through Configure for the shared settings and,
 * on a hide, through EndWith, which calls OnEndEvent at completion. The animator variant only sets
 * triggers, and its end is reported from outside through OnHide.
 */
#include "companion/ui/UIAnimation.h"

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"
#include "platform/tweening/TweenShortcuts.h"

namespace tavik::UI {

namespace {

// The delay is a separate argument because showing and hiding wait for different settings. The
// tween is returned so that a hide can hand it straight to EndWith.
platform::Tween& Configure(platform::Tween& tween, const UIAnimation& settings, float delay) {
    return tween.SetDelay(delay).SetEase(settings.Ease).SetUpdate(settings.Unscaled);
}

// The end is called through the delegate held at the start of the hide: it watches its owner, and
// the tween's own owner is the element it moves.
void EndWith(platform::Tween& tween, platform::Object& element, const platform::Delegate<void()>& end) {
    tween.OnComplete(&element, [end] {
        if (end) end();
    });
}

}  // namespace

// On a 1920 by 1080 screen, Top gives (0, 1620) and Left gives (1920, 0).
platform::Vector2 UIMoveAnimation::GetScreenPosition() const {
    const auto w = static_cast<float>(platform::Screen::Width());
    const auto h = static_cast<float>(platform::Screen::Height());
    switch (From) {
        case ScreenPosition::Top:
            return {0.0f, 1.5f * h};
        case ScreenPosition::Bottom:
            return {0.0f, -1.5f * h};
        // The sides stand as authored content expects them: Left enters from the right-hand side.
        case ScreenPosition::Left:
            return {w, 0.0f};
        case ScreenPosition::Right:
            return {-w, 0.0f};
    }
    // Reached only when From holds a number outside the enum; it then acts like Left.
    return {w, 0.0f};
}

void UIMoveAnimation::Show(platform::RectTransform& t) {
    // Zero offsets fit the rectangle to its anchors. They also affect its position, so they are
    // set before the element is moved off screen.
    t.SetOffsetMin({0.0f, 0.0f});
    t.SetOffsetMax({0.0f, 0.0f});
    t.anchoredPosition = GetScreenPosition();
    platform::Tween tween = platform::Tweens::AnchorPos(t, {0.0f, 0.0f}, Time);
    Configure(tween, *this, Delay);
}

void UIMoveAnimation::Hide(platform::RectTransform& t) {
    // No start position is set, so the element leaves from wherever it stands, even midway through
    // a show.
    platform::Tween tween = platform::Tweens::AnchorPos(t, GetScreenPosition(), Time);
    EndWith(Configure(tween, *this, HideDelay), t, OnEndEvent);
}

void UIScaleAnimation::Show(platform::RectTransform& t) {
    platform::Transform& transform = *t.GetTransform();
    transform.SetLocalScale({From, From, From});
    platform::Tween tween = platform::Tweens::Scale(transform, platform::Vector3{1.0f, 1.0f, 1.0f}, Time);
    Configure(tween, *this, Delay);
}

void UIScaleAnimation::Hide(platform::RectTransform& t) {
    // The end scale is zero whatever From is: an element that grows from 0.5 still shrinks to 0.
    platform::Tween tween = platform::Tweens::Scale(*t.GetTransform(), platform::Vector3{}, Time);
    EndWith(Configure(tween, *this, HideDelay), t, OnEndEvent);
}

void UIFadeAnimation::Show(platform::RectTransform& t) {
    auto* group = t.GetComponent<platform::CanvasGroup>();
    if (!group) return;
    group->alpha = From;
    platform::Tween tween = platform::Tweens::Fade(*group, 1.0f, Time);
    Configure(tween, *this, 0.0f);
}

void UIFadeAnimation::Hide(platform::RectTransform& t) {
    auto* group = t.GetComponent<platform::CanvasGroup>();
    // Returning here means OnEndEvent is never called, so a caller that counts running hides must
    // check for the canvas group first, as UIAnimatable does.
    if (!group) return;
    // Fades to From, not to zero, so a From of 0.3 leaves the element faintly visible until it is
    // deactivated.
    platform::Tween tween = platform::Tweens::Fade(*group, From, Time);
    EndWith(Configure(tween, *this, HideDelay), t, OnEndEvent);
}

void UIAnimator::Show(platform::RectTransform&) {
    if (platform::Animator* animator = Animator.Get()) animator->SetTrigger(ShowTriggerName);
}

// Delays, easing and duration play no part here; the timing belongs to the animator's own state.
void UIAnimator::Hide(platform::RectTransform&) {
    if (platform::Animator* animator = Animator.Get()) animator->SetTrigger(HideTriggerName);
}

}  // namespace tavik::UI

/*
 * Runs the show and hide of an element by starting its enabled animations side by side. isActive
 * records the requested state and turns away repeated calls, while animationCount tracks the hides
 * still under way. Each hide reports back through OnAnimationHide, and the one that brings the
 * count to zero deactivates the object.
 */
#include "companion/ui/UIAnimatable.h"

#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace tavik::UI {

void UIAnimatable::Awake() {
    rectTransform = GetComponent<platform::RectTransform>();
    if (HasAnimator && !animatorAnimation.Animator)
        animatorAnimation.Animator = GetComponent<platform::Animator>();
    // Hiding comes before the ActiveSelf check, so an element hidden here keeps isActive false and
    // the first Show is not turned away.
    if (hideAtStart) GetSceneObject()->SetActive(false);
    if (GetSceneObject()->ActiveSelf()) isActive = true;
}

void UIAnimatable::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(animatorAnimation.Animator);
}

bool UIAnimatable::HasCanvasGroup() const { return GetComponent<platform::CanvasGroup>() != nullptr; }

// The wait runs from the call to Show and does not depend on how long the animations take.
platform::Routine UIAnimatable::ShowEventAfterDelay() {
    co_await platform::Seconds(EventDelay);
    onShow.Invoke();
}

void UIAnimatable::Show() {
    if (isActive) return;
    GetSceneObject()->SetActive(true);
    StartRoutine(ShowEventAfterDelay());
    isActive = true;
    platform::RectTransform& rect = *rectTransform;
    if (Move) moveAnimation.Show(rect);
    if (Scale) scaleAnimation.Show(rect);
    if (Fade) {
        if (HasCanvasGroup()) {
            fadeAnimation.Show(rect);
        } else {
            platform::Log::Warning(kNoCanvasGroupWarning, this);
        }
    }
    if (HasAnimator) animatorAnimation.Show(rect);
}

void UIAnimatable::Hide(bool instant) {
    if (!isActive) return;
    onHide.Invoke();
    isActive = false;
    if (instant) {
        GetSceneObject()->SetActive(false);
        return;
    }
    platform::RectTransform& rect = *rectTransform;
    auto hide = [&](UIAnimation& animation) {
        // Bound before Hide is called, because the tween animations copy OnEndEvent when their
        // hide starts.
        animation.OnEndEvent = platform::Delegate<void()>::Bind<&UIAnimatable::OnAnimationHide>(*this);
        animation.Hide(rect);
        ++animationCount;
    };
    if (Move) hide(moveAnimation);
    if (Scale) hide(scaleAnimation);
    if (Fade) {
        if (HasCanvasGroup()) {
            hide(fadeAnimation);
        } else {
            platform::Log::Warning(kNoCanvasGroupWarning, this);
        }
    }
    if (HasAnimator) hide(animatorAnimation);
    // Nothing will count down to the end: the element is hidden now.
    if (animationCount == 0 && deactivateOnHide) GetSceneObject()->SetActive(false);
}

// With a move, a scale and a fade hiding together the count goes 3, 2, 1, 0, and only the last end
// deactivates the object. With deactivateOnHide off the object stays active, though isActive is
// already false and Show works again.
void UIAnimatable::OnAnimationHide() {
    --animationCount;
    if (animationCount == 0 && deactivateOnHide) GetSceneObject()->SetActive(false);
}

}  // namespace tavik::UI

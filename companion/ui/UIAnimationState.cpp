/*
 * Times an animator state and reports its end to the UIAnimatable on the animator's own object.
 * Entering the state starts the countdown, and the updates run it down.
 */
#include "companion/ui/UIAnimationState.h"

#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace tavik::UI {

void UIAnimationState::OnStateEnter(platform::Animator& animator,
                                    const platform::AnimatorStateInfo& stateInfo, int) {
    auto* animatable = animator.GetComponent<UIAnimatable>();
    hasUIComponent = animatable && animatable->HasAnimator;
    _animatable = animatable;
    if (hasUIComponent) Timer = stateInfo.length;
}

void UIAnimationState::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (!hasUIComponent) return;
    Timer -= platform::Time::UnscaledDeltaTime();
    if (Timer >= 0.0f) return;
    // Cleared before the report, so each entry reports once. A length of 0.5 with frames of 0.2
    // leaves 0.3, 0.1, then -0.1, and reports on the third update.
    hasUIComponent = false;
    // The element may have gone while its hide played.
    if (UIAnimatable* animatable = _animatable.Get()) animatable->animatorAnimation.OnHide();
}

}  // namespace tavik::UI

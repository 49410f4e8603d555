#pragma once

#include "companion/ui/UIAnimatable.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"

namespace tavik::UI {

// Placed on the animator state that plays an element's hide: once the state's length has passed
// in unscaled time, it tells the element's animator animation that the hide has ended.
class UIAnimationState final : public platform::ClonedStateBehaviour<UIAnimationState> {
  public:
    UIAnimationState() = default;
    // A copy starts with no state entered.
    UIAnimationState(const UIAnimationState&) : UIAnimationState() {}

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

    float Timer = 0.0f;
    bool hasUIComponent = false;

  private:
    platform::Ref<UIAnimatable> _animatable;
};

}  // namespace tavik::UI

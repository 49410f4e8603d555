#pragma once

#include "companion/ui/UIAnimation.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

struct UIAnimatableAuthored {
    // Seconds of game time between a show and its callback.
    float EventDelay = 0.0f;
    platform::EngineEvent<> onShow;
    platform::EngineEvent<> onHide;
    bool Move = false;
    UIMoveAnimation moveAnimation;
    bool Scale = false;
    UIScaleAnimation scaleAnimation;
    bool Fade = false;
    UIFadeAnimation fadeAnimation;
    bool HasAnimator = false;
    UIAnimator animatorAnimation;
    bool deactivateOnHide = true;
    bool hideAtStart = true;
};

// Shows and hides a UI element with any mix of a slide, a scale, a fade and an animator: the
// element is activated before it shows and deactivated once the last hide animation has ended.
class UIAnimatable final : public platform::Cloneable<UIAnimatable>, public UIAnimatableAuthored {
  public:
    static constexpr const char* kNoCanvasGroupWarning = "There is no canvas group";

    UIAnimatable() = default;
    UIAnimatable(const UIAnimatable& o) : Cloneable(o), UIAnimatableAuthored(o) {}

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

    void Show();
    // At once (deactivated now) or through the enabled animations.
    void Hide(bool instant);
    void OnAnimationHide();

    bool IsActive() const { return isActive; }
    // Hide animations still running.
    int AnimationCount() const { return animationCount; }

  private:
    platform::Routine ShowEventAfterDelay();
    bool HasCanvasGroup() const;

    platform::Ref<platform::RectTransform> rectTransform;
    int animationCount = 0;
    bool isActive = false;
};

}  // namespace tavik::UI

#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tweening/Ease.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

struct UIAnimationAuthored {
    platform::Ease Ease = platform::Ease::Unset;
    // Seconds before a show tween starts.
    float Delay = 0.0f;
    // Seconds before a hide tween starts.
    float HideDelay = 0.0f;
    // Tween duration in seconds.
    float Time = 0.0f;
    // Tweens run on unscaled time, through pauses of the game.
    bool Unscaled = true;
};

// One way of showing and hiding a UI element; its owner hears through OnEndEvent when a hide has
// finished. A copy carries the settings, not the callback.
class UIAnimation : public UIAnimationAuthored {
  public:
    virtual ~UIAnimation() = default;

    virtual void Show(platform::RectTransform& t) = 0;
    virtual void Hide(platform::RectTransform& t) = 0;
    void OnHide() const {
        if (OnEndEvent) OnEndEvent();
    }

    // Set by code, not stored: called when a hide animation has finished.
    platform::Delegate<void()> OnEndEvent;

  protected:
    UIAnimation() = default;
    UIAnimation(const UIAnimation& o) : UIAnimationAuthored(o) {}
    UIAnimation& operator=(const UIAnimation& o) {
        UIAnimationAuthored::operator=(o);
        return *this;
    }
};

// Slides the element in from a screen edge and back out to it.
class UIMoveAnimation final : public UIAnimation {
  public:
    enum class ScreenPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    void Show(platform::RectTransform& t) override;
    void Hide(platform::RectTransform& t) override;
    // The anchored position off screen that the element slides from and to.
    platform::Vector2 GetScreenPosition() const;

    ScreenPosition From = ScreenPosition::Top;
};

// Grows the element from a scale to its full size and shrinks it to nothing.
class UIScaleAnimation final : public UIAnimation {
  public:
    void Show(platform::RectTransform& t) override;
    void Hide(platform::RectTransform& t) override;

    float From = 0.0f;
};

// Fades the canvas group of the element from an alpha in and back out to it; an element without a
// canvas group is left alone.
class UIFadeAnimation final : public UIAnimation {
  public:
    void Show(platform::RectTransform& t) override;
    void Hide(platform::RectTransform& t) override;

    float From = 0.0f;
};

// Plays an animator's show and hide states by trigger; the hide state's end is reported by its
// state behaviour.
class UIAnimator final : public UIAnimation {
  public:
    void Show(platform::RectTransform& t) override;
    void Hide(platform::RectTransform& t) override;

    platform::Ref<platform::Animator> Animator;
    std::string ShowTriggerName = "Show";
    std::string HideTriggerName = "Hide";
};

}  // namespace tavik::UI

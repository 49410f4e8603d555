#pragma once

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

namespace qv {

// Which pointer notification triggers a click action.
enum class ClickType { OnPointerDown = 0, OnPointerUp = 1, OnClick = 2 };

struct RaiseEventOnClickAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
};

// Raises its event asset whenever the button on its object is clicked.
class RaiseEventOnClick final : public platform::Cloneable<RaiseEventOnClick>,
                                public RaiseEventOnClickAuthored {
  public:
    RaiseEventOnClick() = default;
    RaiseEventOnClick(const RaiseEventOnClick& o) : Cloneable(o), RaiseEventOnClickAuthored(o) {}

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnClicked();

    platform::Ref<platform::Button> _button;
};

struct RaiseEventFuncAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
};

// Raises its event asset when authored UI events call it.
class RaiseEventFunc final : public platform::Cloneable<RaiseEventFunc>, public RaiseEventFuncAuthored {
  public:
    static constexpr const char* kRaised = "EventRaised";

    RaiseEventFunc() = default;
    RaiseEventFunc(const RaiseEventFunc& o) : Cloneable(o), RaiseEventFuncAuthored(o) {}

    void RaiseEvent();
};

// Calls `action` when the notification matches the click type.
template <class Owner>
class ClickTypeHandlers : public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerClickHandler {
  public:
    void OnPointerDown(const platform::PointerEventData&) override { On(ClickType::OnPointerDown); }
    void OnPointerUp(const platform::PointerEventData&) override { On(ClickType::OnPointerUp); }
    void OnPointerClick(const platform::PointerEventData&) override { On(ClickType::OnClick); }

  private:
    void On(ClickType type) {
        Owner& owner = static_cast<Owner&>(*this);
        if (owner.clickType == type) owner.TaskOnClick();
    }
};

struct QVRaiseEventOnClickTypeAuthored {
    ClickType clickType = ClickType::OnPointerDown;
    platform::Ref<varnel::EventSignalContainer> _event;
};

// Raises its event asset on the pointer notification its click type names.
class QVRaiseEventOnClickType final : public platform::Cloneable<QVRaiseEventOnClickType>,
                                      public QVRaiseEventOnClickTypeAuthored,
                                      public ClickTypeHandlers<QVRaiseEventOnClickType> {
  public:
    QVRaiseEventOnClickType() = default;
    QVRaiseEventOnClickType(const QVRaiseEventOnClickType& o)
        : Cloneable(o), QVRaiseEventOnClickTypeAuthored(o) {}

    void TaskOnClick();
};

struct UIWindowControllerAuthored {
    ClickType clickType = ClickType::OnPointerDown;
    bool StartTimeWhenClick = false;
    std::vector<platform::Ref<platform::SceneObject>> PopUpWindows;
    std::vector<platform::Ref<platform::SceneObject>> CloseWindows;
};

// Opens and closes pop-up windows on a tap; closing a window resumes the game.
class UIWindowController final : public platform::Cloneable<UIWindowController>,
                                 public UIWindowControllerAuthored,
                                 public ClickTypeHandlers<UIWindowController> {
  public:
    UIWindowController() = default;
    UIWindowController(const UIWindowController& o) : Cloneable(o), UIWindowControllerAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
    void TaskOnClick();

  private:
    platform::Ref<platform::Button> thisButton;
};

struct LinkButtonAuthored {
    std::string LinkURL;
};

// Opens its link in the system browser when its button is clicked.
class LinkButton final : public platform::Cloneable<LinkButton>, public LinkButtonAuthored {
  public:
    LinkButton() = default;
    LinkButton(const LinkButton& o) : Cloneable(o), LinkButtonAuthored(o) {}

    void Start() override;

  private:
    void OpenLink();
};

struct ScrollWithButtonAuthored {
    platform::Ref<platform::Scrollbar> Target;
    // The button that steps the other way.
    platform::Ref<platform::Button> TheOtherButton;
    float Step = 0.1f;
    // Seconds of scaled time between steps while held.
    float HoldFrequency = 0.1f;
};

// Steps a scrollbar while its button is held: once every HoldFrequency seconds, the first step
// after the first wait.
class ScrollWithButton final : public platform::Cloneable<ScrollWithButton>, public ScrollWithButtonAuthored {
  public:
    static constexpr const char* kSetupError = "Setup ScrollbarIncrementer first!";

    ScrollWithButton() = default;
    ScrollWithButton(const ScrollWithButton& o) : Cloneable(o), ScrollWithButtonAuthored(o) {}

    void OnPointerDown(bool increment);
    void OnPointerUp();
    void Increment();
    void Decrement();
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine Stepping(bool increment);
    void StepBy(float delta, float stopAt);

    platform::RoutineHandle _stepping;
};

// Tells its listeners when the pointer enters and leaves its element.
class PointerEnterExitBehaviour final : public platform::Cloneable<PointerEnterExitBehaviour>,
                                        public platform::IPointerEnterHandler,
                                        public platform::IPointerExitHandler {
  public:
    using PointerEvent = platform::Event<const platform::PointerEventData&>;

    PointerEnterExitBehaviour() = default;
    PointerEnterExitBehaviour(const PointerEnterExitBehaviour& o) : Cloneable(o) {}

    PointerEvent& onPointerEnter() { return _onPointerEnter; }
    PointerEvent& onPointerExit() { return _onPointerExit; }
    void OnPointerEnter(const platform::PointerEventData& eventData) override;
    void OnPointerExit(const platform::PointerEventData& eventData) override;

  private:
    PointerEvent _onPointerEnter;
    PointerEvent _onPointerExit;
};

struct DoScaleButtonClickAuthored {
    platform::Vector3 ScaleDownTo{0.9f, 0.9f, 0.9f};
    platform::Ease ScaleDownEase = platform::Ease::OutQuad;
    float ScaleDownDuration = 0.1f;
    platform::Vector3 ScaleUpTo = platform::Vector3::one;
    platform::Ease ScaleUpEase = platform::Ease::OutQuad;
    float ScaleUpDuration = 0.1f;
};

// Squeezes its object while the pointer holds it, on unscaled time so it also runs while the game
// is paused; its animator is held off from the press until the release scale ends.
class DoScaleButtonClick final : public platform::Cloneable<DoScaleButtonClick>,
                                 public DoScaleButtonClickAuthored,
                                 public platform::IPointerDownHandler,
                                 public platform::IPointerUpHandler {
  public:
    DoScaleButtonClick() = default;
    DoScaleButtonClick(const DoScaleButtonClick& o) : Cloneable(o), DoScaleButtonClickAuthored(o) {}

    void OnEnable() override;
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    platform::Vector3 InitScale() const { return initScale; }

  private:
    void ScaleTo(platform::Vector3 to, float duration, platform::Ease ease, bool enableAnimatorAfter);

    platform::Ref<platform::Animator> anim;
    platform::Tween sequence;
    platform::Vector3 initScale = platform::Vector3::one;
    platform::Ref<platform::Button> _button;
};

}  // namespace qv

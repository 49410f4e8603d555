#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "game/services/analytics/UIButtonClickEvent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Button;
}

namespace qv {

struct UIEventButtonAuthored {
    std::string buttonName = "Button_";
    varnel::VarField<UIButtonClickEventCVK, UIButtonClickEvent> eventVariable;
    platform::Ref<varnel::EventSignalContainer> uiButtonEventSignal;
    // Seconds of game time between two reported clicks. Last, beside the time of the last reported
    // click: every click reads both.
    float eventCooldown = 0.0f;
};

// Marks a UI button whose clicks are reported to the analytics by name: a click writes the click
// variable and raises the signal, at most once per cool-down.
class UIEventButton : public platform::Cloneable<UIEventButton, varnel::VizizozApplicationBehaviour>,
                      public UIEventButtonAuthored {
  public:
    static constexpr const char* kNotGlobalLine =
        "Variable do not exist globally, if you are aware of this, ignore this massage";

    UIEventButton() = default;
    UIEventButton(const UIEventButton& o) : Cloneable(o), UIEventButtonAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    bool Assigned() const { return assigned; }

  private:
    void Listen(bool add);
    // A click past the cool-down: kept out of the click test.
    [[gnu::noinline]] void Report(float now);

    float lastEventFiredTime = 0.0f;
    bool assigned = false;
    platform::Ref<platform::Button> assignedButton;
};

struct HandleUIButtonEventsAuthored {
    varnel::VarField<UIButtonClickEventCVK, UIButtonClickEvent> uiButtonClickEventData;
    platform::Ref<varnel::EventSignalContainer> EventSignal;
    // The 0-based level.
    varnel::VarField<varnel::intCVK, int> LevelIndexVariable;
};

// Sends the design event of the last click whenever the click signal is raised and the internet is
// reachable.
class HandleUIButtonEvents
    : public platform::Cloneable<HandleUIButtonEvents, varnel::VizizozApplicationBehaviour>,
      public HandleUIButtonEventsAuthored {
  public:
    HandleUIButtonEvents() = default;
    HandleUIButtonEvents(const HandleUIButtonEvents& o) : Cloneable(o), HandleUIButtonEventsAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnUIButtonClicked();

  protected:
    void OnValidDestroy() override { _clicked.Leave(); }

  private:
    JoinedSignal _clicked;
};

}  // namespace qv

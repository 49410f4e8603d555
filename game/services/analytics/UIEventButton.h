#pragma once

#include <string>

#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct UIEventButtonAuthored {
    std::string buttonName = "Button_";
    // Seconds between two reported clicks.
    float eventCooldown = 0.0f;
};

// Marks a UI button whose clicks are reported to the analytics by name.
class UIEventButton : public platform::Cloneable<UIEventButton, varnel::VizizozApplicationBehaviour>,
                      public UIEventButtonAuthored {
  public:
    UIEventButton() = default;
    UIEventButton(const UIEventButton& o) : Cloneable(o), UIEventButtonAuthored(o) {}
};

}  // namespace qv

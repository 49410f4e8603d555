#pragma once

#include <string>
#include <utility>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The last click of a tagged UI button.
struct UIButtonClickEvent {
    UIButtonClickEvent() = default;
    explicit UIButtonClickEvent(std::string buttonName) : ButtonName(std::move(buttonName)) {}

    // "UIClickEvent:", the button name, ":Level_" and the level with at least three digits.
    std::string GetEventName(int level) const;
    bool operator==(const UIButtonClickEvent&) const = default;

    std::string ButtonName;
};

class UIButtonClickEventCVK : public varnel::CustomVariableKey<UIButtonClickEvent> {};

// Puts a fresh click variable holding an empty record under its key.
class UIButtonClickEventVBO
    : public platform::Cloneable<UIButtonClickEventVBO, varnel::VariableBlackboardOverrider> {
  public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;

    platform::Ref<UIButtonClickEventCVK> _key;
};

}  // namespace qv

VARNEL_KEY_COMPILED_APART(qv::UIButtonClickEvent);

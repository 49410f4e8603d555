/*
 * Presets a list variable with UI buttons by handing the owned list and the key to the shared list
 * helper. Applying and remapping both go through OwnedList, so this class adds only the element
 * type and the key type.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/blackboards/vbos/SharedListVBO.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// Presets a list variable of UI buttons with the overrider's own list.
class ListButtonVBO final : public platform::Cloneable<ListButtonVBO, VariableBlackboardOverrider> {
  public:
    using ButtonList = std::vector<platform::Ref<platform::Button>>;

    ListButtonVBO() = default;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplySharedList(blackboard, _buttonCVK, _buttons.Shared());
    }
    // The buttons are scene references and must follow a copy into its own objects; the key is
    // left as authored.
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        _buttons.RemapRefs(map);
    }

    // Authored.
    detail::OwnedList<platform::Button> _buttons;
    platform::Ref<ListButtonCVK> _buttonCVK;
};

}  // namespace varnel

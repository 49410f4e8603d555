/*
 * Gives a blackboard a button list by passing the overrider's own shared list and its key to
 * ApplySharedList, and passes the same list to RemapOwnedList when references are remapped.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/blackboards/SharedListVBO.h"
#include "framework/blackboards/VariableBlackboardOverrider.h"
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
    // The list goes through CopyOwnedList, while the key reference is copied as it stands, so
    // original and copy name the same key until a remap.
    ListButtonVBO(const ListButtonVBO& other)
        : Cloneable(other), _buttons(detail::CopyOwnedList(other._buttons)), _buttonCVK(other._buttonCVK) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplySharedList(blackboard, _buttonCVK, _buttons);
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        detail::RemapOwnedList(map, *_buttons);
    }

    // Authored.
    std::shared_ptr<ButtonList> _buttons = std::make_shared<ButtonList>();
    platform::Ref<ListButtonCVK> _buttonCVK;
};

}  // namespace varnel

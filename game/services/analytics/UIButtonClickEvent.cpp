/*
 * Builds the analytics id of a button click and seeds the click variable on a blackboard.
 */
#include "game/services/analytics/UIButtonClickEvent.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "game/services/analytics/MCEventIds.h"

VARNEL_KEY_COMPILED_HERE(qv::UIButtonClickEvent);

namespace qv {

std::string UIButtonClickEvent::GetEventName(int level) const {
    // Button "Play" at level 7 gives "UIClickEvent:Play:Level_007".
    return "UIClickEvent:" + ButtonName + ":Level_" + MCEventIds::Level3(level);
}

void UIButtonClickEventVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    // Without a key the blackboard is left unchanged.
    if (const UIButtonClickEventCVK* key = _key.Get())
        blackboard.SetValueOrCreateNewAndSet(*key, key->CreateBaseVariable());
}

}  // namespace qv

#include "framework/blackboards/ScriptableVariableBlackboard.h"

namespace varnel {

void ScriptableVariableBlackboard::ApplyOverrideBlackboards() {
    if (_isOverridesApplied) return;
    for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideVariableBlackboards) {
        CustomVariableBlackboard* other = reference.Get();
        if (!other) continue;
        other->PushOverridesInto(*this);
    }
    _isOverridesApplied = true;
}

}  // namespace varnel

/*
 * Pushes the override blackboards into this one, once and in list order, and converts the variable
 * store to and from its serialized text and object list around saving and loading.
 */
#include "framework/blackboards/ScriptableVariableBlackboard.h"

#include "framework/blackboards/saving/StoredDictionary.h"

namespace varnel {

void ScriptableVariableBlackboard::ApplyOverrideBlackboards() {
    if (_isOverridesApplied) return;
    for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideVariableBlackboards) {
        CustomVariableBlackboard* other = reference.Get();
        if (!other) continue;
        other->PushOverridesInto(*this);
    }
    // Set after the loop, so that a push that throws leaves the overrides to be applied again from
    // the first.
    _isOverridesApplied = true;
}

void ScriptableVariableBlackboard::OnBeforeSave() {
    _serializedJson_dictionary =
        StoreDictionary(_store.Dictionary(), _serializedObjects_dictionary, "Blackboard '" + Name() + "'");
}

void ScriptableVariableBlackboard::OnAfterLoad() {
    LoadDictionary(_store, *this, _serializedJson_dictionary, _serializedObjects_dictionary);
}

}  // namespace varnel

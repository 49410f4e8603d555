/*
 * Keeps a scene blackboard's variables in step with their stored form, and writes its overrides
 * into them. Saving turns the live dictionary into JSON text plus an object list; loading, copying
 * and reference remapping rebuild the variables from that pair, so text and list must come from
 * the same store call. Overrides are a separate path, guarded by a flag and started by Start or by
 * a direct call.
 */
#include "framework/blackboards/VariableBlackboard.h"

#include <utility>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/blackboards/saving/StoredDictionary.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// The applied flag is not copied, so a copy starts with it false and can apply overrides itself,
// even when the original already has.
VariableBlackboard::VariableBlackboard(const VariableBlackboard& other)
    : Cloneable(other), VariableBlackboardAuthored(other) {
    // Stored afresh from the original's live dictionary, because the text and objects just copied
    // with the authored fields may be older than its current variables.
    _serializedJson_dictionary =
        StoreDictionary(const_cast<VariableBlackboard&>(other)._store.Dictionary(),
                        _serializedObjects_dictionary, "Blackboard '" + other.Name() + "'");
    OnAfterDeserialize();
}

void VariableBlackboard::OnBeforeSerialize() {
    _serializedJson_dictionary =
        StoreDictionary(_store.Dictionary(), _serializedObjects_dictionary, "Blackboard '" + Name() + "'");
}

void VariableBlackboard::OnAfterDeserialize() {
    LoadDictionary(_store, *this, _serializedJson_dictionary, _serializedObjects_dictionary);
    ReconstructDisplayers();
}

void VariableBlackboard::OnAfterValidAdditionEditor(const IVariableKeyProvider<>& key,
                                                    const VariablePtr& variable) {
    (void)key;
    (void)variable;
    ReconstructDisplayers();
}

void VariableBlackboard::OnAfterValidRemovalEditor(const IVariableKeyProvider<>& key) {
    (void)key;
    ReconstructDisplayers();
}

void VariableBlackboard::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (platform::Ref<CustomVariableBlackboard>& board : _overrideVariableBlackboards)
        map.RemapInPlace(board);
    // The copy's variables point into its own hierarchy where the original's pointed into theirs.
    for (platform::Ref<platform::Object>& object : _serializedObjects_dictionary) map.RemapInPlace(object);
    // Reads from the object list, so the list has to be remapped first; otherwise the variables
    // would be loaded with the original's objects again.
    LoadDictionary(_store, *this, _serializedJson_dictionary, _serializedObjects_dictionary);
}

void VariableBlackboard::ApplyOverrideBlackboards() {
    if (_isOverridesApplied) return;
    for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideVariableBlackboards) {
        CustomVariableBlackboard* other = reference.Get();
        if (!other) continue;
        other->PushOverridesInto(*this);
        ShowApplied(other->TypeName());
    }
    // These run after the override blackboards, so for a key written by both, the overrider's
    // write comes later.
    if (platform::Transform* location = _overriderLocation.Get()) {
        for (VariableBlackboardOverrider* overrider :
             location->GetComponents<VariableBlackboardOverrider>()) {
            ShowApplied(overrider->TypeName());
            overrider->ApplyOverrides(*this);
        }
    }
    // Set only after the last source; if one throws, a later call starts over from the first.
    _isOverridesApplied = true;
}

void VariableBlackboard::ShowApplied(const std::string& source) {
    if (_showDebug) platform::Log::Message(source + " Overrider applied to " + Name());
}

void VariableBlackboard::Start() {
    // Comes before the base start, which therefore runs with the overrides already written.
    if (_applyOverridesAtStart) ApplyOverrideBlackboards();
    BaseVariableBlackboard::Start();
}

void VariableBlackboard::OnEmptyEntrySet(const IVariableKeyProvider<>& key) {
    platform::Log::Error(key.VariableID() + " doesn't have variable initialized");
}

}  // namespace varnel

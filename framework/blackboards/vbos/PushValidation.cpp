/*
 * Checks the authored inputs of a push by trying them out: a candidate is offered to the key's own
 * conversion, and a UsageError means that it does not fit. The value check and the list check
 * share one fitting routine, which may replace the caller's reference with a component, so a check
 * can change the field it looks at.
 */
#include "framework/blackboards/vbos/PushValidation.h"

#include <functional>

#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace varnel::PushValidationRules {

namespace {
// Gives null for a null key as well as for a singular one, so ListField reports a missing key with
// the same message as a key of the wrong kind.
const IListCustomVariableKey<>* AsList(const CustomVariableKey<>* key) {
    return dynamic_cast<const IListCustomVariableKey<>*>(key);
}

// Whether the object passes `accepts`; a scene object that does not, given for a component type, is
// replaced by its first component that does.
bool Fits(platform::Ref<platform::Object>& object, platform::Type type,
          const std::function<bool(platform::Object*)>& accepts) {
    // The object itself is tried first, so a key that takes the scene object as it is keeps it.
    if (accepts(object.Get())) return true;
    auto* sceneObject = dynamic_cast<platform::SceneObject*>(object.Get());
    if (!sceneObject || !type.IsComponent()) return false;
    for (size_t i = 0; i < sceneObject->ComponentCount(); ++i) {
        platform::Component* component = sceneObject->ComponentAt(i);
        if (!accepts(component)) continue;
        // The reference belongs to the caller, so the replacement outlives the check. With several
        // fitting components the lowest index wins.
        object = component;
        return true;
    }
    return false;
}
}  // namespace

PushValidation CorrectCVKSet(const CustomVariableKey<>* key, bool listPush) {
    if (!key) return PushValidation::Error("Key field cannot be null!");
    if (listPush && !AsList(key)) return PushValidation::Error("Key field must be IListCustomVariableKey!");
    if (!listPush && AsList(key))
        return PushValidation::Error("Key field must NOT be IListCustomVariableKey!");
    return {};
}

PushValidation NonListField(const CustomVariableKey<>* key, platform::Ref<platform::Object>& value) {
    if (!key) return {};
    if (AsList(key)) return PushValidation::Error("Key field must be a singular CVK");
    // The key's own variable decides what it can hold.
    const auto accepts = [&](platform::Object* object) {
        // Null is turned away before the trial, so an unset value ends in the type message below.
        if (!object) return false;
        try {
            // The variable is a temporary made for this one trial, so no blackboard is touched.
            key->CreateBaseVariable()->SetBoxedValue(
                platform::Boxed(platform::Ref<platform::Object>(object)));
            return true;
        } catch (const platform::UsageError&) {
            return false;
        }
    };
    if (!Fits(value, key->ValueType(), accepts))
        return PushValidation::Error("Must be a type of " + key->ValueType().Name());
    return {};
}

PushValidation ListField(const CustomVariableKey<>* key, std::vector<platform::Ref<platform::Object>>& list) {
    const IListCustomVariableKey<>* listKey = AsList(key);
    if (!listKey) return PushValidation::Error("Key field must be a IListCustomVariableKey");
    const auto accepts = [&](platform::Object* object) {
        try {
            // Each trial list holds a single element, so a failure belongs to that element alone.
            listKey->GetTypedBoxedListFromObjectList(
                {platform::Boxed(platform::Ref<platform::Object>(object))});
            return true;
        } catch (const platform::UsageError&) {
            return false;
        }
    };
    // Elements ahead of a failing one keep their replacements, and an empty list is valid.
    for (platform::Ref<platform::Object>& element : list) {
        if (!element) return PushValidation::Error("List element cannot be null!");
        if (!Fits(element, listKey->ElementType(), accepts))
            return PushValidation::Error("List element has to be type of " + listKey->ElementType().Name());
    }
    return {};
}

}  // namespace varnel::PushValidationRules

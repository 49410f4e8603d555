#pragma once

#include <string>
#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

// The inspector's answer on one authored input of a pusher: valid, or the error to show.
struct PushValidation {
    bool valid = true;
    std::string message;

    static PushValidation Error(std::string text) { return {false, std::move(text)}; }
};

namespace PushValidationRules {
// A key is set and is a list key exactly for a list push.
PushValidation CorrectCVKSet(const CustomVariableKey<>* key, bool listPush);
// Once a key is set: a singular key and a value of its value type. A scene object given for a
// component type is replaced by its component of that type, when it has one.
PushValidation NonListField(const CustomVariableKey<>* key, platform::Ref<platform::Object>& value);
// A list key and every element set and of its element type, scene objects replaced as above; the
// first failing element gives the message.
PushValidation ListField(const CustomVariableKey<>* key, std::vector<platform::Ref<platform::Object>>& list);
}  // namespace PushValidationRules

}  // namespace varnel

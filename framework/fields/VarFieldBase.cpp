#include "framework/fields/VarFieldBase.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

platform::Color VarFieldBase::ValidateColor(bool hasKey, bool direct) {
    if (hasKey) return platform::Color::green;
    return direct ? platform::Color::white : platform::Color::red;
}

void VarFieldBase::LogVariableNull(const std::string& keyId) {
    platform::Log::Error(
        keyId + " Variable is null, field is using default value but this field was not set to CanBeNull!");
}

void VarFieldBase::LogNotGlobal(const platform::Object* key, const platform::Object* requestingObject) {
    platform::Log::Error(
        "This variable field wasn't setup as Global! " + (key ? key->ToString() : std::string()),
        requestingObject);
}

void VarFieldBase::LogDependentMissing(const varnel::BlackboardKey* blackboardKey, const std::string& keyId) {
    platform::Log::Error("Dependent " + (blackboardKey ? blackboardKey->BlackboardID() : std::string()) +
                         " named global bb not found while searching " + keyId +
                         ", this is a warning error.");
}

void VarFieldBase::ThrowRelativeRouteUnavailable() {
    throw platform::NotSupportedError(
        "This variable field reaches its blackboard through an actor, a main or a relation, which cannot be "
        "resolved here");
}

}  // namespace varnel

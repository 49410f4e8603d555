/*
 * Builds the shared error texts and logs them; nothing is thrown here, so control returns to the
 * calling field.
 */
#include "framework/fields/FieldLines.h"

#include "platform/core/Log.h"

namespace varnel::FieldLines {

void VariableNull(const std::string& keyId) {
    platform::Log::Error(
        keyId + " Variable is null, field is using default value but this field was not set to CanBeNull!");
}

// A null key leaves the name at the end of the text empty.
void NotGlobal(const platform::Object* key, const platform::Object* requestingObject) {
    platform::Log::Error(
        "This variable field wasn't setup as Global! " + (key ? key->ToString() : std::string()),
        requestingObject);
}

// A null blackboard key gives an empty name, while the searched key's id still appears.
void DependentMissing(const BlackboardKey* blackboardKey, const std::string& keyId) {
    platform::Log::Error("Dependent " + (blackboardKey ? blackboardKey->BlackboardID() : std::string()) +
                         " named global bb not found while searching " + keyId +
                         ", this is a warning error.");
}

}  // namespace varnel::FieldLines

#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// A reference to any blackboard kept where stored data cannot hold an interface reference: the
// blackboard travels as the serializer's text and the engine object it names.
struct IVariableBlackboardSource {
    void Serialize();
    // A text that names no blackboard leaves none.
    void Deserialize();

    // Not stored.
    platform::InterfaceRef<IVariableBlackboard> Blackboard;
    // The stored form.
    VSerialization::ObjectList _serializedObjects_Blackboard;
    std::string _serializedJson_Blackboard;
};

}  // namespace varnel

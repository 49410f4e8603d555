/*
 * Converts between the live interface reference and its stored form by way of an engine object
 * reference, which is what is handed to the serializer; a blackboard that is no engine object is
 * stored as an empty reference.
 */
#include "framework/blackboards/IVariableBlackboardSource.h"

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

void IVariableBlackboardSource::Serialize() {
    const platform::Ref<platform::Object> blackboard(dynamic_cast<platform::Object*>(Blackboard.Get()));
    VSerialization::SerializeValue(blackboard, _serializedObjects_Blackboard, _serializedJson_Blackboard);
}

void IVariableBlackboardSource::Deserialize() {
    platform::Ref<platform::Object> blackboard;
    VSerialization::DeserializeValue(blackboard, _serializedObjects_Blackboard, _serializedJson_Blackboard);
    Blackboard = dynamic_cast<IVariableBlackboard*>(blackboard.Get());
}

}  // namespace varnel

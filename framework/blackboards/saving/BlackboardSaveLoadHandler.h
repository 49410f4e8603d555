#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

class EventSignalContainer;

// An authored hook for a custom save of blackboard data; what it is to do with its event asset is
// not settled, so SaveData does nothing (and nothing calls it).
class BlackboardSaveLoadHandler : public platform::Behaviour {
  public:
    void SaveData() {}

    // Authored.
    platform::Ref<EventSignalContainer> _customSaveDataEvent;
};

// A variable or key in serialised form; nothing reads or writes these records yet.
struct SerializedVariableObject {
    std::string AssetName;
    std::string ID;
    std::string Json;
    std::vector<platform::Ref<platform::Object>> EngineObjects;
};

struct SerializedVariablePair {
    SerializedVariableObject Key;
    SerializedVariableObject Variable;
};

}  // namespace varnel

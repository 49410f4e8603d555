#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"

namespace varnel {

// One of a blackboard's variables as the inspector lists it.
class VariableDisplayer {
  public:
    struct Values {
        std::string ID() const { return Key ? Key->VariableID() : std::string(); }
        // The ID, " : " and the value's text when it holds one.
        std::string GetFoldoutName() const;

        const IVariableKeyProvider<>* Key = nullptr;
        std::shared_ptr<IVariable<>> Variable;
    };

    // Removes the variable from its blackboard.
    void Remove() const {
        if (Blackboard && Value.Key) Blackboard->Remove(*Value.Key);
    }

    Values Value;
    IVariableBlackboard* Blackboard = nullptr;
};

struct VariableDisplayerGroup {
    std::string GroupName;
    std::vector<VariableDisplayer> Displayers;
};

}  // namespace varnel

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/core/InterfaceRef.h"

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

    // Removes the variable from its blackboard; a destroyed blackboard is left alone.
    void Remove() const {
        if (IVariableBlackboard* blackboard = Blackboard.Get(); blackboard && Value.Key)
            blackboard->Remove(*Value.Key);
    }

    Values Value;
    // Watched: a displayer may outlive the blackboard it lists.
    platform::InterfaceRef<IVariableBlackboard> Blackboard;
};

struct VariableDisplayerGroup {
    std::string GroupName;
    std::vector<VariableDisplayer> Displayers;
};

}  // namespace varnel

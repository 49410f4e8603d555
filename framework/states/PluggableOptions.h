#pragma once

#include <cstdint>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

enum class PluggableType : int32_t { State = 0, Main = 1 };

struct PluggableOptionsAuthored {
    PluggableType _pluggableType = PluggableType::State;
    bool _stopIfRemovedFromList = false;
    bool _handlePoolReturnOnStop = false;
    bool _removeFromListOnFinishOrStop = false;
    // Shared by every instance of the template.
    platform::Ref<BaseScriptableVariableBlackboard> _prefabSharedData;
};

// Marks a template that is plugged into a list of running states or mains, and says how its
// instances are treated when they finish, stop or leave the list.
class PluggableOptions : public platform::Cloneable<PluggableOptions, platform::Behaviour>,
                         public PluggableOptionsAuthored {
  public:
    PluggableOptions() = default;
    PluggableOptions(const PluggableOptions& o) : Cloneable(o), PluggableOptionsAuthored(o) {}

    PluggableType Type() const { return _pluggableType; }
    bool StopIfRemovedFromList() const { return _stopIfRemovedFromList; }
    bool HandlePoolReturnOnStop() const { return _handlePoolReturnOnStop; }
    bool RemoveFromListOnFinishOrStop() const { return _removeFromListOnFinishOrStop; }
    // The shared blackboard, built and overridden first where it is not yet.
    BaseScriptableVariableBlackboard* PrefabSharedData() {
        BaseScriptableVariableBlackboard* shared = _prefabSharedData.Get();
        if (shared && (!shared->IsDictionaryCreated() || !shared->IsOverridesApplied())) {
            shared->InitializeStandard();
        }
        return shared;
    }
    // Worked out on the first request.
    bool HasPrefabSharedData() {
        if (!_checkedPrefabSharedData) {
            _hasPrefabSharedData = static_cast<bool>(_prefabSharedData);
            _checkedPrefabSharedData = true;
        }
        return _hasPrefabSharedData;
    }

  private:
    bool _checkedPrefabSharedData = false;
    bool _hasPrefabSharedData = false;
};

}  // namespace varnel

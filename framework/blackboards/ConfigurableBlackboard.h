#pragma once

#include "framework/blackboards/CustomVariableBlackboard.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct ConfigurableBlackboardAuthored {
    bool _initializeAtAwake = false;
};

// The general-purpose custom blackboard: starts empty, optionally initialised when it wakes.
class ConfigurableBlackboard : public platform::Cloneable<ConfigurableBlackboard, CustomVariableBlackboard>,
                               public ConfigurableBlackboardAuthored {
  public:
    ConfigurableBlackboard() = default;
    ConfigurableBlackboard(const ConfigurableBlackboard& o)
        : Cloneable(o), ConfigurableBlackboardAuthored(o) {}

    void Awake() override {
        CustomVariableBlackboard::Awake();
        // A blackboard global at wake was initialised by the base already.
        if (!_globalAtAwake && _initializeAtAwake) InitializeStandard();
    }

  protected:
    KeyDictionary CreateBlackboard() override { return {}; }
};

}  // namespace varnel

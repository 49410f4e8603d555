#pragma once

#include "framework/blackboards/CustomVariableBlackboard.h"

namespace varnel {

// The general-purpose custom blackboard: starts empty, optionally initialised when it wakes.
class ConfigurableBlackboard : public CustomVariableBlackboard {
  public:
    void Awake() override {
        CustomVariableBlackboard::Awake();
        // A blackboard global at wake was initialised by the base already.
        if (!_globalAtAwake && _initializeAtAwake) InitializeStandard();
    }

    // Authored.
    bool _initializeAtAwake = false;

  protected:
    KeyDictionary CreateBlackboard() override { return {}; }
};

}  // namespace varnel

#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

class BaseVariableBlackboard;

// A component that presets variables in a blackboard when that blackboard applies its overrides.
class VariableBlackboardOverrider : public platform::Behaviour {
  public:
    virtual void ApplyOverrides(BaseVariableBlackboard& blackboard) = 0;

  protected:
    VariableBlackboardOverrider() = default;
};

}  // namespace varnel

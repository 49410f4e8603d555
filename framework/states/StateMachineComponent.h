#pragma once

#include "platform/objects/Cloneable.h"

namespace varnel {

// A state whose running is running a machine: entering it with a main starts the machine, which is
// evaluated from the main's update at most every _evaluateWaitTime seconds, or only when its owner
// asks (_isManualUpdate). Its machine and the state hooks come with the state model.
class StateMachineComponent : public platform::Cloneable<StateMachineComponent> {
  public:
    // Authored.
    bool _isManualUpdate = false;
    float _evaluateWaitTime = 0.0f;
};

}  // namespace varnel

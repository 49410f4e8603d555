#pragma once

#include "platform/core/EngineEvent.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Belongs to the actor whose float variables timed operations change; it keeps the running
// operations by applier and effect and advances them each frame while it runs. The operations
// come with the timed float operations.
class FloatVariableOperatorComponent : public platform::Cloneable<FloatVariableOperatorComponent> {
  public:
    // Every running operation's update listens here, in the order they were added.
    platform::EngineEvent<> onUpdateEvent;
};

}  // namespace varnel

#pragma once

#include "platform/core/Type.h"

namespace varnel {

class IMainBehaviour;

// A condition begun with a main (or none), evaluated any number of times, then ended.
class IContinuousCondition {
  public:
    PLATFORM_INTERFACE(IContinuousCondition);
    virtual ~IContinuousCondition() = default;
    // Prepares the condition for one main; the main may be none.
    virtual void Begin(IMainBehaviour* main) = 0;
    // Releases what Begin prepared.
    virtual void End() = 0;
    virtual bool Evaluate() = 0;
};

}  // namespace varnel

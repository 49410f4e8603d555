#pragma once

#include "platform/core/Type.h"

namespace varnel {

// What one main does to another (damage, a push, a status), written as a state that knows its
// source and target.
class IEffectState {
  public:
    PLATFORM_INTERFACE(IEffectState);
    virtual ~IEffectState() = default;
};

}  // namespace varnel

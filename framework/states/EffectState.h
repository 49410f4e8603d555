#pragma once

#include "framework/states/ActorState.h"
#include "framework/states/IEffectState.h"

namespace varnel {

// The asset form of an effect: each application enters its own clone from the pool.
class EffectState : public ActorState, public IEffectState {
  protected:
    EffectState() = default;
    EffectState(const EffectState& other) = default;
};

}  // namespace varnel

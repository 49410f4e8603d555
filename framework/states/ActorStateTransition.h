#pragma once

#include "framework/foundation/pools/PoolableScriptableObject.h"

namespace varnel {

// A transition condition authored as a data asset and cloned per state machine from a pool.
class ActorStateTransition : public PoolableScriptableObject {
  public:
    bool IsPooled() const { return true; }

  protected:
    ActorStateTransition() = default;
    ActorStateTransition(const ActorStateTransition&) = default;

    // Inverts the condition.
    bool _not = false;
};

}  // namespace varnel

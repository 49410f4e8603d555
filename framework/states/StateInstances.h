#pragma once

#include <cstdint>

#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/states/IActorState.h"
#include "platform/core/InterfaceCast.h"

namespace varnel::VStateExtensions {

// The instance to enter: a clone from the pool for an asset state (a clone handed in stands for
// its asset), the state itself otherwise; none when an asset state has no pool to come from.
inline IActorState* TakeInstance(IActorState* state, IScriptableObjectPool* pool) {
    if (!state || !state->IsPoolableScriptableObject()) return state;
    auto* poolable = platform::InterfaceCast<IPoolableScriptableObject>(state);
    if (!poolable || !pool) return nullptr;
    if (poolable->IsClone()) poolable = poolable->Original();
    return platform::InterfaceCast<IActorState>(pool->Retrieve(poolable));
}

// Gives a clone back to its pool after it was left; other states stay as they are.
inline void GiveBackInstance(IActorState* state, IScriptableObjectPool* pool) {
    if (!state || !state->IsPoolableScriptableObject() || !pool) return;
    auto* poolable = platform::InterfaceCast<IPoolableScriptableObject>(state);
    if (poolable && poolable->IsClone()) pool->Return(poolable);
}

}  // namespace varnel::VStateExtensions

namespace varnel {

// Counts how often a parent state was left, so a walk that enters its children can tell that a
// child's entry left the parent (and maybe entered it again): the walk then ends, and the exit
// has left what the walk had entered.
class LeaveCount {
  public:
    uint32_t Now() const { return _count; }
    void Left() { ++_count; }

  private:
    uint32_t _count = 0;
};

}  // namespace varnel

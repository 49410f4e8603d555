#pragma once

#include <memory>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"

namespace varnel::StoreLookups {

// The one price of a store cost: shown, tested and charged alike, rounded half to even.
inline int Price(float cost) { return platform::Mathf::RoundToInt(cost); }

// The key's variable in the blackboard; none without either.
template <class TKey>
auto* Local(const platform::Ref<TKey>& key, IVariableBlackboard* blackboard) {
    return key && blackboard ? key->Get(*blackboard) : nullptr;
}

// The key's variable in the registered global blackboard; none when either is missing.
template <class TKey>
auto* Global(const platform::Ref<BlackboardKey>& blackboardKey, const platform::Ref<TKey>& key) {
    using Variable = std::remove_pointer_t<decltype(key->Get(std::declval<IVariableBlackboard&>()))>;
    if (!blackboardKey || !key || !GlobalBlackboardKeeper::Contains(*blackboardKey))
        return static_cast<Variable*>(nullptr);
    return key->Get(GlobalBlackboardKeeper::Get(*blackboardKey));
}

template <class TVariable>
auto ValueOr(TVariable* variable, decltype(variable->Value()) fallback) {
    return variable ? variable->Value() : fallback;
}

}  // namespace varnel::StoreLookups

#pragma once

#include "framework/blackboards/IVariableBlackboard.h"

namespace varnel::VariableBlackboardExtensions {

// The key's variable when the blackboard knows the key (finders included) and the lookup yields a
// variable of T. A key the blackboard does not know, one held with another value type, or a finder
// that answers with nothing all answer false with no variable, and write no line.
template <class T>
bool TryGet(IVariableBlackboard& blackboard, const IVariableKeyProvider<T>& key, IVariable<T>*& variable) {
    variable = blackboard.HasKey(key, true) ? blackboard.Get<T>(key, false) : nullptr;
    return variable != nullptr;
}

// An ordinary typed set of the key's variable, with its delegation, lock and change events, where
// TryGet finds one; otherwise nothing is set and the answer is false.
template <class T>
bool TrySet(IVariableBlackboard& blackboard, const IVariableKeyProvider<T>& key, const T& value) {
    IVariable<T>* variable = nullptr;
    if (!TryGet(blackboard, key, variable)) return false;
    variable->SetValue(value);
    return true;
}

}  // namespace varnel::VariableBlackboardExtensions

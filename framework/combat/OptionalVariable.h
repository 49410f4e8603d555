#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Ref.h"

namespace varnel {

// The variable an optional key names in a blackboard; nullptr when the key, the blackboard or the
// variable is missing.
template <class T, class K>
IVariable<T>* OptionalVariable(const platform::Ref<K>& key, IVariableBlackboard* blackboard) {
    IVariable<T>* variable = nullptr;
    if (key && blackboard) key->TryGet(*blackboard, variable);
    return variable;
}

}  // namespace varnel

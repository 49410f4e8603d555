#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// Names a variable that holds a blackboard, seen through its interface.
class IVariableBlackboardCVK : public CustomVariableKey<platform::InterfaceRef<IVariableBlackboard>> {};

// The key and variable classes of this value type are compiled once, in BlackboardKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::InterfaceRef<IVariableBlackboard>);

}  // namespace varnel

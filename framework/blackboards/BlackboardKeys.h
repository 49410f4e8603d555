#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// Names a variable that holds a blackboard, seen through its interface.
class IVariableBlackboardCVK : public CustomVariableKey<platform::InterfaceRef<IVariableBlackboard>> {};

}  // namespace varnel

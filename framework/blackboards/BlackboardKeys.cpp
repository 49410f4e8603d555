/*
 * Compiles the key and variable classes for blackboard references in one place.
 */
#include "framework/blackboards/BlackboardKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::InterfaceRef<IVariableBlackboard>);

}  // namespace varnel

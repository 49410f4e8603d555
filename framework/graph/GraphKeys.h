#pragma once

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/graph/GraphOwner.h"

namespace varnel {

// The key of a blackboard variable holding the owner of a flow graph (the UI canvas keeps its main
// flow under one).
class FlowsheetControllerCVK : public CustomVariableKey<platform::Ref<platform::GraphOwner>> {};

// The key and variable classes of this value type are compiled once, in GraphKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::GraphOwner>);

}  // namespace varnel

#pragma once

#include "framework/graph/nodes/CustomVariableNodes.h"

namespace varnel::detail {

// The forms are compiled once, in the framework; every program that includes this header can create
// them by name.
bool RegisterValueNodeForms();
inline const bool kValueNodeFormsRegistered = RegisterValueNodeForms();

}  // namespace varnel::detail

#pragma once

#include "framework/graph/nodes/VariableNodes.h"

namespace varnel::detail {

// The forms are compiled once, in the framework; every program that includes this header can create
// them by name.
bool RegisterVariableNodeForms();
inline const bool kVariableNodeFormsRegistered = RegisterVariableNodeForms();

}  // namespace varnel::detail

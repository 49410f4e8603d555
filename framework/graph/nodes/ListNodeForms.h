#pragma once

#include "framework/graph/nodes/ListNodes.h"

namespace varnel::detail {

// The forms are compiled once, in the framework; every program that includes this header can create
// them by name.
bool RegisterListNodeForms();
inline const bool kListNodeFormsRegistered = RegisterListNodeForms();

}  // namespace varnel::detail

#pragma once

#include "framework/graph/nodes/SwitchObject.h"

namespace varnel::detail {

// The forms are compiled once, in the framework; every program that includes this header can create
// them by name.
bool RegisterSwitchObjectForms();
inline const bool kSwitchObjectFormsRegistered = RegisterSwitchObjectForms();

}  // namespace varnel::detail

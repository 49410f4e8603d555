#pragma once

#include <string>

namespace qv::QVHelper {

// The ability's event id of an item key "label=name,label=number": name, "_", the number in plain
// decimal; empty for a text without two such pairs and a whole number.
std::string GetAbilityEventID(const std::string& abilityItemID);

}  // namespace qv::QVHelper

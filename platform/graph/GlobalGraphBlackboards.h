#pragma once

#include <cstdint>
#include <string>

#include "platform/graph/GraphVariables.h"

namespace platform {

// What a global blackboard does when another one already holds its name.
enum class GlobalDuplicateMode : uint8_t {
    DestroyNewer,  // the newcomer is discarded
    KeepBoth,      // the newcomer stays unregistered beside the holder, with a warning
};

// The graph's global blackboards by name; one name, one blackboard.
namespace GlobalGraphBlackboards {
// Registers the blackboard under the name; false when another blackboard holds it.
bool Claim(const std::string& name, IGraphBlackboard& blackboard);
// Gives the name up, when this blackboard holds it.
void Release(const std::string& name, const IGraphBlackboard& blackboard);
// The blackboard of that name, or nullptr.
IGraphBlackboard* Find(const std::string& name);
}  // namespace GlobalGraphBlackboards

}  // namespace platform

/*
 * Maps each name to one blackboard through raw pointers it does not own, so a blackboard has to
 * release its name before it is destroyed.
 */
#include "platform/graph/GlobalGraphBlackboards.h"

#include <unordered_map>

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
std::unordered_map<std::string, IGraphBlackboard*>& Names() {
    static std::unordered_map<std::string, IGraphBlackboard*> names;
    static StaticReset::Registration reset([] { names.clear(); });
    return names;
}
}  // namespace

bool GlobalGraphBlackboards::Claim(const std::string& name, IGraphBlackboard& blackboard) {
    auto [it, added] = Names().try_emplace(name, &blackboard);
    // A repeated claim by the holder also succeeds; try_emplace leaves an existing entry as it is.
    return added || it->second == &blackboard;
}

void GlobalGraphBlackboards::Release(const std::string& name, const IGraphBlackboard& blackboard) {
    auto it = Names().find(name);
    // A newcomer whose claim was refused cannot erase the holder's entry.
    if (it != Names().end() && it->second == &blackboard) Names().erase(it);
}

IGraphBlackboard* GlobalGraphBlackboards::Find(const std::string& name) {
    auto it = Names().find(name);
    return it == Names().end() ? nullptr : it->second;
}

}  // namespace platform

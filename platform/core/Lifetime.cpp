#include "platform/core/Lifetime.h"

#include <vector>

#include "platform/core/StaticReset.h"

namespace platform::detail {

namespace {
std::vector<std::unique_ptr<Object>>& Graveyard() {
    static std::vector<std::unique_ptr<Object>> buried;
    static StaticReset::Registration reset([] { EngineScope::Flush(); });
    return buried;
}
}  // namespace

void EngineScope::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    if (_depth == 0) {
        object.reset();
        return;
    }
    Graveyard().push_back(std::move(object));
    _anyBuried = true;
}

void EngineScope::Flush() {
    auto& graveyard = Graveyard();
    // Freeing an object frees its children; none of them calls back into the engine.
    while (!graveyard.empty()) {
        auto buried = std::move(graveyard);
        graveyard.clear();
        buried.clear();
    }
    _anyBuried = false;
}

}  // namespace platform::detail

#include "platform/core/Lifetime.h"

#include <vector>

#include "platform/core/StaticReset.h"

namespace platform::detail {

namespace {
struct Graveyard {
    int depth = 0;
    std::vector<std::unique_ptr<Object>> buried;
};

Graveyard& TheGraveyard() {
    static Graveyard graveyard;
    static StaticReset::Registration reset([] { EngineScope::Flush(); });
    return graveyard;
}
}  // namespace

EngineScope::EngineScope() { ++TheGraveyard().depth; }

EngineScope::~EngineScope() {
    Graveyard& graveyard = TheGraveyard();
    if (--graveyard.depth == 0) Flush();
}

bool EngineScope::Active() { return TheGraveyard().depth > 0; }

void EngineScope::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    Graveyard& graveyard = TheGraveyard();
    if (graveyard.depth == 0) {
        object.reset();
        return;
    }
    graveyard.buried.push_back(std::move(object));
}

void EngineScope::Flush() {
    Graveyard& graveyard = TheGraveyard();
    // Freeing an object frees its children; none of them calls back into the engine.
    while (!graveyard.buried.empty()) {
        auto buried = std::move(graveyard.buried);
        graveyard.buried.clear();
        buried.clear();
    }
}

}  // namespace platform::detail

#include "platform/core/StaticReset.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
bool& Started() {
    static bool started = false;
    return started;
}
}  // namespace

bool StaticReset::IsStartup() { return !Started(); }

void StaticReset::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::ResetAll() {
    // A reset may touch another registry and register it on first use; walk by index.
    Started() = true;
    auto& resets = Resets();
    for (size_t i = 0; i < resets.size(); ++i) {
        auto reset = resets[i];
        reset();
    }
}

}  // namespace platform

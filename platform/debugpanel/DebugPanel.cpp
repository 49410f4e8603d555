#include "platform/debugpanel/DebugPanel.h"

#include <optional>
#include <utility>

#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"

namespace platform {

namespace {
struct Panel {
    std::optional<bool> enabled;
    bool entryTrigger = false;
    std::vector<std::pair<const void*, DebugOptionContainer>> containers;
};
Panel& ThePanel() {
    static Panel panel;
    static StaticReset::Registration reset([] { panel = Panel{}; });
    return panel;
}
}  // namespace

bool DebugPanel::IsEnabled() {
    const Panel& panel = ThePanel();
    return panel.enabled ? *panel.enabled : BuildInfo::IsDevelopmentBuild() || BuildInfo::IsEditor();
}

void DebugPanel::SetEnabled(bool enabled) { ThePanel().enabled = enabled; }

bool DebugPanel::IsEntryTriggerEnabled() { return ThePanel().entryTrigger; }
void DebugPanel::SetEntryTriggerEnabled(bool enabled) { ThePanel().entryTrigger = enabled; }

bool DebugPanel::AddOptionContainer(const void* owner, DebugOptionContainer container) {
    if (!IsEnabled()) return false;
    auto& containers = ThePanel().containers;
    for (auto& [key, held] : containers) {
        if (key == owner) {
            held = std::move(container);
            return true;
        }
    }
    containers.emplace_back(owner, std::move(container));
    return true;
}

bool DebugPanel::RemoveOptionContainer(const void* owner) {
    return std::erase_if(ThePanel().containers, [owner](const auto& entry) { return entry.first == owner; }) >
           0;
}

const DebugOptionContainer* DebugPanel::Find(const void* owner) {
    for (const auto& [key, held] : ThePanel().containers)
        if (key == owner) return &held;
    return nullptr;
}

DebugOptionContainer* DebugPanel::FindByName(const std::string& name) {
    for (auto& [key, held] : ThePanel().containers)
        if (held.Name == name) return &held;
    return nullptr;
}

bool DebugPanel::SetOption(const std::string& container, const std::string& option, const Boxed& value) {
    DebugOptionContainer* held = FindByName(container);
    if (!held) return false;
    for (const DebugOption& entry : held->Options) {
        if (entry.Name == option && entry.Setter) {
            entry.Setter(value);
            return true;
        }
    }
    return false;
}

bool DebugPanel::Press(const std::string& container, const std::string& action) {
    DebugOptionContainer* held = FindByName(container);
    if (!held) return false;
    for (const DebugAction& entry : held->Actions) {
        if (entry.Name == action && entry.Action) {
            // A copy: the action may replace the container.
            std::function<void()> run = entry.Action;
            run();
            return true;
        }
    }
    return false;
}

}  // namespace platform

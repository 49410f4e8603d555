/*
 * Holds the registered option containers in one static list, keyed by owner pointer, and beside
 * each a cache of the values the panel shows. Adding a container reads its options into that cache
 * and subscribes to the object's changes; a change notice looks the entry up again by owner and
 * reads that one property anew. Setting an option calls its setter and leaves the cache alone, so
 * the shown value moves when the object announces the change.
 */
#include "platform/debugpanel/DebugPanel.h"

#include <optional>
#include <utility>

#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"

namespace platform {

namespace {
struct Entry {
    // Compared as a key and not dereferenced here.
    const void* owner;
    DebugOptionContainer container;
    // Shown values by option name.
    std::vector<std::pair<std::string, Boxed>> shown;
    Subscription changes;
};
struct Panel {
    // Empty until SetEnabled is called; while it is empty the build flags decide, so a later
    // change of those flags still takes effect.
    std::optional<bool> enabled;
    bool entryTrigger = false;
    std::vector<Entry> containers;
};
Panel& ThePanel() {
    static Panel panel;
    static StaticReset::Registration reset([] { panel = Panel{}; });
    return panel;
}
// The result points into the vector and goes stale when a container is added or removed.
Entry* EntryOf(const void* owner) {
    for (Entry& entry : ThePanel().containers)
        if (entry.owner == owner) return &entry;
    return nullptr;
}

// Reads the first option of that name that has a getter, then overwrites its shown value or
// appends one. A property that is no option of the container changes nothing.
void Refresh(Entry& entry, const std::string& property) {
    for (const DebugOption& option : entry.container.Options) {
        if (option.Name != property || !option.Getter) continue;
        Boxed value = option.Getter();
        for (auto& [name, shown] : entry.shown) {
            if (name == property) {
                shown = std::move(value);
                return;
            }
        }
        entry.shown.emplace_back(property, std::move(value));
        return;
    }
}

void Register(Entry& entry) {
    entry.shown.clear();
    for (const DebugOption& option : entry.container.Options) Refresh(entry, option.Name);
    // Needed also when the new container brings no subscribe function, or the replaced object's
    // notices would go on refreshing this entry.
    entry.changes.Reset();
    if (entry.container.SubscribePropertyChanged) {
        const void* owner = entry.owner;
        // Captures the owner and not the entry, since entries move when the vector changes; a
        // notice for an owner that is no longer registered is dropped.
        entry.changes = entry.container.SubscribePropertyChanged([owner](const std::string& property) {
            if (Entry* changed = EntryOf(owner)) Refresh(*changed, property);
        });
    }
}
}  // namespace

void DebugOptionContainer::AddBool(std::string name, std::function<bool()> get,
                                   std::function<void(bool)> set) {
    DebugOption option;
    option.Name = std::move(name);
    // Taken from the container's name at this moment, so Name has to be set before options are
    // added.
    option.Category = Name;
    // The count so far is the sort order: the third option added gets 2.
    option.SortOrder = static_cast<int>(Options.size());
    option.Getter = [get = std::move(get)] { return Boxed(get()); };
    option.Setter = [set = std::move(set)](const Boxed& value) {
        if (const bool* on = value.TryGet<bool>()) set(*on);
    };
    Options.push_back(std::move(option));
}

bool DebugPanel::IsEnabled() {
    const Panel& panel = ThePanel();
    return panel.enabled ? *panel.enabled : BuildInfo::IsDevelopmentBuild() || BuildInfo::IsEditor();
}

void DebugPanel::SetEnabled(bool enabled) { ThePanel().enabled = enabled; }

bool DebugPanel::IsEntryTriggerEnabled() { return ThePanel().entryTrigger; }
void DebugPanel::SetEntryTriggerEnabled(bool enabled) { ThePanel().entryTrigger = enabled; }

bool DebugPanel::AddOptionContainer(const void* owner, DebugOptionContainer container) {
    // A refusal leaves a container that the owner registered earlier in place.
    if (!IsEnabled()) return false;
    Entry* entry = EntryOf(owner);
    if (!entry) entry = &ThePanel().containers.emplace_back(Entry{owner, {}, {}, {}});
    entry->container = std::move(container);
    Register(*entry);
    return true;
}

bool DebugPanel::RemoveOptionContainer(const void* owner) {
    return std::erase_if(ThePanel().containers,
                         [owner](const Entry& entry) { return entry.owner == owner; }) > 0;
}

const DebugOptionContainer* DebugPanel::Find(const void* owner) {
    Entry* entry = EntryOf(owner);
    return entry ? &entry->container : nullptr;
}

// Owners are unique but names need not be; the container registered first wins.
DebugOptionContainer* DebugPanel::FindByName(const std::string& name) {
    for (Entry& entry : ThePanel().containers)
        if (entry.container.Name == name) return &entry.container;
    return nullptr;
}

// With two containers of one name, the search goes on into the second when the first shows no such
// option, while SetOption and Press look only in the first.
Boxed DebugPanel::ShownValue(const std::string& container, const std::string& option) {
    for (const Entry& entry : ThePanel().containers) {
        if (entry.container.Name != container) continue;
        for (const auto& [name, shown] : entry.shown)
            if (name == option) return shown;
    }
    return {};
}

bool DebugPanel::SetOption(const std::string& container, const std::string& option, const Boxed& value) {
    DebugOptionContainer* held = FindByName(container);
    if (!held) return false;
    for (const DebugOption& entry : held->Options) {
        // An option without a setter counts as not found.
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

#include "platform/core/SharedText.h"

#include <unordered_map>

namespace platform {

namespace {
// Keys view the texts of their entries, which never move. Never freed: objects that outlive static
// destruction may still let go of their names.
template <class Entry>
std::unordered_map<std::string_view, Entry*>& Table() {
    static auto* table = new std::unordered_map<std::string_view, Entry*>();
    return *table;
}
}  // namespace

SharedText::Entry* SharedText::Acquire(std::string_view text) {
    if (text.empty()) return nullptr;
    auto& table = Table<Entry>();
    if (auto found = table.find(text); found != table.end()) {
        ++found->second->holders;
        return found->second;
    }
    auto* entry = new Entry{std::string(text), 1};
    table.emplace(entry->text, entry);
    return entry;
}

void SharedText::Forget(Entry* entry) {
    Table<Entry>().erase(entry->text);
    delete entry;
}

const std::string& SharedText::Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace platform

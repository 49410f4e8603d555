#include "platform/metadata/Attribute.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/StaticReset.h"

namespace platform {

namespace {

struct Entry {
    std::string field;  // empty for a class annotation
    Type fieldType;
    Attributes::Factory make;
    std::unique_ptr<Attribute> made;
    bool permanent = false;
};

struct Table {
    std::unordered_map<Type, std::vector<Entry>> byOwner;
};

Table& TheTable() {
    static Table table;
    static StaticReset::Registration reset([] {
        for (auto it = table.byOwner.begin(); it != table.byOwner.end();) {
            auto& entries = it->second;
            std::erase_if(entries, [](const Entry& entry) { return !entry.permanent; });
            it = entries.empty() ? table.byOwner.erase(it) : std::next(it);
        }
    });
    return table;
}

void Add(Type owner, std::string field, Type fieldType, Attributes::Factory make) {
    if (!owner) throw ArgumentError("Cannot annotate no type");
    if (!make) throw ArgumentError("Cannot annotate " + owner.FullName() + " with an empty factory");
    Entry entry;
    entry.field = std::move(field);
    entry.fieldType = fieldType;
    entry.make = std::move(make);
    entry.permanent = StaticReset::IsStartup();
    TheTable().byOwner[owner].push_back(std::move(entry));
}

// Constructs on first read; a throwing constructor leaves the entry unmade.
std::vector<Attribute*> Collect(Type owner, const std::string_view* field) {
    std::vector<Attribute*> found;
    auto it = TheTable().byOwner.find(owner);
    if (it == TheTable().byOwner.end()) return found;
    for (Entry& entry : it->second) {
        bool wanted = field ? (!entry.field.empty() && entry.field == *field) : entry.field.empty();
        if (!wanted) continue;
        if (!entry.made) entry.made = entry.make();
        if (entry.made) found.push_back(entry.made.get());
    }
    return found;
}

}  // namespace

void Attributes::AddToClass(Type owner, Factory make) { Add(owner, {}, Type(), std::move(make)); }

void Attributes::AddToField(const FieldInfo& field, Factory make) {
    if (field.name.empty()) throw ArgumentError("Cannot annotate a field without a name");
    Add(field.declaringType, field.name, field.fieldType, std::move(make));
}

std::vector<Attribute*> Attributes::OfClass(Type owner) { return Collect(owner, nullptr); }

std::vector<Attribute*> Attributes::OfField(Type owner, std::string_view field) {
    return Collect(owner, &field);
}

std::vector<FieldInfo> Attributes::Fields(Type owner) {
    std::vector<FieldInfo> fields;
    auto it = TheTable().byOwner.find(owner);
    if (it == TheTable().byOwner.end()) return fields;
    for (const Entry& entry : it->second) {
        if (entry.field.empty()) continue;
        FieldInfo info{owner, entry.field, entry.fieldType};
        if (std::find(fields.begin(), fields.end(), info) == fields.end()) fields.push_back(std::move(info));
    }
    return fields;
}

}  // namespace platform

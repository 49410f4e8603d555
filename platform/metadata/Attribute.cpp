/*
 * Stores annotations per type as factories and turns them into attributes on demand. Class and
 * field registrations pass through Add into one ordered list per type; reads walk that list, pick
 * entries by field name and construct what has not been made yet. The table owns the attributes,
 * and callers receive bare pointers into it.
 */
#include "platform/metadata/Attribute.h"

#include <algorithm>

#include "platform/core/LayeredRegistry.h"

namespace platform {

namespace {

struct Entry {
    std::string field;  // empty for a class annotation
    Type fieldType;
    Attributes::Factory make;
    std::unique_ptr<Attribute> made;
};

// Per annotated type, its annotations in registration order.
LayeredRegistry<Type, std::vector<Entry>>& Table() {
    // Built on first use, so registrations from static initialisers in other source files find it
    // ready whatever order they run in.
    static LayeredRegistry<Type, std::vector<Entry>> table;
    return table;
}

void Add(Type owner, std::string field, Type fieldType, Attributes::Factory make) {
    if (!owner) throw ArgumentError("Cannot annotate no type");
    if (!make) throw ArgumentError("Cannot annotate " + owner.FullName() + " with an empty factory");
    Table().Layer(owner).push_back(Entry{std::move(field), fieldType, std::move(make), nullptr});
}

// Calls visit(entry) for the owner's annotations: those of program start, then the later ones.
template <class F>
void ForEachEntry(Type owner, F&& visit) {
    Table().ForEachLayer(owner, [&](std::vector<Entry>& entries) {
        // Entries are visited by reference because Collect stores the constructed attribute back
        // into them.
        for (Entry& entry : entries) visit(entry);
    });
}

// Constructs on first read; a throwing constructor leaves the entry unmade.
std::vector<Attribute*> Collect(Type owner, const std::string_view* field) {
    std::vector<Attribute*> found;
    ForEachEntry(owner, [&](Entry& entry) {
        // A null field selects the class annotations. A given but empty name matches nothing, so
        // it cannot return them by accident.
        bool wanted = field ? (!entry.field.empty() && entry.field == *field) : entry.field.empty();
        if (!wanted) return;
        if (!entry.made) entry.made = entry.make();
        // A factory that returns null is left out and asked again on the next read. The pointer
        // handed out stays valid when the list grows, since moving an entry does not move its
        // attribute.
        if (entry.made) found.push_back(entry.made.get());
    });
    return found;
}

}  // namespace

void Attributes::AddToClass(Type owner, Factory make) { Add(owner, {}, Type(), std::move(make)); }

void Attributes::AddToField(const FieldInfo& field, Factory make) {
    // An empty name marks a class annotation, so letting one through would file the field's
    // attribute under the class.
    if (field.name.empty()) throw ArgumentError("Cannot annotate a field without a name");
    Add(field.declaringType, field.name, field.fieldType, std::move(make));
}

std::vector<Attribute*> Attributes::OfClass(Type owner) { return Collect(owner, nullptr); }

std::vector<Attribute*> Attributes::OfField(Type owner, std::string_view field) {
    return Collect(owner, &field);
}

std::vector<FieldInfo> Attributes::Fields(Type owner) {
    std::vector<FieldInfo> fields;
    ForEachEntry(owner, [&](const Entry& entry) {
        if (entry.field.empty()) return;
        FieldInfo info{owner, entry.field, entry.fieldType};
        // Compares owner, name and type, so two annotations on one field give a single result. No
        // attribute is constructed here.
        if (std::find(fields.begin(), fields.end(), info) == fields.end()) fields.push_back(std::move(info));
    });
    return fields;
}

}  // namespace platform

/*
 * Writes named object references into two lists, one for single objects and one for lists, and
 * reports type mismatches for the typed getters. The two lists are searched separately, so one key
 * can stand in both.
 */
#include "framework/blackboards/EditorObjectContainer.h"

#include <utility>

#include "platform/objects/Objects.h"

namespace varnel {

void EditorObjectContainer::SetValue(const std::string& key, platform::Object& obj) {
    Entry entry{obj.TypeName(), key, &obj};
    if (Entry* held = Find(Values, key)) {
        *held = std::move(entry);
    } else {
        Values.push_back(std::move(entry));
    }
}

void EditorObjectContainer::SetListValueUser(const std::string& key, ObjectList list) {
    ListEntry entry{ListTypeName<platform::Object>(), key, std::move(list)};
    if (ListEntry* held = Find(ListValues, key)) {
        *held = std::move(entry);
    } else {
        ListValues.push_back(std::move(entry));
    }
}

void EditorObjectContainer::AddListValueUser(const std::string& key, platform::Object* obj) {
    // A null `obj` is still appended as an element; GetListValue leaves it out because its cast
    // yields null.
    if (ListEntry* held = Find(ListValues, key)) held->Value.emplace_back(obj);
}

void EditorObjectContainer::CheckTypeName(const std::string& key, const std::string& stored,
                                          const std::string& requested) {
    // The names are compared as text, so asking for a base class of the stored type is logged too.
    if (stored == requested) return;
    platform::Log::Error("Object type mismatch with " + key + " being a " + stored + " but requested is " +
                         requested);
}

void EditorObjectContainer::Awake() { platform::Destroy(this); }

}  // namespace varnel

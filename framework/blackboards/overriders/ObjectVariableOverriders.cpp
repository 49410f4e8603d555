/*
 * Holds lists of key and object entries and writes them into a blackboard when overrides are
 * applied. Adding goes through MoveToEnd, lookup through FirstOf, and applying through WriteBoxed,
 * which has the key create the variable that carries the value. During play an apply also empties
 * the list, so entries have to be added before the blackboard applies its overrides and can't be
 * looked up afterwards.
 */
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"

#include <algorithm>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
// Removes the first entry of the key, then appends the new one.
template <class Entry, class Value>
void MoveToEnd(std::vector<Entry>& list, CustomVariableKey<>& key, Value value) {
    // Keys match by address, not by ID. Adding A again to the entries A, B gives B, A, so the
    // replaced entry is also applied last.
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Key.Get() == &key; });
    if (found != list.end()) list.erase(found);
    list.push_back(Entry{&key, std::move(value)});
}

template <class Entry>
const Entry* FirstOf(const std::vector<Entry>& list, const CustomVariableKey<>& key) {
    // The result points into the list and is valid only until the list is changed.
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Key.Get() == &key; });
    return found == list.end() ? nullptr : &*found;
}

// The key's fresh untyped variable holding `value`, written into the blackboard.
void WriteBoxed(BaseVariableBlackboard& blackboard, const CustomVariableKey<>& key,
                const platform::Boxed& value) {
    // The key creates the variable, so the variable's type follows from the key and not from the
    // boxed value.
    std::shared_ptr<IVariable<>> variable = key.CreateBaseVariable();
    variable->SetBoxedValue(value);
    blackboard.SetValueOrCreateNewAndSet(key, variable);
}

// While the game runs every entry is applied once; the editor may apply them again.
template <class Entry>
void ClearWhenPlaying(std::vector<Entry>& list) {
    if (platform::Time::IsPlaying()) list.clear();
}
}  // namespace

void ObjectVariableOverrider::Add(CustomVariableKey<>& key, platform::Object* value) {
    MoveToEnd(InstallList, key, platform::Ref<platform::Object>(value));
}

platform::Object* ObjectVariableOverrider::Get(const CustomVariableKey<>& key) const {
    const OVIEntry* entry = FirstOf(InstallList, key);
    // A null answer means either no entry for the key or an entry whose object is null or gone.
    return entry ? entry->Value.Get() : nullptr;
}

void ObjectVariableOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const OVIEntry& entry : InstallList) {
        if (const CustomVariableKey<>* key = entry.Key.Get())
            WriteBoxed(blackboard, *key, platform::Boxed(entry.Value));
    }
    // Comes after the loop, which reads the entries by reference. Entries skipped for want of a
    // key are dropped here as well.
    ClearWhenPlaying(InstallList);
}

void ObjectVariableOverrider::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    // Only values are remapped; the copy's entries keep the same keys, so lookups by key address
    // work on the copy too.
    for (OVIEntry& entry : InstallList) map.RemapInPlace(entry.Value);
}

void ObjectListVariableOverrider::AddOrReplace(CustomVariableKey<>& key, ObjectList value) {
    MoveToEnd(InstallList, key, std::move(value));
}

ObjectListVariableOverrider::ObjectList ObjectListVariableOverrider::Get(
    const CustomVariableKey<>& key) const {
    const OVIListEntry* entry = FirstOf(InstallList, key);
    // Returns a copy of the list; a missing key and an entry with an empty list look the same to
    // the caller.
    return entry ? entry->Value : ObjectList{};
}

void ObjectListVariableOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const OVIListEntry& entry : InstallList) {
        const CustomVariableKey<>* key = entry.Key.Get();
        const auto* listKey = dynamic_cast<const IListCustomVariableKey<>*>(key);
        // The cast gives null for a null key as well as for a key that is not a list key, so this
        // one test skips both.
        if (!listKey) continue;
        std::vector<platform::Boxed> objects;
        objects.reserve(entry.Value.size());
        // Null references are boxed too, so the key receives as many elements as the entry holds,
        // in the same order.
        for (const platform::Ref<platform::Object>& object : entry.Value) objects.emplace_back(object);
        // The key converts the plain object list into its own typed list, which is the form its
        // variable is given.
        WriteBoxed(blackboard, *key, listKey->GetTypedBoxedListFromObjectList(objects));
    }
    ClearWhenPlaying(InstallList);
}

void ObjectListVariableOverrider::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    for (OVIListEntry& entry : InstallList) {
        // Each element is remapped separately, so one list can mix objects of the copied hierarchy
        // with objects outside it.
        for (platform::Ref<platform::Object>& object : entry.Value) map.RemapInPlace(object);
    }
}

}  // namespace varnel

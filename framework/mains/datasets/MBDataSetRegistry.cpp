/*
 * Stores which data sets are installed, per data-set type and main, in direct, keyed and indexed
 * tables, with two more for global ones. The tables hold plain pointers, so the data sets belong
 * to whoever installed them. Installing on a main initialises the data set, enters it in a table,
 * lists it in the main's DataSetInfos and subscribes to requestRemoveData, whose handler undoes
 * all this when the main goes. Binding only adds a further direct entry for a data set, and global
 * entries have no removal handler.
 */
#include "framework/mains/datasets/MBDataSetRegistry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/OrderedMap.h"

namespace varnel::detail {

namespace {

// One installed data set: as the registry's type sees it, and as a data set.
struct Entry {
    // The address handed back by the look-ups. It is kept beside the interface pointer because the
    // two addresses of one object may differ, and a void pointer cannot be converted between them.
    void* typed = nullptr;
    IMBDataSet* data = nullptr;
};

// Mixes the hash of the type's address with that of the second part, so one main or key gives
// different hashes under different types.
template <class Second>
struct PairHash {
    size_t operator()(const std::pair<const DataSetType*, Second>& key) const {
        size_t hash = std::hash<const void*>()(key.first);
        return hash ^ (std::hash<Second>()(key.second) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
    }
};
using MainKey = std::pair<const DataSetType*, const IMainBehaviour*>;
using TextKey = std::pair<const DataSetType*, std::string>;
template <class V>
using ByMain = std::unordered_map<MainKey, V, PairHash<const IMainBehaviour*>>;
template <class V>
using ByText = std::unordered_map<TextKey, V, PairHash<std::string>>;

// Types are told apart by the address of their DataSetType, so a data-set type must use the same
// object in all calls, and that object must outlive its entries.
struct Tables {
    ByMain<Entry> direct;
    std::unordered_map<const DataSetType*, void*> global;
    ByMain<platform::OrderedMap<std::string, Entry>> keyed;
    ByText<void*> globalKeyed;
    ByMain<std::vector<Entry>> indexed;
};
// The address of this one instance also serves as the owner in each requestRemoveData
// subscription, so adding and removing must both use it.
Tables& Store() { return RegistryStore<Tables>(); }

MainKey KeyOf(const DataSetType& type, const IMainBehaviour& main) { return {&type, &main}; }

// Erases the first info equal in ID, pointer and IsDirect; the caller must rebuild the info just
// as it was added, or nothing is erased.
void RemoveInfo(IMainBehaviour& main, const DataSetInfo& info) {
    auto& infos = main.DataSetInfos();
    for (auto it = infos.begin(); it != infos.end(); ++it) {
        if (*it == info) {
            infos.erase(it);
            return;
        }
    }
}

[[noreturn]] void ThrowDuplicate() {
    throw platform::DuplicateKeyError("An item with the same key has already been added");
}
[[noreturn]] void ThrowNotFound() {
    throw platform::KeyNotFoundError("The given key was not present in the dictionary");
}

// The removal handlers run once per subscription; a second notification for a main already gone
// does nothing.
void OnRemoveDirect(const DataSetType& type, IMainBehaviour& main) {
    // The address of type.direct identifies this subscription, so the keyed, indexed and bound
    // ones of the same type stay in place.
    main.requestRemoveData().Remove(&Store(), platform::DelegateKey(&type.direct));
    auto found = Store().direct.find(KeyOf(type, main));
    if (found == Store().direct.end()) return;
    IMBDataSet* data = found->second.data;
    RemoveInfo(main, DataSetInfo{std::nullopt, data, true});
    // The data set is told while its entry is still in the table, so it can still be looked up
    // during OnRemoveData. A bound entry may have no interface pointer, hence the check.
    if (data) data->OnRemoveData(&main);
    // Erased by key, not through the iterator: OnRemoveData may install other data sets, and a
    // rehash would invalidate the iterator.
    Store().direct.erase(KeyOf(type, main));
}

// One subscription covers all keys of the type on this main, so a single run removes the whole
// map.
void OnRemoveKeyed(const DataSetType& type, IMainBehaviour& main) {
    main.requestRemoveData().Remove(&Store(), platform::DelegateKey(&type.keyed));
    auto found = Store().keyed.find(KeyOf(type, main));
    if (found == Store().keyed.end()) return;
    for (const auto& [key, entry] : found->second) {
        RemoveInfo(main, DataSetInfo{key, entry.data, false});
        entry.data->OnRemoveData(&main);
    }
    Store().keyed.erase(KeyOf(type, main));
}

void OnRemoveIndexed(const DataSetType& type, IMainBehaviour& main) {
    main.requestRemoveData().Remove(&Store(), platform::DelegateKey(&type.indexed));
    auto found = Store().indexed.find(KeyOf(type, main));
    if (found == Store().indexed.end()) return;
    // The loop walks a copy, so changes to the stored array during OnRemoveData do not disturb it.
    std::vector<Entry> array = found->second;
    for (size_t i = 0; i < array.size(); ++i) {
        // The position gives back the ID written on adding: the third entry is listed as "2".
        RemoveInfo(main, DataSetInfo{std::to_string(i), array[i].data, false});
        array[i].data->OnRemoveData(&main);
    }
    Store().indexed.erase(KeyOf(type, main));
}

}  // namespace

bool DataSetStore::Contains(const DataSetType& type, const IMainBehaviour& main) {
    return Store().direct.contains(KeyOf(type, main));
}

void DataSetStore::Add(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet& data) {
    // Initialising comes first, so the data set is set up before look-ups can find it, and a
    // failure in it leaves no entry, info or subscription behind.
    data.InitializeData(&main);
    Store().direct[KeyOf(type, main)] = Entry{typed, &data};
    main.DataSetInfos().push_back(DataSetInfo{std::nullopt, &data, true});
    main.requestRemoveData().Add(&Store(), platform::DelegateKey(&type.direct),
                                 [&type](IMainBehaviour& removed) { OnRemoveDirect(type, removed); });
}

// Makes a data set reachable under a further type. It is neither initialised nor listed in
// DataSetInfos here, and the removal handler only erases the entry without calling OnRemoveData. A
// direct entry already present for the type is a DuplicateKeyError.
void DataSetStore::Bind(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet* data) {
    if (Contains(type, main)) ThrowDuplicate();
    Store().direct[KeyOf(type, main)] = Entry{typed, data};
    main.requestRemoveData().Add(
        &Store(), platform::DelegateKey(&type.bound), [&type](IMainBehaviour& removed) {
            removed.requestRemoveData().Remove(&Store(), platform::DelegateKey(&type.bound));
            Store().direct.erase(KeyOf(type, removed));
        });
}

// A stored null address counts as not found, the same as a missing entry.
void* DataSetStore::Get(const DataSetType& type, const IMainBehaviour& main) {
    void* typed = TryGet(type, main);
    if (!typed) ThrowNotFound();
    return typed;
}

void* DataSetStore::TryGet(const DataSetType& type, const IMainBehaviour& main) {
    auto found = Store().direct.find(KeyOf(type, main));
    return found == Store().direct.end() ? nullptr : found->second.typed;
}

// Replaces what the type had before and does not initialise the data set.
void DataSetStore::SetGlobal(const DataSetType& type, void* typed) { Store().global[&type] = typed; }

void* DataSetStore::Global(const DataSetType& type) {
    auto found = Store().global.find(&type);
    return found == Store().global.end() ? nullptr : found->second;
}

bool DataSetStore::ContainsKeyed(const DataSetType& type, const IMainBehaviour& main) {
    return Store().keyed.contains(KeyOf(type, main));
}

void DataSetStore::AddKeyed(const DataSetType& type, IMainBehaviour& main, const std::string& key,
                            void* typed, IMBDataSet& data) {
    auto found = Store().keyed.find(KeyOf(type, main));
    if (found != Store().keyed.end()) {
        // Checked before InitializeData, so a rejected data set is not attached to the main.
        if (found->second.Contains(key)) ThrowDuplicate();
        data.InitializeData(&main);
        main.DataSetInfos().push_back(DataSetInfo{key, &data, false});
        found->second.Add(key, Entry{typed, &data});
        return;
    }
    // The first key for this type and main creates the map and subscribes; later keys take the
    // branch above and share that subscription.
    data.InitializeData(&main);
    Store().keyed.emplace(KeyOf(type, main),
                          platform::OrderedMap<std::string, Entry>{{key, Entry{typed, &data}}});
    main.DataSetInfos().push_back(DataSetInfo{key, &data, false});
    main.requestRemoveData().Add(&Store(), platform::DelegateKey(&type.keyed),
                                 [&type](IMainBehaviour& removed) { OnRemoveKeyed(type, removed); });
}

// Fails when the main has no keyed data set of the type; a key missing from an existing map is
// left to the map's own Get.
void* DataSetStore::GetKeyed(const DataSetType& type, const IMainBehaviour& main, const std::string& key) {
    auto found = Store().keyed.find(KeyOf(type, main));
    if (found == Store().keyed.end()) ThrowNotFound();
    return found->second.Get(key).typed;
}

void* DataSetStore::TryGetKeyed(const DataSetType& type, const IMainBehaviour& main, const std::string& key) {
    auto found = Store().keyed.find(KeyOf(type, main));
    if (found == Store().keyed.end()) return nullptr;
    const Entry* entry = found->second.Find(key);
    return entry ? entry->typed : nullptr;
}

bool DataSetStore::ContainsGlobalKeyed(const DataSetType& type, const std::string& key) {
    return Store().globalKeyed.contains({&type, key});
}

// Overwrites an entry already under the key, where CreateGlobalKeyed raises an error and leaves
// the existing entry as it is.
void DataSetStore::SetGlobalKeyed(const DataSetType& type, const std::string& key, void* typed) {
    Store().globalKeyed[{&type, key}] = typed;
}

void DataSetStore::CreateGlobalKeyed(const DataSetType& type, const std::string& key, void* typed,
                                     IMBDataSet& data) {
    // Initialises with no main. For a data set based on MBDataSet this uses up its one attachment,
    // so it cannot be given a main afterwards.
    data.InitializeData(nullptr);
    if (!Store().globalKeyed.emplace(TextKey{&type, key}, typed).second) ThrowDuplicate();
}

void* DataSetStore::GetGlobalKeyed(const DataSetType& type, const std::string& key) {
    void* typed = TryGetGlobalKeyed(type, key);
    if (!typed) ThrowNotFound();
    return typed;
}

void* DataSetStore::TryGetGlobalKeyed(const DataSetType& type, const std::string& key) {
    auto found = Store().globalKeyed.find({&type, key});
    return found == Store().globalKeyed.end() ? nullptr : found->second;
}

bool DataSetStore::ContainsIndexed(const DataSetType& type, const IMainBehaviour& main) {
    return Store().indexed.contains(KeyOf(type, main));
}

void DataSetStore::AddIndexed(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet& data) {
    auto found = Store().indexed.find(KeyOf(type, main));
    if (found != Store().indexed.end()) {
        data.InitializeData(&main);
        // The size before the push is the new entry's position: with two entries present the ID is
        // "2", which is also the index GetIndexed takes.
        main.DataSetInfos().push_back(DataSetInfo{std::to_string(found->second.size()), &data, false});
        found->second.push_back(Entry{typed, &data});
        return;
    }
    data.InitializeData(&main);
    Store().indexed.emplace(KeyOf(type, main), std::vector<Entry>{Entry{typed, &data}});
    // Must equal std::to_string(0), since the removal handler rebuilds the IDs that way to find
    // the infos.
    main.DataSetInfos().push_back(DataSetInfo{"0", &data, false});
    main.requestRemoveData().Add(&Store(), platform::DelegateKey(&type.indexed),
                                 [&type](IMainBehaviour& removed) { OnRemoveIndexed(type, removed); });
}

void* DataSetStore::GetIndexed(const DataSetType& type, const IMainBehaviour& main, int index) {
    auto found = Store().indexed.find(KeyOf(type, main));
    if (found == Store().indexed.end()) ThrowNotFound();
    // With three entries, indices 0 to 2 pass, while 3 and -1 are out of range. A main with no
    // array at all fails earlier, with a KeyNotFoundError.
    if (index < 0 || static_cast<size_t>(index) >= found->second.size())
        throw platform::ArgumentOutOfRangeError("Index was outside the bounds of the array");
    return found->second[static_cast<size_t>(index)].typed;
}

}  // namespace varnel::detail

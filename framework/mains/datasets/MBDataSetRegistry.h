#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Errors.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/StaticReset.h"

namespace varnel {

namespace detail {

// The process-wide store of one registry type, emptied by every StaticReset.
template <class Store>
Store& RegistryStore() {
    static Store store;
    static platform::StaticReset::Registration reset([] { store = Store(); });
    return store;
}

inline void RemoveInfo(IMainBehaviour& main, const DataSetInfo& info) {
    auto& infos = main.DataSetInfos();
    for (auto it = infos.begin(); it != infos.end(); ++it) {
        if (*it == info) {
            infos.erase(it);
            return;
        }
    }
}

// Key of a registry's removal handler on a main's requestRemoveData: one per registry type.
template <class Registry>
platform::DelegateKey RemovalKey() {
    static const char tag = 0;
    return platform::DelegateKey(&tag);
}

}  // namespace detail

// The direct data set of type T per main, plus the global ones of T. Data sets are owned by their
// manifests (or installers); the registry holds them from install until the main's removal.
template <class T>
class MBDataSetRegistry {
  public:
    static bool ContainsData(const IMainBehaviour& main) { return Store().data.contains(&main); }

    // Initialises the data set with the main, then stores it (replacing an earlier direct entry).
    static void AddData(IMainBehaviour& main, T& data) {
        data.InitializeData(&main);
        Store().data[&main] = &data;
        main.DataSetInfos().push_back(DataSetInfo{std::nullopt, &data, true});
        main.requestRemoveData().Add(&Store(), detail::RemovalKey<MBDataSetRegistry>(),
                                     [](IMainBehaviour& removed) { OnRemove(removed); });
    }

    // Makes a data set installed under TOther reachable as the main's T too; no initialisation.
    template <class TOther>
    static void BindTo(IMainBehaviour& main, TOther& data) {
        if (Store().data.contains(&main))
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        Store().data[&main] = dynamic_cast<T*>(&data);
        main.requestRemoveData().Add(&Store(), BindKey(), [](IMainBehaviour& removed) {
            removed.requestRemoveData().Remove(&Store(), BindKey());
            Store().data.erase(&removed);
        });
    }

    static T& Get(const IMainBehaviour& main) {
        auto found = Store().data.find(&main);
        if (found == Store().data.end() || !found->second)
            throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        return *found->second;
    }
    static T* TryGet(const IMainBehaviour& main) {
        auto found = Store().data.find(&main);
        return found == Store().data.end() ? nullptr : found->second;
    }

    // The global direct data set; none until set. Setting does not initialise it.
    static void AddGlobalData(T* data) { Store().singular = data; }
    static T* GetGlobalData() { return Store().singular; }

  private:
    struct Data {
        std::unordered_map<const IMainBehaviour*, T*> data;
        T* singular = nullptr;
    };
    static Data& Store() { return detail::RegistryStore<Data>(); }
    static platform::DelegateKey BindKey() {
        static const char tag = 0;
        return platform::DelegateKey(&tag);
    }

    // Runs once per subscription; a second notification for a main already gone does nothing.
    static void OnRemove(IMainBehaviour& main) {
        main.requestRemoveData().Remove(&Store(), detail::RemovalKey<MBDataSetRegistry>());
        auto found = Store().data.find(&main);
        if (found == Store().data.end()) return;
        T* data = found->second;
        detail::RemoveInfo(main, DataSetInfo{std::nullopt, data, true});
        if (data) data->OnRemoveData(&main);
        Store().data.erase(&main);
    }
};

// The data sets of type T under text keys, per main, in insertion order; and global keyed ones.
template <class T>
class MBDataSetDictionaryRegistry {
  public:
    using Table = platform::OrderedMap<std::string, T*>;

    static bool ContainsData(const IMainBehaviour& main) { return Store().data.contains(&main); }

    static void AddData(IMainBehaviour& main, const Table& table) {
        if (Store().data.contains(&main))
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        for (const auto& [key, data] : table) data->InitializeData(&main);
        Store().data.emplace(&main, table);
        for (const auto& [key, data] : table) main.DataSetInfos().push_back(DataSetInfo{key, data, false});
        main.requestRemoveData().Add(&Store(), detail::RemovalKey<MBDataSetDictionaryRegistry>(),
                                     [](IMainBehaviour& removed) { OnRemove(removed); });
    }
    static void AddDataElement(IMainBehaviour& main, const std::string& key, T& data) {
        Table& table = TableOf(main);
        if (table.Contains(key))
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        data.InitializeData(&main);
        main.DataSetInfos().push_back(DataSetInfo{key, &data, false});
        table.Add(key, &data);
    }

    static T& Get(const IMainBehaviour& main, const std::string& key) { return *TableOf(main).Get(key); }
    static T* TryGet(const IMainBehaviour& main, const std::string& key) {
        auto found = Store().data.find(&main);
        if (found == Store().data.end() || !found->second.Contains(key)) return nullptr;
        return *found->second.Find(key);
    }

    static bool ContainsGlobalData(const std::string& key) { return Store().global.contains(key); }
    static void SetGlobalData(const std::string& key, T& data) { Store().global[key] = &data; }
    static T& CreateGlobalData(const std::string& key, T& value) {
        value.InitializeData(nullptr);
        if (!Store().global.emplace(key, &value).second)
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        return value;
    }
    static T& GetGlobalData(const std::string& key) {
        auto found = Store().global.find(key);
        if (found == Store().global.end())
            throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        return *found->second;
    }
    static bool TryGetGlobalData(const std::string& key, T*& value) {
        auto found = Store().global.find(key);
        value = found == Store().global.end() ? nullptr : found->second;
        return value != nullptr;
    }

  private:
    struct Data {
        std::unordered_map<const IMainBehaviour*, Table> data;
        std::unordered_map<std::string, T*> global;
    };
    static Data& Store() { return detail::RegistryStore<Data>(); }
    static Table& TableOf(const IMainBehaviour& main) {
        auto found = Store().data.find(&main);
        if (found == Store().data.end())
            throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        return found->second;
    }
    static void OnRemove(IMainBehaviour& main) {
        main.requestRemoveData().Remove(&Store(), detail::RemovalKey<MBDataSetDictionaryRegistry>());
        auto found = Store().data.find(&main);
        if (found == Store().data.end()) return;
        for (const auto& [key, data] : found->second) {
            detail::RemoveInfo(main, DataSetInfo{key, data, false});
            data->OnRemoveData(&main);
        }
        Store().data.erase(&main);
    }
};

// The data sets of type T of a main in install order.
template <class T>
class MBDataSetArrayRegistry {
  public:
    static bool ContainsData(const IMainBehaviour& main) { return Store().data.contains(&main); }

    static void AddData(IMainBehaviour& main, const std::vector<T*>& array) {
        if (Store().data.contains(&main))
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        for (T* data : array) data->InitializeData(&main);
        Store().data.emplace(&main, array);
        for (size_t i = 0; i < array.size(); ++i)
            main.DataSetInfos().push_back(DataSetInfo{std::to_string(i), array[i], false});
        main.requestRemoveData().Add(&Store(), detail::RemovalKey<MBDataSetArrayRegistry>(),
                                     [](IMainBehaviour& removed) { OnRemove(removed); });
    }
    static void AddDataElement(IMainBehaviour& main, T& data) {
        auto found = Store().data.find(&main);
        if (found == Store().data.end())
            throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        data.InitializeData(&main);
        main.DataSetInfos().push_back(DataSetInfo{std::to_string(found->second.size()), &data, false});
        found->second.push_back(&data);
    }

    static T& Get(const IMainBehaviour& main, int index) {
        auto found = Store().data.find(&main);
        if (found == Store().data.end())
            throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        if (index < 0 || static_cast<size_t>(index) >= found->second.size())
            throw platform::ArgumentOutOfRangeError("Index was outside the bounds of the array");
        return *found->second[static_cast<size_t>(index)];
    }

  private:
    struct Data {
        std::unordered_map<const IMainBehaviour*, std::vector<T*>> data;
    };
    static Data& Store() { return detail::RegistryStore<Data>(); }
    static void OnRemove(IMainBehaviour& main) {
        main.requestRemoveData().Remove(&Store(), detail::RemovalKey<MBDataSetArrayRegistry>());
        auto found = Store().data.find(&main);
        if (found == Store().data.end()) return;
        std::vector<T*> array = found->second;
        for (size_t i = 0; i < array.size(); ++i) {
            detail::RemoveInfo(main, DataSetInfo{std::to_string(i), array[i], false});
            array[i]->OnRemoveData(&main);
        }
        Store().data.erase(&main);
    }
};

// The global slots of the registries.
namespace GlobalDataSets {
template <class T>
T* GetDataSet() {
    return MBDataSetRegistry<T>::GetGlobalData();
}
template <class T>
T& GetDataSet(const std::string& id) {
    return MBDataSetDictionaryRegistry<T>::GetGlobalData(id);
}
template <class T>
void SetDataSet(T* data) {
    MBDataSetRegistry<T>::AddGlobalData(data);
}
template <class T>
void SetDataSet(const std::string& id, T& data) {
    MBDataSetDictionaryRegistry<T>::SetGlobalData(id, data);
}
}  // namespace GlobalDataSets

inline void IMainBehaviour::PrepareIfTemplate() {
    platform::SceneObject* object = GetSceneObject();
    if (object && object->IsTemplate()) PreparePrefabData();
}

template <class T>
T& IMainBehaviour::GetDataSet() {
    PrepareIfTemplate();
    return MBDataSetRegistry<T>::Get(*this);
}
template <class T>
T& IMainBehaviour::GetDataSet(int dataIndex) {
    PrepareIfTemplate();
    return MBDataSetArrayRegistry<T>::Get(*this, dataIndex);
}
template <class T>
T& IMainBehaviour::GetDataSet(const std::string& dataID) {
    PrepareIfTemplate();
    return MBDataSetDictionaryRegistry<T>::Get(*this, dataID);
}
template <class T>
T* IMainBehaviour::TryGetDataSet() {
    return MBDataSetRegistry<T>::TryGet(*this);
}
template <class T>
T* IMainBehaviour::TryGetDataSet(const std::string& dataID) {
    return MBDataSetDictionaryRegistry<T>::TryGet(*this, dataID);
}
template <class T, class F>
void IMainBehaviour::ExecuteDataSetAction(F&& callback) {
    T& data = GetDataSet<T>();
    if constexpr (requires { static_cast<bool>(callback); }) {
        if (!static_cast<bool>(callback)) return;
    }
    callback(data);
}

}  // namespace varnel

#pragma once

#include <memory>
#include <string>
#include <type_traits>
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

// The identity of a data-set type in the shared store; its members' addresses key the type's
// removal handlers on a main, one per way of installing.
struct DataSetType {
    char direct = 0;
    char bound = 0;
    char keyed = 0;
    char indexed = 0;
};
template <class T>
const DataSetType& DataSetTypeOf() {
    static constexpr DataSetType type{};
    return type;
}

// The installed data sets of every type, keyed by type and main: one set of tables for all
// types, so a data-set type adds no table code of its own. Entries hold the data set twice: as
// the registry's type sees it (typed, given back to the typed registries) and as a data set.
class DataSetStore {
  public:
    // Direct data sets; a second install replaces the first.
    static bool Contains(const DataSetType& type, const IMainBehaviour& main);
    static void Add(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet& data);
    static void Bind(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet* data);
    static void* Get(const DataSetType& type, const IMainBehaviour& main);
    static void* TryGet(const DataSetType& type, const IMainBehaviour& main);
    static void SetGlobal(const DataSetType& type, void* typed);
    static void* Global(const DataSetType& type);

    // Keyed data sets, per main in install order; the first element makes the main's table.
    static bool ContainsKeyed(const DataSetType& type, const IMainBehaviour& main);
    static void AddKeyed(const DataSetType& type, IMainBehaviour& main, const std::string& key, void* typed,
                         IMBDataSet& data);
    static void* GetKeyed(const DataSetType& type, const IMainBehaviour& main, const std::string& key);
    static void* TryGetKeyed(const DataSetType& type, const IMainBehaviour& main, const std::string& key);
    static bool ContainsGlobalKeyed(const DataSetType& type, const std::string& key);
    static void SetGlobalKeyed(const DataSetType& type, const std::string& key, void* typed);
    static void CreateGlobalKeyed(const DataSetType& type, const std::string& key, void* typed,
                                  IMBDataSet& data);
    static void* GetGlobalKeyed(const DataSetType& type, const std::string& key);
    static void* TryGetGlobalKeyed(const DataSetType& type, const std::string& key);

    // Indexed data sets, per main in install order; the first element makes the main's array.
    static bool ContainsIndexed(const DataSetType& type, const IMainBehaviour& main);
    static void AddIndexed(const DataSetType& type, IMainBehaviour& main, void* typed, IMBDataSet& data);
    static void* GetIndexed(const DataSetType& type, const IMainBehaviour& main, int index);
};

template <class T>
IMBDataSet* AsDataSet(T* data) {
    if constexpr (std::is_convertible_v<T*, IMBDataSet*>) {
        return data;
    } else {
        return nullptr;
    }
}

}  // namespace detail

// The direct data set of type T per main, plus the global one of T. Data sets are owned by their
// manifests (or installers); the registry holds them from install until the main's removal.
template <class T>
class MBDataSetRegistry {
  public:
    static bool ContainsData(const IMainBehaviour& main) {
        return detail::DataSetStore::Contains(Type(), main);
    }

    // Initialises the data set with the main, then stores it (replacing an earlier direct entry).
    static void AddData(IMainBehaviour& main, T& data) {
        detail::DataSetStore::Add(Type(), main, &data, data);
    }

    // Makes a data set installed under TOther reachable as the main's T too; no initialisation.
    template <class TOther>
    static void BindTo(IMainBehaviour& main, TOther& data) {
        T* typed = dynamic_cast<T*>(&data);
        detail::DataSetStore::Bind(Type(), main, typed, detail::AsDataSet(typed));
    }

    static T& Get(const IMainBehaviour& main) {
        return *static_cast<T*>(detail::DataSetStore::Get(Type(), main));
    }
    static T* TryGet(const IMainBehaviour& main) {
        return static_cast<T*>(detail::DataSetStore::TryGet(Type(), main));
    }

    // The global direct data set; none until set. Setting does not initialise it.
    static void AddGlobalData(T* data) { detail::DataSetStore::SetGlobal(Type(), data); }
    static T* GetGlobalData() { return static_cast<T*>(detail::DataSetStore::Global(Type())); }

  private:
    static const detail::DataSetType& Type() { return detail::DataSetTypeOf<T>(); }
};

// The data sets of type T under text keys, per main, in insertion order; and global keyed ones.
template <class T>
class MBDataSetDictionaryRegistry {
  public:
    static bool ContainsData(const IMainBehaviour& main) {
        return detail::DataSetStore::ContainsKeyed(Type(), main);
    }
    // Initialises the data set with the main, then adds it under the key; a key the main already
    // has is refused (DuplicateKeyError).
    static void AddData(IMainBehaviour& main, const std::string& key, T& data) {
        detail::DataSetStore::AddKeyed(Type(), main, key, &data, data);
    }

    static T& Get(const IMainBehaviour& main, const std::string& key) {
        return *static_cast<T*>(detail::DataSetStore::GetKeyed(Type(), main, key));
    }
    static T* TryGet(const IMainBehaviour& main, const std::string& key) {
        return static_cast<T*>(detail::DataSetStore::TryGetKeyed(Type(), main, key));
    }

    static bool ContainsGlobalData(const std::string& key) {
        return detail::DataSetStore::ContainsGlobalKeyed(Type(), key);
    }
    static void SetGlobalData(const std::string& key, T& data) {
        detail::DataSetStore::SetGlobalKeyed(Type(), key, &data);
    }
    static T& CreateGlobalData(const std::string& key, T& value) {
        detail::DataSetStore::CreateGlobalKeyed(Type(), key, &value, value);
        return value;
    }
    static T& GetGlobalData(const std::string& key) {
        return *static_cast<T*>(detail::DataSetStore::GetGlobalKeyed(Type(), key));
    }
    static bool TryGetGlobalData(const std::string& key, T*& value) {
        value = static_cast<T*>(detail::DataSetStore::TryGetGlobalKeyed(Type(), key));
        return value != nullptr;
    }

  private:
    static const detail::DataSetType& Type() { return detail::DataSetTypeOf<T>(); }
};

// The data sets of type T of a main in install order.
template <class T>
class MBDataSetArrayRegistry {
  public:
    static bool ContainsData(const IMainBehaviour& main) {
        return detail::DataSetStore::ContainsIndexed(Type(), main);
    }
    // Initialises the data set with the main, then appends it.
    static void AddData(IMainBehaviour& main, T& data) {
        detail::DataSetStore::AddIndexed(Type(), main, &data, data);
    }

    static T& Get(const IMainBehaviour& main, int index) {
        return *static_cast<T*>(detail::DataSetStore::GetIndexed(Type(), main, index));
    }

  private:
    static const detail::DataSetType& Type() { return detail::DataSetTypeOf<T>(); }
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

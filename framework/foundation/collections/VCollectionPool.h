#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/foundation/pools/PoolStore.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/StaticReset.h"

namespace varnel {

namespace detail {

// The static pool of one collection type: hands out empty collections first-returned,
// first-reused, and takes back only what it handed out.
template <class Collection, bool kClearOnGet>
class CollectionPool {
  public:
    static Collection& Get() {
        PoolStore<Collection>& store = Store();
        if (store.AvailableCount() == 0) store.AddAvailable(std::make_unique<Collection>());
        Collection& collection = store.TakeFront();
        if constexpr (kClearOnGet) Clear(collection);
        return collection;
    }

    // Empties the collection and makes it available again. A collection that is not out (never
    // handed out, or already given back) is left alone, so one collection never serves two users.
    static void Return(Collection& instance, const char* poolName, const char* what) {
        PoolStore<Collection>& store = Store();
        if (!store.FindActive(&instance)) {
            platform::Log::Error(std::string(poolName) + ": Return of " + what +
                                 " that isn't handed out by this pool was ignored");
            return;
        }
        Clear(instance);
        store.GiveBack(&instance);
    }

    static size_t AvailableCount() { return Store().AvailableCount(); }
    static size_t ActiveCount() { return Store().ActiveCount(); }

  private:
    static void Clear(Collection& collection) {
        if constexpr (requires { collection.Clear(); }) {
            collection.Clear();
        } else {
            collection.clear();
        }
    }

    static PoolStore<Collection>& Store() {
        static PoolStore<Collection> store;
        static platform::StaticReset::Registration reset([] { store = PoolStore<Collection>(); });
        return store;
    }
};

}  // namespace detail

// Temporary lists for the length of one operation.
template <class T>
class VListPool {
  public:
    // An empty list.
    static std::vector<T>& Get() { return Pool::Get(); }
    // Empties the list and stores it as available.
    static void Return(std::vector<T>& instance) { Pool::Return(instance, "VListPool", "a list"); }
    static size_t AvailableCount() { return Pool::AvailableCount(); }
    static size_t ActiveCount() { return Pool::ActiveCount(); }

  private:
    using Pool = detail::CollectionPool<std::vector<T>, true>;
};

// Temporary hash sets; a set is emptied when it comes back.
template <class T>
class VHashSetPool {
  public:
    static platform::OrderedSet<T>& Get() { return Pool::Get(); }
    static void Return(platform::OrderedSet<T>& instance) { Pool::Return(instance, "VHashSetPool", "a set"); }
    static size_t AvailableCount() { return Pool::AvailableCount(); }

  private:
    using Pool = detail::CollectionPool<platform::OrderedSet<T>, false>;
};

// Temporary dictionaries.
template <class TKey, class TValue>
class VDictionaryPool {
  public:
    static platform::OrderedMap<TKey, TValue>& Get() { return Pool::Get(); }
    static void Return(platform::OrderedMap<TKey, TValue>& instance) {
        Pool::Return(instance, "VDictionaryPool", "a dictionary");
    }
    static size_t AvailableCount() { return Pool::AvailableCount(); }

  private:
    using Pool = detail::CollectionPool<platform::OrderedMap<TKey, TValue>, true>;
};

// Takes and gives back pooled dictionaries through the variable that holds them.
namespace VPoolUtility {
template <class TKey, class TValue>
void AssignDictionary(platform::OrderedMap<TKey, TValue>*& reference) {
    reference = &VDictionaryPool<TKey, TValue>::Get();
}
template <class TKey, class TValue>
void ReturnDictionary(platform::OrderedMap<TKey, TValue>*& reference) {
    if (reference) VDictionaryPool<TKey, TValue>::Return(*reference);
    reference = nullptr;
}
}  // namespace VPoolUtility

// Temporary fixed-length arrays, pooled per length; contents stay as the last user left them.
template <class T>
class VArrayPool {
  public:
    // An array of exactly `size` elements.
    static std::span<T> Get(size_t size) {
        detail::PoolStore<std::vector<T>>& store = Stores()[size];
        if (store.AvailableCount() == 0) {
            auto array = std::make_unique<std::vector<T>>(size);
            // A zero-length array still needs an address of its own to be told apart.
            if (size == 0) array->reserve(1);
            const void* key = array->data();
            store.AddAvailable(std::move(array), key);
        }
        std::vector<T>& array = store.TakeFront();
        return std::span<T>(array.data(), array.size());
    }

    // Stores the array under its length, contents untouched. An array that is not out is ignored.
    static void Return(std::span<T> instance) {
        auto& stores = Stores();
        auto it = stores.find(instance.size());
        if (it == stores.end() || !it->second.GiveBack(instance.data())) {
            platform::Log::Error(
                "VArrayPool: Return of an array that isn't handed out by this pool was ignored");
        }
    }

    static size_t AvailableCount(size_t size) {
        auto& stores = Stores();
        auto it = stores.find(size);
        return it == stores.end() ? 0 : it->second.AvailableCount();
    }

  private:
    static std::unordered_map<size_t, detail::PoolStore<std::vector<T>>>& Stores() {
        static std::unordered_map<size_t, detail::PoolStore<std::vector<T>>> stores;
        static platform::StaticReset::Registration reset([] { stores.clear(); });
        return stores;
    }
};

}  // namespace varnel

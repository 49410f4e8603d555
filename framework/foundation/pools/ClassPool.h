#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/pools/PoolStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/StaticReset.h"

namespace varnel {

// What a pool of a ClassPoolDictionary starts with.
template <class TKey, class T>
struct ClassPoolInitializeArgs {
    TKey Key{};
    int InitialCount = 0;
    std::vector<std::unique_ptr<T>> AlreadyInstantiatedObjects;
};

namespace detail {
// The text form of a pooled plain object: its own ToString when it has one, else its class name.
template <class T>
std::string PooledText(const T& instance) {
    if constexpr (requires { instance.ToString(); }) {
        return std::string(instance.ToString());
    } else {
        return platform::ShortTypeName(typeid(instance).name());
    }
}
}  // namespace detail

// Pool of the plain objects of one key. The pool owns its instances; users hold them between
// Retrieve and Return. Nothing is reset on the way: the user or a derived pool does that.
template <class TKey, class T>
class ClassPool {
  public:
    ClassPool() = default;
    virtual ~ClassPool() = default;
    ClassPool(const ClassPool&) = delete;
    ClassPool& operator=(const ClassPool&) = delete;

    void Initialize(TKey key, std::vector<std::unique_ptr<T>> alreadyInstantiatedObjects,
                    int initialCloneCount) {
        _key = std::move(key);
        // Instances still out from an earlier set-up stay alive for their users; they are no
        // longer this pool's to take back.
        if (_store.Size() > 0) _retired.push_back(std::move(_store));
        _store = detail::PoolStore<T>();
        for (auto& instance : alreadyInstantiatedObjects) {
            if (instance) _store.AddAvailable(std::move(instance));
        }
        for (int i = 0; i < initialCloneCount; ++i) AddClone();
        OnInitializePool();
        _isInitialized = true;
    }

    // An instance from the front of the available side; a new one when none is available.
    T* Retrieve() {
        // A clone operation that gives nothing is retried a bounded number of times.
        for (int dropped = 0; _store.AvailableCount() == 0;) {
            if (!AddClone() && ++dropped >= kMaxDroppedEntries) return nullptr;
        }
        return &_store.TakeFront();
    }

    void Return(T* instance) {
        if (!instance || !_store.GiveBack(instance)) {
            platform::Log::Error("Somethings really fishy, " +
                                 (instance ? detail::PooledText(*instance) : "null") +
                                 " wasn't considered as active by this pool");
        }
    }

    void ReturnForDestroy(T* instance) {
        if (instance) _store.GiveBack(instance);
    }

    const TKey& Key() const { return _key; }
    bool IsInitialized() const { return _isInitialized; }
    size_t AvailableCount() const { return _store.AvailableCount(); }
    size_t ActiveCount() const { return _store.ActiveCount(); }

  protected:
    virtual void OnInitializePool() {}
    // Creates one new instance; derived pools build it from their key.
    virtual std::unique_ptr<T> CloneOperation() { return std::make_unique<T>(); }

  private:
    static constexpr int kMaxDroppedEntries = 1000;

    bool AddClone() {
        std::unique_ptr<T> instance = CloneOperation();
        if (!instance) return false;
        _store.AddAvailable(std::move(instance));
        return true;
    }

    detail::PoolStore<T> _store;
    std::vector<detail::PoolStore<T>> _retired;
    bool _isInitialized = false;
    TKey _key{};
};

// One ClassPool per key, in a static table per combination of type arguments.
template <class TKey, class TPool, class T>
class ClassPoolDictionary {
  public:
    // Creates the listed pools; a key that already has a pool is a duplicate-key error.
    static void Initialize(std::vector<ClassPoolInitializeArgs<TKey, T>> initialKeys) {
        auto& table = Table();
        for (auto& args : initialKeys) {
            if (table.contains(args.Key)) {
                throw platform::DuplicateKeyError("ClassPoolDictionary: a pool for this key already exists");
            }
            auto pool = std::make_unique<TPool>();
            pool->Initialize(args.Key, std::move(args.AlreadyInstantiatedObjects), args.InitialCount);
            table.emplace(args.Key, std::move(pool));
        }
    }

    // An instance from the key's pool, creating the pool with one instance when it is missing.
    static T* Retrieve(const TKey& key) {
        auto& table = Table();
        auto it = table.find(key);
        if (it == table.end()) {
            auto pool = std::make_unique<TPool>();
            pool->Initialize(key, {}, 1);
            it = table.emplace(key, std::move(pool)).first;
        }
        return it->second->Retrieve();
    }

    // Gives an instance back to the key's pool; a key without a pool is ignored.
    static void Return(const TKey& key, T* value) {
        auto& table = Table();
        auto it = table.find(key);
        if (it != table.end()) it->second->Return(value);
    }

    static TPool* Find(const TKey& key) {
        auto& table = Table();
        auto it = table.find(key);
        return it == table.end() ? nullptr : it->second.get();
    }

  private:
    static std::unordered_map<TKey, std::unique_ptr<TPool>>& Table() {
        static std::unordered_map<TKey, std::unique_ptr<TPool>> table;
        static platform::StaticReset::Registration reset([] { table.clear(); });
        return table;
    }
};

}  // namespace varnel

#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/StaticReset.h"

namespace platform {

// The one registry shape for process-wide tables: what is registered at program start stays for the
// whole program, what is registered later (by a test) shadows it only until the next StaticReset.
// Keys keep the order in which they were first registered.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class LayeredRegistry {
  public:
    LayeredRegistry() {
        StaticReset::Register([this] {
            for (auto it = _entries.begin(); it != _entries.end();) {
                it->second.temporary.reset();
                it = it->second.permanent ? std::next(it) : _entries.erase(it);
            }
            std::erase_if(_order, [this](const Key& key) { return !_entries.contains(key); });
        });
    }
    LayeredRegistry(const LayeredRegistry&) = delete;
    LayeredRegistry& operator=(const LayeredRegistry&) = delete;

    // Sets the key's value in the current layer, replacing what that layer held.
    void Set(const Key& key, Value value) { Layer(key) = std::move(value); }

    // The key's value in the current layer, default-made when that layer has none yet: for values
    // that collect registrations (a list per key) rather than replace them.
    Value& Layer(const Key& key) {
        auto [it, added] = _entries.try_emplace(key);
        if (added) _order.push_back(key);
        std::unique_ptr<Value>& layer =
            StaticReset::IsStartup() ? it->second.permanent : it->second.temporary;
        if (!layer) layer = std::make_unique<Value>();
        return *layer;
    }

    // The value in force: the later layer's when it has one.
    template <class K>
    const Value* Find(const K& key) const {
        auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        return it->second.temporary ? it->second.temporary.get() : it->second.permanent.get();
    }

    // Calls visit(value) for the start-up layer, then the later one, of the key.
    template <class K, class F>
    void ForEachLayer(const K& key, F&& visit) const {
        VisitLayers(*this, key, visit);
    }
    template <class K, class F>
    void ForEachLayer(const K& key, F&& visit) {
        VisitLayers(*this, key, visit);
    }

    // Calls visit(key, value) for the value in force of every key, in the order the keys were first set.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Key& key : _order) visit(key, *Find(key));
    }

  private:
    struct Entry {
        std::unique_ptr<Value> permanent;
        std::unique_ptr<Value> temporary;
    };
    template <class Self, class K, class F>
    static void VisitLayers(Self& self, const K& key, F& visit) {
        auto it = self._entries.find(key);
        if (it == self._entries.end()) return;
        if (it->second.permanent) visit(*it->second.permanent);
        if (it->second.temporary) visit(*it->second.temporary);
    }

    std::unordered_map<Key, Entry, Hash, Equal> _entries;
    std::vector<Key> _order;
};

}  // namespace platform

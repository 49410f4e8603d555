#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace platform::detail {

// Items in insertion order with a hash index from key to position: the storage of OrderedMap
// and OrderedSet. Removing shifts the later items down and renumbers them.
template <class Item, class Key, class KeyOf, class Hash, class Equal>
class OrderedIndex {
  public:
    // Appends `make()` for a new key; false (nothing made) when the key is present.
    template <class Make>
    bool TryAppend(const Key& key, Make&& make) {
        auto [it, added] = _index.try_emplace(key, _items.size());
        if (!added) return false;
        try {
            _items.push_back(make());
        } catch (...) {
            _index.erase(it);
            throw;
        }
        return true;
    }
    Item* Find(const Key& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second];
    }
    const Item* Find(const Key& key) const { return const_cast<OrderedIndex*>(this)->Find(key); }
    bool Contains(const Key& key) const { return _index.contains(key); }
    ptrdiff_t IndexOf(const Key& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? -1 : static_cast<ptrdiff_t>(it->second);
    }
    bool Remove(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        size_t position = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<ptrdiff_t>(position));
        for (size_t i = position; i < _items.size(); ++i) _index[KeyOf()(_items[i])] = i;
        return true;
    }
    void Clear() {
        _items.clear();
        _index.clear();
    }
    void Reserve(size_t count) {
        _items.reserve(count);
        _index.reserve(count);
    }
    const Item& At(size_t index) const {
        if (index >= _items.size()) throw ArgumentOutOfRangeError("Index was out of range");
        return _items[index];
    }

    std::vector<Item>& Items() { return _items; }
    const std::vector<Item>& Items() const { return _items; }

  private:
    std::vector<Item> _items;
    std::unordered_map<Key, size_t, Hash, Equal> _index;
};

}  // namespace platform::detail

#pragma once

#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace platform::detail {

// Items in insertion order with a hash index from key to position: the storage of OrderedMap
// and OrderedSet. Removing shifts the later items down and renumbers them. The index entries of
// removed keys are kept for the next keys added, so a table whose keys come and go allocates
// nothing once it has held as many as it holds again.
template <class Item, class Key, class KeyOf, class Hash, class Equal>
class OrderedIndex {
  public:
    // Appends `make()` for a new key; false (nothing made) when the key is present.
    template <class Make>
    bool TryAppend(const Key& key, Make&& make) {
        typename Index::iterator it;
        if (_spare.empty()) {
            bool added = false;
            std::tie(it, added) = _index.try_emplace(key, _items.size());
            if (!added) return false;
        } else {
            if (_index.contains(key)) return false;
            typename Index::node_type entry = std::move(_spare.back());
            _spare.pop_back();
            entry.key() = key;
            entry.mapped() = _items.size();
            it = _index.insert(std::move(entry)).position;
        }
        try {
            _items.push_back(make());
        } catch (...) {
            _spare.push_back(_index.extract(it));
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
        _spare.push_back(_index.extract(it));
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
    using Index = std::unordered_map<Key, size_t, Hash, Equal>;
    // The kept entries; a copy of the table starts without any.
    using Entries = std::vector<typename Index::node_type>;
    struct Spare : Entries {
        Spare() = default;
        Spare(const Spare&) : Entries() {}
        Spare& operator=(const Spare&) { return *this; }
        Spare(Spare&&) = default;
        Spare& operator=(Spare&&) = default;
    };

    std::vector<Item> _items;
    Index _index;
    Spare _spare;
};

}  // namespace platform::detail

#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {

// A hash set that keeps its elements in insertion order; removing keeps the order of the rest.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class OrderedSet {
  public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    // Adds the element at the end; false when it is already present.
    bool Add(const T& item) {
        auto [it, added] = _index.try_emplace(item, _items.size());
        if (added) _items.push_back(item);
        return added;
    }
    bool Contains(const T& item) const { return _index.contains(item); }
    // Position in insertion order, or -1.
    ptrdiff_t IndexOf(const T& item) const {
        auto it = _index.find(item);
        return it == _index.end() ? -1 : static_cast<ptrdiff_t>(it->second);
    }
    bool Remove(const T& item) {
        auto it = _index.find(item);
        if (it == _index.end()) return false;
        size_t position = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<ptrdiff_t>(position));
        for (size_t i = position; i < _items.size(); ++i) _index[_items[i]] = i;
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

    size_t Count() const { return _items.size(); }
    bool IsEmpty() const { return _items.empty(); }
    // The element at a position in insertion order; ArgumentOutOfRangeError outside.
    const T& At(size_t index) const {
        if (index >= _items.size()) throw ArgumentOutOfRangeError("Index was out of range");
        return _items[index];
    }
    const std::vector<T>& Items() const { return _items; }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    bool operator==(const OrderedSet& other) const { return _items == other._items; }

  private:
    std::vector<T> _items;
    std::unordered_map<T, size_t, Hash, Equal> _index;
};

}  // namespace platform

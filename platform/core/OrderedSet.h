#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/OrderedIndex.h"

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
        return _store.TryAppend(item, [&] { return item; });
    }
    bool Contains(const T& item) const { return _store.Contains(item); }
    // Position in insertion order, or -1.
    ptrdiff_t IndexOf(const T& item) const { return _store.IndexOf(item); }
    bool Remove(const T& item) { return _store.Remove(item); }
    void Clear() { _store.Clear(); }
    void Reserve(size_t count) { _store.Reserve(count); }

    size_t Count() const { return _store.Items().size(); }
    bool IsEmpty() const { return _store.Items().empty(); }
    // The element at a position in insertion order; ArgumentOutOfRangeError outside.
    const T& At(size_t index) const { return _store.At(index); }
    const std::vector<T>& Items() const { return _store.Items(); }

    const_iterator begin() const { return _store.Items().begin(); }
    const_iterator end() const { return _store.Items().end(); }

    bool operator==(const OrderedSet& other) const { return Items() == other.Items(); }

  private:
    struct Self {
        const T& operator()(const T& item) const { return item; }
    };
    detail::OrderedIndex<T, T, Self, Hash, Equal> _store;
};

}  // namespace platform

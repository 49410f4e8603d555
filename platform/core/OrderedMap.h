#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/OrderedIndex.h"

namespace platform {

namespace detail {
// The keys or the values of a range of pairs, walked in place.
template <class Iterator, bool Second>
class PairMemberRange {
    template <class Pair>
    static auto& Member(Pair& pair) {
        if constexpr (Second) {
            return pair.second;
        } else {
            return pair.first;
        }
    }

  public:
    class iterator {
      public:
        using difference_type = ptrdiff_t;
        using value_type = std::remove_cvref_t<decltype(Member(*std::declval<Iterator>()))>;
        iterator() = default;
        explicit iterator(Iterator it) : _it(it) {}
        decltype(auto) operator*() const { return Member(*_it); }
        iterator& operator++() {
            ++_it;
            return *this;
        }
        iterator operator++(int) { return iterator(_it++); }
        bool operator==(const iterator&) const = default;

      private:
        Iterator _it{};
    };

    PairMemberRange(Iterator begin, Iterator end) : _begin(begin), _end(end) {}
    iterator begin() const { return iterator(_begin); }
    iterator end() const { return iterator(_end); }
    size_t size() const { return static_cast<size_t>(_end - _begin); }

  private:
    Iterator _begin;
    Iterator _end;
};
}  // namespace detail

// A dictionary that keeps its entries in insertion order, with hashed lookup. Assigning to an
// existing key keeps its place; removing keeps the order of the rest.
// Iteration yields std::pair<K, V>&: change values through it, never keys.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    // Adds a new key; DuplicateKeyError when it is already present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) {
            throw DuplicateKeyError("An item with the same key has already been added");
        }
    }
    // Adds a new key; false (and nothing changes) when it is already present.
    bool TryAdd(const K& key, V value) {
        return _store.TryAppend(key, [&] { return Entry(key, std::move(value)); });
    }
    // Inserts or assigns; an existing key keeps its position.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // The value of the key, inserted as V{} at the end when missing.
    V& operator[](const K& key) {
        _store.TryAppend(key, [&] { return Entry(key, V{}); });
        return _store.Find(key)->second;
    }
    // The value of the key; KeyNotFoundError when missing.
    const V& Get(const K& key) const {
        const V* value = Find(key);
        if (!value) throw KeyNotFoundError("The given key was not present in the dictionary");
        return *value;
    }
    V& Get(const K& key) { return const_cast<V&>(std::as_const(*this).Get(key)); }

    V* Find(const K& key) {
        Entry* entry = _store.Find(key);
        return entry ? &entry->second : nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    bool ContainsKey(const K& key) const { return _store.Contains(key); }
    bool Contains(const K& key) const { return _store.Contains(key); }
    // Position of the key in insertion order, or -1.
    ptrdiff_t IndexOf(const K& key) const { return _store.IndexOf(key); }

    // Removes the key; false when it was not present.
    bool Remove(const K& key) { return _store.Remove(key); }
    void Clear() { _store.Clear(); }
    void Reserve(size_t count) { _store.Reserve(count); }

    size_t Count() const { return _store.Items().size(); }
    bool IsEmpty() const { return _store.Items().empty(); }
    // The entry at a position in insertion order; ArgumentOutOfRangeError outside.
    const Entry& At(size_t index) const { return _store.At(index); }
    Entry& At(size_t index) { return const_cast<Entry&>(_store.At(index)); }

    detail::PairMemberRange<const_iterator, false> Keys() const { return {begin(), end()}; }
    detail::PairMemberRange<const_iterator, true> Values() const { return {begin(), end()}; }
    detail::PairMemberRange<iterator, true> Values() { return {begin(), end()}; }

    iterator begin() { return _store.Items().begin(); }
    iterator end() { return _store.Items().end(); }
    const_iterator begin() const { return _store.Items().begin(); }
    const_iterator end() const { return _store.Items().end(); }

    bool operator==(const OrderedMap& other) const { return _store.Items() == other._store.Items(); }

  private:
    struct KeyOf {
        const K& operator()(const Entry& entry) const { return entry.first; }
    };
    detail::OrderedIndex<Entry, K, KeyOf, Hash, Equal> _store;
};

}  // namespace platform

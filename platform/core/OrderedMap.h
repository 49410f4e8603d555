#pragma once

#include <cstddef>
#include <functional>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {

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
        auto [it, added] = _index.try_emplace(key, _entries.size());
        if (!added) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    // Inserts or assigns; an existing key keeps its position.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // The value of the key, inserted as V{} at the end when missing.
    V& operator[](const K& key) {
        auto [it, added] = _index.try_emplace(key, _entries.size());
        if (added) _entries.emplace_back(key, V{});
        return _entries[it->second].second;
    }
    // The value of the key; KeyNotFoundError when missing.
    const V& Get(const K& key) const {
        const V* value = Find(key);
        if (!value) throw KeyNotFoundError("The given key was not present in the dictionary");
        return *value;
    }
    V& Get(const K& key) { return const_cast<V&>(std::as_const(*this).Get(key)); }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    bool ContainsKey(const K& key) const { return _index.contains(key); }
    bool Contains(const K& key) const { return ContainsKey(key); }
    // Position of the key in insertion order, or -1.
    ptrdiff_t IndexOf(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? -1 : static_cast<ptrdiff_t>(it->second);
    }

    // Removes the key; false when it was not present.
    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        size_t position = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
        for (size_t i = position; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    void Reserve(size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }

    size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    // The entry at a position in insertion order; ArgumentOutOfRangeError outside.
    const Entry& At(size_t index) const {
        if (index >= _entries.size()) throw ArgumentOutOfRangeError("Index was out of range");
        return _entries[index];
    }
    Entry& At(size_t index) { return const_cast<Entry&>(std::as_const(*this).At(index)); }

    auto Keys() const { return std::views::keys(_entries); }
    auto Values() const { return std::views::values(_entries); }
    auto Values() { return std::views::values(_entries); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

  private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t, Hash, Equal> _index;
};

}  // namespace platform

#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// A map seen through abstract key and value types and authored as a list of concrete key-value
// records, which it takes in on its first add, remove, or read or write by key. Listeners hear
// additions and removals of keys; replacing the value of a key is silent.
template <class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
requires std::convertible_to<const TKeyCon&, TKeyAbs> && std::convertible_to<const TValueCon&, TValueAbs>
class SignalingDictionary {
  public:
    using Map = platform::OrderedMap<TKeyAbs, TValueAbs>;
    using KeyValuePair = std::pair<TKeyAbs, TValueAbs>;
    using EntryEvent = platform::Event<SignalingDictionary&, const TKeyAbs&, const TValueAbs&>;
    using ChangeEvent = platform::Event<SignalingDictionary&>;
    using const_iterator = typename Map::const_iterator;

    // An authored entry.
    struct Setup {
        TKeyCon Key{};
        TValueCon Value{};
    };

    // Takes in the authored entries once, in order; raises nothing. Authored keys must be
    // distinct: a repeated one is a usage error and takes in nothing.
    void InitializeIfNot() {
        if (_isInitialized) return;
        std::unordered_set<TKeyAbs> seen;
        for (const Setup& setup : _setups) {
            if (_dictionary.ContainsKey(setup.Key) || !seen.insert(setup.Key).second) {
                throw platform::DuplicateKeyError("The authored entries repeat a key of the dictionary");
            }
        }
        for (const Setup& setup : _setups) _dictionary.Add(setup.Key, setup.Value);
        _isInitialized = true;
    }

    // The key must be new.
    void Add(const TKeyAbs& key, const TValueAbs& value) {
        InitializeIfNot();
        if (_dictionary.ContainsKey(key)) {
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        }
        _dictionary.Add(key, value);
        RaiseEntry(_onAdd, key, value);
    }

    // False, with nothing raised, when the key is absent.
    bool Remove(const TKeyAbs& key) {
        InitializeIfNot();
        const TValueAbs* held = _dictionary.Find(key);
        if (!held) return false;
        const TKeyAbs removedKey = key;
        const TValueAbs value = *held;
        _dictionary.Remove(removedKey);
        RaiseEntry(_onRemove, removedKey, value);
        return true;
    }

    // The value of a present key; an absent key is a usage error.
    TValueAbs Get(const TKeyAbs& key) {
        InitializeIfNot();
        const TValueAbs* held = _dictionary.Find(key);
        if (!held) throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        return *held;
    }
    // Adding a key raises add and change; replacing the value of a held key raises nothing.
    void Set(const TKeyAbs& key, const TValueAbs& value) {
        InitializeIfNot();
        if (TValueAbs* held = _dictionary.Find(key)) {
            *held = value;
            return;
        }
        _dictionary.Add(key, value);
        RaiseEntry(_onAdd, key, value);
    }

    // These read the map as it stands, without taking in the authored entries.
    bool ContainsKey(const TKeyAbs& key) const { return _dictionary.ContainsKey(key); }
    bool TryGetValue(const TKeyAbs& key, TValueAbs& value) const {
        return _dictionary.TryGetValue(key, value);
    }
    auto Keys() const { return _dictionary.Keys(); }
    auto Values() const { return _dictionary.Values(); }
    int Count() const { return static_cast<int>(_dictionary.Count()); }
    const_iterator begin() const { return _dictionary.begin(); }
    const_iterator end() const { return _dictionary.end(); }

    // The pair operations act on the map directly: no authored entries, no events.
    void Add(const KeyValuePair& pair) {
        if (!_dictionary.TryAdd(pair.first, pair.second)) {
            throw platform::DuplicateKeyError("An item with the same key has already been added");
        }
    }
    void Clear() { _dictionary.Clear(); }
    // Tests the pair's key only.
    bool Contains(const KeyValuePair& pair) const { return _dictionary.ContainsKey(pair.first); }
    bool Remove(const KeyValuePair& pair) { return _dictionary.Remove(pair.first); }
    // Copies nothing.
    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        (void)array;
        (void)arrayIndex;
    }
    bool IsReadOnly() const { return false; }

    bool IsInitialized() const { return _isInitialized; }

    // A copy holds the same entries and authored records, and none of the listeners.
    std::shared_ptr<SignalingDictionary> CloneRecursively() const {
        return std::make_shared<SignalingDictionary>(*this);
    }

    EntryEvent& onAdd() { return _onAdd; }
    EntryEvent& onRemove() { return _onRemove; }
    ChangeEvent& onChange() { return _onChange; }

    // Authored.
    std::vector<Setup> _setups;

  private:
    void RaiseEntry(EntryEvent& event, const TKeyAbs& key, const TValueAbs& value) {
        event.Raise(*this, key, value);
        _onChange.Raise(*this);
    }

    Map _dictionary;
    bool _isInitialized = false;
    EntryEvent _onAdd;
    EntryEvent _onRemove;
    ChangeEvent _onChange;
};

}  // namespace varnel

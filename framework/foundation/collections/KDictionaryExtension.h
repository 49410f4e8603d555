#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/foundation/collections/KeyPairs.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/engine/KEngineActionExtension.h"
#include "platform/core/Errors.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"

namespace varnel {

// What can put itself into a dictionary as one entry.
template <class TKey, class TValue>
class IDictionaryPairProvider {
  public:
    virtual ~IDictionaryPairProvider() = default;
    virtual TKey DictionaryKey() const = 0;
    virtual TValue DictionaryValue() const = 0;
};

// Operations on dictionaries (platform::OrderedMap), including the multimap form in which each key
// holds a list, a set or a ListHashSet of values.
namespace KDictionaryExtension {

// A key already present is a duplicate-key error.
template <class K, class V>
void Add(platform::OrderedMap<K, V>& dictionary, const Pair<K, V>& pair) {
    dictionary.Add(pair.Key, pair.Value);
}

template <class K, class V>
bool TryAdd(platform::OrderedMap<K, V>& dictionary, const Pair<K, V>& pair) {
    return dictionary.TryAdd(pair.Key, pair.Value);
}

template <class K, class V>
bool NotContainsKey(const platform::OrderedMap<K, V>& dictionary, const K& key) {
    return !dictionary.ContainsKey(key);
}

template <class K, class V>
bool TryAddPair(platform::OrderedMap<K, V>& dictionary, const IDictionaryPairProvider<K, V>& provider) {
    K key = provider.DictionaryKey();
    if (dictionary.ContainsKey(key)) return false;
    dictionary.Add(key, provider.DictionaryValue());
    return true;
}

// Removes the provider's key whatever value the dictionary holds for it.
template <class K, class V>
bool TryRemovePair(platform::OrderedMap<K, V>& dictionary, const IDictionaryPairProvider<K, V>& provider) {
    return dictionary.Remove(provider.DictionaryKey());
}

// The first provider of a key wins.
template <class K, class V, class Provider>
void InsertListToDictionary(platform::OrderedMap<K, V>& dictionary, const std::vector<Provider>& providers) {
    for (const auto& provider : providers) {
        const IDictionaryPairProvider<K, V>& each = *provider;
        K key = each.DictionaryKey();
        if (!dictionary.ContainsKey(key)) dictionary.Add(key, each.DictionaryValue());
    }
}

template <class K, class T>
void AddOrCreate(platform::OrderedMap<K, std::vector<T>>& dictionary, const K& key, const T& value) {
    dictionary[key].push_back(value);
}

template <class K, class T>
void AddOrCreate(platform::OrderedMap<K, platform::OrderedSet<T>>& dictionary, const K& key, const T& value) {
    dictionary[key].Add(value);
}

template <class K, class T>
void AddOrCreate(platform::OrderedMap<K, ListHashSet<T>>& dictionary, const K& key, const T& value) {
    dictionary[key].AddItem(value);
}

// Removes the first equal value from the key's list, and the key once its list is empty.
template <class K, class T>
void DecreaseOrRemove(platform::OrderedMap<K, std::vector<T>>& dictionary, const K& key, const T& value) {
    std::vector<T>* list = dictionary.Find(key);
    if (!list) return;
    auto it = std::ranges::find(*list, value);
    if (it == list->end()) return;
    list->erase(it);
    if (list->empty()) dictionary.Remove(key);
}

template <class K, class T>
void DecreaseOrRemove(platform::OrderedMap<K, platform::OrderedSet<T>>& dictionary, const K& key,
                      const T& value) {
    platform::OrderedSet<T>* set = dictionary.Find(key);
    if (!set || !set->Remove(value)) return;
    if (set->IsEmpty()) dictionary.Remove(key);
}

// Removes every entry whose value satisfies the predicate, after walking all of them.
template <class K, class V, class Predicate>
void RemoveWithValues(platform::OrderedMap<K, V>& dictionary, const Predicate& predicate) {
    std::vector<K> keys;
    for (const auto& [key, value] : dictionary) {
        if (predicate(value)) keys.push_back(key);
    }
    for (const K& key : keys) dictionary.Remove(key);
}

template <class K, class V, class Predicate, class Action>
void DoIfValue(platform::OrderedMap<K, V>& dictionary, const Predicate& predicate, const Action& action) {
    for (auto& [key, value] : dictionary) {
        if (predicate(value)) KEngineActionExtension::SafeInvoke(action, key, value);
    }
}

}  // namespace KDictionaryExtension

}  // namespace varnel

#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

// A dictionary the asset store can hold: its stored form is two parallel lists, in enumeration
// order at saving. It enumerates in insertion order (assignment keeps a key's place).
template <class TKey, class TValue>
class EngineSerializedDictionary : public platform::OrderedMap<TKey, TValue> {
  public:
    // Before the store writes the object.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    // After the store read the object: a key listed twice keeps its last value, and entries of the
    // longer list past the shorter one are ignored.
    void OnAfterDeserialize() {
        this->Clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < count; ++i) this->Set(keyData[i], valueData[i]);
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

template <class T>
class SortableIntDictionary : public EngineSerializedDictionary<int, T> {};

namespace DictionaryExtensions {
// Makes the dictionary enumerate in ascending key order.
template <class Dictionary>
void Sort(Dictionary& dictionary) {
    std::vector<int> keys;
    for (const auto& entry : dictionary) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    std::vector<std::decay_t<decltype(dictionary.Get(0))>> values;
    for (int key : keys) values.push_back(dictionary.Get(key));
    dictionary.Clear();
    for (size_t i = 0; i < keys.size(); ++i) dictionary.Set(keys[i], values[i]);
}
}  // namespace DictionaryExtensions

}  // namespace tavik

#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "framework/foundation/ListHashSet.h"
#include "framework/foundation/VSerialization.h"
#include "platform/core/OrderedSet.h"

namespace varnel {

// A hash set that its holder stores as the serializer's JSON text plus the engine objects the text
// points into: the holder calls Serialize before it is saved and Deserialize after it is read.
template <class T>
class SerializableHashSet {
  public:
    using const_iterator = typename platform::OrderedSet<T>::const_iterator;

    bool Add(const T& item) { return _set.Add(item); }
    bool Remove(const T& item) { return _set.Remove(item); }
    bool Contains(const T& item) const { return _set.Contains(item); }
    void Clear() { _set.Clear(); }
    int Count() const { return static_cast<int>(_set.Count()); }
    bool IsReadOnly() const { return false; }
    const platform::OrderedSet<T>& Set() const { return _set; }
    platform::OrderedSet<T>& Set() { return _set; }

    const_iterator begin() const { return _set.begin(); }
    const_iterator end() const { return _set.end(); }

    void Serialize() { VSerialization::SerializeValue(_set, _serializedObject_set, _serializedJson_set); }
    void Deserialize() { VSerialization::DeserializeValue(_set, _serializedObject_set, _serializedJson_set); }

    std::string _serializedJson_set;
    VSerialization::ObjectList _serializedObject_set;

  private:
    platform::OrderedSet<T> _set;
};

}  // namespace varnel

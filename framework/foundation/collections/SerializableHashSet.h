/*
 * Keeps an insertion-ordered set in memory next to a stored form made of a text and an object
 * list. Element calls go straight to the set, while the bulk operations and comparisons pass
 * through SetOperations. None of them touches the stored form, so a change to the set shows up
 * there only once Serialize runs again, and Deserialize reads from the stored form back into the
 * set.
 */
#pragma once

#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/SetOperations.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/OrderedSet.h"

namespace varnel {

// A hash set that its holder stores as the serializer's JSON text plus the engine objects the text
// points into: the holder calls Serialize before it is saved and Deserialize after it is read.
template <class T>
class SerializableHashSet {
  public:
    using const_iterator = typename platform::OrderedSet<T>::const_iterator;

    // False when the element is already held; the set then stays as it was and the element keeps
    // its place in the order.
    bool Add(const T& item) { return _set.Add(item); }
    bool Remove(const T& item) { return _set.Remove(item); }
    bool Contains(const T& item) const { return _set.Contains(item); }
    void Clear() { _set.Clear(); }
    int Count() const { return static_cast<int>(_set.Count()); }
    bool IsReadOnly() const { return false; }
    const platform::OrderedSet<T>& Set() const { return _set; }
    // Edits through this reference act on the live set, and like those made through the members
    // they need a later Serialize to be stored.
    platform::OrderedSet<T>& Set() { return _set; }

    template <std::ranges::input_range R>
    void UnionWith(const R& other) {
        SetOperations::UnionWith(_set, other);
    }
    template <std::ranges::input_range R>
    void IntersectWith(const R& other) {
        SetOperations::IntersectWith(_set, other);
    }
    template <std::ranges::input_range R>
    void ExceptWith(const R& other) {
        SetOperations::ExceptWith(_set, other);
    }
    template <std::ranges::input_range R>
    void SymmetricExceptWith(const R& other) {
        SetOperations::SymmetricExceptWith(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsSubsetOf(const R& other) const {
        return SetOperations::IsSubsetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsProperSubsetOf(const R& other) const {
        return SetOperations::IsProperSubsetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsSupersetOf(const R& other) const {
        return SetOperations::IsSupersetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsProperSupersetOf(const R& other) const {
        return SetOperations::IsProperSupersetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool Overlaps(const R& other) const {
        return SetOperations::Overlaps(_set, other);
    }
    template <std::ranges::input_range R>
    bool SetEquals(const R& other) const {
        return SetOperations::SetEquals(_set, other);
    }
    // Elements go out in insertion order. Neither the index nor the room in `array` is tested
    // here; both are passed on unchanged to CopyListTo.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        detail::CopyListTo<T>(_set.Items(), array, arrayIndex);
    }

    const_iterator begin() const { return _set.begin(); }
    const_iterator end() const { return _set.end(); }

    // The text and the object list are written together and must be kept as a pair, because the
    // text refers to objects in that list.
    void Serialize() { VSerialization::SerializeValue(_set, _serializedObject_set, _serializedJson_set); }
    void Deserialize() { VSerialization::DeserializeValue(_set, _serializedObject_set, _serializedJson_set); }

    // On a new object this text stays empty until Serialize runs, even if elements have been
    // added.
    std::string _serializedJson_set;
    VSerialization::ObjectList _serializedObject_set;

  private:
    platform::OrderedSet<T> _set;
};

}  // namespace varnel

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "framework/foundation/collections/SetOperations.h"
#include "framework/foundation/serialization/StoredFields.h"
#include "platform/core/Assert.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedSet.h"

namespace varnel {

template <class T>
class ListHashSet;

template <class T>
struct ListHashSetAddArgs {
    ListHashSet<T>* Sender = nullptr;
    T Added{};
};

template <class T>
struct ListHashSetRemoveArgs {
    ListHashSet<T>* Sender = nullptr;
    T Removed{};
};

template <class T>
struct ListHashSetChangeArgs {
    ListHashSet<T>* Sender = nullptr;
};

// An ordered list kept in step with a hash set built from it on first use. Membership, counts and
// enumeration go through the set (insertion order); positions go through the list. Only the list and
// the three event flags are stored. The list changes only through members, so every read after a
// write agrees with it.
template <class T>
class ListHashSet {
  public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ListHashSet() = default;
    ListHashSet(std::initializer_list<T> items) : _list(items) {}
    // A copy holds the same elements and flags, and none of the listeners.
    ListHashSet(const ListHashSet& other)
        : _enableAddEvent(other._enableAddEvent),
          _enableRemoveEvent(other._enableRemoveEvent),
          _enableChangedEvent(other._enableChangedEvent),
          _list(other._list) {}
    ListHashSet& operator=(const ListHashSet& other) {
        if (this != &other) {
            _enableAddEvent = other._enableAddEvent;
            _enableRemoveEvent = other._enableRemoveEvent;
            _enableChangedEvent = other._enableChangedEvent;
            _list = other._list;
            MarkSetStale();
        }
        return *this;
    }

    // The list as stored, in list order.
    const std::vector<T>& List() const { return _list; }
    // Replaces the list as authored (a second copy of an element may be held); the set follows.
    void SetList(std::vector<T> items) {
        _list = std::move(items);
        MarkSetStale();
    }

    void EnsureSet() const {
        if (_isSetCreated) {
            PLATFORM_DEBUG_ASSERT(SetInStep(), "a list-hash-set's set no longer matches its list");
            return;
        }
        _set.Clear();
        _set.Reserve(_list.size());
        for (const T& item : _list) _set.Add(item);
        _isSetCreated = true;
    }

    // Set interface.

    // Appends an element that is not held yet; false, with nothing raised, when it is.
    bool Add(const T& item) {
        EnsureSet();
        if (!_set.Add(item)) return false;
        _list.push_back(item);
        RaiseChanged();
        if (_enableAddEvent && _onAdd.HasSubscribers()) _onAdd.Raise(ListHashSetAddArgs<T>{this, item});
        return true;
    }

    template <std::ranges::input_range R>
    void UnionWith(const R& other) {
        EnsureSet();
        SetOperations::UnionWith(_set, other);
        RebuildList();
    }
    template <std::ranges::input_range R>
    void IntersectWith(const R& other) {
        EnsureSet();
        SetOperations::IntersectWith(_set, other);
        RebuildList();
    }
    template <std::ranges::input_range R>
    void ExceptWith(const R& other) {
        EnsureSet();
        SetOperations::ExceptWith(_set, other);
        RebuildList();
    }
    template <std::ranges::input_range R>
    void SymmetricExceptWith(const R& other) {
        EnsureSet();
        SetOperations::SymmetricExceptWith(_set, other);
        RebuildList();
    }

    template <std::ranges::input_range R>
    bool IsSubsetOf(const R& other) const {
        EnsureSet();
        return SetOperations::IsSubsetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsProperSubsetOf(const R& other) const {
        EnsureSet();
        return SetOperations::IsProperSubsetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsSupersetOf(const R& other) const {
        EnsureSet();
        return SetOperations::IsSupersetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool IsProperSupersetOf(const R& other) const {
        EnsureSet();
        return SetOperations::IsProperSupersetOf(_set, other);
    }
    template <std::ranges::input_range R>
    bool Overlaps(const R& other) const {
        EnsureSet();
        return SetOperations::Overlaps(_set, other);
    }
    template <std::ranges::input_range R>
    bool SetEquals(const R& other) const {
        EnsureSet();
        return SetOperations::SetEquals(_set, other);
    }

    template <std::ranges::input_range R>
    bool ContainsAny(const R& other) const {
        return Overlaps(other);
    }
    template <std::ranges::input_range R>
    bool ContainsAll(const R& other) const {
        return IsSupersetOf(other);
    }
    template <std::ranges::input_range R>
    bool ContainsNone(const R& other) const {
        return !Overlaps(other);
    }

    // Collection interface.

    void AddItem(const T& item) { Add(item); }

    void Clear() {
        EnsureSet();
        if (_enableRemoveEvent) {
            for (size_t i = 0; i < _list.size(); ++i) {
                if (_onRemove.HasSubscribers()) _onRemove.Raise(ListHashSetRemoveArgs<T>{this, _list[i]});
            }
        }
        _list.clear();
        _set.Clear();
        RaiseChanged();
    }

    bool Contains(const T& item) const {
        EnsureSet();
        return _set.Contains(item);
    }

    // Copies the elements in set order into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        EnsureSet();
        if (arrayIndex < 0) throw platform::ArgumentOutOfRangeError("arrayIndex must not be negative");
        if (static_cast<size_t>(arrayIndex) + _set.Count() > array.size()) {
            throw platform::ArgumentError("Destination array is not long enough to copy all the items");
        }
        std::ranges::copy(_set, array.begin() + arrayIndex);
    }

    // Removes the element and its first list entry; false, with nothing raised, when not held.
    bool Remove(const T& item) {
        EnsureSet();
        // `item` may be an entry of the list itself, which the erase overwrites.
        const T removed = item;
        if (!_set.Remove(removed)) return false;
        auto it = std::ranges::find(_list, removed);
        if (it != _list.end()) _list.erase(it);
        RaiseChanged();
        if (_enableRemoveEvent && _onRemove.HasSubscribers())
            _onRemove.Raise(ListHashSetRemoveArgs<T>{this, removed});
        return true;
    }

    int Count() const {
        EnsureSet();
        return static_cast<int>(_set.Count());
    }
    bool IsReadOnly() const { return false; }

    // List interface.

    const T& operator[](int index) const { return At(index); }
    const T& At(int index) const {
        EnsureSet();
        CheckIndex(index, _list.size());
        return _list[static_cast<size_t>(index)];
    }

    // Stores `value` at the index unless it is already held (even at that very index).
    void SetAt(int index, const T& value) {
        EnsureSet();
        CheckIndex(index, _list.size());
        if (_set.Contains(value)) return;
        T old = _list[static_cast<size_t>(index)];
        // Listeners still see the old content.
        if ((_enableAddEvent || _enableRemoveEvent) && !(old == value)) {
            if (_enableRemoveEvent && _onRemove.HasSubscribers())
                _onRemove.Raise(ListHashSetRemoveArgs<T>{this, old});
            if (_enableAddEvent && _onAdd.HasSubscribers()) _onAdd.Raise(ListHashSetAddArgs<T>{this, value});
        }
        _list[static_cast<size_t>(index)] = value;
        _set.Remove(old);
        _set.Add(value);
        RaiseChanged();
    }

    int IndexOf(const T& item) const {
        EnsureSet();
        auto it = std::ranges::find(_list, item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }

    // Inserts without a membership test, so the list may come to hold a second copy.
    void Insert(int index, const T& item) {
        EnsureSet();
        CheckIndex(index, _list.size() + 1);
        const T inserted = item;  // `item` may be an entry that the insert moves
        _list.insert(_list.begin() + index, inserted);
        _set.Add(inserted);
        RaiseChanged();
    }

    void RemoveAt(int index) {
        EnsureSet();
        CheckIndex(index, _list.size());
        T item = _list[static_cast<size_t>(index)];
        _list.erase(_list.begin() + index);
        _set.Remove(item);
        RaiseChanged();
        if (_enableRemoveEvent && _onRemove.HasSubscribers())
            _onRemove.Raise(ListHashSetRemoveArgs<T>{this, item});
    }

    // Enumeration, in the set's order.
    const_iterator begin() const {
        EnsureSet();
        return _set.begin();
    }
    const_iterator end() const {
        EnsureSet();
        return _set.end();
    }

    bool _enableAddEvent = false;
    bool _enableRemoveEvent = false;
    bool _enableChangedEvent = false;

    platform::Event<const ListHashSetAddArgs<T>&>& onAdd() { return _onAdd; }
    platform::Event<const ListHashSetRemoveArgs<T>&>& onRemove() { return _onRemove; }
    platform::Event<const ListHashSetChangeArgs<T>&>& onChanged() { return _onChanged; }

  private:
    static void CheckIndex(int index, size_t bound) {
        if (index < 0 || static_cast<size_t>(index) >= bound) {
            throw platform::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }

    void RebuildList() { _list.assign(_set.begin(), _set.end()); }
    void MarkSetStale() {
        _set.Clear();
        _isSetCreated = false;
    }
    // The set holds listed elements only (a list entry may be a second copy that the set has let
    // go), so it never holds more than the list: checked on every use, without a walk or an
    // allocation, as element operations must stay free of both.
    bool SetInStep() const { return _set.Count() <= _list.size(); }

    void RaiseChanged() {
        if (_enableChangedEvent && _onChanged.HasSubscribers())
            _onChanged.Raise(ListHashSetChangeArgs<T>{this});
    }

    std::vector<T> _list;
    mutable platform::OrderedSet<T> _set;
    mutable bool _isSetCreated = false;
    platform::Event<const ListHashSetAddArgs<T>&> _onAdd;
    platform::Event<const ListHashSetRemoveArgs<T>&> _onRemove;
    platform::Event<const ListHashSetChangeArgs<T>&> _onChanged;
};

}  // namespace varnel

namespace nlohmann {

// Only the list and the three event flags are stored. Generic in the JSON type, so that this header
// needs only the JSON library's declarations; the full library is included where values are written.
template <class T>
struct adl_serializer<varnel::ListHashSet<T>> {
    template <class Json>
    static void to_json(Json& j, const varnel::ListHashSet<T>& set) {
        j = Json{{"_enableAddEvent", set._enableAddEvent},
                 {"_enableRemoveEvent", set._enableRemoveEvent},
                 {"_enableChangedEvent", set._enableChangedEvent},
                 {"List", set.List()}};
    }
    template <class Json>
    static void from_json(const Json& j, varnel::ListHashSet<T>& set) {
        varnel::ListHashSet<T> read;
        // A mistyped flag keeps its default and costs none of the list.
        varnel::StoredFields::ReadOrKeep(j, "_enableAddEvent", read._enableAddEvent, "ListHashSet");
        varnel::StoredFields::ReadOrKeep(j, "_enableRemoveEvent", read._enableRemoveEvent, "ListHashSet");
        varnel::StoredFields::ReadOrKeep(j, "_enableChangedEvent", read._enableChangedEvent, "ListHashSet");
        read.SetList(j.at("List").template get<std::vector<T>>());
        set = read;
    }
};

}  // namespace nlohmann

#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "framework/foundation/collections/SetOperations.h"
#include "platform/core/Assert.h"
#include "platform/core/OrderedSet.h"

namespace varnel {

// An authored list with a hash-set view for fast membership tests; only the list is stored.
template <class T>
class ListSet {
  public:
    using value_type = T;

    ListSet() = default;
    ListSet(std::initializer_list<T> items) : _list(items) {}
    ListSet(const ListSet& other) : _list(other._list) {}
    ListSet& operator=(const ListSet& other) {
        if (this != &other) {
            _list = other._list;
            _created = false;
            _set.Clear();
        }
        return *this;
    }
    virtual ~ListSet() = default;

    const std::vector<T>& List() const { return _list; }
    // Editing access to the list: the view is rebuilt at its next read, so keep the reference for
    // one edit only.
    std::vector<T>& EditList() {
        _created = false;
        return _list;
    }
    // The view, built from the list on first use.
    const platform::OrderedSet<T>& Set() const {
        if (!_created) Prepare();
        PLATFORM_DEBUG_ASSERT(InStep(), "a list-set's view no longer matches its list");
        return _set;
    }

    // Appends without a membership test.
    void Add(const T& item) {
        Set();
        const T added = item;  // `item` may be an entry that the append moves
        _list.push_back(added);
        _set.Add(added);
    }
    // Removes the first list entry and the element from the view, so a second copy may stay listed.
    void Remove(const T& item) {
        Set();
        const T removed = item;  // `item` may be the entry that the erase overwrites
        auto it = std::ranges::find(_list, removed);
        if (it != _list.end()) _list.erase(it);
        _set.Remove(removed);
    }
    bool Contains(const T& item) const { return Set().Contains(item); }
    void Clear() {
        _list.clear();
        _set.Clear();
        _created = true;
    }
    // Builds the view afresh from the list.
    void Prepare() const {
        _set.Clear();
        for (const T& item : _list) _set.Add(item);
        _created = true;
    }

  protected:
    // The view holds listed elements only (a list entry may be a second copy the view has let go).
    bool InStep() const { return SetOperations::IsSubsetOf(_set, _list); }

    std::vector<T> _list;
    mutable platform::OrderedSet<T> _set;
    mutable bool _created = false;
};

// Behaves exactly as ListSet<T>.
template <class T>
class ListIndexed : public ListSet<T> {
  public:
    using ListSet<T>::ListSet;
};

}  // namespace varnel

namespace nlohmann {

// Only the list is stored; generic in the JSON type, as the serializer of ListHashSet.
template <class T>
struct adl_serializer<varnel::ListSet<T>> {
    template <class Json>
    static void to_json(Json& j, const varnel::ListSet<T>& set) {
        j = Json{{"_list", set.List()}};
    }
    template <class Json>
    static void from_json(const Json& j, varnel::ListSet<T>& set) {
        set.EditList() = j.at("_list").template get<std::vector<T>>();
        set.Prepare();
    }
};

template <class T>
struct adl_serializer<varnel::ListIndexed<T>> : adl_serializer<varnel::ListSet<T>> {};

}  // namespace nlohmann

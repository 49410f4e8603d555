#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <vector>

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

    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }
    // The view, built from the list on first use.
    const platform::OrderedSet<T>& Set() const {
        if (!_created) Prepare();
        return _set;
    }

    // Appends without a membership test.
    void Add(const T& item) {
        Set();
        _list.push_back(item);
        _set.Add(item);
    }
    // Removes the first list entry and the element from the view, so a second copy may stay listed.
    void Remove(const T& item) {
        Set();
        auto it = std::ranges::find(_list, item);
        if (it != _list.end()) _list.erase(it);
        _set.Remove(item);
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
        set.List() = j.at("_list").template get<std::vector<T>>();
        set.Prepare();
    }
};

template <class T>
struct adl_serializer<varnel::ListIndexed<T>> : adl_serializer<varnel::ListSet<T>> {};

}  // namespace nlohmann

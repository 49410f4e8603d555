#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"

namespace varnel {

// A list that holds each element once, in order of addition, and tells listeners about each
// addition and removal after making it.
template <class T>
class UniqueList {
  public:
    using ElementEvent = platform::Event<UniqueList&, const T&>;
    using ChangeEvent = platform::Event<UniqueList&>;

    const std::vector<T>& Elements() const { return _elements; }

    // Nothing when already held.
    void Add(const T& item) {
        if (_set.contains(item)) return;
        const T element = item;
        _set.insert(element);
        _elements.push_back(element);
        _onAdded.Raise(*this, element);
        _onChanged.Raise(*this);
    }
    // Nothing when not held.
    void Remove(const T& item) {
        if (!_set.contains(item)) return;
        const T element = item;
        _set.erase(element);
        auto it = std::ranges::find(_elements, element);
        if (it != _elements.end()) _elements.erase(it);
        _onRemoved.Raise(*this, element);
        _onChanged.Raise(*this);
    }
    bool Contains(const T& item) const { return _set.contains(item); }

    // Refills the list from `list` in order, repeats entering once: with events for each element
    // added, or silently. Emptying it first is always silent.
    template <class Range>
    void CreateFrom(const Range& list, bool withEvents) {
        _elements.clear();
        _set.clear();
        for (const T& element : list) {
            if (withEvents) {
                Add(element);
            } else if (_set.insert(element).second) {
                _elements.push_back(element);
            }
        }
    }

    ElementEvent& onAdded() { return _onAdded; }
    ElementEvent& onRemoved() { return _onRemoved; }
    ChangeEvent& onChanged() { return _onChanged; }

  private:
    std::vector<T> _elements;
    std::unordered_set<T> _set;
    ElementEvent _onAdded;
    ElementEvent _onRemoved;
    ChangeEvent _onChanged;
};

}  // namespace varnel

/*
 * Wraps a vector so that others can follow its changes through three events. Each change is made
 * first and announced afterwards, so a handler that looks at the list sees the new state. Remove
 * goes through IndexOf and RemoveAt, which leaves one place that raises the removal event. Index
 * checks come before any change, so a rejected index alters nothing and raises nothing.
 */
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "platform/core/Event.h"

namespace varnel {

// The events of a list whose additions, removals and clearing are heard.
template <class T>
class ICallbackedList {
  public:
    using ElementEvent = platform::Event<const T&>;
    using ClearedEvent = platform::Event<>;

    virtual ~ICallbackedList() = default;
    virtual ElementEvent& onGroupElementAdded() = 0;
    virtual ElementEvent& onGroupElementRemoved() = 0;
    virtual ClearedEvent& onGroupCleared() = 0;
};

// A list that raises an event after each addition, removal and clearing; setting an element is
// silent.
template <class T>
class CallbackedList : public IList<T>, public ICallbackedList<T> {
  public:
    using typename ICallbackedList<T>::ElementEvent;
    using typename ICallbackedList<T>::ClearedEvent;

    CallbackedList() = default;
    // The initial elements are taken over without raising any addition event.
    explicit CallbackedList(std::vector<T> list) : _list(std::move(list)) {}

    void Add(const T& item) override {
        // The copy is needed because item may refer to an element of this same list, which
        // push_back can move, and because a handler may change the list while it still holds the
        // reference.
        const T element = item;
        _list.push_back(element);
        _onGroupElementAdded.Raise(element);
    }
    void Insert(int index, const T& item) override {
        // One more than the size is allowed, so an index equal to Count appends.
        detail::CheckListIndex(index, _list.size() + 1);
        const T element = item;
        _list.insert(_list.begin() + index, element);
        _onGroupElementAdded.Raise(element);
    }
    // False, with nothing raised, when not held.
    bool Remove(const T& item) override {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) override {
        detail::CheckListIndex(index, _list.size());
        // Copied before the erase, since the event must still deliver the element once it has left
        // the list.
        const T element = _list[static_cast<size_t>(index)];
        _list.erase(_list.begin() + index);
        _onGroupElementRemoved.Raise(element);
    }
    void Clear() override {
        _list.clear();
        // Raised once, even for a list that was already empty; no removal event is raised for the
        // single elements.
        _onGroupCleared.Raise();
    }
    void SetAt(int index, const T& value) override {
        detail::CheckListIndex(index, _list.size());
        _list[static_cast<size_t>(index)] = value;
    }

    int Count() const override { return static_cast<int>(_list.size()); }
    const T& At(int index) const override {
        detail::CheckListIndex(index, _list.size());
        return _list[static_cast<size_t>(index)];
    }
    int IndexOf(const T& item) const override { return detail::IndexInList<T>(_list, item); }
    bool Contains(const T& item) const override { return IndexOf(item) >= 0; }
    void CopyTo(std::span<T> array, int arrayIndex) const override {
        detail::CopyListTo<T>(_list, array, arrayIndex);
    }
    // The span views the vector's own storage, so adding or removing elements can leave it
    // dangling.
    std::span<const T> Items() const override { return _list; }

    std::shared_ptr<IList<T>> CloneList() const override { return CloneRecursively(); }
    // A copy holds the same elements and none of the listeners.
    std::shared_ptr<CallbackedList> CloneRecursively() const {
        return std::make_shared<CallbackedList>(*this);
    }

    ElementEvent& onGroupElementAdded() override { return _onGroupElementAdded; }
    ElementEvent& onGroupElementRemoved() override { return _onGroupElementRemoved; }
    ClearedEvent& onGroupCleared() override { return _onGroupCleared; }

  private:
    std::vector<T> _list;
    ElementEvent _onGroupElementAdded;
    ElementEvent _onGroupElementRemoved;
    ClearedEvent _onGroupCleared;
};

}  // namespace varnel

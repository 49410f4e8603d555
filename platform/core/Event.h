#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"

namespace platform {

// A multicast callback list. Adding appends; removing takes out the last registration equal to
// the given delegate; a raise calls the list as it stood when the raise began, in subscription
// order, so adds and removes made by callbacks count from the next raise. A callback's exception
// ends the raise and propagates. Delegates whose owner is destroyed are skipped, and dropped when
// the list next has to grow, so adding stays amortised constant and removing the latest is cheap.
//
// The list is shared copy-on-write with running raises: raising allocates nothing, and a change
// made during a raise reuses the list of an earlier change once no raise holds it.
//
// Subscriptions belong to the instance: a copy starts without subscribers and assigning leaves
// the target's own subscribers as they are (so copying an object does not copy who listens to it).
template <class... Args>
class Event {
  public:
    using DelegateType = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    Event(Event&& other) noexcept
        : _list(std::exchange(other._list, nullptr)), _spare(std::exchange(other._spare, nullptr)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release(_list);
            Release(_spare);
            _list = std::exchange(other._list, nullptr);
            _spare = std::exchange(other._spare, nullptr);
        }
        return *this;
    }
    ~Event() {
        Release(_list);
        Release(_spare);
    }

    // Appends the delegate; an empty delegate is ignored.
    void Add(const DelegateType& delegate) {
        if (!delegate) return;
        auto& items = Writable();
        if (items.size() == items.capacity()) MakeRoom(items);
        items.push_back(delegate);
    }
    // The owner as Delegate::Bind and FromLambda take it: a reference, a pointer or OutlivesCallee.
    template <auto Method, class Owner>
    void Add(Owner&& owner) {
        Add(DelegateType::template Bind<Method>(std::forward<Owner>(owner)));
    }
    template <class Owner, class F>
    void Add(Owner&& owner, DelegateKey key, F&& callable) {
        Add(DelegateType::FromLambda(std::forward<Owner>(owner), key, std::forward<F>(callable)));
    }

    // Removes the last registration equal to the delegate; false when there is none. Equal
    // registrations share one owner, so when the last has gone they all count as none.
    bool Remove(const DelegateType& delegate) {
        if (!_list) return false;
        ptrdiff_t index = LastIndexOf(_list->items, delegate);
        if (index < 0 || !_list->items[static_cast<size_t>(index)].IsAlive()) return false;
        List* before = _list;
        auto& items = Writable();
        if (_list != before) index = LastIndexOf(items, delegate);  // a copy leaves the dead out
        items.erase(items.begin() + index);
        return true;
    }
    template <auto Method, class Owner>
    bool Remove(Owner&& owner) {
        return Remove(DelegateType::template Bind<Method>(std::forward<Owner>(owner)));
    }
    template <class Owner>
    bool Remove(Owner&& owner, DelegateKey key) {
        return Remove(DelegateType::Key(std::forward<Owner>(owner), key));
    }

    Event& operator+=(const DelegateType& delegate) {
        Add(delegate);
        return *this;
    }
    Event& operator-=(const DelegateType& delegate) {
        Remove(delegate);
        return *this;
    }

    template <class... A>
    void Raise(A&&... args) {
        List* list = _list;
        if (!list || list->items.empty()) return;
        if (_spare && _spare->refs == 1) _spare->items.clear();  // drop stale copies early
        ++list->refs;
        Hold hold{list};
        // Only `list` is touched from here on: a callback may destroy this event. One engine scope
        // for the raise keeps what a callback destroys, its own owner included, until it ends.
        detail::EngineScope scope;
        // The list never holds an empty delegate (Add and the copy leave them out).
        for (const DelegateType& delegate : list->items) {
            if (delegate.OwnerAlive()) delegate.InvokeLive(args...);
        }
    }
    template <class... A>
    void operator()(A&&... args) {
        Raise(std::forward<A>(args)...);
    }

    // False when nobody has subscribed yet: one load and no walk, for hot paths that test first.
    bool MayHaveSubscribers() const { return _list != nullptr; }
    bool HasSubscribers() const {
        if (!_list) return false;
        for (const DelegateType& delegate : _list->items) {
            if (delegate.IsAlive()) return true;
        }
        return false;
    }
    // Live registrations.
    int Count() const {
        int count = 0;
        if (_list) {
            for (const DelegateType& delegate : _list->items) count += delegate.IsAlive() ? 1 : 0;
        }
        return count;
    }
    bool Contains(const DelegateType& delegate) const {
        return _list && LastIndexOf(_list->items, delegate) >= 0;
    }
    void Clear() {
        if (!_list) return;
        if (_list->refs == 1) {
            _list->items.clear();
        } else {
            Release(_list);
            _list = nullptr;
        }
    }

  private:
    struct List {
        std::vector<DelegateType> items;
        uint32_t refs = 1;
    };
    struct Hold {
        List* list;
        ~Hold() { Release(list); }
    };

    static void Release(List* list) {
        if (list && --list->refs == 0) delete list;
    }

    static ptrdiff_t LastIndexOf(const std::vector<DelegateType>& items, const DelegateType& delegate) {
        for (ptrdiff_t i = static_cast<ptrdiff_t>(items.size()) - 1; i >= 0; --i) {
            if (items[static_cast<size_t>(i)] == delegate) return i;
        }
        return -1;
    }

    // A full list drops its dead registrations, and grows unless that freed a quarter of it: a
    // sweep of n entries comes at most once every n / 4 adds.
    static void MakeRoom(std::vector<DelegateType>& items) {
        std::erase_if(items, [](const DelegateType& d) { return !d.IsAlive(); });
        if (items.size() * 4 > items.capacity() * 3) items.reserve(items.capacity() * 2);
    }

    // The list to change: the current one when no raise holds it, otherwise a fresh copy of its
    // live registrations (taken from the spare once the raises that held it have ended).
    std::vector<DelegateType>& Writable() {
        if (_list && _list->refs == 1) return _list->items;
        List* fresh;
        if (_spare && _spare->refs == 1) {
            fresh = std::exchange(_spare, nullptr);
            fresh->items.clear();
        } else {
            Release(std::exchange(_spare, nullptr));
            fresh = new List();
        }
        if (_list) {
            for (const DelegateType& delegate : _list->items) {
                if (delegate.IsAlive()) fresh->items.push_back(delegate);
            }
            _spare = _list;  // keeps our reference; reusable once the raise ends
        }
        _list = fresh;
        return fresh->items;
    }

    List* _list = nullptr;
    List* _spare = nullptr;
};

}  // namespace platform

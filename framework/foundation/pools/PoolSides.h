#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

namespace varnel {

// The two sides of a pool of engine objects: handed out and available, each in order, with
// constant-time membership tests. Moving an object between the sides splices its list node, so
// handing out and giving back allocate nothing. An object is on at most one side. The sides carry
// the pool's name (its template's) for the errors of a misuse. Each entry keeps an `Extra` for
// what the pool remembers of that member.
struct NoExtra {};

template <class T, class Extra = NoExtra>
class PoolSides {
  public:
    PoolSides() = default;
    explicit PoolSides(std::string poolName) : _poolName(std::move(poolName)) {}
    PoolSides(const PoolSides&) = delete;
    PoolSides& operator=(const PoolSides&) = delete;
    PoolSides(PoolSides&& other) noexcept { *this = std::move(other); }
    PoolSides& operator=(PoolSides&& other) noexcept {
        _active = std::move(other._active);
        _inactive = std::move(other._inactive);
        _slots = std::move(other._slots);
        _poolName = std::move(other._poolName);
        _lastFound = std::exchange(other._lastFound, nullptr);
        _lastId = other._lastId;
        return *this;
    }

    struct Entry {
        platform::Ref<T> object;
        int64_t id = 0;  // identity that outlives the object, so destroyed entries can be dropped
        Extra extra{};
    };
    using EntryList = std::list<Entry>;

    int ActiveCount() const { return static_cast<int>(_active.size()); }
    int InactiveCount() const { return static_cast<int>(_inactive.size()); }
    bool HasInactive() const { return !_inactive.empty(); }
    bool Contains(const T* object) const { return object && _slots.contains(object->GetInstanceID()); }
    bool IsActive(const T* object) const {
        const Slot* slot = Find(object);
        return slot && slot->active;
    }
    bool IsInactive(const T* object) const {
        const Slot* slot = Find(object);
        return slot && !slot->active;
    }

    // Adds an object that is not a member yet.
    void Add(T& object, bool active) {
        PLATFORM_DEBUG_ASSERT(!_slots.contains(object.GetInstanceID()), "a pool member added a second time");
        EntryList& side = active ? _active : _inactive;
        side.push_back({&object, object.GetInstanceID(), Extra{}});
        _slots[object.GetInstanceID()] = {active, std::prev(side.end())};
        CheckSides();
    }
    // What the pool keeps with a member; none for an object that is not one.
    Extra* ExtraOf(const T& object) {
        Slot* slot = Find(&object);
        return slot ? &slot->position->extra : nullptr;
    }
    // Moves a member to the end of the given side; gives what the pool keeps with it.
    Extra& MoveToEnd(const T& object, bool active) {
        Slot* found = Find(&object);
        if (!found) {
            throw platform::ArgumentError("The object " + object.Name() + " is not a member of the pool " +
                                          PoolLabel());
        }
        Slot& slot = *found;
        EntryList& from = slot.active ? _active : _inactive;
        EntryList& to = active ? _active : _inactive;
        to.splice(to.end(), from, slot.position);
        slot.active = active;
        CheckSides();
        return slot.position->extra;
    }
    // The front of the available side; none for a destroyed entry.
    T* FrontInactive() const { return FrontEntry().object.Get(); }
    void DropFrontInactive() {
        _slots.erase(FrontEntry().id);
        _lastFound = nullptr;
        _inactive.pop_front();
        CheckSides();
    }
    // Empties both sides and hands their entries over, handed-out ones first.
    std::pair<EntryList, EntryList> TakeAll() {
        std::pair<EntryList, EntryList> taken(std::move(_active), std::move(_inactive));
        _active.clear();
        _inactive.clear();
        _slots.clear();
        _lastFound = nullptr;
        return taken;
    }

  private:
    const Entry& FrontEntry() const {
        if (_inactive.empty()) {
            throw platform::InvalidOperationError("The pool " + PoolLabel() + " has no available object");
        }
        return _inactive.front();
    }
    std::string PoolLabel() const { return "\"" + _poolName + "\""; }
    // Every member sits on exactly one side, the one its slot names.
    void CheckSides() const {
        PLATFORM_DEBUG_ASSERT(_slots.size() == _active.size() + _inactive.size(),
                              "a pool member is on both sides or on none");
    }

    struct Slot {
        bool active = false;
        typename EntryList::iterator position;
    };
    // A copy is looked up a few times in a row as it is handed out or given back: the last one
    // found is kept (slots never move while they are in the table).
    Slot* Find(const T* object) const {
        if (!object) return nullptr;
        const int64_t id = object->GetInstanceID();
        if (_lastFound && _lastId == id) return _lastFound;
        auto it = _slots.find(id);
        if (it == _slots.end()) return nullptr;
        _lastId = id;
        _lastFound = const_cast<Slot*>(&it->second);
        return _lastFound;
    }

    EntryList _active;
    EntryList _inactive;
    std::unordered_map<int64_t, Slot> _slots;
    std::string _poolName;
    mutable Slot* _lastFound = nullptr;
    mutable int64_t _lastId = 0;
};

// A pooled copy's name: every "(Clone)" the engine appended becomes " [Pooled_<count>]".
std::string PooledCopyName(const std::string& name, int count);

}  // namespace varnel

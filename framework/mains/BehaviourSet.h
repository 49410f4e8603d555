#pragma once

#include <algorithm>
#include <vector>

namespace varnel {

// The registered phase behaviours in broadcast order: registration order, except that a newcomer
// takes the most recently vacated place; an emptied set starts afresh.
template <class T>
class BehaviourSet {
  public:
    bool Contains(const T* item) const {
        return std::find(_slots.begin(), _slots.end(), item) != _slots.end();
    }
    bool Add(T* item) {
        if (!item || Contains(item)) return false;
        if (!_free.empty()) {
            _slots[_free.back()] = item;
            _free.pop_back();
        } else {
            _slots.push_back(item);
        }
        ++_count;
        return true;
    }
    bool Remove(const T* item) {
        auto found = std::find(_slots.begin(), _slots.end(), item);
        if (!item || found == _slots.end()) return false;
        *found = nullptr;
        _free.push_back(static_cast<size_t>(found - _slots.begin()));
        if (--_count == 0) {
            _slots.clear();
            _free.clear();
        }
        return true;
    }
    size_t Count() const { return _count; }
    // The members as they stand, for a broadcast that may change the set.
    std::vector<T*> Snapshot() const {
        std::vector<T*> members;
        members.reserve(_count);
        for (T* item : _slots)
            if (item) members.push_back(item);
        return members;
    }

  private:
    std::vector<T*> _slots;
    std::vector<size_t> _free;
    size_t _count = 0;
};

}  // namespace varnel

#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "platform/core/Scopes.h"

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

    // Calls `call(member)` on the members as they stood when the broadcast began. Hooks may
    // register, unregister or destroy members meanwhile: a member removed before its turn is
    // skipped, one added waits for the next broadcast. Each nesting depth reuses its own buffer,
    // so a steady broadcast allocates nothing.
    template <class F>
    void ForEach(F&& call) {
        std::vector<Entry>& snapshot = Buffer(_depth);
        snapshot.clear();
        for (size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i]) snapshot.push_back({i, _slots[i]});
        platform::CountScope scope(_depth);
        for (const Entry& entry : snapshot) {
            // Still in its place: not removed, and not a newcomer in a vacated place.
            if (entry.slot < _slots.size() && _slots[entry.slot] == entry.item) call(*entry.item);
        }
    }

  private:
    struct Entry {
        size_t slot;
        T* item;
    };

    // A deque keeps the outer buffers in place while a nested broadcast adds a deeper one.
    std::vector<Entry>& Buffer(size_t depth) {
        while (_buffers.size() <= depth) _buffers.emplace_back();
        return _buffers[depth];
    }

    std::vector<T*> _slots;
    std::vector<size_t> _free;
    size_t _count = 0;
    size_t _depth = 0;
    std::deque<std::vector<Entry>> _buffers;
};

}  // namespace varnel

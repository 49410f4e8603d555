#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnel::detail {

// Owns the instances of one pool and hands them out first-in, first-out from the available side.
// Every instance is known by an address key, so a give-back is checked against what is really out:
// steady use allocates nothing, and an instance can never be handed to two users at once.
template <class T>
class PoolStore {
  public:
    PoolStore() = default;
    PoolStore(const PoolStore&) = delete;
    PoolStore& operator=(const PoolStore&) = delete;
    PoolStore(PoolStore&&) noexcept = default;
    PoolStore& operator=(PoolStore&&) noexcept = default;

    size_t Size() const { return _slots.size(); }
    size_t AvailableCount() const { return _available; }
    size_t ActiveCount() const { return _slots.size() - _available; }

    // Adds a new instance at the end of the available side; `key` identifies it on give-back.
    T& AddAvailable(std::unique_ptr<T> instance, const void* key) {
        T& added = *instance;
        _index.emplace(key, _slots.size());
        _slots.push_back(Slot{std::move(instance), false});
        // The ring always has room for every instance; regrow it in order when a new one joins.
        std::vector<size_t> ring;
        ring.reserve(_slots.size());
        for (size_t i = 0; i < _available; ++i) ring.push_back(_ring[(_head + i) % _ring.size()]);
        ring.push_back(_slots.size() - 1);
        ring.resize(_slots.size());
        _ring = std::move(ring);
        _head = 0;
        ++_available;
        return added;
    }
    T& AddAvailable(std::unique_ptr<T> instance) {
        const void* key = instance.get();
        return AddAvailable(std::move(instance), key);
    }

    // The front available instance, moved to the handed-out side; the caller checks availability.
    T& TakeFront() {
        size_t slot = _ring[_head];
        _head = (_head + 1) % _ring.size();
        --_available;
        _slots[slot].active = true;
        return *_slots[slot].instance;
    }

    // The handed-out instance of that key, or nullptr when none of that key is out.
    T* FindActive(const void* key) const {
        auto it = _index.find(key);
        if (it == _index.end() || !_slots[it->second].active) return nullptr;
        return _slots[it->second].instance.get();
    }

    // Moves the handed-out instance of that key to the end of the available side; false when no
    // instance of that key is out (never handed out, or already back).
    bool GiveBack(const void* key) {
        auto it = _index.find(key);
        if (it == _index.end() || !_slots[it->second].active) return false;
        _slots[it->second].active = false;
        _ring[(_head + _available) % _ring.size()] = it->second;
        ++_available;
        return true;
    }

  private:
    struct Slot {
        std::unique_ptr<T> instance;
        bool active = false;
    };

    std::vector<Slot> _slots;
    std::unordered_map<const void*, size_t> _index;
    std::vector<size_t> _ring;  // available slots, from _head, _available of them
    size_t _head = 0;
    size_t _available = 0;
};

}  // namespace varnel::detail

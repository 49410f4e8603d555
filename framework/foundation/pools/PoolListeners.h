#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/objects/SceneObject.h"

namespace varnel {

// Finds an interface on a component with one dynamic_cast per concrete component class: a pool's
// copies share their template's classes, so after the first copy every lookup is a type compare.
template <class Interface>
class PoolCastCache {
  public:
    Interface* Cast(platform::Component* component) {
        if (!component) return nullptr;
        const std::type_info* type = &typeid(*component);
        for (const Known& known : _known)
            if (known.type == type) return known.found ? Offset(component, known.offset) : nullptr;
        Interface* found = dynamic_cast<Interface*>(component);
        _known.push_back({type,
                          found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : 0,
                          found != nullptr});
        return found;
    }

  private:
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // from the component to its interface, the same in every object of the class
        bool found;
    };
    static Interface* Offset(platform::Component* component, std::ptrdiff_t offset) {
        return reinterpret_cast<Interface*>(reinterpret_cast<char*>(component) + offset);
    }

    std::vector<Known> _known;
};

// The first component of the object itself that implements the interface; none when no component does.
template <class Interface>
Interface* FirstPoolComponent(platform::SceneObject& object, PoolCastCache<Interface>& cache) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (Interface* found = cache.Cast(object.ComponentAt(i))) return found;
    return nullptr;
}

// Calls `notify` on every component of the object itself (not its children) that implements the
// listener interface, in component order from component `from` on. Walks by index, so nothing is
// allocated; stops once a listener has destroyed the object.
template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, PoolCastCache<Listener>& cache, F&& notify,
                         size_t from = 0) {
    for (size_t i = from; i < object.ComponentCount() && !object.IsDestroyed(); ++i) {
        if (Listener* listener = cache.Cast(object.ComponentAt(i))) notify(*listener);
    }
}

// The listeners of one interface among one copy's components, found once and kept while the copy's
// components stay as they were. A copy with more than a few is walked each time.
template <class Listener>
class KnownListeners {
  public:
    // Calls `notify` exactly as ForEachPoolListener does, also when a listener adds or takes out
    // components: from there on the components are walked.
    template <class F>
    void ForEach(platform::SceneObject& object, PoolCastCache<Listener>& cache, F&& notify) {
        if (!_known || _changes != object.ComponentChanges()) Find(object, cache);
        // A listener may end what holds this record: the walk reads its own copy.
        const KnownListeners known = *this;
        if (known._count > kMax) {
            ForEachPoolListener(object, cache, notify);
            return;
        }
        size_t next = 0;  // the component the walk would look at next
        for (uint8_t k = 0; k < known._count; ++k) {
            if (object.IsDestroyed()) return;
            if (object.ComponentChanges() != known._changes) break;
            notify(*known._items[k]);
            next = known._index[k] + 1u;
        }
        if (!object.IsDestroyed() && object.ComponentChanges() != known._changes)
            ForEachPoolListener(object, cache, notify, next);
    }

  private:
    static constexpr uint8_t kMax = 4;

    void Find(platform::SceneObject& object, PoolCastCache<Listener>& cache) {
        _known = true;
        _changes = object.ComponentChanges();
        _count = 0;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Listener* listener = cache.Cast(object.ComponentAt(i));
            if (!listener) continue;
            if (_count == kMax) {
                _count = kMax + 1;
                return;
            }
            _index[_count] = static_cast<uint16_t>(i);
            _items[_count++] = listener;
        }
    }

    Listener* _items[kMax] = {};
    uint16_t _index[kMax] = {};
    uint32_t _changes = 0;
    uint8_t _count = 0;
    bool _known = false;
};

// The first component of a copy that implements an interface, kept while the components stay.
template <class Interface>
class KnownComponent {
  public:
    Interface* Get(platform::SceneObject& object, PoolCastCache<Interface>& cache) {
        if (_known && _changes == object.ComponentChanges()) return _found;
        _known = true;
        _changes = object.ComponentChanges();
        _found = FirstPoolComponent(object, cache);
        return _found;
    }

  private:
    Interface* _found = nullptr;
    uint32_t _changes = 0;
    bool _known = false;
};

template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, F&& notify) {
    PoolCastCache<Listener> cache;
    ForEachPoolListener(object, cache, notify);
}

}  // namespace varnel

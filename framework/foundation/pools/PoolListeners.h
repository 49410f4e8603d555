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

// Calls `notify` on every component of the object itself (not its children) that implements the
// listener interface, in component order. Walks by index, so nothing is allocated; stops once a
// listener has destroyed the object.
template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, PoolCastCache<Listener>& cache, F&& notify) {
    for (size_t i = 0; i < object.ComponentCount() && !object.IsDestroyed(); ++i) {
        if (Listener* listener = cache.Cast(object.ComponentAt(i))) notify(*listener);
    }
}

template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, F&& notify) {
    PoolCastCache<Listener> cache;
    ForEachPoolListener(object, cache, notify);
}

}  // namespace varnel

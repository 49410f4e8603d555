#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/InterfaceCast.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// The first component of the object itself that implements the interface; none when no component does.
template <class Interface>
Interface* FirstPoolComponent(platform::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (Interface* found = platform::InterfaceCast<Interface>(object.ComponentAt(i))) return found;
    return nullptr;
}

// Calls `notify` on every component of the object itself (not its children) that implements the
// listener interface, in component order from component `from` on. Walks by index, so nothing is
// allocated; stops once a listener has destroyed the object.
template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, F&& notify, size_t from = 0) {
    for (size_t i = from; i < object.ComponentCount() && !object.IsDestroyed(); ++i) {
        if (Listener* listener = platform::InterfaceCast<Listener>(object.ComponentAt(i))) notify(*listener);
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
    void ForEach(platform::SceneObject& object, F&& notify) {
        if (!_known || _changes != object.ComponentChanges()) Find(object);
        // A listener may end what holds this record: the walk reads its own copy.
        const KnownListeners known = *this;
        if (known._count > kMax) {
            ForEachPoolListener<Listener>(object, notify);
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
            ForEachPoolListener<Listener>(object, notify, next);
    }

  private:
    static constexpr uint8_t kMax = 4;

    void Find(platform::SceneObject& object) {
        _known = true;
        _changes = object.ComponentChanges();
        _count = 0;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Listener* listener = platform::InterfaceCast<Listener>(object.ComponentAt(i));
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
    Interface* Get(platform::SceneObject& object) {
        if (_known && _changes == object.ComponentChanges()) return _found;
        _known = true;
        _changes = object.ComponentChanges();
        _found = FirstPoolComponent<Interface>(object);
        return _found;
    }

  private:
    Interface* _found = nullptr;
    uint32_t _changes = 0;
    bool _known = false;
};

}  // namespace varnel

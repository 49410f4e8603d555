#pragma once

#include "platform/objects/SceneObject.h"

namespace varnel {

// Calls `notify` on every component of the object itself (not its children) that implements the
// listener interface, in component order. Walks by index, so nothing is allocated.
template <class Listener, class F>
void ForEachPoolListener(platform::SceneObject& object, F&& notify) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* listener = dynamic_cast<Listener*>(object.ComponentAt(i))) notify(*listener);
    }
}

}  // namespace varnel

#pragma once

#include <cstddef>

namespace platform {

class Component;
class SceneObject;

// The components of one object as they are when a walk over them begins, for walks whose callbacks
// may add or remove components meanwhile: one added waits for the next walk, and one destroyed stays
// listed (the walk checks IsDestroyed) with its memory kept by the engine scope the walk runs in. Up
// to eight sit on the stack, more in a scratch list of their nesting level, so taking one allocates
// nothing once warm.
class ComponentSnapshot {
  public:
    explicit ComponentSnapshot(const SceneObject& object);
    ~ComponentSnapshot();
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ComponentSnapshot& operator=(const ComponentSnapshot&) = delete;

    Component* const* begin() const { return _items; }
    Component* const* end() const { return _items + _count; }

  private:
    static constexpr size_t kInline = 8;
    Component* _inline[kInline];
    Component** _items = _inline;
    size_t _count;
    bool _spilled = false;
};

}  // namespace platform

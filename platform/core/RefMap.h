#pragma once

#include <unordered_map>

#include "platform/core/Ref.h"

namespace platform {

// Original-to-copy pairs of one instantiation: every scene object, transform and component of the
// original hierarchy mapped to its copy. Components use it to point their fields into the copy.
class RefMap {
  public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }

    // The copy of `original`, or nullptr when it lies outside the copied hierarchy.
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

    // The copy when `original` lies inside the copied hierarchy, otherwise `original` itself.
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        Object* copy = Find(static_cast<const Object*>(original));
        return copy ? dynamic_cast<T*>(copy) : original;
    }
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        return Ref<T>(Remap(original.Get()));
    }
    // Remaps a handle in place.
    template <class T>
    void RemapInPlace(Ref<T>& ref) const {
        ref = Remap(ref);
    }

    size_t Size() const { return _map.size(); }

  private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace platform

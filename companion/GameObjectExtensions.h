#pragma once

#include "platform/objects/SceneObject.h"

namespace tavik {

// Helpers on scene objects.
namespace GameObjectExtensions {

// True when the object carries a component of type T (a class or an interface).
template <class T>
bool HasComponent(const platform::SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

}  // namespace GameObjectExtensions

}  // namespace tavik

#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/SceneObject.h"

namespace tavik {

// Helpers on scene objects and components.
namespace GameObjectExtensions {

// The object's T, or a new one when it has none.
template <class T>
T* GetOrAddComponent(platform::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

// True when the object carries a component of type T (a class or an interface).
template <class T>
bool HasComponent(const platform::SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// Replaces resultList with every scripted component of the object that is a T, in component order.
template <class T>
void GetInterfaces(const platform::SceneObject& objectToSearch, std::vector<T*>& resultList) {
    resultList.clear();
    for (platform::Behaviour* behaviour : objectToSearch.GetComponents<platform::Behaviour>()) {
        if (T* item = dynamic_cast<T*>(behaviour)) resultList.push_back(item);
    }
}

// Copies other's authored fields (those its class declares in T::Authored) onto comp when both are
// of the same run-time type; none otherwise, and comp stays as it was.
template <class T>
T* GetCopyOf(platform::Component& comp, const platform::Component& other) {
    if (typeid(comp) != typeid(other)) return nullptr;
    T* target = dynamic_cast<T*>(&comp);
    const T* source = dynamic_cast<const T*>(&other);
    if (!target || !source) return nullptr;
    static_cast<typename T::Authored&>(*target) = static_cast<const typename T::Authored&>(*source);
    return target;
}

// Adds a new T to the object with the authored fields of toAdd.
template <class T>
T* AddComponent(platform::SceneObject& object, const T& toAdd) {
    T* added = object.AddComponent<T>();
    return added ? GetCopyOf<T>(*added, toAdd) : nullptr;
}

// A missing value or empty reference as an empty T; a T as itself; anything else is a type mismatch.
template <class T>
T CastObject(const platform::Boxed& input) {
    return input.Unbox<T>();
}

namespace detail {
// A number as T: a fraction truncates toward zero, NaN gives 0 and out-of-range values saturate.
template <class T>
T NumberAs(double value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value != value) return T{};
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (value <= static_cast<double>(std::numeric_limits<T>::lowest()))
            return std::numeric_limits<T>::lowest();
    }
    return static_cast<T>(value);
}
}  // namespace detail

// Numbers and flags convert between their kinds first; then as CastObject.
template <class T>
T ConvertObject(const platform::Boxed& input) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (const auto* v = input.TryGet<bool>()) return static_cast<T>(*v);
        if (const auto* v = input.TryGet<int>()) return detail::NumberAs<T>(*v);
        if (const auto* v = input.TryGet<int64_t>()) return detail::NumberAs<T>(static_cast<double>(*v));
        if (const auto* v = input.TryGet<float>()) return detail::NumberAs<T>(*v);
        if (const auto* v = input.TryGet<double>()) return detail::NumberAs<T>(*v);
    }
    return CastObject<T>(input);
}

}  // namespace GameObjectExtensions

}  // namespace tavik

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/engine/IReferencePointer.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

class IColliderOwnerPointer;
class IMainBehaviour;

// Walks chains of pointer components to the object finally pointed at. A walk ends at a pointer
// that points at nothing (result none), at an object without a further pointer, or at a pointer
// that finds itself; a chain that comes back to an earlier pointer is a configuration error that
// is logged and yields none instead of walking for ever.
namespace VPointerUtil {

constexpr const char* kPointerLoopError = "Pointer chain loops back on itself at ";

namespace detail {

// The scene object a pointed object lives on: itself, a component's object, or the object of the
// component that implements the interface.
template <class T>
platform::SceneObject* SceneObjectOf(T* pointed) {
    if constexpr (std::is_base_of_v<platform::SceneObject, T>) {
        return pointed;
    } else if constexpr (std::is_base_of_v<platform::Component, T>) {
        return pointed->GetSceneObject();
    } else {
        auto* component = platform::InterfaceCast<platform::Component>(pointed);
        return component ? component->GetSceneObject() : nullptr;
    }
}

template <class P>
void ReportLoop(P* pointer) {
    auto* object = dynamic_cast<const platform::Object*>(pointer);
    platform::Log::Error(std::string(kPointerLoopError) + (object ? object->Name() : std::string("?")),
                         object);
}

template <class T>
T* WalkToFinal(IReferencePointer<T>* reference) {
    if (!reference) return nullptr;
    IReferencePointer<T>* current = reference;
    // Chains are short and walked on every contact: the first links are remembered on the stack,
    // only a longer chain's on the heap.
    constexpr size_t kNear = 8;
    std::array<IReferencePointer<T>*, kNear> near{current};
    std::vector<IReferencePointer<T>*> far;
    size_t count = 1;
    while (true) {
        T* pointed = current->Pointed();
        if (!pointed) return nullptr;
        platform::SceneObject* object = SceneObjectOf(pointed);
        if (!object) return pointed;
        auto* next = object->GetComponent<IReferencePointer<T>>();
        if (!next || next == current) return pointed;
        const auto nearEnd = near.begin() + static_cast<std::ptrdiff_t>(std::min(count, kNear));
        if (std::find(near.begin(), nearEnd, next) != nearEnd || std::ranges::find(far, next) != far.end()) {
            ReportLoop(next);
            return nullptr;
        }
        if (count < kNear)
            near[count] = next;
        else
            far.push_back(next);
        ++count;
        current = next;
    }
}

}  // namespace detail

// T a component type (a transform, a scene object).
template <class T>
T* GetFinalPointed(IReferencePointer<T>* reference) {
    return detail::WalkToFinal(reference);
}

// T an interface implemented by components (a main).
template <class T>
T* GetFinalPointedInterface(IReferencePointer<T>* reference) {
    return detail::WalkToFinal(reference);
}

// The owner at the end of the owner-pointer chain, or none.
IMainBehaviour* GetFinalColliderOwner(IColliderOwnerPointer* reference);

}  // namespace VPointerUtil

}  // namespace varnel

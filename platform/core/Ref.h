#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Object.h"

namespace platform {

// Weak handle to an engine object. It reads as absent once the object is destroyed, so a destroyed
// object counts as absent in every presence and equality test. Single-threaded.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Attach(object); }
    Ref(const Ref& other) { Attach(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Attach(other.Get()); }
    Ref(Ref&& other) noexcept : _control(other._control), _pointer(other._pointer) {
        other._control = nullptr;
        other._pointer = nullptr;
    }
    ~Ref() { Detach(); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Detach();
            Attach(other);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Detach();
            _control = other._control;
            _pointer = other._pointer;
            other._control = nullptr;
            other._pointer = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* object) {
        Detach();
        Attach(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Detach();
        return *this;
    }

    // The object, or nullptr when none was set or it has been destroyed.
    T* Get() const { return _control && _control->objectAlive ? _pointer : nullptr; }
    // Reaching through an absent or destroyed object is an error, as in the engine.
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { Detach(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(other.AsObject());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    // The object's stable identity: the same for every handle to one object, before and after its
    // destruction (nullptr for an empty handle).
    const void* Identity() const { return _control; }
    // The identity of a handle to `object`, without keeping one.
    static const void* IdentityOf(const T* object) { return Ref(const_cast<T*>(object)).Identity(); }

    const Object* AsObject() const {
        T* p = Get();
        return p ? static_cast<const Object*>(p) : nullptr;
    }

  private:
    T& Deref() const {
        T* object = Get();
        if (!object) {
            throw NullReferenceError("The object of type " + ShortTypeName(typeid(T)) +
                                     " has been destroyed or was never set");
        }
        return *object;
    }
    void Attach(const Ref& other) {
        _control = other._control;
        _pointer = other._pointer;
        if (_control) ++_control->handles;
    }
    void Attach(T* object) {
        if (!object) return;
        _control = static_cast<const Object*>(object)->RefControlBlock();
        _pointer = object;
        ++_control->handles;
    }
    void Detach() {
        if (detail::RefControl* control = std::exchange(_control, nullptr)) detail::DropHandle(control);
        _pointer = nullptr;
    }

    detail::RefControl* _control = nullptr;
    T* _pointer = nullptr;
};

// "as" for handles: the object as a U, or an empty handle.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(platform::InterfaceCast<U>(ref.Get()));
}

// True when the object is present (not null and not destroyed).
template <class T>
bool IsAlive(const Ref<T>& ref) {
    return ref.IsAlive();
}

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    // Hashes by the object's stable identity, so an entry keeps its place in a hash set after its
    // object is destroyed and can still be found and removed there.
    size_t operator()(const platform::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Identity());
    }
};

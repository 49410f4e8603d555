#pragma once

#include <type_traits>

#include "platform/objects/Object.h"
#include "platform/objects/Ref.h"

namespace platform {

// Weak handle to an object seen through one of its interfaces. For an engine object it reads as
// absent once the object is destroyed, like Ref<T>; an implementation that is not an engine object
// is held as given, and its owner keeps it alive.
template <class I>
class InterfaceRef {
    static_assert(std::is_polymorphic_v<I>, "InterfaceRef needs an interface with virtual members");

  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* item)
        : _item(item), _object(dynamic_cast<Object*>(item)), _isObject(_object.Get() != nullptr) {}

    I* Get() const { return _isObject && !_object ? nullptr : _item; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }
    bool operator==(const I* item) const { return Get() == item; }

  private:
    I* _item = nullptr;
    Ref<Object> _object;
    bool _isObject = false;
};

}  // namespace platform

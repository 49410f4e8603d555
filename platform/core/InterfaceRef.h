#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

// Weak handle to an object seen through one of its interfaces. For an engine object it reads as
// absent once the object is destroyed, like Ref<T>; so does a plain implementation that derives
// from LifetimeToken, once the token goes. Any other implementation is held as given, and its
// owner keeps it alive.
template <class I>
class InterfaceRef {
    static_assert(std::is_polymorphic_v<I>, "InterfaceRef needs an interface with virtual members");

  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // The item is the caller's and alive now (a destroyed engine object keeps its memory until the
    // outermost engine call returns), so its type can be read.
    InterfaceRef(I* item) : _item(item) {
        // An engine object destroyed already is still one: its handle reads absent at once.
        Object* object = InterfaceCast<Object>(item);
        _isObject = object != nullptr;
        _object = object;
        if (item && !_isObject) {
            if (const auto* token = InterfaceCast<const LifetimeToken>(item)) {
                _token = detail::OwnerWatch(token->WatchBlock());
            }
        }
    }
    // From a handle of an implementing class; a destroyed object gives an empty handle.
    template <class U>
    requires std::is_convertible_v<U*, I*> InterfaceRef(const Ref<U>& ref)
        : InterfaceRef(static_cast<I*>(ref.Get())) {}

    I* Get() const { return (_isObject && !_object) || !_token.Alive() ? nullptr : _item; }
    // Reaching through an absent or destroyed item is an error, as with Ref.
    I* operator->() const {
        I* item = Get();
        if (!item) {
            throw NullReferenceError("The object seen as " + ShortTypeName(typeid(I)) +
                                     " has been destroyed or was never set");
        }
        return item;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }
    bool operator==(const I* item) const { return Get() == item; }

    // The same for every handle to one item, before and after its object is destroyed.
    // A watched plain item is known by its watch block, which no later item at its address shares.
    const void* Identity() const {
        if (_isObject) return _object.Identity();
        return _token.Control() ? static_cast<const void*>(_token.Control())
                                : static_cast<const void*>(_item);
    }
    // The identity of a handle to `item`, without keeping one.
    static const void* IdentityOf(const I* item) { return InterfaceRef(const_cast<I*>(item)).Identity(); }

  private:
    I* _item = nullptr;
    Ref<Object> _object;
    detail::OwnerWatch _token;
    bool _isObject = false;
};

}  // namespace platform

template <class I>
struct std::hash<platform::InterfaceRef<I>> {
    // By the stable identity, so an entry keeps its place in a hash set after its object is destroyed.
    size_t operator()(const platform::InterfaceRef<I>& ref) const noexcept {
        return std::hash<const void*>()(ref.Identity());
    }
};

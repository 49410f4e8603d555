#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/Boxed.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Ref.h"

namespace varnel::detail {

// What a handle element (raw pointer, Ref or shared_ptr) points to, and how to make one.
template <class T>
struct Handle {
    static constexpr bool kIs = false;
};
template <class T>
struct Handle<T*> {
    static constexpr bool kIs = true;
    using Target = T;
    static T* Get(T* p) { return p; }
};
template <class T>
struct Handle<platform::Ref<T>> {
    static constexpr bool kIs = true;
    using Target = T;
    static T* Get(const platform::Ref<T>& r) { return r.Get(); }
};
template <class T>
struct Handle<std::shared_ptr<T>> {
    static constexpr bool kIs = true;
    using Target = T;
    static T* Get(const std::shared_ptr<T>& p) { return p.get(); }
};

template <class T>
struct Optional {
    static constexpr bool kIs = false;
};
template <class T>
struct Optional<std::optional<T>> {
    static constexpr bool kIs = true;
    using Value = T;
};

enum class CastResult {
    Cast,      // the element is of the target type
    Null,      // an empty element, given as an empty target
    Mismatch,  // an element of another type
};

// The element as a To, by a type test as "as" does: handles convert when the object is a To's
// target, boxed values when they hold a To.
template <class To, class From>
CastResult CastElement(const From& from, To& to) {
    if constexpr (std::is_same_v<From, platform::Boxed>) {
        if constexpr (std::is_same_v<To, platform::Boxed>) {
            to = from;
            return from.IsMissing() || from.IsNullReference() ? CastResult::Null : CastResult::Cast;
        } else if constexpr (Optional<To>::kIs) {
            to.reset();
            if (from.IsMissing() || from.IsNullReference()) return CastResult::Null;
            to = from.template TryUnbox<typename Optional<To>::Value>();
            return to ? CastResult::Cast : CastResult::Mismatch;
        } else {
            to = To{};
            if (std::optional<To> value = from.template TryUnbox<To>()) {
                to = *std::move(value);
                if constexpr (Handle<To>::kIs) {
                    if (!Handle<To>::Get(to)) return CastResult::Null;
                }
                return CastResult::Cast;
            }
            return from.IsMissing() || from.IsNullReference() ? CastResult::Null : CastResult::Mismatch;
        }
    } else if constexpr (std::is_same_v<To, platform::Boxed>) {
        to = platform::Boxed(from);
        return to.IsNullReference() ? CastResult::Null : CastResult::Cast;
    } else if constexpr (Handle<From>::kIs && Handle<To>::kIs) {
        using Target = typename Handle<To>::Target;
        auto* object = Handle<From>::Get(from);
        to = To{};
        if (!object) return CastResult::Null;
        Target* cast = nullptr;
        if constexpr (std::is_convertible_v<decltype(object), Target*>) {
            cast = object;
        } else if constexpr (std::is_polymorphic_v<
                                 std::remove_cv_t<std::remove_pointer_t<decltype(object)>>>) {
            cast = platform::InterfaceCast<Target>(object);
        }
        if (!cast) return CastResult::Mismatch;
        if constexpr (std::is_same_v<To, std::shared_ptr<Target>>) {
            if constexpr (std::is_same_v<From, std::shared_ptr<typename Handle<From>::Target>>) {
                to = std::shared_ptr<Target>(from, cast);
            } else {
                return CastResult::Mismatch;  // a shared owner cannot be made from a plain pointer
            }
        } else {
            to = To(cast);
        }
        return CastResult::Cast;
    } else if constexpr (std::is_convertible_v<const From&, To>) {
        to = To(from);
        return CastResult::Cast;
    } else {
        return CastResult::Mismatch;
    }
}

}  // namespace varnel::detail

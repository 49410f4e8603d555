#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace platform {

namespace detail {

// What the box needs to know about references: raw pointers, Ref<T>, InterfaceRef<T> and
// std::shared_ptr<T>.
template <class T>
struct BoxReference {
    static constexpr bool kIs = false;
    static constexpr bool kIsShared = false;
};
template <class T>
struct BoxReference<T*> {
    static constexpr bool kIs = true;
    static constexpr bool kIsShared = false;
    using Target = T;
    static T* Get(T* p) { return p; }
    static std::string Name() { return TypeOf<T>().Name() + "*"; }
};
template <class T>
struct BoxReference<Ref<T>> {
    static constexpr bool kIs = true;
    static constexpr bool kIsShared = false;
    using Target = T;
    static T* Get(const Ref<T>& r) { return r.Get(); }
    static std::string Name() { return "Ref<" + TypeOf<T>().Name() + ">"; }
};
template <class T>
struct BoxReference<InterfaceRef<T>> {
    static constexpr bool kIs = true;
    static constexpr bool kIsShared = false;
    using Target = T;
    static T* Get(const InterfaceRef<T>& r) { return r.Get(); }
    static std::string Name() { return "InterfaceRef<" + TypeOf<T>().Name() + ">"; }
};
template <class T>
struct BoxReference<std::shared_ptr<T>> {
    static constexpr bool kIs = true;
    static constexpr bool kIsShared = true;
    using Target = T;
    static T* Get(const std::shared_ptr<T>& p) { return p.get(); }
    static std::string Name() { return "shared_ptr<" + TypeOf<T>().Name() + ">"; }
};

template <class T>
std::string BoxTypeName() {
    if constexpr (BoxReference<T>::kIs) {
        return BoxReference<T>::Name();
    } else {
        return TypeOf<T>().Name();
    }
}

// How a boxed value is copied, compared and inspected; one table per stored type.
struct BoxOps {
    Type (*type)();
    std::string (*name)();
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from) noexcept;
    void (*destroy)(void* storage) noexcept;
    bool (*equals)(const void* a, const void* b);
    bool (*isNull)(const void* value);             // set for references only
    const Object* (*asObject)(const void* value);  // set for references to engine objects
    void (*throwTarget)(const void* value);        // set for references to classes
    // The ownership a shared_ptr shares, so a converted shared_ptr keeps the object alive; set for
    // shared_ptr only.
    std::shared_ptr<const void> (*owner)(const void* value);
};

}  // namespace detail

// True for the handle types a box treats as references (an absent value unboxes as empty).
template <class T>
inline constexpr bool kBoxesAsReference = detail::BoxReference<T>::kIs;

// A value of any copyable type together with its Type (the untyped value of the system).
// A box either holds a value or is missing one; a held null pointer, empty Ref or null
// shared_ptr is an empty reference of a known type, which is not the same as a missing value.
// Text literals are boxed as std::string.
class Boxed {
  public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<std::decay_t<T>, Boxed> && !std::same_as<std::decay_t<T>, std::nullptr_t>)
        Boxed(T&& value) {  // NOLINT(bugprone-forwarding-reference-overload): constrained
        using Stored = StoredType<T>;
        static_assert(std::is_copy_constructible_v<Stored>, "only copyable values can be boxed");
        if constexpr (kInline<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<T>(value));
        } else {
            *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<T>(value));
        }
        _ops = &kOps<Stored>;
    }
    Boxed(const Boxed& other) : _ops(other._ops) {
        if (_ops) _ops->copy(_storage, other._storage);
    }
    Boxed(Boxed&& other) noexcept : _ops(other._ops) {
        if (_ops) _ops->move(_storage, other._storage);
        other._ops = nullptr;
    }
    Boxed& operator=(const Boxed& other) {
        if (this != &other) {
            Boxed copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Boxed& operator=(Boxed&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other._ops) other._ops->move(_storage, other._storage);
            _ops = std::exchange(other._ops, nullptr);
        }
        return *this;
    }
    ~Boxed() { Reset(); }

    // The type of the held value (a reference names its target); none when missing.
    platform::Type Type() const { return _ops ? _ops->type() : platform::Type(); }
    // False only for a missing value; an empty reference is a value.
    bool HasValue() const { return _ops != nullptr; }
    bool IsMissing() const { return _ops == nullptr; }
    // True for a held null pointer, empty (or destroyed) Ref or null shared_ptr.
    bool IsNullReference() const { return _ops && _ops->isNull && _ops->isNull(_storage); }
    void Reset() noexcept {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

    // True when the box holds exactly a T, or a reference to an engine object that is a T's
    // target (as "is" tests it: an empty reference is not).
    template <class T>
    bool Is() const {
        if (TryGet<T>()) return !IsNullReference();
        if constexpr (detail::BoxReference<T>::kIs) {
            return AsTarget<typename detail::BoxReference<T>::Target>() != nullptr;
        } else {
            return false;
        }
    }

    // The held T itself, or nullptr when the box holds something else.
    template <class T>
    const T* TryGet() const {
        if constexpr (std::is_copy_constructible_v<T>) {
            return _ops == &kOps<T> ? Value<T>(_storage) : nullptr;
        } else {
            return nullptr;  // never boxed
        }
    }
    template <class T>
    T* TryGet() {
        return const_cast<T*>(std::as_const(*this).TryGet<T>());
    }

    // The value as a T, as a cast of an untyped value works: a reference type takes a missing
    // value or an empty reference as empty, and a reference to an engine object converts to a
    // reference of any type the object is. A missing value for a value type is a null-reference
    // error; any other type is a type-mismatch error naming both types.
    template <class T>
    T Unbox() const {
        if (const T* exact = TryGet<T>()) return *exact;
        if (std::optional<T> converted = Convert<T>()) return *std::move(converted);
        if (!_ops) throw NullReferenceError("Cannot unbox a missing value as " + detail::BoxTypeName<T>());
        throw TypeMismatchError("Cannot unbox a value of type " + _ops->name() + " as " +
                                detail::BoxTypeName<T>());
    }
    // Like Unbox, but nothing where Unbox would fail.
    template <class T>
    std::optional<T> TryUnbox() const {
        if (const T* exact = TryGet<T>()) return *exact;
        return Convert<T>();
    }

    // Same type and equal by the type's ==; references to the same engine object are equal
    // whatever their handle type; empty references equal each other; a missing value equals
    // only a missing value. A type without == is equal to nothing.
    bool Equals(const Boxed& other) const {
        if (!_ops || !other._ops) return !_ops && !other._ops;
        bool null = IsNullReference();
        bool otherNull = other.IsNullReference();
        if (null || otherNull) return null && otherNull;
        if (_ops->asObject && other._ops->asObject) {
            return _ops->asObject(_storage) == other._ops->asObject(other._storage);
        }
        return _ops == other._ops && _ops->equals && _ops->equals(_storage, other._storage);
    }
    bool operator==(const Boxed& other) const { return Equals(other); }

  private:
    static constexpr size_t kInlineSize = 32;

    // A pointer to an engine object is kept as a handle, so the box reads empty once the object
    // is destroyed instead of holding a dangling address.
    template <class T>
    struct Storage {
        using type = std::decay_t<T>;
    };
    template <class T>
    requires std::is_base_of_v<Object, std::remove_cv_t<T>>
    struct Storage<T*> {
        using type = Ref<std::remove_cv_t<T>>;
    };
    template <class T>
    using StoredType = std::conditional_t<std::is_convertible_v<T, const char*> &&
                                              !std::is_same_v<std::decay_t<T>, std::nullptr_t>,
                                          std::string, typename Storage<std::decay_t<T>>::type>;

    template <class T>
    static constexpr bool kInline = sizeof(T) <= kInlineSize &&
                                    alignof(T) <= alignof(void*) && std::is_nothrow_move_constructible_v<T>;

    template <class T>
    static T* Value(const unsigned char* storage) {
        void* raw = const_cast<unsigned char*>(storage);
        if constexpr (kInline<T>) {
            return std::launder(static_cast<T*>(raw));
        } else {
            return *static_cast<T**>(raw);
        }
    }

    template <class T>
    static constexpr detail::BoxOps kOps = {
        &TypeOf<T>,
        &detail::BoxTypeName<T>,
        [](void* to, const void* from) {
            const T& source = *Value<T>(static_cast<const unsigned char*>(from));
            if constexpr (kInline<T>) {
                ::new (to) T(source);
            } else {
                *static_cast<T**>(to) = new T(source);
            }
        },
        [](void* to, void* from) noexcept {
            if constexpr (kInline<T>) {
                T* source = Value<T>(static_cast<unsigned char*>(from));
                ::new (to) T(std::move(*source));
                source->~T();
            } else {
                std::memcpy(to, from, sizeof(T*));
            }
        },
        [](void* storage) noexcept {
            T* value = Value<T>(static_cast<unsigned char*>(storage));
            if constexpr (kInline<T>) {
                value->~T();
            } else {
                delete value;
            }
        },
        [] {
            if constexpr (std::equality_comparable<T>) {
                return +[](const void* a, const void* b) {
                    return static_cast<bool>(*Value<T>(static_cast<const unsigned char*>(a)) ==
                                             *Value<T>(static_cast<const unsigned char*>(b)));
                };
            } else {
                return static_cast<bool (*)(const void*, const void*)>(nullptr);
            }
        }(),
        [] {
            if constexpr (detail::BoxReference<T>::kIs) {
                return +[](const void* v) {
                    return detail::BoxReference<T>::Get(*Value<T>(static_cast<const unsigned char*>(v))) ==
                           nullptr;
                };
            } else {
                return static_cast<bool (*)(const void*)>(nullptr);
            }
        }(),
        [] {
            if constexpr (detail::BoxReference<T>::kIs) {
                using Target = std::remove_cv_t<typename detail::BoxReference<T>::Target>;
                if constexpr (std::is_base_of_v<Object, Target>) {
                    return +[](const void* v) -> const Object* {
                        return detail::BoxReference<T>::Get(*Value<T>(static_cast<const unsigned char*>(v)));
                    };
                } else if constexpr (std::is_polymorphic_v<Target>) {
                    // An interface reference may hold an engine object that implements it.
                    return +[](const void* v) -> const Object* {
                        return dynamic_cast<const Object*>(
                            detail::BoxReference<T>::Get(*Value<T>(static_cast<const unsigned char*>(v))));
                    };
                } else {
                    return static_cast<const Object* (*)(const void*)>(nullptr);
                }
            } else {
                return static_cast<const Object* (*)(const void*)>(nullptr);
            }
        }(),
        [] {
            if constexpr (detail::BoxReference<T>::kIs) {
                if constexpr (std::is_class_v<typename detail::BoxReference<T>::Target>) {
                    return +[](const void* v) {
                        throw detail::BoxReference<T>::Get(*Value<T>(static_cast<const unsigned char*>(v)));
                    };
                } else {
                    return static_cast<void (*)(const void*)>(nullptr);
                }
            } else {
                return static_cast<void (*)(const void*)>(nullptr);
            }
        }(),
        [] {
            if constexpr (detail::BoxReference<T>::kIsShared) {
                return +[](const void* v) -> std::shared_ptr<const void> {
                    return *Value<T>(static_cast<const unsigned char*>(v));
                };
            } else {
                return static_cast<std::shared_ptr<const void> (*)(const void*)>(nullptr);
            }
        }(),
    };

    // The held engine object as a U, or nullptr.
    template <class U>
    U* CastObject() const {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<U>> || std::is_polymorphic_v<U>) {
            if (!_ops || !_ops->asObject) return nullptr;
            const Object* object = _ops->asObject(_storage);
            return object ? dynamic_cast<U*>(const_cast<Object*>(object)) : nullptr;
        } else {
            return nullptr;
        }
    }

    // The held reference as a U: an engine object by its run-time type, any other object when its
    // class derives from U; nullptr otherwise.
    template <class U>
    U* AsTarget() const {
        if (U* object = CastObject<U>()) return object;
        if constexpr (std::is_class_v<U>) {
            if (!_ops || !_ops->throwTarget || IsNullReference()) return nullptr;
            // The box knows the held class only at run time; handler matching is the language's
            // one derived-to-base conversion from such a class (multiple and virtual bases too).
            try {
                _ops->throwTarget(_storage);
            } catch (U* converted) {
                return converted;
            } catch (...) {
            }
        }
        return nullptr;
    }

    // The conversions of Unbox beyond the exact type.
    template <class T>
    std::optional<T> Convert() const {
        if constexpr (detail::BoxReference<T>::kIs) {
            using Target = typename detail::BoxReference<T>::Target;
            if (!_ops || IsNullReference()) return T{};
            if constexpr (detail::BoxReference<T>::kIsShared) {
                // Only a held shared_ptr has an ownership to share; the result points at the base.
                if (!_ops->owner) return std::nullopt;
                if (auto* target = AsTarget<Target>())
                    return T(std::const_pointer_cast<void>(_ops->owner(_storage)), target);
            } else {
                if (auto* target = AsTarget<Target>()) return T(target);
            }
        }
        return std::nullopt;
    }

    const detail::BoxOps* _ops = nullptr;
    alignas(void*) unsigned char _storage[kInlineSize] = {};
};

}  // namespace platform

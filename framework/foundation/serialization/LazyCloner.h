#pragma once

#include <array>
#include <concepts>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

// Deep copies of values, so that a value copied from one blackboard into another shares no inner
// lists, dictionaries or plain objects with the source. Engine objects, delegates and events are
// shared; numbers, texts and other plain values are copied as values; containers are copied
// element by element; plain objects held by shared_ptr are copied through their clone hook:
//   std::shared_ptr<Foo> Foo::CloneRecursively() const   (copies each field with CloneField)
// or, for a class whose fields are all values, through its copy constructor.
namespace varnel::LazyCloner {

template <class T>
T CloneRecursively(const T& value);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class E, class A>
struct IsVector<std::list<E, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V>
struct IsMap<platform::OrderedMap<K, V>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<platform::Ref<T>> : std::true_type {};

template <class T>
struct IsDelegate : std::false_type {};
template <class S>
struct IsDelegate<platform::Delegate<S>> : std::true_type {};
template <class... A>
struct IsDelegate<platform::Event<A...>> : std::true_type {};

template <class T>
concept HasCloneHook = requires(const T& value) {
    {value.CloneRecursively()};
};

// Values of these kinds are taken over as they are.
template <class T>
constexpr bool kKept = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// Copies taken over unchanged: engine objects (shared by reference), delegates and events.
template <class T>
constexpr bool kShared = IsRef<T>::value || IsDelegate<T>::value ||
                         (std::is_pointer_v<T> &&
                          std::is_base_of_v<platform::Object, std::remove_cvref_t<std::remove_pointer_t<T>>>);

platform::Boxed CloneBoxedElement(const platform::Boxed& element);
bool IsKeptBox(const platform::Boxed& value);

template <class Container>
Container CloneElements(const Container& source) {
    Container copy;
    if constexpr (std::is_same_v<typename Container::value_type, platform::Boxed>) {
        // The element kind is decided once, from the first element.
        const bool kept = !source.empty() && IsKeptBox(source.front());
        for (const platform::Boxed& element : source)
            copy.push_back(kept ? element : CloneBoxedElement(element));
    } else {
        for (const auto& element : source) copy.push_back(CloneRecursively(element));
    }
    return copy;
}

template <class Map>
Map CloneValues(const Map& source) {
    Map copy;
    bool kept = false;
    bool first = true;
    for (const auto& [key, value] : source) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, platform::Boxed>) {
            if (first) kept = IsKeptBox(value);
            first = false;
            copy[key] = kept ? value : CloneBoxedElement(value);
        } else {
            (void)first;
            (void)kept;
            copy[key] = CloneRecursively(value);
        }
    }
    return copy;
}

}  // namespace detail

// A deep copy of `value`. A missing object (a null shared_ptr) cannot be copied and fails.
template <class T>
T CloneRecursively(const T& value) {
    if constexpr (detail::kKept<T> || detail::kShared<T>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::CloneElements(value);
    } else if constexpr (detail::IsMap<T>::value) {
        return detail::CloneValues(value);
    } else if constexpr (std::is_same_v<T, platform::Boxed>) {
        return detail::CloneBoxedElement(value);
    } else if constexpr (detail::IsShared<T>::value) {
        using Element = typename T::element_type;
        if (!value) throw platform::NullReferenceError("Cannot clone a missing object");
        if constexpr (detail::HasCloneHook<Element>) {
            return value->CloneRecursively();
        } else if constexpr (std::is_copy_constructible_v<Element> && !std::is_abstract_v<Element>) {
            // A copy constructor copies a derived object only partly; such a class needs its hook.
            if constexpr (std::is_polymorphic_v<Element>) {
                if (typeid(*value) != typeid(Element)) {
                    throw platform::NotSupportedError("Type = " + platform::TypeOf<Element>().FullName() +
                                                      " could not be cloned!");
                }
            }
            return std::make_shared<std::remove_const_t<Element>>(*value);
        } else {
            throw platform::NotSupportedError("Type = " + platform::TypeOf<Element>().FullName() +
                                              " could not be cloned!");
        }
    } else if constexpr (detail::HasCloneHook<T>) {
        return value.CloneRecursively();
    } else {
        static_assert(std::is_copy_constructible_v<T>, "a value without a clone hook is copied as a value");
        return value;
    }
}

// For clone hooks: the copy of one field, failing with the field's name when it cannot be made.
template <class T>
T CloneField(const T& value, std::string_view fieldName) {
    try {
        return CloneRecursively(value);
    } catch (const platform::UsageError&) {
        throw platform::InvalidOperationError(std::string(fieldName) + " could not be cloned!");
    }
}

// Makes untyped values of T copyable by CloneRecursively(Boxed); the typed keys register their
// value type.
template <class T>
void Register();

}  // namespace varnel::LazyCloner

namespace varnel::LazyCloner::detail {

// Copies a box holding a value of one registered type.
class BoxCloner {
  public:
    virtual ~BoxCloner() = default;
    virtual bool Holds(const platform::Boxed& value) const = 0;
    virtual platform::Boxed Clone(const platform::Boxed& value) const = 0;
};

template <class T>
class TypedBoxCloner final : public BoxCloner {
  public:
    bool Holds(const platform::Boxed& value) const override { return value.TryGet<T>() != nullptr; }
    platform::Boxed Clone(const platform::Boxed& value) const override {
        const T* held = value.TryGet<T>();
        if (!held) {
            throw platform::TypeMismatchError("Type = " + value.Type().FullName() + " could not be cloned!");
        }
        return platform::Boxed(CloneRecursively(*held));
    }
};

// A type held through a shared pointer and the same type held as itself share one platform::Type:
// their cloners stand in apart registries, so neither replaces the other.
using BoxCloners = platform::TypeFactory<BoxCloner>;
struct HeldShared {};
using SharedBoxCloners = platform::TypeFactory<BoxCloner, HeldShared>;

}  // namespace varnel::LazyCloner::detail

template <class T>
void varnel::LazyCloner::Register() {
    if constexpr (detail::IsShared<T>::value) {
        detail::SharedBoxCloners::Register(platform::TypeOf<T>(), [](detail::HeldShared) {
            return std::unique_ptr<detail::BoxCloner>(std::make_unique<detail::TypedBoxCloner<T>>());
        });
    } else {
        detail::BoxCloners::RegisterDefault<T, detail::TypedBoxCloner<T>>();
    }
}

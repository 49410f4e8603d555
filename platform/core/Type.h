#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/LayeredRegistry.h"

namespace platform {

class Object;
class Component;
template <class T>
class Ref;
template <class I>
class InterfaceRef;

template <class... T>
struct TypeList {};

// What kind of type a Type names, as the system classifies it.
enum class TypeKind : uint8_t {
    Value,      // numbers, bool and plain structs held by value
    Enum,       // enumerations (also value types)
    Class,      // classes: polymorphic types, texts, containers, PLATFORM_TYPE classes
    Interface,  // abstract interfaces declared with PLATFORM_INTERFACE
};

// Bases of a type that cannot carry PLATFORM_TYPE in its body; specialise as
// `template <> struct TypeBases<Foo> { using type = TypeList<Base, IFoo>; };`.
template <class T>
struct TypeBases {
    using type = void;
};

// Kind override for a type the default rules classify wrongly; specialise with `value`.
template <class T>
struct TypeKindOf;

// Name override for a type whose C++ spelling is not the name the system uses.
template <class T>
struct TypeNameOf;

class Type;

namespace detail {
struct TypeRecord;
template <class T>
const TypeRecord& RecordOf();
void AddAncestors(TypeRecord& record, Type base);
}  // namespace detail

// A cheap handle to the run-time description of a type (a descriptor). Compares by identity;
// the default handle names no type.
class Type {
  public:
    constexpr Type() = default;

    explicit operator bool() const { return _record != nullptr; }
    bool IsNone() const { return _record == nullptr; }

    // Without namespaces ("FloatVariable", "CustomVariable<float>"); empty for none.
    const std::string& Name() const;
    // With namespaces ("varnel::FloatVariable").
    const std::string& FullName() const;

    TypeKind Kind() const;
    bool IsValueType() const { return _record && (Kind() == TypeKind::Value || Kind() == TypeKind::Enum); }
    bool IsEnum() const { return _record && Kind() == TypeKind::Enum; }
    bool IsClass() const { return _record && Kind() == TypeKind::Class; }
    bool IsInterface() const { return _record && Kind() == TypeKind::Interface; }
    bool IsPrimitive() const;
    bool IsEngineObject() const;  // platform::Object or derived from it
    bool IsComponent() const;     // platform::Component or derived from it
    bool IsGeneric() const;       // an instance of a class template
    bool IsAbstract() const;      // a class with a pure virtual operation, interfaces included

    // The first base class (not interface) that was declared; none at the root.
    Type BaseType() const;
    // Every interface the type implements, directly or through a base, each once.
    std::span<const Type> Interfaces() const;
    // True when a value of `other` can be used where this type is expected: the same type, a
    // declared base or interface of it, or platform::Object / Component for engine objects.
    bool IsAssignableFrom(Type other) const;
    // True when this type derives from the class `base` (not itself, not through interfaces only).
    bool IsSubclassOf(Type base) const;

    bool operator==(const Type&) const = default;
    size_t Hash() const { return std::hash<const void*>()(_record); }

  private:
    template <class T>
    friend Type TypeOf();
    friend struct detail::TypeRecord;
    friend void detail::AddAncestors(detail::TypeRecord& record, Type base);
    explicit Type(const detail::TypeRecord* record) : _record(record) {}

    const detail::TypeRecord* _record = nullptr;
};

namespace detail {

struct TypeRecord {
    std::string name;
    std::string fullName;
    TypeKind kind = TypeKind::Value;
    bool primitive = false;
    bool engineObject = false;
    bool component = false;
    bool objectRoot = false;
    bool componentRoot = false;
    bool abstract = false;
    Type base;
    std::vector<Type> bases;       // declared, in order
    std::vector<Type> interfaces;  // all, each once
    std::vector<Type> ancestors;   // every base and interface reachable, each once

    static Type Of(const TypeRecord* record) { return Type(record); }
};

// The type's name as written in C++ ("a::B<c::D>"), and the same without the qualifiers outside
// its template arguments ("B<c::D>").
std::string DemangledName(const std::type_info& info);
std::string WithoutNamespaces(std::string_view fullName);

// Access to what PLATFORM_TYPE / PLATFORM_INTERFACE put in a class body.
struct TypeAccess {
    template <class T>
    static constexpr bool kHasSelf = requires {
        typename T::PlatformTypeSelf;
    };
    template <class T>
    static constexpr bool kDeclares = [] {
        if constexpr (kHasSelf<T>) {
            return std::is_same_v<typename T::PlatformTypeSelf, T>;
        } else {
            return false;
        }
    }();
    // An interface names itself apart from classes, so a class deriving from a declared class
    // and a declared interface still finds its base class unambiguously.
    template <class T>
    static constexpr bool kHasInterface = requires {
        typename T::PlatformTypeInterface;
    };
    template <class T>
    static constexpr bool kIsInterface = [] {
        if constexpr (kHasInterface<T>) {
            return std::is_same_v<typename T::PlatformTypeInterface, T>;
        } else {
            return false;
        }
    }();

    // Declared bases; a class without its own declaration inherits from its nearest declared
    // ancestor (and the one declared interface it reaches, if just one), so forgetting the macro
    // never loses the chain above it.
    template <class T>
    static auto Bases() {
        if constexpr (!std::is_void_v<typename TypeBases<T>::type>) {
            return typename TypeBases<T>::type{};
        } else if constexpr (kDeclares<T>) {
            return typename T::PlatformTypeBases{};
        } else if constexpr (kIsInterface<T>) {
            return typename T::PlatformInterfaceBases{};
        } else if constexpr (kHasSelf<T> && kHasInterface<T>) {
            return TypeList<typename T::PlatformTypeSelf, typename T::PlatformTypeInterface>{};
        } else if constexpr (kHasSelf<T>) {
            return TypeList<typename T::PlatformTypeSelf>{};
        } else if constexpr (kHasInterface<T>) {
            return TypeList<typename T::PlatformTypeInterface>{};
        } else {
            return TypeList<>{};
        }
    }
};

template <class T>
struct StripHandle {
    using type = std::remove_cv_t<T>;
};
template <class T>
struct StripHandle<T*> : StripHandle<T> {};
template <class T>
struct StripHandle<T* const> : StripHandle<T> {};
template <class T>
struct StripHandle<Ref<T>> : StripHandle<T> {};
template <class T>
struct StripHandle<InterfaceRef<T>> : StripHandle<T> {};
template <class T>
struct StripHandle<std::shared_ptr<T>> : StripHandle<T> {};
template <class T>
struct StripHandle<std::weak_ptr<T>> : StripHandle<T> {};
template <class T, class D>
struct StripHandle<std::unique_ptr<T, D>> : StripHandle<T> {};

template <class T>
constexpr TypeKind DefaultKind() {
    if constexpr (requires { TypeKindOf<T>::value; }) {
        return TypeKindOf<T>::value;
    } else if constexpr (std::is_enum_v<T>) {
        return TypeKind::Enum;
    } else if constexpr (TypeAccess::kIsInterface<T>) {
        return TypeKind::Interface;
    } else if constexpr (std::is_class_v<T> &&
                         (TypeAccess::kHasSelf<T> || std::is_polymorphic_v<T> ||
                          std::is_same_v<T, std::string> || std::is_base_of_v<Object, T> ||
                          std::is_same_v<T, Object> || requires(T & t) {
                              t.begin();
                              t.end();
                          })) {
        return TypeKind::Class;  // containers too, as lists and sets are classes
    } else {
        return TypeKind::Value;  // numbers and plain structs
    }
}

template <class... Bases>
void AddBases(TypeRecord& record, TypeList<Bases...>);

template <class T>
TypeRecord MakeRecord() {
    TypeRecord record;
    if constexpr (requires { TypeNameOf<T>::fullName; }) {
        record.fullName = TypeNameOf<T>::fullName;
    } else if constexpr (std::is_same_v<T, std::string>) {
        record.fullName = "std::string";
    } else {
        record.fullName = DemangledName(typeid(T));
    }
    record.name = WithoutNamespaces(record.fullName);
    record.kind = DefaultKind<T>();
    record.primitive = std::is_arithmetic_v<T>;
    record.objectRoot = std::is_same_v<T, Object>;
    record.componentRoot = std::is_same_v<T, Component>;
    if constexpr (std::is_class_v<T>) {
        record.engineObject = record.objectRoot || std::is_base_of_v<Object, T>;
        record.component = record.componentRoot || std::is_base_of_v<Component, T>;
        record.abstract = std::is_abstract_v<T>;
    }
    AddBases(record, TypeAccess::Bases<T>());
    return record;
}

template <class T>
const TypeRecord& RecordOf() {
    static const TypeRecord record = MakeRecord<T>();
    return record;
}

}  // namespace detail

// The namespace-free name of a C++ type, as Type::Name gives it for a registered type.
std::string ShortTypeName(const std::type_info& info);

// The descriptor of T. Handles name what they refer to: TypeOf<Ref<Foo>>(), TypeOf<Foo*>(),
// TypeOf<InterfaceRef<Foo>>() and TypeOf<std::shared_ptr<Foo>>() are TypeOf<Foo>(), as a reference
// type names its class.
template <class T>
Type TypeOf() {
    return Type(&detail::RecordOf<typename detail::StripHandle<T>::type>());
}

namespace detail {
template <class... Bases>
void AddBases(TypeRecord& record, TypeList<Bases...>) {
    (
        [&] {
            static_assert(std::is_class_v<Bases>, "a declared base must be a class");
            Type base = TypeOf<Bases>();
            record.bases.push_back(base);
            if (!record.base && !base.IsInterface()) record.base = base;
            AddAncestors(record, base);
        }(),
        ...);
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class T>
bool RegisterAtStartup();
}  // namespace detail

// Types that can be found by their full name (what serialisation reads back). Every class with
// PLATFORM_TYPE / PLATFORM_INTERFACE registers itself at program start; others call Register.
class Types {
  public:
    template <class T>
    static Type Register() {
        Type type = TypeOf<T>();
        Register(type);
        return type;
    }
    static void Register(Type type);
    // The registered type of that full name, or none.
    static Type FindByName(std::string_view fullName);
    // Every registered type, in order of first registration.
    static std::vector<Type> All();
};

template <class T>
bool detail::RegisterAtStartup() {
    Types::Register<T>();
    return true;
}

// Creators of a product keyed by type: "make the variable for value type T" or "create a
// component by type" when T is known only at run time.
template <class Product, class... Args>
class TypeFactory {
  public:
    using Creator = std::function<std::unique_ptr<Product>(Args...)>;

    // Sets the creator for `key`, replacing an earlier one.
    static void Register(Type key, Creator creator) {
        if (!key) throw ArgumentError("Cannot register a factory for no type");
        if (!creator) throw ArgumentError("Cannot register an empty factory for " + key.FullName());
        Registry().Set(key, std::move(creator));
    }
    template <class T>
    static void Register(Creator creator) {
        Register(TypeOf<T>(), std::move(creator));
    }
    // Registers `std::make_unique<Made>(args...)` for the type T.
    template <class T, class Made = T>
    static void RegisterDefault() {
        Register(TypeOf<T>(), [](Args... args) -> std::unique_ptr<Product> {
            return std::make_unique<Made>(std::forward<Args>(args)...);
        });
    }

    static bool Has(Type key) { return Registry().Find(key) != nullptr; }
    // A new product for `key`; KeyNotFoundError when nothing is registered for it.
    static std::unique_ptr<Product> Create(Type key, Args... args) {
        const Creator* creator = Registry().Find(key);
        if (!creator) {
            throw KeyNotFoundError("No factory is registered for type " +
                                   (key ? key.FullName() : std::string("(none)")));
        }
        return (*creator)(std::forward<Args>(args)...);
    }
    // Like Create, but nullptr when nothing is registered.
    static std::unique_ptr<Product> TryCreate(Type key, Args... args) {
        const Creator* creator = Registry().Find(key);
        return creator ? (*creator)(std::forward<Args>(args)...) : nullptr;
    }

  private:
    struct TypeHash {
        size_t operator()(Type type) const { return type.Hash(); }
    };
    static LayeredRegistry<Type, Creator, TypeHash>& Registry() {
        static LayeredRegistry<Type, Creator, TypeHash> registry;
        return registry;
    }
};

}  // namespace platform

template <>
struct std::hash<platform::Type> {
    size_t operator()(platform::Type type) const noexcept { return type.Hash(); }
};

// In a class body: declares the class's bases and interfaces for run-time type tests and
// registers it by name. `class Foo : public Base, public IBar { PLATFORM_TYPE(Foo, Base, IBar) ... };`
// In a class template, pass the injected name: `PLATFORM_TYPE(CustomVariable, CustomVariableBase)`.
#define PLATFORM_TYPE(Self, ...)                                 \
    friend struct ::platform::detail::TypeAccess;                \
    using PlatformTypeSelf = Self;                               \
    using PlatformTypeBases = ::platform::TypeList<__VA_ARGS__>; \
    static inline const bool platformTypeRegistered_ = ::platform::detail::RegisterAtStartup<Self>()

// The same for an interface; its bases are the interfaces it extends.
#define PLATFORM_INTERFACE(Self, ...)                                 \
    friend struct ::platform::detail::TypeAccess;                     \
    using PlatformTypeInterface = Self;                               \
    using PlatformInterfaceBases = ::platform::TypeList<__VA_ARGS__>; \
    static inline const bool platformTypeRegistered_ = ::platform::detail::RegisterAtStartup<Self>()

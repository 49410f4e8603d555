#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/core/LayeredRegistry.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/io/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace varnel {

// A value that cannot be written or read back: malformed text, an unregistered or mismatched type,
// a reference outside the object list.
class SerializationError : public platform::UsageError {
  public:
    using platform::UsageError::UsageError;
};

// A value as JSON text plus the ordered list of the engine objects it refers to, and back.
// The text records the value's type, so polymorphic values, lists, dictionaries and sets read back
// as what was written; only registered types can be built from text. Numbers are written in the
// invariant form.
namespace VSerialization {

using ObjectList = std::vector<platform::Ref<platform::Object>>;

namespace detail {

// The object list of the value being written or read; one per call, restored on nesting.
struct Context {
    ObjectList* written = nullptr;
    const ObjectList* read = nullptr;
};
Context*& CurrentContext();

// The index of the object in the list being written, appending it on its first reference.
size_t WriteObject(const platform::Object* object);
// The object at the index the text gives; SerializationError outside the list.
platform::Object* ReadObject(const nlohmann::json& reference);

template <class T>
struct HandleName {
    static std::string Get() { return platform::TypeOf<T>().FullName(); }
};
template <class T>
struct HandleName<platform::Ref<T>> {
    static std::string Get() { return "Ref<" + HandleName<T>::Get() + ">"; }
};
template <class T>
struct HandleName<std::shared_ptr<T>> {
    static std::string Get() { return "shared_ptr<" + HandleName<T>::Get() + ">"; }
};
template <class T>
struct HandleName<std::unique_ptr<T>> {
    static std::string Get() { return "unique_ptr<" + HandleName<T>::Get() + ">"; }
};

template <class T>
constexpr bool kIsOwningPointer = false;
template <class T>
constexpr bool kIsOwningPointer<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kIsOwningPointer<std::unique_ptr<T>> = true;

nlohmann::json Envelope(const std::string& type, nlohmann::json value);
// The recorded type name of an envelope; SerializationError when the JSON is not one.
const std::string& EnvelopeType(const nlohmann::json& envelope);

// A type that may be read back into an untyped (boxed) value.
struct RootEntry {
    std::string name;
    platform::Type type;
    bool (*holds)(const platform::Boxed&);
    nlohmann::json (*write)(const platform::Boxed&);
    platform::Boxed (*read)(const nlohmann::json&);
    // For a shared pointer to a class that can be assigned: copies the object `source` points to
    // into the one `target` points to, when both are of exactly that class; else false.
    bool (*assignShared)(const platform::Boxed& target, const platform::Boxed& source);
};
void AddRootType(std::type_index type, RootEntry entry);
const RootEntry* FindRootTypeByName(std::string_view name);
const RootEntry* FindRootTypeFor(const platform::Boxed& value);

template <class T>
struct SharedAssignment {
    static constexpr bool (*kAssign)(const platform::Boxed&, const platform::Boxed&) = nullptr;
};
template <class U>
requires std::is_copy_assignable_v<U>
struct SharedAssignment<std::shared_ptr<U>> {
    static bool Assign(const platform::Boxed& target, const platform::Boxed& source) {
        const auto* held = target.TryGet<std::shared_ptr<U>>();
        const auto* read = source.TryGet<std::shared_ptr<U>>();
        if (!held || !read || !*held || !*read || typeid(**held) != typeid(U) || typeid(**read) != typeid(U))
            return false;
        **held = **read;
        return true;
    }
    static constexpr bool (*kAssign)(const platform::Boxed&, const platform::Boxed&) = &Assign;
};

// Entries by C++ type, also found by the name they are recorded under; kept as every process-wide
// table is (start-up registrations for the program, later ones until the next reset).
template <class Entry>
class Registrations {
  public:
    void Add(std::type_index type, Entry entry) { _registry.Set(type, std::move(entry)); }
    const Entry* FindByType(std::type_index type) const { return _registry.Find(type); }
    const Entry* FindByName(std::string_view name) const {
        const Entry* found = nullptr;
        ForEach([&](const Entry& entry) {
            if (!found && entry.name == name) found = &entry;
        });
        return found;
    }
    template <class F>
    void ForEach(F&& visit) const {
        _registry.ForEach([&](const std::type_index&, const Entry& entry) { visit(entry); });
    }

  private:
    platform::LayeredRegistry<std::type_index, Entry> _registry;
};

// The concrete classes that may stand behind a pointer to Base in a text.
template <class Base>
struct DerivedEntry {
    std::string name;
    std::function<nlohmann::json(const Base&)> write;
    std::function<std::unique_ptr<Base>(const nlohmann::json&)> read;
};

template <class Base>
Registrations<DerivedEntry<Base>>& DerivedTypes() {
    static Registrations<DerivedEntry<Base>> types;
    return types;
}

std::string RuntimeName(const std::type_info& type);

template <class Base>
nlohmann::json WritePointer(const Base* pointer) {
    if (!pointer) return nullptr;
    if constexpr (std::is_polymorphic_v<Base>) {
        const auto* entry = DerivedTypes<Base>().FindByType(std::type_index(typeid(*pointer)));
        if (!entry) {
            throw SerializationError("VSerialization: " + RuntimeName(typeid(*pointer)) +
                                     " is not registered as a " + HandleName<Base>::Get() +
                                     " and cannot be written");
        }
        return Envelope(entry->name, entry->write(*pointer));
    } else {
        return platform::JsonValue::Write(*pointer);
    }
}

template <class Base>
std::unique_ptr<Base> ReadPointer(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    if constexpr (std::is_polymorphic_v<Base>) {
        const std::string& name = EnvelopeType(json);
        const auto* entry = DerivedTypes<Base>().FindByName(name);
        if (!entry) {
            throw SerializationError("VSerialization: type '" + name + "' is not registered as a " +
                                     HandleName<Base>::Get() + " and cannot be read back");
        }
        return entry->read(json.at("value"));
    } else {
        auto value = std::make_unique<Base>();
        platform::JsonValue::Read(json, *value);
        return value;
    }
}

// Runs `body` with the object list as the current context; package failures become SerializationError.
void WithContext(Context& context, const std::function<void()>& body);

}  // namespace detail

// The name a type is recorded under in the text.
template <class T>
std::string TypeName() {
    return detail::HandleName<T>::Get();
}

namespace detail {

[[noreturn]] void FailToRead(const nlohmann::json& json, const std::string& type);

// Numbers are read with a kind and range check at every depth of a container (no fraction into an
// integer, nothing outside the type's range, no truth value as a number) and floats that JSON cannot
// hold as numbers are written as "NaN", "Infinity" and "-Infinity" wherever they stand; every other
// value goes through its to_json / from_json.
using platform::JsonValue::Read;
using platform::JsonValue::Write;

// Whether a text recorded as `recorded` may be read into a T. An owning pointer reads the text of
// either owning pointer to the same class; behind a polymorphic class, the text of any owning
// pointer, as the concrete class recorded inside is then checked against the registrations.
template <class T>
bool ReadsAs(const std::string& recorded) {
    if constexpr (kIsOwningPointer<T>) {
        using Base = typename T::element_type;
        if (recorded == TypeName<std::shared_ptr<Base>>() || recorded == TypeName<std::unique_ptr<Base>>())
            return true;
        return std::is_polymorphic_v<Base> &&
               (recorded.starts_with("shared_ptr<") || recorded.starts_with("unique_ptr<"));
    } else {
        return recorded == TypeName<T>();
    }
}

}  // namespace detail

// Makes T readable into an untyped (boxed) value, under its recorded name.
template <class T>
void RegisterType() {
    detail::AddRootType(std::type_index(typeid(T)),
                        detail::RootEntry{
                            TypeName<T>(),
                            platform::TypeOf<T>(),
                            [](const platform::Boxed& boxed) { return boxed.TryGet<T>() != nullptr; },
                            [](const platform::Boxed& boxed) { return detail::Write(*boxed.TryGet<T>()); },
                            [](const nlohmann::json& json) { return platform::Boxed(detail::Read<T>(json)); },
                            detail::SharedAssignment<T>::kAssign,
                        });
}

// Lets a Derived stand behind a pointer to each of Bases (Derived itself included when listed).
template <class Derived, class... Bases>
void RegisterDerived() {
    (
        [] {
            static_assert(std::is_base_of_v<Bases, Derived>, "a registered class must derive from its base");
            detail::DerivedTypes<Bases>().Add(
                std::type_index(typeid(Derived)),
                detail::DerivedEntry<Bases>{
                    TypeName<Derived>(),
                    [](const Bases& value) { return nlohmann::json(static_cast<const Derived&>(value)); },
                    [](const nlohmann::json& json) -> std::unique_ptr<Bases> {
                        auto value = std::make_unique<Derived>();
                        json.get_to(*value);
                        return value;
                    },
                });
        }(),
        ...);
}

// The value's JSON text, and in `objects` (replaced) the engine objects it refers to, in order of
// first reference. A boxed value is written as its held type, which must be registered.
template <class T>
void SerializeValue(const T& value, ObjectList& objects, std::string& json) {
    ObjectList written;
    detail::Context context{&written, nullptr};
    nlohmann::json result;
    detail::WithContext(context, [&] {
        if constexpr (std::is_same_v<T, platform::Boxed>) {
            result = nlohmann::json(value);
        } else {
            result = detail::Envelope(TypeName<T>(), detail::Write(value));
        }
    });
    // A text its reader would refuse is not written.
    if (platform::JsonValue::Depth(result) > platform::JsonValue::MaxDepth) {
        throw SerializationError(std::string("VSerialization: ") + platform::JsonDepthError().what());
    }
    json = result.dump();
    objects = std::move(written);
}

// Copies the object a boxed shared pointer read back points to into the object that `held` points
// to, when both point to an object of exactly the registered pointer's class, which can be assigned:
// whoever holds that object sees what was read, and its own listeners stay. False, changing nothing,
// for any other value.
bool AssignShared(const platform::Boxed& held, const platform::Boxed& read);

// Replaces `value` with the one read from the text, resolving references against `objects`. The
// text must hold a T (for a pointer, a class registered under it; for a boxed value, a registered
// type); otherwise SerializationError, and `value` is left as it was.
template <class T>
void DeserializeValue(T& value, const ObjectList& objects, const std::string& json) {
    detail::Context context{nullptr, &objects};
    T result{};
    detail::WithContext(context, [&] {
        nlohmann::json parsed = platform::JsonValue::Parse(json);
        if constexpr (std::is_same_v<T, platform::Boxed>) {
            parsed.get_to(result);
        } else {
            const std::string& recorded = detail::EnvelopeType(parsed);
            if (!detail::ReadsAs<T>(recorded)) {
                throw SerializationError("VSerialization: the text holds a " + recorded + ", not a " +
                                         TypeName<T>());
            }
            detail::Read(parsed.at("value"), result);
        }
    });
    value = std::move(result);
}

}  // namespace VSerialization

}  // namespace varnel

// JSON forms of the platform's values and handles, as the serialised values use them.
namespace nlohmann {

template <class T>
struct adl_serializer<platform::Ref<T>> {
    static void to_json(json& j, const platform::Ref<T>& ref) {
        const platform::Object* object = ref.AsObject();
        if (!object) {
            j = nullptr;
            return;
        }
        j = json{{"$ref", varnel::VSerialization::detail::WriteObject(object)}};
    }
    static void from_json(const json& j, platform::Ref<T>& ref) {
        if (j.is_null()) {
            ref = nullptr;
            return;
        }
        platform::Object* object = varnel::VSerialization::detail::ReadObject(j);
        T* typed = object ? dynamic_cast<T*>(object) : nullptr;
        if (object && !typed) {
            throw varnel::SerializationError("VSerialization: the referenced " + object->ToString() +
                                             " is not a " + varnel::VSerialization::TypeName<T>());
        }
        ref = typed;
    }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& pointer) {
        j = varnel::VSerialization::detail::WritePointer<T>(pointer.get());
    }
    static void from_json(const json& j, std::shared_ptr<T>& pointer) {
        pointer = varnel::VSerialization::detail::ReadPointer<T>(j);
    }
};

template <class T>
struct adl_serializer<std::unique_ptr<T>> {
    static void to_json(json& j, const std::unique_ptr<T>& pointer) {
        j = varnel::VSerialization::detail::WritePointer<T>(pointer.get());
    }
    static void from_json(const json& j, std::unique_ptr<T>& pointer) {
        pointer = varnel::VSerialization::detail::ReadPointer<T>(j);
    }
};

template <>
struct adl_serializer<platform::Boxed> {
    static void to_json(json& j, const platform::Boxed& value);
    static void from_json(const json& j, platform::Boxed& value);
};

// Entries in insertion order, as [key, value] pairs, whatever the key type.
template <class K, class V, class H, class E>
struct adl_serializer<platform::OrderedMap<K, V, H, E>> {
    static void to_json(json& j, const platform::OrderedMap<K, V, H, E>& map) {
        namespace vs = varnel::VSerialization::detail;
        j = json::array();
        for (const auto& [key, value] : map) j.push_back(json::array({vs::Write(key), vs::Write(value)}));
    }
    static void from_json(const json& j, platform::OrderedMap<K, V, H, E>& map) {
        namespace vs = varnel::VSerialization::detail;
        if (!j.is_array()) vs::FailToRead(j, "dictionary");
        platform::OrderedMap<K, V, H, E> read;
        for (const json& entry : j) {
            if (!entry.is_array() || entry.size() != 2) vs::FailToRead(entry, "dictionary entry");
            if (!read.TryAdd(vs::Read<K>(entry[0]), vs::Read<V>(entry[1]))) {
                throw varnel::SerializationError("VSerialization: the dictionary holds the key " +
                                                 platform::JsonValue::ShortText(entry[0]) + " twice");
            }
        }
        map = std::move(read);
    }
};

template <class T, class H, class E>
struct adl_serializer<platform::OrderedSet<T, H, E>> {
    static void to_json(json& j, const platform::OrderedSet<T, H, E>& set) {
        j = json::array();
        for (const T& item : set) j.push_back(varnel::VSerialization::detail::Write(item));
    }
    static void from_json(const json& j, platform::OrderedSet<T, H, E>& set) {
        namespace vs = varnel::VSerialization::detail;
        if (!j.is_array()) vs::FailToRead(j, "set");
        platform::OrderedSet<T, H, E> read;
        for (const json& item : j) {
            if (!read.Add(vs::Read<T>(item))) {
                throw varnel::SerializationError("VSerialization: the set holds " +
                                                 platform::JsonValue::ShortText(item) + " twice");
            }
        }
        set = std::move(read);
    }
};

// The math values as objects of their named fields, each read and written with the checks above.
#define VARNEL_JSON_WRITE_FIELD(field) j[#field] = varnel::VSerialization::detail::Write(v.field);
#define VARNEL_JSON_READ_FIELD(field) varnel::VSerialization::detail::Read(j.at(#field), v.field);
#define VARNEL_JSON_FIELDS(Type, ...)                                                       \
    template <>                                                                             \
    struct adl_serializer<Type> {                                                           \
        static void to_json(json& j, const Type& v) {                                       \
            j = json::object();                                                             \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VARNEL_JSON_WRITE_FIELD, __VA_ARGS__)) \
        }                                                                                   \
        static void from_json(const json& j, Type& v) {                                     \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VARNEL_JSON_READ_FIELD, __VA_ARGS__))  \
        }                                                                                   \
    }
VARNEL_JSON_FIELDS(platform::Vector2, x, y);
VARNEL_JSON_FIELDS(platform::Vector3, x, y, z);
VARNEL_JSON_FIELDS(platform::Vector4, x, y, z, w);
VARNEL_JSON_FIELDS(platform::Vector2Int, x, y);
VARNEL_JSON_FIELDS(platform::Quaternion, x, y, z, w);
VARNEL_JSON_FIELDS(platform::Color, r, g, b, a);
#undef VARNEL_JSON_FIELDS
#undef VARNEL_JSON_READ_FIELD
#undef VARNEL_JSON_WRITE_FIELD

}  // namespace nlohmann

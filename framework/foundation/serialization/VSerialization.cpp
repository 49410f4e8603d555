/*
 * Converts boxed values to JSON envelopes that carry a type name, and back, with engine objects
 * replaced by indexes into a separate list. WithContext installs the context of one run, and
 * WriteObject and ReadObject reach its list through a static pointer. A registry of root types
 * supplies the conversion functions, looked up by the value itself when writing and by the stored
 * name when reading. The Boxed adapters at the end join the registry to the JSON library.
 */
#include "framework/foundation/serialization/VSerialization.h"

#include <cstdint>

namespace varnel::VSerialization {

namespace detail {

Context*& CurrentContext() {
    static Context* current = nullptr;
    return current;
}

size_t WriteObject(const platform::Object* object) {
    Context* context = CurrentContext();
    if (!context || !context->written) {
        throw SerializationError(
            "VSerialization: an engine object can only be written inside SerializeValue");
    }
    ObjectList& list = *context->written;
    // An object already listed keeps its index, so writing A, B, A gives 0, 1, 0 and a list of
    // two. The search is linear, and its cost grows with the number of distinct objects.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].AsObject() == object) return i;
    }
    // The list takes a pointer to non-const; the cast only satisfies that, and the object is not
    // changed here.
    list.emplace_back(const_cast<platform::Object*>(object));
    return list.size() - 1;
}

platform::Object* ReadObject(const nlohmann::json& reference) {
    Context* context = CurrentContext();
    if (!context || !context->read) {
        throw SerializationError("VSerialization: an engine object can only be read inside DeserializeValue");
    }
    const nlohmann::json* index =
        reference.is_object() && reference.contains("$ref") ? &reference.at("$ref") : nullptr;
    // WriteObject hands out a size_t, and the JSON parser stores whole numbers without a sign as
    // unsigned. A reference such as -1 or 1.5 therefore fails here, before it could be converted
    // to an index.
    if (!index || !index->is_number_unsigned()) {
        throw SerializationError("VSerialization: an engine-object reference is malformed: " +
                                 platform::JsonValue::ShortText(reference));
    }
    uint64_t at = index->get<uint64_t>();
    // Indexes start at zero: with two objects in the list, 1 is the last one accepted and 2
    // throws.
    if (at >= context->read->size()) {
        throw SerializationError("VSerialization: the text refers to engine object " + std::to_string(at) +
                                 " but the object list holds " + std::to_string(context->read->size()));
    }
    return (*context->read)[at].Get();
}

nlohmann::json Envelope(const std::string& type, nlohmann::json value) {
    return nlohmann::json{{"$type", type}, {"value", std::move(value)}};
}

const std::string& EnvelopeType(const nlohmann::json& envelope) {
    // The order matters, since at() throws the library's own error on a non-object or an absent
    // key. "value" has to be present but may be null.
    if (!envelope.is_object() || !envelope.contains("$type") || !envelope.at("$type").is_string() ||
        !envelope.contains("value")) {
        throw SerializationError("VSerialization: the text does not hold a typed value: " +
                                 platform::JsonValue::ShortText(envelope));
    }
    // The reference points into `envelope`, which must outlive its use.
    return envelope.at("$type").get_ref<const std::string&>();
}

namespace {

// The root types that untyped values may be read back as; the built-in ones are always there.
class RootTypes {
  public:
    static RootTypes& Instance() {
        // Built on first use, so AddRootType works during static initialisation whichever source
        // file registers first.
        static RootTypes types;
        return types;
    }
    Registrations<RootEntry> _registrations;

  private:
    RootTypes() = default;
};

template <class T>
void AddBuiltIn() {
    RegisterType<T>();
}

bool RegisterBuiltIns() {
    AddBuiltIn<bool>();
    AddBuiltIn<int32_t>();
    AddBuiltIn<int64_t>();
    AddBuiltIn<uint8_t>();
    AddBuiltIn<float>();
    AddBuiltIn<double>();
    AddBuiltIn<std::string>();
    AddBuiltIn<platform::Vector2>();
    AddBuiltIn<platform::Vector3>();
    AddBuiltIn<platform::Vector4>();
    AddBuiltIn<platform::Vector2Int>();
    AddBuiltIn<platform::Quaternion>();
    AddBuiltIn<platform::Color>();
    AddBuiltIn<platform::Ref<platform::Object>>();
    return true;
}
// The constant exists for its initialiser, which runs the registrations during static
// initialisation.
[[maybe_unused]] const bool kBuiltInsRegistered = RegisterBuiltIns();

}  // namespace

void AddRootType(std::type_index type, RootEntry entry) {
    RootTypes::Instance()._registrations.Add(type, std::move(entry));
}

const RootEntry* FindRootTypeByName(std::string_view name) {
    return RootTypes::Instance()._registrations.FindByName(name);
}

const RootEntry* FindRootTypeFor(const platform::Boxed& value) {
    const RootEntry* found = nullptr;
    RootTypes::Instance()._registrations.ForEach([&](const RootEntry& entry) {
        // The walk goes on after a match, so `!found` keeps the first fitting entry. The type is
        // compared before the entry's own `holds` test is run.
        if (!found && entry.type == value.Type() && entry.holds(value)) found = &entry;
    });
    return found;
}

std::string RuntimeName(const std::type_info& type) { return platform::detail::DemangledName(type); }

void FailToRead(const nlohmann::json& json, const std::string& type) {
    throw SerializationError("VSerialization: " + platform::JsonValue::MismatchText(json, type));
}

// Makes `context` current while `body` runs and puts the previous one back on every way out, so
// runs can nest and an inner one returns to the outer one's list. Without the reset, the pointer
// would be left on a context that may be gone.
void WithContext(Context& context, const std::function<void()>& body) {
    Context*& current = CurrentContext();
    Context* previous = current;
    current = &context;
    try {
        body();
    } catch (const SerializationError&) {
        current = previous;
        throw;
    } catch (const nlohmann::json::exception& error) {
        current = previous;
        throw SerializationError(std::string("VSerialization: ") + error.what());
    } catch (const platform::UsageError& error) {
        // The values' own checks (a duplicate key, an argument out of range) fail the text as well.
        current = previous;
        throw SerializationError(std::string("VSerialization: ") + error.what());
    } catch (...) {
        current = previous;
        throw;
    }
    current = previous;
}

}  // namespace detail

bool AssignShared(const platform::Boxed& held, const platform::Boxed& read) {
    const detail::RootEntry* entry = detail::FindRootTypeFor(held);
    // Each test guards the next: a registered type, a function for sharing and equal types are
    // required before the call. False also covers a refusal by that function.
    return entry && entry->assignShared && read.Type() == held.Type() && entry->assignShared(held, read);
}

}  // namespace varnel::VSerialization

namespace nlohmann {

void adl_serializer<platform::Boxed>::to_json(json& j, const platform::Boxed& value) {
    namespace vs = varnel::VSerialization::detail;
    // A missing value is written as a bare null without an envelope, and from_json turns null back
    // into an empty Boxed.
    if (value.IsMissing()) {
        j = nullptr;
        return;
    }
    const vs::RootEntry* entry = vs::FindRootTypeFor(value);
    if (!entry) {
        throw varnel::SerializationError("VSerialization: type '" + value.Type().FullName() +
                                         "' is not registered and cannot be written");
    }
    j = vs::Envelope(entry->name, entry->write(value));
}

void adl_serializer<platform::Boxed>::from_json(const json& j, platform::Boxed& value) {
    namespace vs = varnel::VSerialization::detail;
    if (j.is_null()) {
        value = platform::Boxed();
        return;
    }
    const std::string& name = vs::EnvelopeType(j);
    const vs::RootEntry* entry = vs::FindRootTypeByName(name);
    if (!entry) {
        throw varnel::SerializationError("VSerialization: type '" + name +
                                         "' is not registered and cannot be read back");
    }
    // Assigned only once the read has returned, so a failure leaves `value` as it was.
    value = entry->read(j.at("value"));
}

}  // namespace nlohmann

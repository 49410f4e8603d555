/*
 * Reads single settings out of a JSON record: the public overloads forward to one template, which
 * looks the field up, converts it by the type of the variable and writes that variable only after
 * a successful conversion.
 */
#include "framework/foundation/serialization/StoredFields.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/io/JsonNumber.h"

namespace varnel::StoredFields {

namespace {

template <class T>
std::optional<T> Typed(const nlohmann::json& stored) {
    // Tested by hand because get<std::string>() throws on another JSON type, while ReadField needs
    // an empty result to keep the default.
    if constexpr (std::is_same_v<T, std::string>) {
        if (stored.is_string()) return stored.get<std::string>();
        return std::nullopt;
    } else {
        return platform::JsonNumber::Read<T>(stored);
    }
}

// Any type besides bool and int falls to the last text, so a new field type needs its own branch
// here.
template <class T>
constexpr const char* kWhat = std::is_same_v<T, bool>  ? "true or false"
                              : std::is_same_v<T, int> ? "a whole number in the int range"
                                                       : "a text";

template <class T>
void ReadField(const nlohmann::json& record, const char* field, T& value, std::string_view owner) {
    // find gives end() for a record that is not a JSON object as well, so that case also keeps the
    // default silently.
    auto stored = record.find(field);
    if (stored == record.end()) return;
    if (std::optional<T> read = Typed<T>(*stored)) {
        value = *std::move(read);
        return;
    }
    platform::Log::Error(std::string(owner) + ": the field '" + field + "' is not " + kWhat<T> +
                         " and keeps its default");
}

}  // namespace

void ReadOrKeep(const nlohmann::json& record, const char* field, bool& value, std::string_view owner) {
    ReadField(record, field, value, owner);
}

void ReadOrKeep(const nlohmann::json& record, const char* field, int& value, std::string_view owner) {
    ReadField(record, field, value, owner);
}

void ReadOrKeep(const nlohmann::json& record, const char* field, std::string& value, std::string_view owner) {
    ReadField(record, field, value, owner);
}

}  // namespace varnel::StoredFields

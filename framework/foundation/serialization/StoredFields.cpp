#include "framework/foundation/serialization/StoredFields.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/core/Log.h"

namespace varnel::StoredFields {

namespace {

template <class T>
void ReadField(const nlohmann::json& record, const char* field, T& value, std::string_view owner) {
    constexpr bool kFlag = std::is_same_v<T, bool>;
    auto stored = record.find(field);
    if (stored == record.end()) return;
    if (kFlag ? stored->is_boolean() : stored->is_string()) {
        value = stored->template get<T>();
        return;
    }
    platform::Log::Error(std::string(owner) + ": the field '" + field + "' is not " +
                         (kFlag ? "true or false" : "a text") + " and keeps its default");
}

}  // namespace

void ReadOrKeep(const nlohmann::json& record, const char* field, bool& value, std::string_view owner) {
    ReadField(record, field, value, owner);
}

void ReadOrKeep(const nlohmann::json& record, const char* field, std::string& value, std::string_view owner) {
    ReadField(record, field, value, owner);
}

}  // namespace varnel::StoredFields

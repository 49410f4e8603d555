#include "platform/io/JsonValue.h"

namespace platform {

JsonValueError::JsonValueError(const nlohmann::json& value, const std::string& type)
    : TypeMismatchError(JsonValue::MismatchText(value, type)) {}

namespace JsonValue {

std::string MismatchText(const nlohmann::json& value, const std::string& type) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return "the value " + text + " cannot be read as a " + type;
}

}  // namespace JsonValue

}  // namespace platform

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace varnel {

// Optional fields of a stored record, read one by one, so that a mistyped setting beside the data
// does not cost the data: a field of another type keeps `value` (the record's default) and is named
// in one error line behind `owner`; an absent field keeps it silently. A number reads as an int only
// when it is a whole number the int holds.
namespace StoredFields {

void ReadOrKeep(const nlohmann::json& record, const char* field, bool& value, std::string_view owner);
void ReadOrKeep(const nlohmann::json& record, const char* field, int& value, std::string_view owner);
void ReadOrKeep(const nlohmann::json& record, const char* field, std::string& value, std::string_view owner);

}  // namespace StoredFields

}  // namespace varnel

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// A value text that does not read as the number or truth value asked for.
class FormatError : public platform::UsageError {
  public:
    using platform::UsageError::UsageError;
};

// A compact text record of typed name=value entries and flags joined by "|": "f*speed=1.5|flag*ready".
// Numbers are written and read in the invariant form ("1.5") whatever the machine's locale.
namespace StringRead {

// An entry of the record. The record has no escaping: a name holding "|", "=" or "*", or a text
// holding "|" or "=", is an ArgumentError.
std::string ConstructFloat(std::string_view name, float value);
std::string ConstructBool(std::string_view name, bool value);
std::string ConstructInt(std::string_view name, int32_t value);
std::string ConstructString(std::string_view name, std::string_view value);

// For every entry holding "flag*", in record order: its text after the first "*", up to the next.
std::vector<std::string> GetFlags(std::string_view record);
bool ContainsFlag(std::string_view record, std::string_view flag);

// The value of the last entry whose whole key (prefix included, as in "f*speed") equals `name`.
// False, with a zero, false or empty value, when no entry has that key.
bool GetFloat(std::string_view record, std::string_view name, float& value);
bool GetBool(std::string_view record, std::string_view name, bool& value);
bool GetInt(std::string_view record, std::string_view name, int32_t& value);
bool GetString(std::string_view record, std::string_view name, std::string& value);

// Every entry of the type, in record order: its key without the type prefix, and its value.
void GetAllFloats(std::string_view record, std::vector<std::string>& names, std::vector<float>& values);
void GetAllBools(std::string_view record, std::vector<std::string>& names, std::vector<bool>& values);
void GetAllInts(std::string_view record, std::vector<std::string>& names, std::vector<int32_t>& values);
void GetAllStrings(std::string_view record, std::vector<std::string>& names,
                   std::vector<std::string>& values);
// The same as dictionaries; a name that occurs twice is a duplicate-key error.
platform::OrderedMap<std::string, float> GetAllFloats(std::string_view record);
platform::OrderedMap<std::string, bool> GetAllBools(std::string_view record);
platform::OrderedMap<std::string, int32_t> GetAllInts(std::string_view record);
platform::OrderedMap<std::string, std::string> GetAllStrings(std::string_view record);

// Every entry whatever its type: the key as it stands and the value text.
void GetAllTyped(std::string_view record, std::vector<std::string>& keys, std::vector<std::string>& values);
platform::OrderedMap<std::string, std::string> GetAllTyped(std::string_view record);

// The invariant text forms the record uses, and their readers (FormatError when a text does not read).
std::string FloatText(float value);
std::string IntText(int32_t value);
float ParseFloat(std::string_view text);
int32_t ParseInt(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace StringRead

}  // namespace varnel

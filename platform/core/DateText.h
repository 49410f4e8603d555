#pragma once

#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace platform {

// Dates written as text and read back.
namespace DateText {
// Reads a date written "yyyy-MM-dd" (or with '/'), optionally followed by a time of day "HH:mm",
// "HH:mm:ss" or "HH:mm:ss.fff..." after a space or a 'T'. False, and `out` untouched, for any
// other text or a date that does not exist.
bool TryParse(std::string_view text, DateTime& out);
// "yyyy-MM-dd".
std::string DateOnly(const DateTime& date);
// "yyyy-MM-dd HH:mm:ss.fff" (milliseconds cut, not rounded).
std::string Detailed(const DateTime& time);
// Reads an HTTP date in the RFC 1123 form "ddd, dd MMM yyyy HH:mm:ss GMT" with the English day and
// month names, exactly as servers write it; the day name must match the date. False, and `out`
// untouched, for anything else.
bool TryParseRfc1123(std::string_view text, DateTime& out);
// The RFC 1123 form of a time taken as GMT.
std::string Rfc1123(const DateTime& time);
}  // namespace DateText

}  // namespace platform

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
}  // namespace DateText

}  // namespace platform

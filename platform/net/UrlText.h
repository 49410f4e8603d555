#pragma once

#include <string>
#include <string_view>

namespace platform {

// Web addresses written and checked as text.
namespace UrlText {
// The text as a query value: every byte but the unreserved letters, digits and "-._~" written as
// "%XX", so no value can end the query or add a parameter of its own.
std::string EscapeQueryValue(std::string_view text);
// An address of the form "https://host...", the scheme read without regard to case, with a host.
bool IsHttps(std::string_view url);
}  // namespace UrlText

}  // namespace platform

/*
 * Percent-encodes text for use as a query value and tests whether a URL uses https and goes on to
 * something that can start a host.
 */
#include "platform/net/UrlText.h"

#include <cctype>

namespace platform {

std::string UrlText::EscapeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // A negative char would give a wrong table index below. A space, byte 0x20, becomes %20.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

bool UrlText::IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    const char first = url[kScheme.size()];
    return first != '/' && first != '?' && first != '#' && first != ':';
}

}  // namespace platform

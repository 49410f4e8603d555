#pragma once

#include <cstdio>
#include <string>

namespace platform::detail {

// printf-style text of float components, for the debug prints of the value types.
template <typename... Floats>
std::string FormatFloats(const char* format, Floats... values) {
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, format, static_cast<double>(values)...);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, static_cast<double>(values)...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace platform::detail

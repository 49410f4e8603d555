#include "platform/core/CultureText.h"

#include <charconv>
#include <cmath>
#include <locale>

namespace platform {

std::string CultureText::Float(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    const char separator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : text) {
        if (c == '.') c = separator;
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace platform

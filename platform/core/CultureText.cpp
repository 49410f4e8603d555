/*
 * Turns numbers into text with std::to_chars, which writes '.' whatever the locale, and swaps in
 * the decimal point of the global C++ locale as the last step. NaN and infinities return early as
 * words, so the digit handling sees finite values.
 */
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

std::string CultureText::Decimals(double value, int minDecimals, int maxDecimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (maxDecimals < minDecimals) maxDecimals = minDecimals;
    char buffer[400];
    auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, maxDecimals);
    std::string text(buffer, result.ptr);
    if (maxDecimals > minDecimals) {
        const size_t point = text.find('.');
        // Trimming stops at the minimum: (2.5, 0, 2) starts as "2.50" and keeps "2.5"; (30, 0, 2)
        // shrinks "30.00" to "30.", and the bare point is then dropped as well.
        size_t keep = text.size();
        while (keep > point + 1 + static_cast<size_t>(minDecimals) && text[keep - 1] == '0') --keep;
        if (keep == point + 1) keep = point;
        text.resize(keep);
    }
    // A small negative such as -0.001 rounds to "-0.00" and trims to "-0".
    if (text == "-0") text = "0";
    const char separator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

}  // namespace platform

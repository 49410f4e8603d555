#include "platform/core/DateText.h"

#include <cstdio>

#include "platform/core/Errors.h"

namespace platform {

namespace {
// Reads exactly `digits` decimal digits at `at`.
bool ReadDigits(std::string_view text, size_t& at, size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return true;
}
bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}
}  // namespace

bool DateText::TryParse(std::string_view text, DateTime& out) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || at >= text.size()) return false;
    const char separator = text[at];
    if (separator != '-' && separator != '/') return false;
    ++at;
    if (!ReadDigits(text, at, 2, month) || !Expect(text, at, separator) || !ReadDigits(text, at, 2, day))
        return false;
    int64_t fraction = 0;
    if (at < text.size()) {
        if (text[at] != ' ' && text[at] != 'T') return false;
        ++at;
        if (!ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute))
            return false;
        if (at < text.size() && (!Expect(text, at, ':') || !ReadDigits(text, at, 2, second))) return false;
        if (at < text.size()) {
            if (!Expect(text, at, '.') || at >= text.size()) return false;
            int64_t scale = DateTime::TicksPerSecond;
            for (; at < text.size(); ++at) {
                const char c = text[at];
                if (c < '0' || c > '9') return false;
                scale /= 10;
                fraction += (c - '0') * scale;
            }
        }
    }
    try {
        out = DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction);
    } catch (const ArgumentOutOfRangeError&) {
        return false;
    }
    return true;
}

std::string DateText::DateOnly(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

}  // namespace platform

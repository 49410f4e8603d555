/*
 * Parses and writes dates by hand. Both parsers move one index through the text with small readers
 * that advance it on success and stop at the first mismatch. The DateTime constructor then decides
 * whether the date exists, and its range error becomes a false result. The caller's value is
 * assigned as the last step, so a failed parse leaves it as it was.
 */
#include "platform/core/DateText.h"

#include <cstdio>

#include "platform/core/Errors.h"

namespace platform {

namespace {
// Reads exactly `digits` decimal digits at `at`.
bool ReadDigits(std::string_view text, size_t& at, size_t digits, int& value) {
    // The length check comes first, so the loop cannot index past the end. `at` moves only once
    // the whole field has been read, while `value` may hold a partial number after a failure.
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
bool ExpectText(std::string_view text, size_t& at, std::string_view expected) {
    // At the end of the text substr gives an empty view, which matches nothing expected here; an
    // index beyond the end would throw, and the readers never move `at` that far.
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
}
// Indexed by DateTime::DayOfWeek, where 0 is Sunday, so the order matters.
constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

bool DateText::TryParse(std::string_view text, DateTime& out) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || at >= text.size()) return false;
    // The first separator fixes the second: "2024-05/06" is refused.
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
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 *
                // 100,000 ticks. From the eighth digit on the scale is 0, so further digits are
                // checked but add nothing.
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

std::string DateText::Detailed(const DateTime& time) {
    const int64_t millis = time.Ticks() % DateTime::TicksPerSecond / (DateTime::TicksPerSecond / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", time.Year(), time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second(), static_cast<int>(millis));
    return text;
}

bool DateText::TryParseRfc1123(std::string_view text, DateTime& out) {
    size_t at = 0;
    int dayName = -1;
    for (int i = 0; i < 7; ++i) {
        if (text.substr(0, 3) == kDayNames[i]) dayName = i;
    }
    if (dayName < 0) return false;
    // A matched name proves the text has at least three characters, so this index is within it.
    at = 3;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ExpectText(text, at, ", ") || !ReadDigits(text, at, 2, day) || !Expect(text, at, ' ')) return false;
    for (int i = 0; i < 12 && month == 0; ++i) {
        if (text.substr(at, 3) == kMonthNames[i]) month = i + 1;
    }
    if (month == 0) return false;
    at += 3;
    if (!Expect(text, at, ' ') || !ReadDigits(text, at, 4, year) || !Expect(text, at, ' ') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second) || !ExpectText(text, at, " GMT") ||
        at != text.size())
        return false;
    DateTime read;
    try {
        read = DateTime(year, month, day, hour, minute, second);
    } catch (const ArgumentOutOfRangeError&) {
        return false;
    }
    // The day name repeats what the date implies, so it serves as a check: "Mon, 06 Nov 1994"
    // fails because that day was a Sunday.
    if (read.DayOfWeek() != dayName) return false;
    out = read;
    return true;
}

std::string DateText::Rfc1123(const DateTime& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDayNames[time.DayOfWeek()],
                  time.Day(), kMonthNames[time.Month() - 1], time.Year(), time.Hour(), time.Minute(),
                  time.Second());
    return text;
}

}  // namespace platform

/*
 * Turns text into int32, bool and float values without consulting a locale, and reports the
 * outcome as a Status beside the value. Each reader trims the text and checks its form first. The
 * two number readers then hand it to std::from_chars, which by itself would accept forms the rule
 * excludes, such as trailing text or "inf", and would refuse a leading plus. A default Result is
 * Malformed, so `return {}` is the rejection path. A float that from_chars finds out of range is
 * settled by AboveRange.
 */
#include "framework/foundation/serialization/ValueText.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace varnel::ValueText {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhite = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kWhite);
    // Text of nothing but white space becomes an empty view, which all three readers reject as
    // malformed.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters by hand, since std::tolower would follow the C locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes one sign off the front; true for a minus.
bool TakeSign(std::string_view& text) {
    // False covers both a plus and no sign at all. One sign at most is taken, so "+-5" keeps its
    // minus and fails the digit check that follows.
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Whether a decimal that the float type cannot hold lies above its range (rather than below): the
// position of its first significant digit, moved by the exponent, decides, not how it is written.
bool AboveRange(std::string_view mantissa, std::string_view exponent) {
    int64_t firstDigit = 0;  // power of ten of the first non-zero digit, plus one
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    size_t lead = whole.find_first_not_of('0');
    if (lead != std::string_view::npos) {
        // "120.5" gives 3 here; "0.05" goes through the branch below and gives -1.
        firstDigit = static_cast<int64_t>(whole.size() - lead);
    } else {
        size_t fractionLead = fraction.find_first_not_of('0');
        if (fractionLead == std::string_view::npos) return false;  // zero
        firstDigit = -static_cast<int64_t>(fractionLead);
    }
    int64_t power = 0;
    std::string_view digits = exponent;
    bool negative = TakeSign(digits);
    for (char c : digits) {
        power = power * 10 + (c - '0');
        // Stopping early also keeps a very long exponent from overflowing `power`.
        if (power > 100000) break;  // far outside any float either way
    }
    // "1e39" gives 1 + 39 = 40, so above the range; "0.001e-50" gives -2 - 50 = -52, so below it.
    return firstDigit + (negative ? -power : power) > 0;
}

}  // namespace

Result<int32_t> ReadInt(std::string_view text) {
    std::string_view body = Trim(text);
    std::string_view unsigned_ = body;
    TakeSign(unsigned_);
    // Must run before the plus is dropped from `body`: otherwise "+-5" would reach from_chars as
    // "-5" and be read.
    if (unsigned_.empty() || SkipDigits(unsigned_, 0) != unsigned_.size()) return {};
    // from_chars takes a minus but no plus.
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // "2147483648" is well formed but one past the largest int32, so it ends here and not as
    // Malformed.
    if (error == std::errc::result_out_of_range) return {Status::OutOfRange, 0};
    if (error != std::errc() || end != body.data() + body.size()) return {};
    return {Status::Read, value};
}

Result<bool> ReadBool(std::string_view text) {
    std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "True")) return {Status::Read, true};
    if (EqualsIgnoringCase(word, "False")) return {Status::Read, false};
    return {};
}

Result<float> ReadFloat(std::string_view text) {
    std::string_view body = Trim(text);
    // Compared before a sign is taken, so "-NaN" finds no digits further down and is malformed.
    if (body == "NaN") return {Status::Read, std::numeric_limits<float>::quiet_NaN()};
    std::string_view number = body;
    bool negative = TakeSign(number);
    if (number == "Infinity") {
        float infinity = std::numeric_limits<float>::infinity();
        return {Status::Read, negative ? -infinity : infinity};
    }
    // digits [. digits] [e [sign] digits], with a digit on at least one side of the point
    size_t at = SkipDigits(number, 0);
    size_t wholeDigits = at;
    size_t fractionDigits = 0;
    if (at < number.size() && number[at] == '.') {
        size_t start = at + 1;
        at = SkipDigits(number, start);
        fractionDigits = at - start;
    }
    // "5." and ".5" pass; "." and "e5" do not.
    if (wholeDigits + fractionDigits == 0) return {};
    std::string_view mantissa = number.substr(0, at);
    std::string_view exponent;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        // Kept without the 'e' but with its sign, the form AboveRange expects.
        exponent = number.substr(at + 1);
        std::string_view digits = exponent;
        TakeSign(digits);
        if (digits.empty() || SkipDigits(digits, 0) != digits.size()) return {};
    } else if (at != number.size()) {
        return {};
    }
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    float value = 0;
    auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // The sign survives in both cases: "-1e39" reads as negative infinity and "-1e-50" as
        // negative zero.
        float magnitude = AboveRange(mantissa, exponent) ? std::numeric_limits<float>::infinity() : 0.0f;
        return {Status::Read, negative ? -magnitude : magnitude};
    }
    if (error != std::errc() || end != body.data() + body.size()) return {};
    return {Status::Read, value};
}

}  // namespace varnel::ValueText

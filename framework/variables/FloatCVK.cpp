#include "framework/variables/FloatCVK.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/core/Errors.h"

namespace varnel {

namespace KeyTextParse {

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(const std::string& text, const char* kind) {
    throw platform::ArgumentError("The text \"" + text + "\" is not a valid " + kind);
}

template <class T>
T ParseNumber(const std::string& text, const char* kind) {
    std::string_view digits = Trim(text);
    // One sign at most: a plus is dropped, but not in front of a minus.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        // No infinities, NaN or hexadecimal forms: plain decimal numbers only.
        for (char c : digits)
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != 'e' &&
                c != 'E' && c != '+')
                Fail(text, kind);
    }
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) Fail(text, kind);
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

bool ParseBool(const std::string& text) {
    std::string_view word = Trim(text);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
    Fail(text, "bool");
}

int ParseInt(const std::string& text) { return ParseNumber<int>(text, "int"); }

float ParseFloat(const std::string& text) { return ParseNumber<float>(text, "float"); }

std::vector<std::string> SplitParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(';', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace KeyTextParse

platform::Boxed boolCVK::GetBoxedValueByString(const std::string& text) const {
    return KeyTextParse::ParseBool(text);
}

platform::Boxed intCVK::GetBoxedValueByString(const std::string& text) const {
    return KeyTextParse::ParseInt(text);
}

platform::Boxed floatCVK::GetBoxedValueByString(const std::string& text) const {
    return KeyTextParse::ParseFloat(text);
}

platform::Boxed stringCVK::GetBoxedValueByString(const std::string& text) const { return text; }

platform::Boxed ListintCVK::GetBoxedValueByString(const std::string& text) const {
    std::vector<int> list;
    for (const std::string& part : KeyTextParse::SplitParts(text))
        list.push_back(KeyTextParse::ParseInt(part));
    return list;
}

platform::Boxed ListfloatCVK::GetBoxedValueByString(const std::string& text) const {
    std::vector<float> list;
    for (const std::string& part : KeyTextParse::SplitParts(text))
        list.push_back(KeyTextParse::ParseFloat(part));
    return list;
}

platform::Boxed ListstringCVK::GetBoxedValueByString(const std::string& text) const {
    return KeyTextParse::SplitParts(text);
}

}  // namespace varnel

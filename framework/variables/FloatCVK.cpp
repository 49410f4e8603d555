/*
 * Turns authored text into boxed values for the built-in key types. Each scalar key hands its text
 * to a KeyTextParse function, which reads it through ValueText and passes the result to Checked,
 * so a failed read becomes an ArgumentError; the string key boxes its text unchanged.
 */
#include "framework/variables/FloatCVK.h"

#include "framework/foundation/serialization/ValueText.h"
#include "platform/core/Errors.h"

namespace varnel {

namespace KeyTextParse {

namespace {
[[noreturn]] void Fail(const std::string& text, const char* kind) {
    throw platform::ArgumentError("The text \"" + text + "\" is not a valid " + kind);
}

// Unwraps a read result; the value is used only after Ok() holds, since Fail never returns.
template <class T>
T Checked(const ValueText::Result<T>& read, const std::string& text, const char* kind) {
    if (!read.Ok()) Fail(text, kind);
    return read.value;
}

}  // namespace

bool ParseBool(const std::string& text) { return Checked(ValueText::ReadBool(text), text, "bool"); }

int ParseInt(const std::string& text) { return Checked(ValueText::ReadInt(text), text, "int"); }

float ParseFloat(const std::string& text) { return Checked(ValueText::ReadFloat(text), text, "float"); }

// "1;;2" gives "1", "" and "2"; an empty text gives one empty part, so the result is never empty.
std::vector<std::string> SplitParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(';', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        // After a trailing ";" start equals the text's length, which substr accepts, yielding a
        // last empty part.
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

VARNEL_KEY_COMPILED_HERE(bool);
VARNEL_KEY_COMPILED_HERE(int);
VARNEL_KEY_COMPILED_HERE(float);
VARNEL_KEY_COMPILED_HERE(std::string);

}  // namespace varnel

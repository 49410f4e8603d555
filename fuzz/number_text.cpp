// Number and text reading: the one number rule and the typed text record.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "framework/foundation/serialization/StringRead.h"
#include "framework/variables/FloatCVK.h"
#include "fuzz/FuzzEntries.h"
#include "platform/core/Errors.h"

namespace qvfuzz {

namespace {

bool Same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

// Runs a reader: its value, or nothing for one of the project's own errors.
template <class Read>
auto Try(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const platform::UsageError&) {
        return std::nullopt;
    }
}

// The record's reader and the key parser follow one rule: they accept the same texts, as the same numbers.
void ExpectOneRule(std::string_view input) {
    const std::string text(input);
    auto recordInt = Try([&] { return varnel::StringRead::ParseInt(text); });
    auto keyInt = Try([&] { return varnel::KeyTextParse::ParseInt(text); });
    if (recordInt != keyInt) throw FuzzFault("two rules for an int: '" + text + "'");
    auto recordFloat = Try([&] { return varnel::StringRead::ParseFloat(text); });
    auto keyFloat = Try([&] { return varnel::KeyTextParse::ParseFloat(text); });
    if (recordFloat.has_value() != keyFloat.has_value() || (recordFloat && !Same(*recordFloat, *keyFloat)))
        throw FuzzFault("two rules for a float: '" + text + "'");
    auto recordBool = Try([&] { return varnel::StringRead::ParseBool(text); });
    auto keyBool = Try([&] { return varnel::KeyTextParse::ParseBool(text); });
    if (recordBool != keyBool) throw FuzzFault("two rules for a bool: '" + text + "'");
}

// A float out of range goes the way of its magnitude: infinity only for a huge number, zero only
// for a tiny one. A double (with its wider range) tells which a plain decimal is.
void ExpectMagnitude(std::string_view input, float value) {
    std::string_view text = input;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double wide = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(wide)) return;
    if (std::isinf(value) && std::fabs(wide) < 1e38) throw FuzzFault("a small number reads as infinity");
    if (value == 0 && std::fabs(wide) > 1e-30) throw FuzzFault("a large number reads as zero");
}

}  // namespace

void NumberText(std::string_view input) {
    using namespace varnel::StringRead;
    ExpectOneRule(input);
    try {
        float value = ParseFloat(input);
        if (!Same(ParseFloat(FloatText(value)), value)) throw FuzzFault("a float does not read back");
        ExpectMagnitude(input, value);
    } catch (const platform::UsageError&) {
    }
    try {
        int32_t value = ParseInt(input);
        if (ParseInt(IntText(value)) != value) throw FuzzFault("an int does not read back");
        if (std::fabs(ParseFloat(input) - static_cast<float>(value)) > std::fabs(value) * 1e-6f)
            throw FuzzFault("an int reads as another float");
    } catch (const platform::UsageError&) {
    }
    try {
        ParseBool(input);
    } catch (const platform::UsageError&) {
    }

    // The input as a record, and its first half as a name and its second as a text.
    std::string record(input);
    try {
        GetAllTyped(record);
        GetAllFloats(record);
        GetAllInts(record);
        GetAllBools(record);
        GetAllStrings(record);
        GetFlags(record);
    } catch (const platform::UsageError&) {
    }
    std::string_view name = input.substr(0, input.size() / 2);
    std::string_view text = input.substr(input.size() / 2);
    try {
        std::string entry = ConstructString(name, text);
        std::string read;
        if (!GetString(entry, "s*" + std::string(name), read) || read != text)
            throw FuzzFault("a text entry does not read back");
        auto all = GetAllStrings(entry);
        if (all.Count() != 1 || all.Get(std::string(name)) != text)
            throw FuzzFault("a text entry reads as others");
    } catch (const platform::UsageError&) {
    }
}

}  // namespace qvfuzz

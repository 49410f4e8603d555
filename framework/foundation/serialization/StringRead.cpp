/*
 * Builds single entries of a text record and reads whole records back. The Construct functions
 * format a value and go through Entry; joining the entries with "|" is left to the caller. The
 * readers split the record afresh on each call, choose entries by the type marker in the key and
 * pass the value text to a Parse function, so no state is kept between calls. The single getters
 * want the full key and take the last match, while the typed list forms return each match with its
 * marker removed.
 */
#include "framework/foundation/serialization/StringRead.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "framework/foundation/serialization/ValueText.h"

namespace varnel::StringRead {

namespace {

constexpr std::string_view kFloatPrefix = "f*";
constexpr std::string_view kBoolPrefix = "b*";
constexpr std::string_view kIntPrefix = "i*";
constexpr std::string_view kStringPrefix = "s*";
constexpr std::string_view kFlagPrefix = "flag*";

// Splitting keeps empty entries: "" is one empty entry, "a|" two.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into `text`, so they are valid only as long as the characters behind it.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Without a "=" the find gives npos and substr returns the whole entry, so "flag*ready" is its own
// key.
std::string_view KeyOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// The text between the first and the second "="; an entry without "=" has no value to read.
std::string_view ValueOf(std::string_view entry) {
    size_t first = entry.find('=');
    if (first == std::string_view::npos)
        throw platform::ArgumentOutOfRangeError("Index was outside the bounds of the array.");
    // Cutting at a second "=" means that "f*a=1=2" yields "1", while "f*a=" yields an empty text.
    std::string_view rest = entry.substr(first + 1);
    return rest.substr(0, rest.find('='));
}

// Removes each occurrence of the prefix, not just a leading one: "f*af*b" without "f*" becomes
// "ab". Entry refuses "*" in names, so a key written by this code holds its marker once, at the
// start.
std::string WithoutPrefix(std::string_view key, std::string_view prefix) {
    std::string name;
    size_t start = 0;
    for (size_t at = key.find(prefix); at != std::string_view::npos; at = key.find(prefix, start)) {
        name.append(key.substr(start, at - start));
        start = at + prefix.size();
    }
    name.append(key.substr(start));
    return name;
}

// An entry belongs to a type when its key holds the type's prefix; what its value holds does not count.

// The value text of the last entry of that prefix whose key is `name`.
bool Find(std::string_view record, std::string_view prefix, std::string_view name,
          std::string_view& valueText) {
    bool found = false;
    for (std::string_view entry : Split(record, '|')) {
        // Both tests look at the key: it must hold the marker and equal `name` in full. Asking for
        // "speed" therefore finds nothing in "f*speed=1", since the key is "f*speed". An entry
        // that fails either test is passed over before ValueOf, so a missing "=" throws only for
        // the entry asked for.
        if (KeyOf(entry).find(prefix) == std::string_view::npos || KeyOf(entry) != name) continue;
        // No early exit, so a later entry replaces an earlier one: "f*a=1|f*a=2" gives "2".
        valueText = ValueOf(entry);
        found = true;
    }
    return found;
}

// Fills two parallel lists, where names[i] belongs to values[i]. They are emptied first, so
// nothing from an earlier call remains. A throw from ValueOf or `parse` ends the walk with the
// lists partly filled, so their contents count only after a normal return.
template <class V, class Parse>
void GetAll(std::string_view record, std::string_view prefix, std::vector<std::string>& names,
            std::vector<V>& values, Parse parse) {
    names.clear();
    values.clear();
    for (std::string_view entry : Split(record, '|')) {
        if (KeyOf(entry).find(prefix) == std::string_view::npos) continue;
        names.push_back(WithoutPrefix(KeyOf(entry), prefix));
        values.push_back(parse(ValueOf(entry)));
    }
}

template <class V>
platform::OrderedMap<std::string, V> ToDictionary(const std::vector<std::string>& names,
                                                  const std::vector<V>& values) {
    platform::OrderedMap<std::string, V> dictionary;
    // V(...) turns the proxy object that std::vector<bool> yields into a plain bool. Add meets a
    // repeated name as a duplicate, unlike the single getters, which take the last one.
    for (size_t i = 0; i < names.size(); ++i) dictionary.Add(names[i], V(values[i]));
    return dictionary;
}

// The parallel-array form of a reader, gathered into a dictionary.
template <class V, class Read>
platform::OrderedMap<std::string, V> AsDictionary(std::string_view record, Read read) {
    std::vector<std::string> names;
    std::vector<V> values;
    read(record, names, values);
    return ToDictionary(names, values);
}

// The parse step for texts: GetAll needs a callable, and the copy frees the result from the
// lifetime of the record.
std::string Same(std::string_view text) { return std::string(text); }

// The record has no escaping, so a name that holds a separator or a type marker would read back as
// another entry: it is refused when written.
std::string Entry(std::string_view prefix, std::string_view name, std::string_view value) {
    // Only the name is tested here. Number and truth texts hold no separators, and ConstructString
    // tests its own text before it calls this.
    if (name.find_first_of("|=*") != std::string_view::npos) {
        throw platform::ArgumentError("StringRead: the name '" + std::string(name) +
                                      "' holds '|', '=' or '*', which an entry name cannot hold");
    }
    std::string entry(prefix);
    entry += name;
    entry += '=';
    entry += value;
    return entry;
}

}  // namespace

std::string FloatText(float value) {
    // Spelled out before the general case because to_chars would write "nan" and "inf" instead.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // to_chars picks the shortest text that reads back as the same float, so 0.1f becomes "0.1".
    // That fits well within 32 characters, and since no terminating zero is written, the string is
    // bounded by result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string IntText(int32_t value) { return std::to_string(value); }

float ParseFloat(std::string_view text) {
    auto read = ValueText::ReadFloat(text);
    if (!read.Ok())
        throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
    return read.value;
}

int32_t ParseInt(std::string_view text) {
    auto read = ValueText::ReadInt(text);
    // Tested ahead of the general failure, so that a whole number beyond the int32 range gets a
    // message of its own and not the one for a wrong format.
    if (read.status == ValueText::Status::OutOfRange) {
        throw FormatError("Value was either too large or too small for an Int32: \"" + std::string(text) +
                          "\"");
    }
    if (!read.Ok())
        throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
    return read.value;
}

bool ParseBool(std::string_view text) {
    auto read = ValueText::ReadBool(text);
    if (!read.Ok())
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    return read.value;
}

std::string ConstructFloat(std::string_view name, float value) {
    return Entry(kFloatPrefix, name, FloatText(value));
}
std::string ConstructBool(std::string_view name, bool value) {
    return Entry(kBoolPrefix, name, value ? "True" : "False");
}
std::string ConstructInt(std::string_view name, int32_t value) {
    return Entry(kIntPrefix, name, IntText(value));
}
std::string ConstructString(std::string_view name, std::string_view value) {
    // A "|" would end the entry early and a "=" would cut the value when it is read. A "*" may
    // stay, because the typed readers look for their marker in the key alone: "s*note=a*b" gives
    // back "a*b".
    if (value.find_first_of("|=") != std::string_view::npos) {
        throw platform::ArgumentError("StringRead: the text '" + std::string(value) +
                                      "' holds '|' or '=', which an entry cannot hold");
    }
    return Entry(kStringPrefix, name, value);
}

std::vector<std::string> GetFlags(std::string_view record) {
    std::vector<std::string> flags;
    for (std::string_view entry : Split(record, '|')) {
        if (entry.find(kFlagPrefix) == std::string_view::npos) continue;
        // Starts behind the first "*" and stops at the next one or at the end, so "flag*ready" and
        // "flag*ready*2" both give "ready".
        std::string_view rest = entry.substr(entry.find('*') + 1);
        flags.emplace_back(rest.substr(0, rest.find('*')));
    }
    return flags;
}

bool ContainsFlag(std::string_view record, std::string_view flag) {
    for (const std::string& each : GetFlags(record)) {
        // The whole flag text must match, so "ready" is not found in "flag*ready2".
        if (each == flag) return true;
    }
    return false;
}

bool GetFloat(std::string_view record, std::string_view name, float& value) {
    std::string_view text;
    bool found = Find(record, kFloatPrefix, name, text);
    // A missing entry overwrites `value` with zero, so a default set by the caller does not
    // survive. A text that does not parse throws before the assignment and leaves `value` as it
    // was. The bool and int getters work the same way.
    value = found ? ParseFloat(text) : 0.0f;
    return found;
}

bool GetBool(std::string_view record, std::string_view name, bool& value) {
    std::string_view text;
    bool found = Find(record, kBoolPrefix, name, text);
    value = found ? ParseBool(text) : false;
    return found;
}

bool GetInt(std::string_view record, std::string_view name, int32_t& value) {
    std::string_view text;
    bool found = Find(record, kIntPrefix, name, text);
    value = found ? ParseInt(text) : 0;
    return found;
}

bool GetString(std::string_view record, std::string_view name, std::string& value) {
    std::string_view text;
    bool found = Find(record, kStringPrefix, name, text);
    value = found ? std::string(text) : std::string();
    return found;
}

void GetAllFloats(std::string_view record, std::vector<std::string>& names, std::vector<float>& values) {
    GetAll(record, kFloatPrefix, names, values, ParseFloat);
}
void GetAllBools(std::string_view record, std::vector<std::string>& names, std::vector<bool>& values) {
    GetAll(record, kBoolPrefix, names, values, ParseBool);
}
void GetAllInts(std::string_view record, std::vector<std::string>& names, std::vector<int32_t>& values) {
    GetAll(record, kIntPrefix, names, values, ParseInt);
}
void GetAllStrings(std::string_view record, std::vector<std::string>& names,
                   std::vector<std::string>& values) {
    GetAll(record, kStringPrefix, names, values, Same);
}

platform::OrderedMap<std::string, float> GetAllFloats(std::string_view record) {
    // The lambda is needed because GetAllFloats is overloaded and its bare name cannot be passed
    // as a template argument to deduce; the three arguments select the list form.
    return AsDictionary<float>(record, [](auto r, auto& n, auto& v) { GetAllFloats(r, n, v); });
}
platform::OrderedMap<std::string, bool> GetAllBools(std::string_view record) {
    return AsDictionary<bool>(record, [](auto r, auto& n, auto& v) { GetAllBools(r, n, v); });
}
platform::OrderedMap<std::string, int32_t> GetAllInts(std::string_view record) {
    return AsDictionary<int32_t>(record, [](auto r, auto& n, auto& v) { GetAllInts(r, n, v); });
}
platform::OrderedMap<std::string, std::string> GetAllStrings(std::string_view record) {
    return AsDictionary<std::string>(record, [](auto r, auto& n, auto& v) { GetAllStrings(r, n, v); });
}

void GetAllTyped(std::string_view record, std::vector<std::string>& keys, std::vector<std::string>& values) {
    keys.clear();
    values.clear();
    for (std::string_view entry : Split(record, '|')) {
        // Taken before either list grows, so when an entry without "=" throws, keys and values
        // still have the same length.
        std::string_view value = ValueOf(entry);
        keys.emplace_back(KeyOf(entry));
        values.emplace_back(value);
    }
}

platform::OrderedMap<std::string, std::string> GetAllTyped(std::string_view record) {
    return AsDictionary<std::string>(record, [](auto r, auto& n, auto& v) { GetAllTyped(r, n, v); });
}

}  // namespace varnel::StringRead

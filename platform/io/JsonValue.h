#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/io/JsonNumber.h"

namespace platform {

// A JSON value that does not fit the type it is read as.
class JsonValueError : public TypeMismatchError {
  public:
    JsonValueError(const nlohmann::json& value, const std::string& type);
};

// JSON text nested deeper than JsonValue::MaxDepth: damaged, as text that is no JSON is.
class JsonDepthError : public UsageError {
  public:
    JsonDepthError();
};

// Values of outside JSON read with the checks of JsonNumber at every depth: each number inside a
// list, an array, a set, a dictionary or a pair (nested to any depth) reads only as a type that
// holds it exactly, and floats JSON cannot hold are written as their texts wherever they stand.
// The standard containers keep the JSON forms the JSON package gives them (a dictionary with text
// keys as an object, any other as a list of [key, value] pairs); every other type goes through its
// own to_json / from_json.
namespace JsonValue {

// The deepest nesting of lists and objects a JSON text may have (a list or object holding only
// plain values is one level deep). Reading, writing, copying and comparing a value recurse once a
// level, so a deeper text is damaged wherever it comes from, and no writer writes one.
inline constexpr size_t MaxDepth = 256;

// Parses outside JSON text: the package's parse_error for text that is no JSON, JsonDepthError
// for text nested deeper than MaxDepth (found before anything is built).
nlohmann::json Parse(std::string_view text);
// As Parse, but a discarded value (`is_discarded()`) for text that Parse refuses.
nlohmann::json ParseOrDiscarded(std::string_view text);

// How deeply the value nests lists and objects, found without recursion.
size_t Depth(const nlohmann::json& value);

// The value's JSON text (indented by `indent` spaces a level, or compact for -1) when it is at most
// `limit` bytes; nothing when it is longer, with no more than `limit` + 1 bytes ever written. Writing
// recurses once a level: the value nests no deeper than MaxDepth, or the limit is small.
std::optional<std::string> Dump(
    const nlohmann::json& value, size_t limit, int indent = -1,
    nlohmann::json::error_handler_t handler = nlohmann::json::error_handler_t::strict);

// The value's compact JSON for a message: at most 80 characters, a longer text cut to 77 and "...",
// and never written further than that.
std::string ShortText(const nlohmann::json& value);

// "the value <json> cannot be read as a <type>", the JSON as ShortText gives it.
std::string MismatchText(const nlohmann::json& value, const std::string& type);

namespace detail {

template <class T>
struct Shape {
    static constexpr bool sequence = false, fixed = false, set = false, map = false, pair = false;
};
template <class T, class A>
struct Shape<std::vector<T, A>> : Shape<void> {
    static constexpr bool sequence = true;
};
template <class T, class A>
struct Shape<std::deque<T, A>> : Shape<void> {
    static constexpr bool sequence = true;
};
template <class T, class A>
struct Shape<std::list<T, A>> : Shape<void> {
    static constexpr bool sequence = true;
};
template <class T, size_t N>
struct Shape<std::array<T, N>> : Shape<void> {
    static constexpr bool fixed = true;
};
template <class T, class C, class A>
struct Shape<std::set<T, C, A>> : Shape<void> {
    static constexpr bool set = true;
};
template <class T, class C, class A>
struct Shape<std::multiset<T, C, A>> : Shape<void> {
    static constexpr bool set = true;
};
template <class T, class H, class E, class A>
struct Shape<std::unordered_set<T, H, E, A>> : Shape<void> {
    static constexpr bool set = true;
};
template <class T, class H, class E, class A>
struct Shape<std::unordered_multiset<T, H, E, A>> : Shape<void> {
    static constexpr bool set = true;
};
template <class K, class V, class C, class A>
struct Shape<std::map<K, V, C, A>> : Shape<void> {
    static constexpr bool map = true;
};
template <class K, class V, class C, class A>
struct Shape<std::multimap<K, V, C, A>> : Shape<void> {
    static constexpr bool map = true;
};
template <class K, class V, class H, class E, class A>
struct Shape<std::unordered_map<K, V, H, E, A>> : Shape<void> {
    static constexpr bool map = true;
};
template <class K, class V, class H, class E, class A>
struct Shape<std::unordered_multimap<K, V, H, E, A>> : Shape<void> {
    static constexpr bool map = true;
};
template <class A, class B>
struct Shape<std::pair<A, B>> : Shape<void> {
    static constexpr bool pair = true;
};

// A dictionary whose keys are texts, written as a JSON object.
template <class T>
constexpr bool kTextKeys = std::is_same_v<typename T::key_type, std::string>;

template <class T>
std::string NameOf() {
    return TypeOf<T>().FullName();
}

}  // namespace detail

template <class T>
nlohmann::json Write(const T& value);

// Replaces `value` with the JSON's; JsonValueError (or the package's error, from a type's own
// from_json) when it does not fit, with `value` then in an unspecified state.
template <class T>
void Read(const nlohmann::json& json, T& value);

template <class T>
T Read(const nlohmann::json& json) {
    T value{};
    Read(json, value);
    return value;
}

template <class T>
nlohmann::json Write(const T& value) {
    using S = detail::Shape<T>;
    if constexpr (JsonNumber::kIsNumber<T>) {
        return JsonNumber::Write(value);
    } else if constexpr (S::sequence || S::fixed || S::set) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (S::map) {
        if constexpr (detail::kTextKeys<T>) {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, item] : value) object[key] = Write(item);
            return object;
        } else {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [key, item] : value)
                list.push_back(nlohmann::json::array({Write(key), Write(item)}));
            return list;
        }
    } else if constexpr (S::pair) {
        return nlohmann::json::array({Write(value.first), Write(value.second)});
    } else {
        return nlohmann::json(value);
    }
}

template <class T>
void Read(const nlohmann::json& json, T& value) {
    using S = detail::Shape<T>;
    if constexpr (JsonNumber::kIsNumber<T>) {
        auto number = JsonNumber::Read<T>(json);
        if (!number) throw JsonValueError(json, detail::NameOf<T>());
        value = *number;
    } else if constexpr (S::sequence || S::set) {
        if (!json.is_array()) throw JsonValueError(json, S::set ? "set" : "list");
        T read;
        for (const nlohmann::json& item : json) {
            auto element = Read<typename T::value_type>(item);
            if constexpr (S::set) {
                read.insert(std::move(element));
            } else {
                read.push_back(std::move(element));
            }
        }
        value = std::move(read);
    } else if constexpr (S::fixed) {
        if (!json.is_array() || json.size() != value.size())
            throw JsonValueError(json, "list of " + std::to_string(value.size()));
        for (size_t i = 0; i < value.size(); ++i) Read(json[i], value[i]);
    } else if constexpr (S::map) {
        using Key = typename T::key_type;
        using Item = typename T::mapped_type;
        T read;
        if constexpr (detail::kTextKeys<T>) {
            if (!json.is_object()) throw JsonValueError(json, "dictionary");
            for (const auto& [key, item] : json.items()) read.emplace(key, Read<Item>(item));
        } else {
            if (!json.is_array()) throw JsonValueError(json, "dictionary");
            for (const nlohmann::json& entry : json) {
                if (!entry.is_array() || entry.size() != 2) throw JsonValueError(entry, "dictionary entry");
                read.emplace(Read<Key>(entry[0]), Read<Item>(entry[1]));
            }
        }
        value = std::move(read);
    } else if constexpr (S::pair) {
        if (!json.is_array() || json.size() != 2) throw JsonValueError(json, "pair");
        Read(json[0], value.first);
        Read(json[1], value.second);
    } else {
        json.get_to(value);
    }
}

}  // namespace JsonValue

}  // namespace platform

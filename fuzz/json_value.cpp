// Serialised values: the boxed path and the typed path of a few value types.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/serialization/VSerialization.h"
#include "fuzz/FuzzEntries.h"
#include "platform/core/Errors.h"
#include "platform/io/JsonValue.h"

namespace qvfuzz {

namespace {

// A number read from an envelope is the number the text holds: exactly for integers and truth
// values, to float precision for floats.
template <class T>
void ExpectSameNumber(const std::string& text, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        const nlohmann::json written = platform::JsonValue::Parse(text).at("value");
        if constexpr (std::is_floating_point_v<T>) {
            if (!written.is_number()) return;  // the texts of the non-finite values
            double number = written.get<double>();
            if (std::fabs(static_cast<double>(value) - number) > std::fabs(number) * 1e-6)
                throw FuzzFault("a float reads as another number: " + text);
        } else if (nlohmann::json(value) != written) {
            throw FuzzFault("a value reads as another number: " + text);
        }
    }
}

// Reads the text as a T; what reads must write a text that reads back to the same text.
template <class T>
void ReadBack(const std::string& text) {
    namespace vs = varnel::VSerialization;
    try {
        T value{};
        vs::ObjectList objects;
        vs::DeserializeValue(value, objects, text);
        ExpectSameNumber(text, value);
        std::string written;
        vs::SerializeValue(value, objects, written);
        T again{};
        vs::DeserializeValue(again, objects, written);
        std::string rewritten;
        vs::SerializeValue(again, objects, rewritten);
        if (rewritten != written) throw FuzzFault("a value does not read back as written: " + written);
    } catch (const platform::UsageError&) {
    }
}

}  // namespace

void JsonValue(std::string_view input) {
    const std::string text(input);
    ReadBack<platform::Boxed>(text);
    ReadBack<int32_t>(text);
    ReadBack<uint8_t>(text);
    ReadBack<float>(text);
    ReadBack<double>(text);
    ReadBack<bool>(text);
    ReadBack<std::vector<float>>(text);
    ReadBack<platform::Vector3>(text);
    ReadBack<platform::Vector2Int>(text);
    ReadBack<platform::OrderedMap<int32_t, std::string>>(text);
    ReadBack<platform::OrderedSet<std::string>>(text);
}

}  // namespace qvfuzz

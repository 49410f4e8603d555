#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// Numbers and truth values in outside JSON, read with a kind and range check: a JSON value reads
// as an arithmetic T only when T holds it exactly (an integer without fraction, inside the range;
// a float inside the range; a truth value as bool only). Floats that JSON numbers cannot hold are
// written as the texts "NaN", "Infinity" and "-Infinity" and read back from them.
namespace JsonNumber {

template <class T>
constexpr bool kIsNumber = std::is_arithmetic_v<T>;

template <class T>
std::optional<T> Read(const nlohmann::json& json) {
    static_assert(kIsNumber<T>);
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) return json.get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            auto value = json.get<uint64_t>();
            if (std::in_range<T>(value)) return static_cast<T>(value);
        } else if (json.is_number_integer()) {
            auto value = json.get<int64_t>();
            if (std::in_range<T>(value)) return static_cast<T>(value);
        } else if (json.is_number_float()) {
            // A whole number written with a point or an exponent ("3.0", "1e3") still reads.
            double value = json.get<double>();
            constexpr double kLimit = 9223372036854775808.0;  // 2^63: every int64 lies below
            if (std::isfinite(value) && value == std::trunc(value) && value >= -kLimit && value < kLimit) {
                auto whole = static_cast<int64_t>(value);
                if (std::in_range<T>(whole)) return static_cast<T>(whole);
            }
        }
        return std::nullopt;
    } else {
        if (json.is_number_float()) {
            // A parsed number too large for a double reads as infinite: outside every range.
            double value = json.get<double>();
            if (std::isfinite(value) &&
                std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max()))
                return static_cast<T>(value);
        } else if (json.is_number_unsigned()) {
            return static_cast<T>(json.get<uint64_t>());
        } else if (json.is_number_integer()) {
            return static_cast<T>(json.get<int64_t>());
        } else if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
            if (text == "Infinity") return std::numeric_limits<T>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
        }
        return std::nullopt;
    }
}

template <class T>
nlohmann::json Write(T value) {
    static_assert(kIsNumber<T>);
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

}  // namespace JsonNumber

}  // namespace platform

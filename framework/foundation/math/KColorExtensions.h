/*
 * Returns changed copies of a colour; both functions take it by value, so the caller's colour
 * stays as it is.
 */
#pragma once

#include <optional>

#include "platform/math/Color.h"

namespace varnel {

// Colour component replacement with the colour first.
namespace KColorExtensions {

inline platform::Color WithAlpha(platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// An omitted component keeps its old value, while an explicit 0 replaces it: With(c, std::nullopt,
// 0.0f) clears only green.
inline platform::Color With(platform::Color color, std::optional<float> r = std::nullopt,
                            std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                            std::optional<float> a = std::nullopt) {
    return platform::Color{r.value_or(color.r), g.value_or(color.g), b.value_or(color.b),
                           a.value_or(color.a)};
}

}  // namespace KColorExtensions
}  // namespace varnel

#pragma once

#include <optional>

#include "platform/math/Vector3.h"

namespace tavik {

// Vector helpers the library's components and the game share; random draws come from the engine's
// shared generator.
namespace Vector3Extensions {

// A copy with each selected component multiplied by its own uniform draw in [minValue, maxValue]:
// all three when xyz is given (true or false alike), else each component whose flag is given.
// With no flag the vector comes back unchanged and nothing is drawn.
platform::Vector3 WithRandom(platform::Vector3 original, float minValue, float maxValue,
                             std::optional<bool> xyz = std::nullopt, std::optional<bool> x = std::nullopt,
                             std::optional<bool> y = std::nullopt, std::optional<bool> z = std::nullopt);

}  // namespace Vector3Extensions

}  // namespace tavik

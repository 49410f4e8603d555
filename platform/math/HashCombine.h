/*
 * Turns float components into one hash in which order counts, and -0 and +0 hash alike.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform::detail {

// Hashes a float by its bits, with -0 folded onto +0.
inline std::size_t HashFloat(float f) {
    return std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(f == 0.0f ? 0.0f : f));
}

// Mixing in the shifted seed makes each step depend on the values before it.
inline void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

template <typename... Floats>
std::size_t HashFloats(Floats... values) {
    std::size_t seed = 0;
    (HashCombine(seed, HashFloat(values)), ...);
    return seed;
}

}  // namespace platform::detail

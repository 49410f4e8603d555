/*
 * Bit flags for a state's condition, with operators so that values combine and test without casts.
 */
#pragma once

#include <cstdint>

namespace varnel {

// What a state reports of itself through Flags.
enum class StateFlags : uint32_t { Nothing = 0, Running = 1, Finished = 2, Initialized = 4 };

constexpr StateFlags operator|(StateFlags a, StateFlags b) {
    return static_cast<StateFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr StateFlags operator&(StateFlags a, StateFlags b) {
    return static_cast<StateFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
// Needs all bits of flag, so Running | Finished fails on Running alone; Nothing always passes.
constexpr bool HasFlag(StateFlags flags, StateFlags flag) { return (flags & flag) == flag; }

}  // namespace varnel

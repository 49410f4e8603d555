#pragma once

#include <type_traits>

// Bit operators for an enumeration whose values combine as flags, defined in the enumeration's own
// namespace so that lookup finds them: PLATFORM_FLAGS(MyOptions);
// HasFlag(options, flag) tells whether any bit of `flag` is set.
#define PLATFORM_FLAGS(Enum)                                             \
    constexpr Enum operator|(Enum a, Enum b) {                           \
        using U = std::underlying_type_t<Enum>;                          \
        return static_cast<Enum>(static_cast<U>(a) | static_cast<U>(b)); \
    }                                                                    \
    constexpr Enum operator&(Enum a, Enum b) {                           \
        using U = std::underlying_type_t<Enum>;                          \
        return static_cast<Enum>(static_cast<U>(a) & static_cast<U>(b)); \
    }                                                                    \
    constexpr bool HasFlag(Enum options, Enum flag) {                    \
        using U = std::underlying_type_t<Enum>;                          \
        return (static_cast<U>(options) & static_cast<U>(flag)) != 0;    \
    }

#pragma once

#include <cstdint>

#include "platform/math/Color.h"

namespace platform {

// A colour of four bytes, as authored swatches store it; 255 reads as 1.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace platform

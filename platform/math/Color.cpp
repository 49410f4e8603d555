/*
 * Converts colours between RGB and HSV and formats them as text. Both conversions split the hue
 * circle into six sectors, with red at 0, green at 2 and blue at 4, so a change to the sector
 * layout must be made in both.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <ostream>

#include "platform/math/MathText.h"

namespace platform {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // All components are equal, so there is no hue, and dividing by delta would be a division by
    // zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, and the hue wraps to
    // about 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // Starting from white supplies the alpha of 1; only r, g and b are replaced.
    Color result = white;
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else {
        const float sector = (h - std::floor(h)) * 6.0f;
        // A tiny negative hue can round to a full 6.0 here; the remainder brings it back to sector
        // 0, red.
        const int index = Mathf::FloorToInt(sector) % 6;
        const float f = sector - std::floor(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (index) {
            case 0:
                result = {v, t, p};
                break;
            case 1:
                result = {q, v, p};
                break;
            case 2:
                result = {p, v, t};
                break;
            case 3:
                result = {p, q, v};
                break;
            case 4:
                result = {t, p, v};
                break;
            default:
                result = {v, p, q};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

std::string Color::ToString() const {
    return detail::FormatFloats("RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
}
std::ostream& operator<<(std::ostream& out, Color c) { return out << c.ToString(); }

}  // namespace platform

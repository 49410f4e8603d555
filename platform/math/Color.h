/*
 * Defines the colour value type with its arithmetic, interpolation, named constants and hash.
 * Nearly everything is constexpr and works on the four components separately, alpha included,
 * without clamping, so results may leave [0, 1]. The compound operators are built on the binary
 * ones, and Lerp on LerpUnclamped, so each formula is kept in one place.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace platform {

// A linear RGBA colour of floats, usually in [0, 1]. A default colour is transparent black; one
// built from three components is opaque. Equality tolerates a squared distance below 1e-10.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // after the struct.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Indices 0 to 3 map to r, g, b and a. An index outside them throws, or fails to compile in a
    // constant expression.
    constexpr float& operator[](int index) {
        if (index == 0) return r;
        if (index == 1) return g;
        if (index == 2) return b;
        if (index == 3) return a;
        throw ArgumentOutOfRangeError("Invalid Color index!");
    }
    // The cast lets the read share the checks above; returning a copy keeps the const object
    // unmodified.
    constexpr float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // Perceived brightness.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out. RGBToHSV takes this as the value, so it can exceed 1 for bright colours.
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t at 1.5 gives 0.8.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Hue, saturation and value, each in [0, 1] (hue 0 and 1 are red).
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Opaque colour of the given hue, saturation and value; without hdr the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // Compares without the tolerance of operator==, for callers that must notice the smallest
    // change.
    constexpr bool ExactlyEquals(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)"
    std::string ToString() const;

    // Implicit, so a colour can be passed where a Vector4 is expected; the way back has to be
    // spelled out with FromVector4.
    constexpr operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    // Alpha is added too: the sum of two opaque colours has an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scaling also fades: opaque red times 0.5 has an alpha of 0.5.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend std::ostream& operator<<(std::ostream& out, Color c);
};

// inline lets several source files include these definitions without clashing at link time.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the pure mix of red and green: green is slightly below 1 and blue slightly above 0, so it
// differs from {1, 1, 0}.
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Equal to a default-constructed Color, and differs from black only in alpha.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace platform

template <>
struct std::hash<platform::Color> {
    std::size_t operator()(platform::Color c) const {
        return platform::detail::HashFloats(c.r, c.g, c.b, c.a);
    }
};

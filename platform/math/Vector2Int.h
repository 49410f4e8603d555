/*
 * Provides a 2D int vector whose arithmetic is defined for every input except division by zero,
 * which throws. The operators pass each component through the private helpers Add, Sub, Mul and
 * Div, which compute on unsigned values where a signed result could overflow. Equality and the
 * hash both use the exact components, so equal vectors hash alike. Conversion to the float vector
 * is implicit, while the way back goes through a named rounding function or an explicit cast.
 */
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"

namespace platform {

// Vector2 appears here just in function declarations, where an incomplete type is allowed even as
// a by-value parameter.
struct Vector2;

// A 2D vector of ints; compares exactly. Arithmetic wraps on overflow rather than being undefined.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    // Wraps like the other arithmetic, so large components can give a negative result: (50000, 0)
    // yields -1794967296 instead of 2500000000.
    constexpr int SqrMagnitude() const { return Add(Mul(x, x), Mul(y, y)); }
    float Magnitude() const;

    constexpr int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw ArgumentOutOfRangeError("Invalid Vector2Int index!");
    }
    constexpr int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    static float Distance(Vector2Int a, Vector2Int b);
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {Mul(a.x, b.x), Mul(a.y, b.y)}; }
    // s is a copy and the product is complete before the assignment, so scaling a vector by itself
    // works.
    constexpr void Scale(Vector2Int s) { *this = Scale(*this, s); }
    // Clamps each component into [min, max] of the given corners.
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);
    static Vector2Int RoundToInt(Vector2 v);

    // "(x, y)"
    std::string ToString() const;

    // Implicit, although a float cannot hold every int: beyond 2^24 in magnitude a component may
    // be rounded.
    constexpr operator Vector2() const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {Add(a.x, b.x), Add(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {Sub(a.x, b.x), Sub(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return Scale(a, b); }
    // Negating the smallest int wraps back to the smallest int.
    friend constexpr Vector2Int operator-(Vector2Int a) { return {Sub(0, a.x), Sub(0, a.y)}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {Mul(a.x, d), Mul(a.y, d)}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return a * d; }
    // Throws on division by zero; the one overflowing quotient (min / -1) wraps.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {Div(a.x, d), Div(a.y, d)}; }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(Vector2Int o) { return *this = *this * o; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    constexpr Vector2Int& operator/=(int d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    friend std::ostream& operator<<(std::ostream& out, Vector2Int v);

  private:
    // Converts modulo 2^32, so values from 2^31 upward become negative: 4294967290 becomes -6.
    static constexpr int Wrap(std::uint32_t v) { return static_cast<int>(v); }
    // Unsigned addition is defined on overflow where signed addition is not: 2147483647 + 1 gives
    // -2147483648.
    static constexpr int Add(int a, int b) {
        return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr int Sub(int a, int b) {
        return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    // The low 32 bits of a product are the same for signed and unsigned operands, so negative
    // inputs work: -2 * 3 gives -6.
    static constexpr int Mul(int a, int b) {
        return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // Truncates toward zero, so -7 / 2 is -3.
    static constexpr int Div(int a, int b) {
        if (b == 0) throw ArgumentError("Attempted to divide by zero.");
        // Dividing the smallest int by -1 would overflow, which is undefined for int; subtracting
        // from zero gives the same quotient for all other values and wraps for that one.
        if (b == -1) return Sub(0, a);
        return a / b;
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace platform

template <>
struct std::hash<platform::Vector2Int> {
    std::size_t operator()(platform::Vector2Int v) const {
        // Packs x into the high and y into the low 32 bits, so different vectors give different
        // keys. Going through uint32_t first stops sign extension: without it a y of -1 would set
        // the high half too and wipe out x. (1, -1) packs to 0x00000001FFFFFFFF.
        return std::hash<std::uint64_t>{}(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
            static_cast<std::uint32_t>(v.y));
    }
};

#include "platform/math/VectorConversions.h"

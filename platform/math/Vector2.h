/*
 * Provides a 2D float vector as a small value type whose simple arithmetic is constexpr and
 * returns new values. Length-based operations build on SqrMagnitude: Magnitude takes its root,
 * Normalized divides by that, and == compares the squared length of a difference with a tolerance.
 * ExactlyEquals is there for comparison without tolerance. The conversion operators are only
 * declared in the class, and VectorConversions.h is included last, once Vector2 is complete.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Mathf.h"

namespace platform {

// Declarations are enough here, because the class names these types just as the results of
// conversion operators it does not define.
struct Vector3;
struct Vector4;
struct Vector2Int;

// A 2D vector of floats; equality tolerates a squared distance below 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Compared with a squared distance, so it stands for a distance of about 0.00001. Points
    // 0.000009 apart are equal (8.1e-11), points 0.00002 apart are not (4e-10).
    static constexpr float kEqualSqrDistance = 9.99999944e-11f;
    // Compared with the length itself, not with its square.
    static constexpr float kNormalizeEpsilon = 0.00001f;

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Cheaper than Magnitude when only comparing lengths, as it needs no root. The squares
    // overflow to infinity long before the components do, from roughly 1.8e19 upward.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is not above 0.00001. A finite vector whose squared
    // length overflows is scaled down first, so it keeps its direction.
    Vector2 Normalized() const {
        // For (3, 4) the length is 5 and the result (0.6, 0.8). The infinity test has to come
        // first, since dividing finite components by an infinite length would give zero. A NaN
        // length fails the comparison with the epsilon and also yields zero.
        const float mag = Magnitude();
        if (mag == Mathf::Infinity) return NormalizedLong();
        return mag > kNormalizeEpsilon ? Vector2{x / mag, y / mag} : Vector2{};
    }
    void Normalize() { *this = Normalized(); }
    static Vector2 Normalize(Vector2 v) { return v.Normalized(); }

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw ArgumentOutOfRangeError("Invalid Vector2 index!");
    }
    // Shares the index check of the overload above. The cast is harmless because the component is
    // only read and returned by value.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise (from x toward y).
    static float SignedAngle(Vector2 from, Vector2 to);
    // A t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // The normal must have unit length, or the result is scaled wrongly. Direction (1, -1) on
    // normal (0, 1) has dot product -1, so f is 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    constexpr void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Unlike ==, this finds positiveInfinity equal to itself; a NaN component still makes it
    // false.
    constexpr bool ExactlyEquals(Vector2 other) const { return x == other.x && y == other.y; }
    // "(x.xx, y.yy)"
    std::string ToString() const;

    // Conversions: to 3D with z = 0, to 4D with z = w = 0; to int truncates (saturating).
    constexpr operator Vector3() const;
    constexpr operator Vector4() const;
    // Explicit because the fractions are lost: 1.9 becomes 1, so the caller has to write the cast.
    explicit constexpr operator Vector2Int() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Component by component. A zero divisor does not throw; it gives an infinity or NaN in that
    // component.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(Vector2 o) { return *this = *this * o; }
    constexpr Vector2& operator/=(Vector2 o) { return *this = *this / o; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // With an infinite component in both vectors the difference is NaN, so the comparison is
    // false.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).SqrMagnitude() < kEqualSqrDistance;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector2 v);

  private:
    // Reached from Normalized once the length has come out infinite.
    Vector2 NormalizedLong() const;
};

// The constants are defined here because a constexpr Vector2 needs the complete type; inline lets
// many source files include the definitions.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace platform

template <>
struct std::hash<platform::Vector2> {
    std::size_t operator()(platform::Vector2 v) const { return platform::detail::HashFloats(v.x, v.y); }
};

#include "platform/math/VectorConversions.h"

/*
 * Provides a four-component float vector as a plain value: operands are passed by value,
 * arithmetic returns new vectors, and the compound forms assign the result back. Equality
 * subtracts and compares a squared length with a tolerance, and normalization takes another path
 * when the squared length overflows. Vector2 and Vector3 are just forward declared here, so the
 * conversions to them get their bodies from VectorConversions.h, included at the very end once
 * Vector4 is complete.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Mathf.h"

namespace platform {

struct Vector2;
struct Vector3;

// A 4D vector of floats; equality tolerates a squared distance below 1e-10.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

    // Declared without values because the class is still incomplete here; the inline constexpr
    // definitions below the class supply them.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Being a square, this allows a distance of about 0.00001: a difference of 0.000009 on one
    // axis squares to 8.1e-11 and counts as equal, while 0.00002 squares to 4e-10 and does not.
    static constexpr float kEqualSqrDistance = 9.99999944e-11f;
    static constexpr float kNormalizeEpsilon = 0.00001f;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Infinity for long but finite vectors: a component of 1e20 squares to 1e40, above the float
    // limit near 3.4e38. Normalized relies on that result to choose its path.
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is not above 0.00001. A finite vector whose squared
    // length overflows is scaled down first, so it keeps its direction.
    Vector4 Normalized() const {
        const float mag = Magnitude();
        if (mag == Mathf::Infinity) return NormalizedLong();
        // A NaN length fails this comparison as well and so gives the zero vector.
        return mag > kNormalizeEpsilon ? Vector4{x / mag, y / mag, z / mag, w / mag} : Vector4{};
    }
    void Normalize() { *this = Normalized(); }
    static Vector4 Normalize(Vector4 v) { return v.Normalized(); }

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        if (index == 3) return w;
        throw ArgumentOutOfRangeError("Invalid Vector4 index!");
    }
    // Reuses the checked lookup above. The reference is read at once and returned by value, so the
    // const object is not written.
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // Values of t outside 0 to 1 extrapolate. At t = 1 the result is a + (b - a), which rounding
    // can move off b: from 1e8 to 1 it gives 0.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    // Zero when onNormal is zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    constexpr void Scale(Vector4 s) { *this = Scale(*this, s); }
    // Works per component, so the result can be neither input: (1, 5, 0, 0) and (3, 2, 0, 0) give
    // (1, 2, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // An infinite component equals itself here, whereas operator== subtracts first, gets NaN and
    // answers false.
    constexpr bool ExactlyEquals(Vector4 o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    // "(x.xx, y.yy, z.zz, w.ww)"
    std::string ToString() const;

    // Conversions drop the trailing components.
    constexpr operator Vector2() const;
    constexpr operator Vector3() const;

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    // Multiplies matching components; use Dot for the scalar product.
    friend constexpr Vector4 operator*(Vector4 a, Vector4 b) { return Scale(a, b); }
    friend constexpr Vector4 operator/(Vector4 a, Vector4 b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(Vector4 o) { return *this = *this * o; }
    constexpr Vector4& operator/=(Vector4 o) { return *this = *this / o; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    // The divisor is a copy, so v /= v.x divides all four components by the old x.
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return (a - b).SqrMagnitude() < kEqualSqrDistance;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector4 v);

  private:
    Vector4 NormalizedLong() const;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace platform

template <>
struct std::hash<platform::Vector4> {
    std::size_t operator()(platform::Vector4 v) const {
        return platform::detail::HashFloats(v.x, v.y, v.z, v.w);
    }
};

#include "platform/math/VectorConversions.h"

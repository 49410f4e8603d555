/*
 * Provides the 3D float vector used for positions, directions and scales, with componentwise
 * arithmetic and the usual products. Dot, Cross and SqrMagnitude are the building blocks: lengths,
 * normalising, reflection and the tolerant == rest on them. Functions that return a vector leave
 * their operands alone, while Set, Normalize, the member Scale and the compound operators change
 * the object in place. VectorConversions.h comes in after the class, since the conversion
 * operators are only declared inside it.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Mathf.h"

namespace platform {

// The conversion operators below only name these types, so their full definitions are not needed
// at this point.
struct Vector2;
struct Vector4;

// A 3D vector of floats in a left-handed frame: x right, y up, z forward. Equality tolerates a
// squared distance below 1e-10.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z defaults to 0, so two arguments give a point in the xy plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // A squared distance, matching the SqrMagnitude that == computes, so no root is needed. It
    // corresponds to a distance of about 0.00001.
    static constexpr float kEqualSqrDistance = 9.99999944e-11f;
    // The shortest length Normalized will divide by is just above this; at or below it the
    // direction is treated as undefined and the result is zero.
    static constexpr float kNormalizeEpsilon = 0.00001f;

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Infinite when the sum of squares overflows, even if the components are finite; Normalized
    // relies on this to detect such vectors.
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is not above 0.00001. A finite vector whose squared
    // length overflows is scaled down first, so it keeps its direction.
    Vector3 Normalized() const {
        const float mag = Magnitude();
        // This must run before the division, as a finite component over an infinite length is 0
        // and the direction would be lost. Vectors with a truly infinite component come this way
        // as well.
        if (mag == Mathf::Infinity) return NormalizedLong();
        return mag > kNormalizeEpsilon ? Vector3{x / mag, y / mag, z / mag} : Vector3{};
    }
    void Normalize() { *this = Normalized(); }
    static Vector3 Normalize(Vector3 v) { return v.Normalized(); }

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw ArgumentOutOfRangeError("Invalid Vector3 index!");
    }
    // Delegates to the mutable overload for the range check; nothing is written through the cast,
    // and the caller gets a copy.
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    // For unit vectors this is the cosine of the angle between them: 1 for the same direction, 0
    // for a right angle, -1 for opposite directions.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters, because swapping them negates the result. Crossing right
    // with up gives (0, 0, 1), which is forward; parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, positive when turning from `from` to `to` is a positive turn about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // At t = 0 this gives a, and at t = 1 it gives b up to rounding. Values outside 0..1 run past
    // the ends.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Clamping t first keeps the result between a and b: t = 1.5 acts as 1.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Turns the direction by angle and interpolates the length linearly.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns current toward target by at most maxRadiansDelta (a negative value turns away, no further
    // than opposite) and moves its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Zero when onNormal is zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part of v along the normal: (1, 2, 3) with normal (0, 1, 0) leaves (1, 0, 3). A
    // zero normal projects to zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Subtracts twice the part along the normal, which therefore must be of unit length. For
    // direction (1, -2, 0) and normal (0, 1, 0), f is 4 and the result is (1, 2, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr void Scale(Vector3 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    // Works on each component separately, so the result may equal neither input: (1, 5, 0) and (2,
    // 3, 4) give (1, 3, 0). With Max this yields the corners of a box around both points.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Tests the stored values without tolerance, though 0 and -0 still count as equal and NaN
    // equals nothing.
    constexpr bool ExactlyEquals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }
    // "(x.xx, y.yy, z.zz)"
    std::string ToString() const;

    // Conversions: to 2D drops z, to 4D with w = 0.
    constexpr operator Vector2() const;
    constexpr operator Vector4() const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Multiplies matching components, the same as the static Scale; it is neither the dot nor the
    // cross product.
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    // There is no check for zero: a zero d gives infinities, or NaN where the component is zero
    // too.
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // The compound operators reuse the binary ones, so a change to the arithmetic is needed in one
    // place only.
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(Vector3 o) { return *this = *this * o; }
    constexpr Vector3& operator/=(Vector3 o) { return *this = *this / o; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    // Tolerance makes this non-transitive: x values 0, 0.000008 and 0.000016 are equal pairwise in
    // sequence, yet the first and last differ. Any NaN in the difference makes it false, which
    // includes comparing positiveInfinity with itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return (a - b).SqrMagnitude() < kEqualSqrDistance;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector3 v);

  private:
    // Handles lengths that overflow, and is private because Normalized decides when it is needed.
    Vector3 NormalizedLong() const;
};

// Unit directions follow the left-handed frame, with forward along +z. They are defined after the
// class because a constexpr object needs its complete type.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace platform

template <>
struct std::hash<platform::Vector3> {
    std::size_t operator()(platform::Vector3 v) const { return platform::detail::HashFloats(v.x, v.y, v.z); }
};

#include "platform/math/VectorConversions.h"

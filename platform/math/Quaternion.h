#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Vector3.h"

namespace platform {

// A rotation as a unit quaternion (x, y, z, w). A default-constructed quaternion is all zeros, not
// the identity. Two rotations are equal while their dot product is above 0.999999, so a quaternion
// and its negation (the same rotation) compare unequal.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // 1 - 1e-6 as a single-precision float (0.99999899).
    static constexpr float kEqualDot = 1.0f - 0.000001f;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        if (index == 3) return w;
        throw ArgumentOutOfRangeError("Invalid Quaternion index!");
    }
    constexpr float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    // A turn of z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles of this rotation, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // A turn of `angle` degrees about `axis`; the identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in degrees in [0, 360] and a unit axis ((1, 0, 0) for no turn).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward is `forward` and whose up lies in the plane of forward and `upwards`;
    // the identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
    // The shortest turn taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Unit length, or the identity when the length is below the smallest float.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion Normalized() const { return Normalize(*this); }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle between two rotations in degrees, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Interpolations take the shorter way round and return unit quaternions.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    constexpr bool ExactlyEquals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)"
    std::string ToString() const;

    // Composition: (a * b) applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    // Rotates a vector.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w (u x v) + 2 u x (u x v), u = (x, y, z)
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > kEqualDot; }
    friend std::ostream& operator<<(std::ostream& out, Quaternion q);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace platform

template <>
struct std::hash<platform::Quaternion> {
    std::size_t operator()(platform::Quaternion q) const {
        return platform::detail::HashFloats(q.x, q.y, q.z, q.w);
    }
};

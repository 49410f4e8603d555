/*
 * Creates rotations from angles, axes and directions, converts them back, and blends between them.
 * Directions go through an orthonormal basis or a half-angle formula, and most results are
 * normalised on the way out to remove rounding drift. Degenerate input such as a zero axis or zero
 * length falls back to the identity. Since q and -q are the same rotation, the comparing and
 * blending methods handle the sign before they measure or mix.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/math/MathText.h"

namespace platform {

namespace {

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Wraps degrees into [0, 360); rounding can land exactly on 360, which reads as 0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and the next step makes it 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes a root for one component and divides by four times it, so the choice keeps
    // the divisor away from zero: w when the trace is positive, otherwise the largest of x, y and
    // z. A half turn about y has trace -1 and m11 = 1, so the third branch gets s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

// The rightmost factor turns first: z, then x, then y. EulerAngles takes apart this same order, so
// the two must change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0.0) return Vector3::zero;
    // Dividing by the squared length makes the cells below right for quaternions that are not of
    // unit length.
    const double s = 2.0 / norm;
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m02 = s * (qx * qz + qw * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);
    const double m12 = s * (qy * qz - qw * qx);
    const double m20 = s * (qx * qz - qw * qy);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);
    // Rounding can carry the sine just past 1, where asin returns NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double angleX = std::asin(sinX);
    double angleY;
    double angleZ;
    // m02, m22, m10 and m11 all carry a factor cos x. Near 90 degrees it vanishes and atan2 would
    // be left with rounding noise.
    if (std::abs(sinX) < 0.9999995) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the y and z turns share one axis; z takes none of it.
        angleX = sinX > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        // With z at 0, m20 is -sin y and m00 is cos y.
        angleY = std::atan2(-m20, m00);
        angleZ = 0.0;
    }
    constexpr double kToDegrees = 180.0 / std::numbers::pi;
    return {WrapDegrees(angleX * kToDegrees), WrapDegrees(angleY * kToDegrees),
            WrapDegrees(angleZ * kToDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    // A zero axis has no direction to turn about.
    if (unit.SqrMagnitude() == 0.0f) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    // Half the angle goes in: 90 degrees about y gives about (0, 0.707, 0, 0.707).
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The angle runs from 0 to 360, as a negative w gives more than 180: w = -0.5 gives 240.
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - cw * cw);
    // With almost no turn the axis is undefined and the division would magnify noise, so a fixed
    // unit axis is returned.
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3{q.x / s, q.y / s, q.z / s};
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Up along forward (or zero) leaves the roll open: take the shortest turn of forward.
        return FromToRotation(Vector3::forward, f);
    }
    r.Normalize();
    // Recomputed from two perpendicular unit vectors, so upwards need not be perpendicular to
    // forward.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    // Here the cross product and 1 + d both approach zero, leaving the general formula nothing to
    // normalise.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: a half turn about any axis perpendicular to both.
        Vector3 axis = Vector3::Cross(a, std::abs(a.x) < 0.9f ? Vector3::right : Vector3::up).Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Normalising (sin, 1 + cos) of the full angle gives the sine and cosine of half of it. From x
    // to y this is (0, 0, 1, 1), scaled to 0.707 each.
    return Normalize(Quaternion{c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float magnitude = std::sqrt(Dot(q, q));
    if (magnitude < Mathf::Epsilon) return identity;
    return Scaled(q, 1.0f / magnitude);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps acos in its domain.
    const float dot = Mathf::Min(std::abs(Dot(a, b)), 1.0f);
    return dot > kEqualDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping b keeps its rotation but makes the blend take the shorter way.
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // For small angles sinTheta nears zero, and a normalised straight blend is almost the same
    // curve.
    if (cosine > 0.9995f) return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    // At t = 0 the weights are 1 and 0; halfway through a theta of 60 degrees both are about
    // 0.577.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, wa), Scaled(b, wb)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // A step of 30 over an angle of 90 gives t = 1/3, and the cap stops at the target. A negative
    // step gives a negative t, which turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    return detail::FormatFloats("(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
}
std::ostream& operator<<(std::ostream& out, Quaternion q) { return out << q.ToString(); }

}  // namespace platform

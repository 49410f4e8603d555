/*
 * Implements the vector operations that are too long for the headers. The templates in the unnamed
 * namespace hold the algorithms shared by the float vectors, and the members below them are thin
 * wrappers that pick the type. Vector3 adds two turning operations that split a vector into length
 * and unit direction, rotate the direction about a perpendicular axis and multiply the length back
 * in. Vector2Int does its measuring in double.
 */
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/math/MathText.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

namespace {

// Shared by the float vectors, which differ only in their number of components.
template <typename V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // Zero distance must leave here, before the division below. A negative step moves away from
    // the target, so it skips the arrival test; squared, a step of -5 would otherwise count as
    // reaching a target 3 away.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) toward (3, 4) with a step of 2: (3, 4) / 5 * 2 = (1.2, 1.6).
    return current + delta / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeImpl(V v, float maxLength) {
    const float sqrMagnitude = v.SqrMagnitude();
    // Comparing squares saves the root for short vectors and lets an infinite maxLength return v
    // unchanged. The zero vector also leaves here, so the division below does not meet a zero
    // length.
    if (sqrMagnitude <= maxLength * maxLength) return v;
    // Dividing by an infinite length would give zero; Normalized keeps the direction.
    if (sqrMagnitude == Mathf::Infinity) return v.Normalized() * maxLength;  // too long to square
    return v / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

template <typename V>
V ProjectImpl(V v, V onNormal) {
    const float sqrMagnitude = V::Dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) return V{};
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives a factor of 6 / 4 = 1.5 and the result (3, 0, 0).
    return onNormal * (V::Dot(v, onNormal) / sqrMagnitude);
}

template <typename V>
float AngleImpl(V from, V to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 or -1 for parallel vectors, where the arc cosine
    // would be NaN.
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

// A vector whose squared length overflows, divided by its largest component before it is
// measured. An infinite component leaves no direction to keep, as before.
template <typename V, int N>
V NormalizedLongImpl(V v) {
    float largest = 0.0f;
    // After division by this value the largest component is 1 or -1, so the squared length lies
    // between 1 and N and cannot overflow. For (3e20, 4e20) the scaled vector is (0.75, 1) with
    // length 1.25, giving (0.6, 0.8).
    for (int i = 0; i < N; ++i) largest = std::fmax(largest, std::fabs(v[i]));
    if (!std::isfinite(largest)) return v / Mathf::Infinity;
    const V scaled = v / largest;
    return scaled / scaled.Magnitude();
}

// Critically damped spring per vector; the change per second is capped by maxSpeed in length.
template <typename V>
V SmoothDampImpl(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) by the inverse of a polynomial. With smoothTime 0.3 and a 1/60 second
    // step, x is about 0.111 and decay about 0.895.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    // Limits the offset the spring sees, which in turn limits the speed. With maxSpeed 20 and
    // smoothTime 0.3 the offset is at most 6 long, so a target 100 away is replaced by one 6 away
    // for this step. The real target is kept for the overshoot test.
    const V change = ClampMagnitudeImpl(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Passing the target stops there at rest.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

}  // namespace

// Vector2

float Vector2::Angle(Vector2 from, Vector2 to) { return AngleImpl(from, to); }

// The sign comes from the 2D cross product: (1, 0) to (0, 1) gives +90 and the reverse -90.
// Opposite vectors have a zero product, which Sign counts as positive, so they give +180.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

// currentVelocity carries the spring's state from one call to the next, so the caller must keep it
// and pass it back for the same motion.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// The component count is spelled out because it cannot be deduced from the vector type.
Vector2 Vector2::NormalizedLong() const { return NormalizedLongImpl<Vector2, 2>(*this); }

std::string Vector2::ToString() const { return detail::FormatFloats("(%.2f, %.2f)", x, y); }
std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString(); }

// Vector3

float Vector3::Angle(Vector3 from, Vector3 to) { return AngleImpl(from, to); }

// The axis just decides the sign; the size is the full angle between the vectors, not the angle
// seen along the axis.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magnitudeA = a.Magnitude();
    const float magnitudeB = b.Magnitude();
    // A vector this short has no usable direction to turn, so the blend runs along a straight
    // line.
    if (magnitudeA <= kNormalizeEpsilon || magnitudeB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 directionA = a / magnitudeA;
    const Vector3 directionB = b / magnitudeB;
    const float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    const float angle = Mathf::Acos(cosine);
    const float magnitude = Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
    if (angle < 1e-6f) return LerpUnclamped(directionA, directionB, t).Normalized() * magnitude;
    Vector3 axis = Cross(directionA, directionB);
    // The reference vector must not be nearly parallel to directionA, or this cross product would
    // vanish too. Once x reaches 0.9, the y component is at most about 0.44, so up is well apart
    // from it.
    if (axis.SqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular serves as the turning axis.
        axis = Cross(directionA, Mathf::Abs(directionA.x) < 0.9f ? right : up);
    }
    // The cross product's length is the sine of the angle between its inputs; left unscaled, it
    // would shrink the sine term below and bend the direction.
    axis.Normalize();
    // Rodrigues' rotation of directionA about axis (perpendicular to it) by angle * t.
    const float turn = angle * t;
    const Vector3 direction = directionA * Mathf::Cos(turn) + Cross(axis, directionA) * Mathf::Sin(turn);
    return direction * magnitude;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float magnitudeCurrent = current.Magnitude();
    const float magnitudeTarget = target.Magnitude();
    if (magnitudeCurrent <= kNormalizeEpsilon || magnitudeTarget <= kNormalizeEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / magnitudeCurrent;
    const Vector3 to = target / magnitudeTarget;
    const float angle = Mathf::Acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // A positive step stops at the target; a negative one turns away and stops at the opposite
    // direction. At an angle of 1.05, a step of -3 is limited to 1.05 - 3.14 = -2.09.
    const float turn = maxRadiansDelta >= 0.0f ? Mathf::Min(maxRadiansDelta, angle)
                                               : Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    const float magnitude = Mathf::MoveTowards(magnitudeCurrent, magnitudeTarget, maxMagnitudeDelta);
    Vector3 axis = Cross(from, to);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Already aligned and not turning away, so no axis is needed. Opposite vectors, or a turn
        // away from an aligned target, go on with an arbitrary perpendicular axis.
        if (angle < Mathf::PI * 0.5f && turn >= 0.0f) return to * magnitude;
        axis = Cross(from, Mathf::Abs(from.x) < 0.9f ? right : up);
    }
    axis.Normalize();
    const Vector3 direction = from * Mathf::Cos(turn) + Cross(axis, from) * Mathf::Sin(turn);
    return direction * magnitude;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) { return ProjectImpl(v, onNormal); }

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::NormalizedLong() const { return NormalizedLongImpl<Vector3, 3>(*this); }

std::string Vector3::ToString() const { return detail::FormatFloats("(%.2f, %.2f, %.2f)", x, y, z); }
std::ostream& operator<<(std::ostream& out, Vector3 v) { return out << v.ToString(); }

// Vector4

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) { return ProjectImpl(v, onNormal); }

Vector4 Vector4::NormalizedLong() const { return NormalizedLongImpl<Vector4, 4>(*this); }

std::string Vector4::ToString() const { return detail::FormatFloats("(%.2f, %.2f, %.2f, %.2f)", x, y, z, w); }
std::ostream& operator<<(std::ostream& out, Vector4 v) { return out << v.ToString(); }

// Vector2Int

float Vector2Int::Magnitude() const {
    // Squares in double because int would overflow: 50000 * 50000 is 2.5e9.
    const auto fx = static_cast<double>(x);
    const auto fy = static_cast<double>(y);
    return static_cast<float>(std::sqrt(fx * fx + fy * fy));
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // Widening before the subtraction keeps the difference of two far apart ints from overflowing.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// For -2.5 floor gives -3, while ceil and rounding half to even both give -2.
Vector2Int Vector2Int::FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

std::string Vector2Int::ToString() const {
    std::string text(1, '(');
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}
std::ostream& operator<<(std::ostream& out, Vector2Int v) { return out << v.ToString(); }

}  // namespace platform

/*
 * Measures distances, directions and turning angles, and limits a turn to an arc. Private
 * templates serve the 3D overloads of distance, direction and per-axis difference, with At turning
 * each argument into a position. The 3D angles bring both vectors into the horizontal plane and
 * use the 2D formulas there. GetClampedRotationAngle builds on those angles, and RotateClamped
 * applies its result. Nothing is kept between calls.
 */
#include "framework/foundation/math/KVectorCalculationExtensions.h"

#include <cmath>

#include "framework/foundation/math/VectorExtensions.h"
#include "framework/mains/IActor.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel::KVectorCalculationExtensions {

namespace {
constexpr float kRadToDeg = 57.29578f;
// Keeps a clamped direction just inside its limit.
constexpr float kLimitMargin = 0.01f;

Vector3 At(Vector3 point) { return point; }
Vector3 At(const Transform& transform) { return transform.Position(); }
Vector3 At(const Component& component) { return component.GetTransform()->Position(); }
// The body's own simulated pose, not its transform.
Vector3 At(const Rigidbody& body) { return body.Position(); }
Vector3 At(const IActor& actor) { return actor.MovementTransform()->Position(); }

// The static type of each argument picks At at compile time; a new kind of argument needs an At
// overload above and its public signatures.
template <class From, class To>
float Distance(const From& from, const To& to) {
    return Vector3::Distance(At(from), At(to));
}
template <class From, class To>
Vector3 Direction(const From& from, const To& to) {
    return (At(to) - At(from)).Normalized();
}
template <class From, class To>
Vector3 PerAxis(const From& from, const To& to) {
    return Absolute(At(to) - At(from));
}

// Shared by both senses: both vectors are turned into the horizontal plane seen from the side of
// their cross product that the normal picks, and measured there in 2D.
template <class Measure2D>
float Radians3D(Vector3 from, Vector3 to, Vector3 normal, Measure2D measure) {
    // With normal up, forward to right has its cross product up, so side is 1; right to forward
    // has it down, and side -1 turns it up again. Both turns are thus seen from above and measure
    // 90 and 270 degrees clockwise, instead of 90 each.
    const Vector3 cross = Vector3::Cross(from, to);
    const float side = Vector3::Dot(normal, cross) >= 0.0f ? 1.0f : -1.0f;
    const Vector3 seenFrom = cross * side;
    // Both vectors are perpendicular to seenFrom, so once it points up they lie flat and dropping
    // y loses nothing.
    const Vector3 f = RotateToNewNormal(from, seenFrom, Vector3::up);
    const Vector3 t = RotateToNewNormal(to, seenFrom, Vector3::up);
    return measure(VectorExtensions::ToVector2ByXZ(f), VectorExtensions::ToVector2ByXZ(t));
}

// A remainder of exactly 0 stays 0, so a direction on the limit is not pushed back by the margin.
float InsideLimit(float remaining) { return remaining == 0.0f ? 0.0f : remaining - kLimitMargin; }
}  // namespace

float DistanceTo(const Rigidbody& from, const Rigidbody& to) { return Distance(from, to); }
float DistanceTo(const Rigidbody& from, const Transform& to) { return Distance(from, to); }
float DistanceTo(const Transform& from, const Rigidbody& to) { return Distance(from, to); }
float DistanceTo(const Component& from, Vector3 to) { return Distance(from, to); }
float DistanceTo(const Component& from, const Component& to) { return Distance(from, to); }
float DistanceTo(const Component& from, const Transform& to) { return Distance(from, to); }
float DistanceTo(const Transform& from, const Transform& to) { return Distance(from, to); }
float DistanceTo(Vector3 from, const Transform& to) { return Distance(from, to); }
float DistanceTo(Vector3 from, const Rigidbody& to) { return Distance(from, to); }
float DistanceTo(const Rigidbody& from, Vector3 to) { return Distance(from, to); }
float DistanceTo(const Transform& from, Vector3 to) { return Distance(from, to); }
float DistanceTo(Vector3 from, Vector3 to) { return Distance(from, to); }
float DistanceTo(Vector2 from, Vector2 to) { return Vector2::Distance(from, to); }

Vector3 DirectionTo(Vector3 from, Vector3 to) { return Direction(from, to); }
Vector3 DirectionTo(const Transform& from, Vector3 to) { return Direction(from, to); }
Vector3 DirectionTo(const Rigidbody& from, Vector3 to) { return Direction(from, to); }
Vector3 DirectionTo(Vector3 from, const Transform& to) { return Direction(from, to); }
Vector3 DirectionTo(Vector3 from, const Rigidbody& to) { return Direction(from, to); }
Vector3 DirectionTo(const Transform& from, const Transform& to) { return Direction(from, to); }
Vector3 DirectionTo(const Rigidbody& from, const Transform& to) { return Direction(from, to); }
Vector3 DirectionTo(const Transform& from, const Rigidbody& to) { return Direction(from, to); }
Vector3 DirectionTo(const Rigidbody& from, const Rigidbody& to) { return Direction(from, to); }
Vector3 DirectionTo(const IActor& from, const IActor& to) { return Direction(from, to); }
Vector2 DirectionTo(Vector2 from, Vector2 to) { return (to - from).Normalized(); }

Vector3 VectorTo(Vector3 from, Vector3 to) { return to - from; }

Vector3 VectorDistanceTo(const Transform& from, Vector3 to) { return PerAxis(from, to); }
Vector3 VectorDistanceTo(const Transform& from, const Transform& to) { return PerAxis(from, to); }
Vector3 VectorDistanceTo(Vector3 from, const Transform& to) { return PerAxis(from, to); }
Vector3 VectorDistanceTo(const Rigidbody& from, Vector3 to) { return PerAxis(from, to); }
Vector3 VectorDistanceTo(const Rigidbody& from, const Transform& to) { return PerAxis(from, to); }
Vector3 VectorDistanceTo(const Rigidbody& from, const Rigidbody& to) { return PerAxis(from, to); }

Vector3 VelocityTo(const Transform& from, Vector3 to) { return At(to) - At(from); }
Vector3 VelocityTo(Vector3 from, Vector3 to) { return to - from; }
Vector3 VelocityTo(Vector3 from, const Transform& to) { return At(to) - At(from); }

Vector3 Pos(const Component& component) { return component.GetTransform()->Position(); }
Quaternion Rot(const Component& component) { return component.GetTransform()->Rotation(); }

Vector3 Absolute(Vector3 vector) { return {std::fabs(vector.x), std::fabs(vector.y), std::fabs(vector.z)}; }

float Dot(Vector3 lhs, Vector3 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z; }

Vector3 Rotate(Vector3 vector, Vector3 normal, float angle) {
    return Quaternion::AngleAxis(angle, normal) * vector;
}

Vector3 RotateToNewNormal(Vector3 vector, Vector3 currentNormal, Vector3 targetNormal) {
    return Quaternion::FromToRotation(currentNormal, targetNormal) * vector;
}

float ClockwiseRadians2D(Vector2 from, Vector2 to) {
    // Negating both arguments puts the jump of atan2 at a turn of 0, and adding PI shifts the
    // range to start there. The outer minus matters for equal vectors: the difference becomes -0,
    // atan2 gives -PI and the sum is 0, where +0 would give a full turn. From (0, 1) to (1, 0) it
    // is atan2(-1, -0) + PI, a quarter turn.
    return std::atan2(-(from.y * to.x - from.x * to.y), -(from.x * to.x + from.y * to.y)) +
           platform::Mathf::PI;
}

float CounterClockwiseRadians2D(Vector2 from, Vector2 to) {
    // Same scheme with the cross product's sign swapped, so (0, 1) to (1, 0) gives three quarters
    // of a turn.
    return std::atan2(-(from.x * to.y - from.y * to.x), -(from.x * to.x + from.y * to.y)) +
           platform::Mathf::PI;
}

float ClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    return Radians3D(from, to, normal, ClockwiseRadians2D);
}

float CounterClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    return Radians3D(from, to, normal, CounterClockwiseRadians2D);
}

float GetClampedRotationAngle(Vector3 current, float desiredRotationAngle, Vector3 clockwiseStartDirection,
                              Vector3 clockwiseEndDirection, Vector3 axis) {
    const float d = desiredRotationAngle;
    if (d == 0.0f) return 0.0f;
    if (d > 0.0f) {
        // A positive request is measured clockwise from the start. With current at 30 degrees in a
        // 90 degree arc, a is 30 and remaining 60, so a request of 80 becomes 59.99. Past the end,
        // at 120, remaining is -30 and the step turns back by 30.01.
        const float a = ClockwiseRadians3D(clockwiseStartDirection, current, axis) * kRadToDeg;
        const float b = ClockwiseRadians3D(clockwiseStartDirection, clockwiseEndDirection, axis) * kRadToDeg;
        const float remaining = b - a;
        float r = d;
        if (std::fabs(d) > remaining) r = InsideLimit(remaining);
        // Rounding can let a + r pass b even though d did not exceed b - a.
        if (b < a + r) r = InsideLimit(remaining);
        return r + 0.0f;  // a zero step reads as +0
    }
    // A negative request is measured the other way, from the end, so it stops at the start. In the
    // same arc at 30 degrees, a is 60 and remaining 30, and -50 becomes -29.99. At 120 degrees a
    // is 330 and remaining -240, giving +240.01, which lands just inside the start.
    const float a = CounterClockwiseRadians3D(clockwiseEndDirection, current, axis) * kRadToDeg;
    const float b =
        CounterClockwiseRadians3D(clockwiseEndDirection, clockwiseStartDirection, axis) * kRadToDeg;
    const float remaining = b - a;
    float m = std::fabs(d);
    float r = d;
    if (std::fabs(d) > remaining) {
        const float q = InsideLimit(remaining);
        r = -q;
        m = std::fabs(q);
    }
    if (b < a + m) r = -InsideLimit(remaining);
    return r;
}

Vector3 RotateClamped(Vector3 currentDirection, float angle, Vector3 clockwiseStartDirection,
                      Vector3 clockwiseEndDirection, Vector3 normal) {
    // A zero request leaves even a direction outside the arc where it is; the correction happens
    // only when a turn is asked for.
    if (angle == 0.0f) return currentDirection;
    const float limited = GetClampedRotationAngle(currentDirection, angle, clockwiseStartDirection,
                                                  clockwiseEndDirection, normal);
    if (limited == 0.0f) return currentDirection;
    return Rotate(currentDirection, normal, limited);
}

}  // namespace varnel::KVectorCalculationExtensions

/*
 * Provides arithmetic on vectors: replacing, clamping, randomising and measuring chosen axes, and
 * finding the turn from a transform's facing to a wanted direction. Vectors come in by value and
 * results are returned, so a caller's vector is not changed in place. The turn helpers build on
 * each other: the signed angle is computed first, then multiplied onto the up axis to give the
 * vector that the rigidbody helpers use. The random helpers draw from the platform's shared
 * source, so the number and order of draws affect later users of it.
 */
#include "companion/extensions/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

using platform::Vector2;
using platform::Vector3;

namespace Vector3Extensions {

Vector2 ToVector2(Vector3 v3) { return {v3.x, v3.y}; }

Vector3 TowardsTarget(Vector3 v3, Vector3 target, float maxDistance) {
    return v3 + (target - v3).Normalized() * maxDistance;
}

Vector3 WithValues(Vector3 original, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    // An omitted axis keeps its original value, while an explicit 0 replaces it.
    return {x.value_or(original.x), y.value_or(original.y), z.value_or(original.z)};
}

Vector3 WithRandom(Vector3 original, float minValue, float maxValue, std::optional<bool> xyz,
                   std::optional<bool> x, std::optional<bool> y, std::optional<bool> z) {
    const bool all = xyz.has_value();
    // x, then y, then z: the draws are taken in that order.
    if (all || x.has_value()) original.x *= platform::Random::Range(minValue, maxValue);
    // Each chosen axis takes its own draw and is multiplied by it, so a component of 0 stays 0; an
    // axis not chosen uses up no draw.
    if (all || y.has_value()) original.y *= platform::Random::Range(minValue, maxValue);
    if (all || z.has_value()) original.z *= platform::Random::Range(minValue, maxValue);
    return original;
}

float GetMinOrMaxValue(Vector3 value, MinMaxValueType getValueType) {
    if (getValueType == MinMaxValueType::Max) return std::max({value.x, value.y, value.z});
    return std::min({value.x, value.y, value.z});
}

namespace {
float ClampTo(float c, OptionalFloat limit) {
    if (!limit) return c;
    if (c < -*limit) return -*limit;
    if (c > *limit) return *limit;
    return c;
}
// Raises the magnitude and puts the sign back, because std::pow gives NaN for a negative base with
// a fractional exponent: -4 to the power 0.5 gives -2.
float SignedPower(float c, float power) {
    const float s = c < 0.0f ? -1.0f : 1.0f;
    return s * std::pow(c * s, power);
}
}  // namespace

Vector3 GetClamped(Vector3 original, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return {ClampTo(original.x, x), ClampTo(original.y, y), ClampTo(original.z, z)};
}

Vector3 GetSignedPower(Vector3 original, float power) {
    return GetSignedPower(original, power, power, power);
}

Vector3 GetSignedPower(Vector3 original, float xPower, float yPower, float zPower) {
    return {SignedPower(original.x, xPower), SignedPower(original.y, yPower),
            SignedPower(original.z, zPower)};
}

Vector3 CreateRandomVector(V3AxisCombination axes, float minValue, float maxValue) {
    // One draw per included axis, taken in x, y, z order by separate statements; reordering them
    // would change the vectors a seeded run produces.
    auto draw = [&] { return platform::Random::Range(minValue, maxValue); };
    Vector3 result;
    switch (axes) {
        case V3AxisCombination::XY:
            result.x = draw();
            result.y = draw();
            break;
        case V3AxisCombination::XZ:
            result.x = draw();
            result.z = draw();
            break;
        case V3AxisCombination::YZ:
            result.y = draw();
            result.z = draw();
            break;
        case V3AxisCombination::XYZ:
            result.x = draw();
            result.y = draw();
            result.z = draw();
            break;
    }
    return result;
}

Vector3 Set(Vector3 original, Vector3 newValue, V3AxisCombination axes) {
    switch (axes) {
        case V3AxisCombination::XY:
            return {newValue.x, newValue.y, original.z};
        case V3AxisCombination::XZ:
            return {newValue.x, original.y, newValue.z};
        case V3AxisCombination::YZ:
            return {original.x, newValue.y, newValue.z};
        case V3AxisCombination::XYZ:
            return newValue;
    }
    // Reached only by a value outside the four enumerators, which changes nothing.
    return original;
}

// Drops the axis that is left out before summing: an offset of (3, 7, 4) over XZ gives 9 + 16 =
// 25. Comparing squared values avoids the square root that ToDistance takes.
float ToDistanceSqr(Vector3 original, Vector3 other, V3AxisCombination axes) {
    const Vector3 d = original - other;
    switch (axes) {
        case V3AxisCombination::XY:
            return d.x * d.x + d.y * d.y;
        case V3AxisCombination::XZ:
            return d.x * d.x + d.z * d.z;
        case V3AxisCombination::YZ:
            return d.y * d.y + d.z * d.z;
        default:
            return d.SqrMagnitude();
    }
}

float ToDistance(Vector3 original, Vector3 other, V3AxisCombination axes) {
    return std::sqrt(ToDistanceSqr(original, other, axes));
}

Vector3 NearestPointOnLine(Vector3 linePnt, Vector3 lineDir, Vector3 pnt) {
    // The direction must have unit length because it enters the result twice, in the dot product
    // and in the scaling. For a line through the origin along (2, 0, 0) and the point (3, 4, 0)
    // the result is (3, 0, 0); unnormalised it would be (12, 0, 0). The line has no ends, so the
    // point may lie behind linePnt.
    const Vector3 d = lineDir.Normalized();
    return linePnt + d * Vector3::Dot(pnt - linePnt, d);
}

namespace {
// A zero vector has no direction, so it counts as not given and the callers fall back to their
// defaults.
bool GivenNonZero(const OptionalVector& v) { return v && *v != Vector3::zero; }
}  // namespace

float CalculateSignedAngleTowards(const platform::Transform& transform, Vector3 desiredForward,
                                  OptionalVector customForwardVector, OptionalVector customUpVector) {
    // The custom forward is in the transform's local space and is rotated into the world; the up
    // vector is used as a world direction without rotation.
    const Vector3 forward =
        GivenNonZero(customForwardVector) ? transform.Rotation() * *customForwardVector : transform.Forward();
    const Vector3 up = GivenNonZero(customUpVector) ? *customUpVector : Vector3::up;
    const float angle = Vector3::Angle(forward, desiredForward);
    // Angle carries no sign, so the side comes from the cross product: forward (0, 0, 1) and
    // desired (1, 0, 0) cross to (0, 1, 0), which agrees with up and gives +90. When the dot
    // product is 0, as for opposite directions, the negative branch is taken, giving -180 there.
    return Vector3::Dot(up, Vector3::Cross(forward, desiredForward)) > 0.0f ? angle : -angle;
}

Vector3 CalculateAngularVectorToward(const platform::Transform& transform, Vector3 desiredForward,
                                     OptionalVector customForwardVector, OptionalVector customUpVector) {
    const Vector3 up = GivenNonZero(customUpVector) ? *customUpVector : Vector3::up;
    // Passes on the up vector already chosen, so the axis and the angle's sign rest on the same
    // direction. Its length is not normalised and scales the result.
    return up * CalculateSignedAngleTowards(transform, desiredForward, customForwardVector, up);
}

}  // namespace Vector3Extensions

namespace Vector2Extensions {

Vector3 ToVector3(Vector2 v2, float z) { return {v2.x, v2.y, z}; }

Vector3 ToWorldPos(Vector2 v2) {
    const platform::Camera* camera = platform::Camera::Main();
    const Vector3 screen{v2.x, v2.y, 0.0f};
    // Without a main camera the screen coordinates come back unconverted, with z = 0.
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vector2 TowardsTarget(Vector2 v2, Vector2 target, float maxDistance) {
    return v2 + (target - v2).Normalized() * maxDistance;
}

float GetMinOrMaxValue(Vector2 value, MinMaxValueType getValueType) {
    return getValueType == MinMaxValueType::Max ? std::max(value.x, value.y) : std::min(value.x, value.y);
}

}  // namespace Vector2Extensions

}  // namespace tavik

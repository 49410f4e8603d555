/*
 * Collects gameplay calculations: turning, quadratic roots, ballistics, random points, and range
 * mapping and clamping. Aiming at a moving target under gravity solves a trajectory, predicts
 * where the target will be and solves again, while the hit search casts rays along a sampled path.
 * Gravity arguments are signed, with downward gravity negative. CalculateTrajectory gives its
 * angle in degrees, but GetTimeOfFlight takes radians.
 */
#include "framework/foundation/math/VMath.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel::VMath {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

Vector3 RotateTowards(Quaternion currentRotation, Vector3 targetDirection, Vector3 characterUp,
                      Vector3 /*characterForward*/, float rotateRate, bool isPlanar) {
    if (isPlanar) targetDirection = Vector3::ProjectOnPlane(targetDirection, characterUp);
    // A planar turn can end up here when the target lies straight along characterUp. The caller
    // then gets a zero vector, not the current facing.
    if (targetDirection.ExactlyEquals(Vector3::zero)) return targetDirection;
    const Quaternion target = Quaternion::LookRotation(targetDirection, characterUp);
    // The product serves as a share of the remaining angle: a rate of 360 over a 0.02 second frame
    // gives about 0.126, so the turn slows as it nears the target.
    const float fraction = rotateRate * kDegToRad * platform::Time::DeltaTime();
    return Quaternion::Slerp(currentRotation, target, fraction) * Vector3::forward;
}

platform::Matrix4x4 CreateDirectionTransformer(Vector3 worldDirection) {
    return platform::Matrix4x4::TRS(Vector3::zero, Quaternion::LookRotation(worldDirection, Vector3::up),
                                    Vector3::one);
}

// For unit quaternions, the result multiplied by to on its right gives from again.
Quaternion QuaternionDifference(Quaternion from, Quaternion to) { return from * Quaternion::Inverse(to); }

Quaternion PlaneRotation(Vector3 normal) { return Quaternion::AngleAxis(0.0f, normal); }

// The plus root comes first: a = 1, b = -3, c = 2 gives (2, 1). a must not be 0, as it is divided
// by.
Vector2 Quadratic(float a, float b, float c) {
    const float d = b * b - 4.0f * a * c;
    if (d > 0.0f) {
        const float root = std::sqrt(d);
        return {(root - b) / (2.0f * a), (-b - root) / (2.0f * a)};
    }
    if (d < 0.0f) {
        // Without real roots both values are the shared real part: 1, 2, 5 gives (-1, -1), so the
        // result alone does not tell this from a double root.
        const float real = -b / (2.0f * a);
        return {real, real};
    }
    const float single = (std::sqrt(d) - b) / (2.0f * a);
    return {single, single};
}

float QuadriaticPlus(float a, float b, float c) {
    return (-b + std::sqrt(b * b - 4.0f * a * c)) / (2.0f * a);
}

float QuadriaticNeg(float a, float b, float c) { return (-b - std::sqrt(b * b - 4.0f * a * c)) / (2.0f * a); }

bool IsCachedTimePassedThreshold(float cachedStartTime, float currentTime, float waitTime) {
    return currentTime - cachedStartTime >= waitTime;
}

namespace {
// One refinement of the intercept time of a target moving at `velocity`, flying at `speed`.
Vector3 RefineIntercept(Vector3 start, Vector3 velocity, Vector3 target, float speed) {
    // With start at 0, a target at x = 10 moving 2 per second and speed 10, t is 1, the target is
    // then at 12, refined is 1.2 and the result 12.4. The exact meeting point is 12.5; a single
    // step only comes close.
    const float d0 = Vector3::Distance(start, target);
    if (d0 == 0.0f || speed == 0.0f) return target;
    const float t = d0 / speed;
    const Vector3 first = target + velocity * t;
    const float d1 = (first - start).Magnitude();
    const float refined = t + t * (d1 - d0) / d0;
    return target + velocity * refined;
}
}  // namespace

Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                   Vector3 targetExactPos, float launchSpeed) {
    return RefineIntercept(projStartPos, targetVelocity, targetExactPos, launchSpeed);
}

Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                   Vector3 targetExactPos, float launchSpeed, float gravity) {
    float angle = 0.0f;
    CalculateTrajectory(projStartPos, targetExactPos, launchSpeed, gravity, angle);
    float horizontalSpeed = std::cos(angle * kDegToRad) * launchSpeed;
    // A zero speed would switch the prediction off and a not-a-number speed would spread into the
    // aim point, so 1 is used instead.
    if (horizontalSpeed == 0.0f || std::isnan(horizontalSpeed)) horizontalSpeed = 1.0f;
    const Vector3 aim = RefineIntercept(projStartPos, targetVelocity, targetExactPos, horizontalSpeed);
    float aimAngle = 0.0f;
    CalculateTrajectory(projStartPos, aim, launchSpeed, gravity, aimAngle);
    Vector3 flat = (aim - projStartPos).Normalized();
    flat.y = 0.0f;
    // The returned point gives a direction, within 5 units of the launch position; it is not the
    // meeting point.
    return projStartPos + 5.0f * (Quaternion::Euler(-aimAngle, 0.0f, 0.0f) * flat);
}

bool CalculateTrajectory(Vector3 start, Vector3 end, float muzzleVelocity, float gravity, float& angle) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float h2 = dx * dx + dz * dz;
    const float dy = end.y - start.y;
    const float v2 = muzzleVelocity * muzzleVelocity;
    const float d = v2 * v2 + gravity * (2.0f * dy * v2 - gravity * h2);
    // A negative d means the target is out of reach at this speed. The angle is still set, so the
    // aiming code above, which ignores the return value, goes on with 45 degrees.
    if (d < 0.0f) {
        angle = -45.0f;
        return false;
    }
    // For a level target 5 away, speed 10 and gravity -10, d is 7500 and atan2(50, 186.6) is 15
    // degrees, handed out as -15.
    angle = -kRadToDeg * std::atan2(-gravity * std::sqrt(h2), v2 + std::sqrt(d));
    return true;
}

std::vector<Vector3> GetBallisticPath(Vector3 startPos, Vector3 forward, float velocity, float timeResolution,
                                      float gravity, float maxTime) {
    const float theta = Vector3::Angle(forward, Vector3::up);
    // Only the duration uses the gravity argument; the curve below bends with Physics::Gravity().
    // A positive velocity needs negative gravity here, or the time is not positive and the path is
    // empty.
    const float flightTime = velocity * -2.0f * std::sin(theta * kDegToRad) / gravity;
    const float total = maxTime < flightTime ? maxTime : flightTime;
    // Without a finite positive flight time there is no path to sample (and no bounded point count).
    if (!(timeResolution > 0.0f) || !(total > 0.0f) || !std::isfinite(total)) return {};
    // A total of 1 second at a resolution of 0.35 gives 3 points, at 0, 0.35 and 0.7; the end of
    // the flight itself is not sampled.
    const float steps = std::ceil(total / timeResolution);
    if (!std::isfinite(steps)) return {};
    // A time step far below the flight time would ask for more points than any path needs.
    constexpr float kMaxPathPoints = 100000.0f;
    if (steps > kMaxPathPoints) {
        platform::Log::Error(
            "VMath.GetBallisticPath: the time step is too small for the flight time; no path");
        return {};
    }
    std::vector<Vector3> points(static_cast<size_t>(platform::Mathf::ToIntSaturated(steps)));

    const Vector3 gravityVector = platform::Physics::Gravity();
    Vector3 position = startPos;
    Vector3 motion = forward * velocity;
    float elapsed = 0.0f;
    size_t index = 0;
    do {
        // The summed time can round to just below total after the last slot is filled; without
        // this check the write would run past the vector.
        if (index >= points.size()) break;
        points[index] = position;
        position += motion * timeResolution;
        motion += gravityVector * timeResolution;
        elapsed += timeResolution;
        ++index;
    } while (elapsed < total);
    return points;
}

Vector3 GetHitPosition(Vector3 startPos, Vector3 forward, float velocity) {
    // The world's own gravity bounds the flight, so the path ends where it would come back down.
    const std::vector<Vector3> path =
        GetBallisticPath(startPos, forward, velocity, 0.35f, platform::Physics::Gravity().y);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector3 segment = path[i + 1] - path[i];
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(path[i], segment, hit, segment.Magnitude())) return hit.point;
    }
    // Zero stands for no hit and looks the same as a hit at the origin.
    return Vector3::zero;
}

// Range on level ground for a 45 degree launch; speed 10 and gravity -10 give 10.
float CalculateMaxTrajectoryRange(float muzzleVelocity, float gravity) {
    return muzzleVelocity * muzzleVelocity / -gravity;
}

float GetTimeOfFlight(float vel, float angle, float /*height*/, float gravity) {
    return vel * -2.0f * std::sin(angle) / gravity;
}

namespace {
Vector3 ToWorld(Vector3 point, const platform::Transform* referencedTransform) {
    return referencedTransform ? referencedTransform->TransformPoint(point) : point;
}
}  // namespace

Vector3 RandomVector3(const platform::Bounds& bounds, const platform::Transform* referencedTransform) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    return RandomVector3(Vector2{min.x, max.x}, Vector2{min.y, max.y}, Vector2{min.z, max.z},
                         referencedTransform);
}

Vector3 RandomVector3(Vector2 xRange, Vector2 yRange, Vector2 zRange,
                      const platform::Transform* referencedTransform) {
    const float x = platform::Random::Range(xRange.x, xRange.y);
    const float y = platform::Random::Range(yRange.x, yRange.y);
    const float z = platform::Random::Range(zRange.x, zRange.y);
    return ToWorld(Vector3{x, y, z}, referencedTransform);
}

bool RandomBool() { return platform::Random::Range(0, 2) == 1; }

float MapTo(float startMin, float startMax, float targetMin, float targetMax, float value) {
    if (startMin == startMax) return targetMin;
    const float t = (value - startMin) / (startMax - startMin);
    const float mapped = targetMin + (targetMax - targetMin) * t;
    // Ordering the bounds lets the target range run downward: 0 to 10 mapped onto 100 to 0 takes 3
    // to 70, and takes 12 to -20, clamped to 0.
    return platform::Mathf::Clamp(mapped, platform::Mathf::Min(targetMin, targetMax),
                                  platform::Mathf::Max(targetMin, targetMax));
}

int Sigma(int amount) {
    // Sums 1 to amount, so 4 gives 10. The product is formed in 64 bits because it can outgrow an
    // int before the halving; the result fits an int up to an amount of 65535.
    const long long wide = static_cast<long long>(amount) * (static_cast<long long>(amount) + 1) / 2;
    return static_cast<int>(wide);
}

float ClampMin(float target, float minimum) { return target < minimum ? minimum : target; }
int ClampMin(int target, int minimum) { return target < minimum ? minimum : target; }
float ClampMax(float target, float maximum) { return target > maximum ? maximum : target; }
int ClampMax(int target, int maximum) { return target > maximum ? maximum : target; }

}  // namespace varnel::VMath

/*
 * Maintains ignored collider pairs, shapes movement velocities and solves ballistic launches. The
 * ignore functions work on a list the caller keeps between calls, which records what has to be
 * undone later. The launch solvers that take a gravity vector share FrameOf, which reduces a throw
 * to a distance across gravity, a signed height and two unit directions. CalculateArcStartForce
 * and GetProjectileLaunchVelocity read the physics gravity's y instead and treat x and z as level.
 */
#include "framework/foundation/engine/VPhysicsUtil.h"

#include <cmath>

#include "framework/foundation/math/DDVectorMath.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/objects/Time.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Physics.h"

namespace varnel::VPhysicsUtil {

using platform::Vector2;
using platform::Vector3;

// Only pairs with the colliders passed here are restored, so ownerColliders has to cover those the
// ignores were set with.
void ClearOwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders) {
    for (const auto& ignored : ownerCurrentlyIgnored) {
        if (!ignored) continue;  // destroyed since
        for (const auto& own : ownerColliders)
            if (own) platform::IgnoredCollisions::Set(*own, *ignored, false);
    }
    ownerCurrentlyIgnored.clear();
}

// The two ignore lists must be different objects: the old one is emptied before the new one is
// read.
void OwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders,
                          const ColliderList& newIgnoredColliders) {
    ClearOwnerIgnoreCollision(ownerCurrentlyIgnored, ownerColliders);
    for (const auto& added : newIgnoredColliders) {
        if (added)
            for (const auto& own : ownerColliders)
                if (own) platform::IgnoredCollisions::Set(*own, *added, true);
        // Empty references are recorded too; clearing skips them.
        ownerCurrentlyIgnored.push_back(added);
    }
}

Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float slowdownFactor, bool slowWhenNotFacingTarget,
                      Vector2 forward) {
    const float limit = maxSpeed * slowdownFactor;
    // Without a facing to compare against, only the length is limited.
    if (!slowWhenNotFacingTarget || (forward.x == 0.0f && forward.y == 0.0f)) {
        return Vector2::ClampMagnitude(velocity, limit);
    }
    float speed = 0.0f;
    Vector2 dir = DDVectorMath::Normalize(velocity, speed);
    const float d = Vector2::Dot(forward, dir);
    // Speed falls as the velocity turns away from forward, which is expected to be a unit vector.
    // With a limit of 5, moving sideways (d = 0) allows about 3.5 and moving backwards (d = -1)
    // allows 1; from d = 0.293 upwards the full 5 is allowed.
    speed = std::min(speed, limit * platform::Mathf::Clamp(d + 0.707f, 0.2f, 1.0f));
    // The result may leave forward by at most this angle, in radians. A slowdownFactor of 1 allows
    // 20 degrees and 0.5 allows 155; at 0 the bound is 200, beyond what acos returns, so direction
    // is unrestricted.
    const float turn = std::min(std::acos(platform::Mathf::Clamp(d, -1.0f, 1.0f)),
                                ((1.0f - slowdownFactor * slowdownFactor) * 180.0f + 20.0f) * 0.017453292f);
    // Picks the side of forward on which the velocity lies. Forward (0, 1) with a velocity along
    // +x gives 1, and the rotation below then yields (sin, cos), turned towards +x.
    const float side = (forward.y * dir.x - forward.x * dir.y) >= 0.0f ? 1.0f : -1.0f;
    return Vector2(forward.x * std::cos(turn) + forward.y * std::sin(turn) * side,
                   forward.y * std::cos(turn) - forward.x * std::sin(turn) * side) *
           speed;
}

// Speed grows with the share of maxDistance covered. A move of 2 with maxDistance 4 and speedPower
// 10 gives 5, which a maxSpeed of 3 cuts to 3.
Vector3 CalculateDeltaPlacementVelocity(Vector3 oldPosition, Vector3 newPosition, float maxDistance,
                                        float speedPower, float maxSpeed) {
    Vector3 delta = newPosition - oldPosition;
    const float distance = delta.Magnitude();
    // A tiny move has no usable direction and would divide by almost zero.
    Vector3 direction = distance > 0.00001f ? delta / distance : Vector3::zero;
    const float ratio = platform::Mathf::Clamp(distance / maxDistance, 0.0f, 1.0f);
    return direction * platform::Mathf::Clamp(ratio * speedPower, 0.0f, maxSpeed);
}

Vector3 CalculateDeltaPlacementAngularVelocity(platform::Quaternion oldRotation,
                                               platform::Quaternion newRotation) {
    platform::Quaternion q = newRotation * platform::Quaternion::Inverse(oldRotation);
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    // Takes the shorter way round: 350 degrees becomes -10.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle == 0.0f) return Vector3::zero;
    return axis.Normalized() * (angle * 0.016580628f / platform::Time::FixedDeltaTime());
}

// Solves d.y = vy * t - g * t * t / 2 for vy. With gravity 10, a target 6 along x and 5 up and a
// time of 2, the result is (3, 12.5, 0). Equal points give zero, not a throw straight up and back.
Vector3 CalculateArcStartForce(Vector3 target, Vector3 origin, float time) {
    Vector3 d = target - origin;
    if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) return Vector3::zero;
    Vector3 h(d.x, 0.0f, d.z);
    const float hs = h.Magnitude() / time;
    Vector3 hn = h.Normalized();
    const float g = std::fabs(platform::Physics::Gravity().y);
    return {hs * hn.x, d.y / time + g * 0.5f * time, hs * hn.z};
}

void GetProjectileLaunchVelocity(Vector3 p0, Vector3 p1, float time, Vector3& globalVelocity,
                                 Vector3& localVelocity) {
    const float g = platform::Physics::Gravity().y;
    Vector3 a(p0.x, 0.0f, p0.z);
    Vector3 b(p1.x, 0.0f, p1.z);
    const float distance = (b - a).Magnitude();
    platform::Quaternion facing = platform::Quaternion::LookRotation((b - a).Normalized(), Vector3::up);
    // Gravity keeps its sign here, so the minus turns a downward pull into upward launch speed.
    const float vy = (-0.5f * g * time * time - (p0.y - p1.y)) / time;
    // In the local frame z points level towards the target, so there is no sideways part.
    localVelocity = Vector3(0.0f, vy, distance / time);
    globalVelocity = platform::Matrix4x4::TRS(p0, facing, Vector3::one).MultiplyVector(localVelocity);
}

namespace {
// The part of v along onto; a near-zero onto yields zero instead of a division by zero.
Vector3 Project(Vector3 v, Vector3 onto) {
    const float sqr = Vector3::Dot(onto, onto);
    if (sqr < platform::Mathf::Epsilon) return Vector3::zero;
    return onto * (Vector3::Dot(v, onto) / sqr);
}

// A throw reduced to two dimensions. Up is -gn, so a launch at angle theta runs along hn *
// cos(theta) - gn * sin(theta).
struct LaunchFrame {
    float x = 0.0f;  // distance across gravity
    float y = 0.0f;  // height along up, negative below the start
    Vector3 hn;      // unit direction across gravity
    float g = 0.0f;
    Vector3 gn;  // unit direction of gravity
};

LaunchFrame FrameOf(Vector3 start, Vector3 target, Vector3 gravityBase) {
    LaunchFrame f;
    Vector3 atob = target - start;
    Vector3 h = GetHorizontalVector(atob, gravityBase);
    f.x = h.Magnitude();
    f.hn = h.Normalized();
    Vector3 v = GetVerticalVector(atob, gravityBase);
    // Magnitude loses the sign, so it is taken from the dot product. With gravity (0, -10, 0) and
    // an offset of (3, 4, 0) the dot is -40, the side 1, and the frame has x = 3 and y = 4.
    const float side = -Vector3::Dot(v, gravityBase) >= 0.0f ? 1.0f : -1.0f;
    f.y = v.Magnitude() * side;
    f.g = gravityBase.Magnitude();
    f.gn = gravityBase.Normalized();
    return f;
}
}  // namespace

// The double cross product points along the part of AtoB across gravity, but with a scaled length,
// which Project divides out. An offset parallel to gravity gives zero.
Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    return Project(AtoB, Vector3::Cross(gravityBase, Vector3::Cross(AtoB, gravityBase)));
}

Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) { return Project(AtoB, gravityBase); }

std::array<Vector3, 2> HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                        float launchSpeed) {
    const LaunchFrame f = FrameOf(startPosition, targetPosition, gravityBase);
    const float s = launchSpeed;
    const float s2 = s * s;
    // Discriminant of the quadratic in tan(theta); negative means that this speed cannot reach the
    // target. With g = 10, s = 10, x = 5 and y = 0 it is 7500, and the tangents 0.27 and 3.73 give
    // launches at about 15 and 75 degrees.
    const float D = s2 * s2 - f.g * (f.g * f.x * f.x + 2.0f * f.y * s2);
    std::array<Vector3, 2> result;
    if (D < 0.0f) {
        result[0] = result[1] = (f.hn - f.gn) * (s * 0.70710677f);
        return result;
    }
    const float root = std::sqrt(D);
    const float tans[2] = {(s2 - root) / (f.x * f.g), (s2 + root) / (f.x * f.g)};
    for (int i = 0; i < 2; ++i) {
        const float theta = std::atan(tans[i]);
        result[i] = (f.hn * std::cos(theta) - f.gn * std::sin(theta)) * s;
    }
    return result;
}

Vector3 HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                         float limitAngle) {
    // The tangent has no finite value straight up or down.
    if (limitAngle == 90.0f || limitAngle == -90.0f) return Vector3::zero;
    const LaunchFrame f = FrameOf(startPosition, targetPosition, gravityBase);
    const float theta = limitAngle * 0.017453292f;
    const float c = std::cos(theta);
    const float sn = std::sin(theta);
    // A target line steeper than the launch angle cannot be met at any speed, since gravity only
    // bends the path down.
    if (f.y / f.x > sn / c) return Vector3::zero;
    // At 45 degrees with x = 10, y = 0 and g = 10 this gives a speed of 10.
    const float speed = (1.0f / c) * std::sqrt(f.x * f.x * (f.g * 0.5f) / (f.x * std::tan(theta) - f.y));
    return (f.hn * c - f.gn * sn) * speed;
}

// Level speed is constant, while the upward part also makes up for the fall during t. With g = 10,
// a target 5 below and t = 1, the upward part is 0: a level throw.
Vector3 HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                        float timeToTarget) {
    const LaunchFrame f = FrameOf(startPosition, targetPosition, gravityBase);
    const float t = timeToTarget;
    return f.hn * (f.x / t) - f.gn * ((f.y + t * t * f.g * 0.5f) / t);
}

}  // namespace varnel::VPhysicsUtil

#pragma once

#include <limits>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

namespace varnel {

// Stateless scalar, aiming and random helpers shared by every layer. Gravity arguments are a
// signed vertical acceleration (negative is downward); angles are in degrees unless named radians.
namespace VMath {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// The new forward after turning currentRotation towards targetDirection by rotateRate degrees per
// second of this frame's scaled delta time; the zero vector when there is nothing to face.
// characterForward is accepted for callers that pass it and is not read.
Vector3 RotateTowards(Quaternion currentRotation, Vector3 targetDirection, Vector3 characterUp,
                      Vector3 characterForward, float rotateRate, bool isPlanar = true);
platform::Matrix4x4 CreateDirectionTransformer(Vector3 worldDirection);
Quaternion QuaternionDifference(Quaternion from, Quaternion to);
Quaternion PlaneRotation(Vector3 normal);

// Both roots of a·x² + b·x + c = 0; a negative discriminant gives the real part twice.
Vector2 Quadratic(float a, float b, float c);
float QuadriaticPlus(float a, float b, float c);
float QuadriaticNeg(float a, float b, float c);

bool IsCachedTimePassedThreshold(float cachedStartTime, float currentTime, float waitTime);

// Aim point for a straight shot at a moving target; a target standing at the launch position or a
// launch speed of 0 gives the target's own position.
Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                   Vector3 targetExactPos, float launchSpeed);
// Aim point for a ballistic shot: five units from the start along the launch direction.
Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                   Vector3 targetExactPos, float launchSpeed, float gravity);
// Whether end is reachable at muzzleVelocity; angle is the launch angle (−45 when out of reach).
bool CalculateTrajectory(Vector3 start, Vector3 end, float muzzleVelocity, float gravity, float& angle);

// Sample points of a ballistic flight under the physics world's gravity; `gravity` only bounds the
// flight time. No finite positive flight time (zero or upward gravity without a time limit, a
// non-positive time step) gives no points.
std::vector<Vector3> GetBallisticPath(Vector3 startPos, Vector3 forward, float velocity, float timeResolution,
                                      float gravity = 0.0f,
                                      float maxTime = std::numeric_limits<float>::infinity());
// First point where the ballistic path meets a collider, else the zero vector.
Vector3 GetHitPosition(Vector3 startPos, Vector3 forward, float velocity);
float CalculateMaxTrajectoryRange(float muzzleVelocity, float gravity);
float GetTimeOfFlight(float vel, float angle, float height, float gravity);

Vector3 RandomVector3(const platform::Bounds& bounds,
                      const platform::Transform* referencedTransform = nullptr);
Vector3 RandomVector3(Vector2 xRange, Vector2 yRange, Vector2 zRange,
                      const platform::Transform* referencedTransform = nullptr);
bool RandomBool();

// (value − min) / (max − min), not clamped; 1 when the bounds are equal (there is no way to go:
// the progress counts as complete). Inline: event windows take it for every window every frame.
inline float GetPercentage(float min, float max, float value) {
    if (min == max) return 1.0f;
    return (value - min) / (max - min);
}
float MapTo(float startMin, float startMax, float targetMin, float targetMax, float value);
int Sigma(int amount);
float ClampMin(float target, float minimum);
int ClampMin(int target, int minimum);
float ClampMax(float target, float maximum);
int ClampMax(int target, int maximum);

}  // namespace VMath
}  // namespace varnel

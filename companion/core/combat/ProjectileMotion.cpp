/*
 * Predicts and draws ballistic paths and computes launch velocities and angles. Gravity is a
 * positive number here, subtracted from the height, unlike the signed value ProjectileHelper
 * takes. The predictions share one pattern: find a flight time, then apply it to each axis, with
 * Over turning a zero divisor into no flight. The first instance to wake is the one Instance
 * returns.
 */
#include "companion/core/combat/ProjectileMotion.h"

#include <cmath>

#include "platform/core/CultureText.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;

platform::Ref<ProjectileMotion>& Slot() {
    static platform::Ref<ProjectileMotion> instance;
    // Registered once, on the first call, so a static reset also clears the shared instance.
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

// A flight time whose divisor is zero is no flight at all.
float Over(float value, float divisor) { return divisor == 0.0f ? 0.0f : value / divisor; }

}  // namespace

ProjectileMotion* ProjectileMotion::Instance() { return Slot().Get(); }

void ProjectileMotion::Awake() {
    // A later instance does not replace a living one.
    if (!Slot()) Slot() = this;
}

platform::Vector3 ProjectileMotion::PredictHitPosition(platform::Vector3 p, platform::Vector3 v, float g,
                                                       platform::Vector3 target) const {
    // Time is the horizontal distance over the horizontal speed, each summed over x and z. From
    // the origin with velocity (4, 10, 0), gravity 10 and a target at x = 8, it is 2 s, and the
    // height is 20 - 20 = 0.
    const float t = Over(std::abs(target.x - p.x) + std::abs(target.z - p.z), std::abs(v.x) + std::abs(v.z));
    return {p.x + v.x * t, p.y + v.y * t - g * t * t / 2.0f, target.z};
}

platform::Vector3 ProjectileMotion::PredictDropPosition(platform::Vector3 p, platform::Vector3 v,
                                                        float g) const {
    // The time to come back to launch height: a vertical speed of 10 under gravity 10 gives 2 s.
    const float t = Over(2.0f * v.y, g);
    return {p.x + v.x * t, p.y, p.z + v.z * t};
}

platform::Vector3 ProjectileMotion::PredictDropPositionX(platform::Vector3 p, platform::Vector3 v, float g,
                                                         float yPosition) const {
    // Solves for the moment the height reaches zero. From height 15 with vertical speed 10 and
    // gravity 10 the square is 400, so t is (10 + 20) / 10 = 3 s. A negative square means that
    // height is never reached, and t becomes 0.
    const float square = v.y * v.y + 2.0f * g * p.y;
    const float t = square < 0.0f ? 0.0f : Over(v.y + std::sqrt(square), g);
    return {p.x + v.x * t, yPosition, p.z + v.z * t};
}

float ProjectileMotion::PredictMaxHeight(platform::Vector3 p, platform::Vector3 v, float g) const {
    // The rise above the start is the squared vertical speed over twice gravity: 100 / 20 = 5 for
    // speed 10 and gravity 10.
    return p.y + Over(v.y * v.y, 2.0f * g);
}

void ProjectileMotion::DrawProjectileLine(platform::Vector3 p, platform::Vector3 v, float g) {
    const float flight = Over(2.0f * v.y, g);
    const platform::Vector3 step{v.x * flight / 11.0f, 0.0f, v.z * flight / 11.0f};
    linePositions.resize(kLinePointCount);
    for (int i = 0; i < kLinePointCount; ++i) {
        // Each point is a step further along the ground, and PredictHitPosition supplies the
        // height of the curve there.
        linePositions[static_cast<size_t>(i)] = PredictHitPosition(p, v, g, p + step * static_cast<float>(i));
    }
    auto* line = lineRenderer ? lineRenderer->GetComponent<platform::LineRenderer>() : nullptr;
    if (!line) throw platform::NullReferenceError("ProjectileMotion has no line to draw");
    line->SetPositions(linePositions);
}

platform::Vector3 ProjectileMotion::LaunchToPositionWithDegree(platform::SceneObject& object, float degree,
                                                               platform::Vector3 launch,
                                                               platform::Vector3 target, float g) const {
    const float theta = degree * kRadiansPerDegree;
    const float dx = target.x - launch.x;
    const float dy = target.y - launch.y;
    const float dz = target.z - launch.z;
    const float cosine = std::cos(theta);
    const float divisor = 2.0f * cosine * cosine * (dx * std::tan(theta) - dy);
    // Returns before the body is touched, so the object keeps its current velocity when no launch
    // can be computed.
    if (divisor == 0.0f || dz == 0.0f) return platform::Vector3::zero;
    const float s = std::sqrt(std::abs(dx * dx * g / divisor));
    const platform::Vector3 velocity{dx * s * cosine / dz, s * std::sin(theta), s * cosine};
    auto* body = object.GetComponent<platform::Rigidbody>();
    if (!body) throw platform::NullReferenceError("LaunchToPositionWithDegree needs a rigid body");
    body->SetVelocity(velocity);
    return velocity;
}

bool ProjectileMotion::ElevationAngle(platform::Vector3 from, platform::Vector3 to, float velocity,
                                      float gravity, float& angle) const {
    const float v2 = velocity * velocity;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Works in the x-y plane; any z difference is left out.
    const float discriminant = v2 * v2 - gravity * (gravity * dx * dx + 2.0f * dy * v2);
    // No real root, or no distance or gravity to divide by.
    if (discriminant < 0.0f || gravity * dx == 0.0f) {
        platform::Log::Message("NotPossible " + platform::CultureText::Float(discriminant));
        angle = 45.0f;
        return false;
    }
    platform::Log::Message("Possible! " + platform::CultureText::Float(discriminant));
    // Subtracting the root picks the lower arc. Speed 10, gravity 10 and dx 5 on level ground give
    // a discriminant of 7500, and (100 - 86.6) / 50 is the tangent of about 15 degrees.
    angle = std::atan((v2 - std::sqrt(discriminant)) / (gravity * dx)) * kDegreesPerRadian;
    return true;
}

float ProjectileMotion::CalcAngleOfElevation(platform::Vector3 from, platform::Vector3 to, float velocity,
                                             float gravity) const {
    float angle = 45.0f;
    // The result flag is dropped, so a returned 45 may be either a real solution or the fallback.
    ElevationAngle(from, to, velocity, gravity, angle);
    return angle;
}

float ProjectileMotion::CalcAngleOfElevation(platform::Vector3 from, platform::Vector3 to, float velocity,
                                             float gravity, float range, bool& dropsInRange) const {
    float angle = 45.0f;
    if (!ElevationAngle(from, to, velocity, gravity, angle)) {
        // Without a solution the drop point is not computed, and the fallback angle is returned.
        dropsInRange = false;
        return angle;
    }
    const float theta = angle * kRadiansPerDegree;
    const float vy = velocity * std::sin(theta);
    // Recomputes where the shot comes down to height zero, which differs from the target when that
    // lies higher or lower. In the 15-degree case from height 0, the flight lasts about 0.52 s and
    // lands near 5 units along x.
    const float square = 2.0f * gravity * from.y + vy * vy;
    const float t = square < 0.0f ? 0.0f : Over(vy + std::sqrt(square), gravity);
    const platform::Vector3 drop{from.x + velocity * std::cos(theta) * t, 0.0f, from.z};
    // A full 3D distance, so a target's height and z offset also count against range; a drop
    // exactly at range is outside.
    dropsInRange = platform::Vector3::Distance(drop, to) < range;
    platform::Log::Message((dropsInRange ? "Possible! " : "NotPossible ") +
                           platform::CultureText::Float(angle) + " drop pos: " + drop.ToString());
    return angle;
}

}  // namespace tavik

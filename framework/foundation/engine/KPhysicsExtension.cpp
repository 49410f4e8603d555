#include "framework/foundation/engine/KPhysicsExtension.h"

#include <cmath>

#include "framework/foundation/math/VMath.h"
#include "platform/core/InterfaceCast.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"

namespace varnel {

using platform::Vector2;
using platform::Vector3;

void KPhysicsExtension::AddForce(platform::Component& component, Vector3 force,
                                 platform::ForceMode forceMode) {
    if (auto* body = platform::InterfaceCast<platform::Rigidbody>(&component)) {
        body->AddForce(force, forceMode);
    } else if (auto* addable = platform::InterfaceCast<IForceAddable>(&component)) {
        addable->AddForce(force, forceMode);
    }
}

void KPhysicsExtension::MoveByVector(platform::Rigidbody& body, Vector3 vector) {
    body.MovePosition(body.Position() + vector);
}

void KPhysicsExtension::ClampVelocity2D(platform::Rigidbody2D& body, float maxSpeed, float minSpeed) {
    if (body.Velocity().Magnitude() < minSpeed) body.SetVelocity(body.Velocity().Normalized() * minSpeed);
    if (body.Velocity().Magnitude() > maxSpeed) body.SetVelocity(body.Velocity().Normalized() * maxSpeed);
}

namespace {
Vector2 TurnTenDegrees(Vector2 velocity) {
    const float speed = velocity.Magnitude();
    Vector3 turned = platform::Quaternion::AngleAxis(10.0f, Vector3::forward) *
                     Vector3(velocity.Normalized().x, velocity.Normalized().y, 0.0f);
    return Vector2(turned.x, turned.y) * speed;
}
}  // namespace

void KPhysicsExtension::ChangeDirectionIfWorldAxis(platform::Rigidbody2D& body) {
    if (std::fabs(Vector2::Dot(body.Velocity(), Vector2(1.0f, 0.0f))) < 0.1f)
        body.SetVelocity(TurnTenDegrees(body.Velocity()));
    if (std::fabs(Vector2::Dot(body.Velocity(), Vector2(0.0f, 1.0f))) < 0.1f)
        body.SetVelocity(TurnTenDegrees(body.Velocity()));
}

void KMechanicalExtension::AimAtTarget(platform::Rigidbody2D& body, Vector2 target, float aimSpeed) {
    Vector2 position = body.Position();
    const float angle = std::atan2(target.y - position.y, target.x - position.x) * platform::Mathf::Rad2Deg;
    if (body.Rotation() + 90.0f >= 180.0f) {
        body.SetRotation(-270.0f);
    } else if (body.Rotation() + 90.0f <= -180.0f) {
        body.SetRotation(90.0f);
    }
    float diff = angle - body.Rotation();
    if (diff > 180.0f) {
        diff -= 360.0f;
    } else if (diff < -180.0f) {
        diff += 360.0f;
    }
    body.SetAngularVelocity(diff * platform::Time::DeltaTime() * aimSpeed * 100.0f);
}

void KMechanicalExtension::HomingMovement(platform::Rigidbody& body, float selfSpeed, float speedUp,
                                          float directingSpeed, float speedFactor, float& gainedSpeed,
                                          const platform::Transform* target) {
    if (!target) return;
    const float dt = platform::Time::DeltaTime();
    Vector3 forward = body.GetTransform()->Forward();
    Vector3 toTarget = (target->Position() - body.Position()).Normalized();
    Vector3 dir =
        (forward + (toTarget - forward) * platform::Mathf::Clamp01(dt * directingSpeed)).Normalized();
    gainedSpeed += dt * speedUp;
    body.MovePosition(body.Position() + dir * ((gainedSpeed + selfSpeed) * dt * speedFactor));
    body.MoveRotation(platform::Quaternion::LookRotation(dir, Vector3::up));
}

Vector3 KBoundsExtension::GetRandomPointInBounds(const platform::Bounds& box) {
    Vector3 min = box.Min();
    Vector3 max = box.Max();
    return {platform::Random::Range(min.x, max.x), platform::Random::Range(min.y, max.y),
            platform::Random::Range(min.z, max.z)};
}

Vector3 KBoundsExtension::GetRandomPointOutOfBounds(const platform::Bounds& box, float minimumX,
                                                    float maximumX, float minimumY, float maximumY,
                                                    float minimumZ, float maximumZ) {
    Vector3 min = box.Min();
    Vector3 max = box.Max();
    auto axis = [](float limitMin, float limitMax, float boxMin, float boxMax) {
        // A limit left infinite has no finite point beyond the box: that side draws the face itself.
        const float lo = std::isfinite(limitMin) ? std::min(limitMin, boxMin) : boxMin;
        const float hi = std::isfinite(limitMax) ? std::max(limitMax, boxMax) : boxMax;
        return VMath::RandomBool() ? platform::Random::Range(lo, boxMin)
                                   : platform::Random::Range(boxMax, hi);
    };
    const float x = axis(minimumX, maximumX, min.x, max.x);
    const float y = axis(minimumY, maximumY, min.y, max.y);
    const float z = axis(minimumZ, maximumZ, min.z, max.z);
    return {x, y, z};
}

}  // namespace varnel

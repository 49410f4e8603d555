#pragma once

#include <limits>

#include "platform/core/Type.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace varnel {

// A component that takes forces without being a rigid body.
class IForceAddable {
  public:
    PLATFORM_INTERFACE(IForceAddable);
    virtual ~IForceAddable() = default;
    virtual void AddForce(platform::Vector3 force, platform::ForceMode forceMode) = 0;
};

// Small rigid-body motions.
namespace KPhysicsExtension {
// To a rigid body, else to an IForceAddable, else nothing.
void AddForce(platform::Component& component, platform::Vector3 force, platform::ForceMode forceMode);
void MoveByVector(platform::Rigidbody& body, platform::Vector3 vector);
void ClampVelocity2D(platform::Rigidbody2D& body, float maxSpeed, float minSpeed);
// Nudges a velocity that runs almost along a world axis off it by 10 degrees.
void ChangeDirectionIfWorldAxis(platform::Rigidbody2D& body);
}  // namespace KPhysicsExtension

namespace KMechanicalExtension {
void AimAtTarget(platform::Rigidbody2D& body, platform::Vector2 target, float aimSpeed);
void HomingMovement(platform::Rigidbody& body, float selfSpeed, float speedUp, float directingSpeed,
                    float speedFactor, float& gainedSpeed, const platform::Transform* target);
}  // namespace KMechanicalExtension

// Random points inside or beyond a box.
namespace KBoundsExtension {
platform::Vector3 GetRandomPointInBounds(const platform::Bounds& box);
// Beyond the box on every axis at once; each axis between its limit and the box.
platform::Vector3 GetRandomPointOutOfBounds(const platform::Bounds& box,
                                            float minimumX = -std::numeric_limits<float>::infinity(),
                                            float maximumX = std::numeric_limits<float>::infinity(),
                                            float minimumY = -std::numeric_limits<float>::infinity(),
                                            float maximumY = std::numeric_limits<float>::infinity(),
                                            float minimumZ = -std::numeric_limits<float>::infinity(),
                                            float maximumZ = std::numeric_limits<float>::infinity());
}  // namespace KBoundsExtension

}  // namespace varnel

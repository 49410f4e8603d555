#pragma once

#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Collision-ignore bookkeeping, velocity shaping and ballistic launch solvers. The solvers take a
// gravity vector of any direction: its length is the strength and up is opposite to it.
namespace VPhysicsUtil {

using ColliderList = std::vector<platform::Ref<platform::Collider>>;

// Turns the owner's ignores of the old list back on, then ignores every collider of the new list.
void OwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders,
                          const ColliderList& newIgnoredColliders);
void ClearOwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders);

platform::Vector2 ClampVelocity(platform::Vector2 velocity, float maxSpeed, float slowdownFactor,
                                bool slowWhenNotFacingTarget, platform::Vector2 forward);
platform::Vector3 CalculateDeltaPlacementVelocity(platform::Vector3 oldPosition,
                                                  platform::Vector3 newPosition, float maxDistance,
                                                  float speedPower, float maxSpeed);
platform::Vector3 CalculateDeltaPlacementAngularVelocity(platform::Quaternion oldRotation,
                                                         platform::Quaternion newRotation);
platform::Vector3 CalculateArcStartForce(platform::Vector3 target, platform::Vector3 origin, float time);
void GetProjectileLaunchVelocity(platform::Vector3 initialPositionWorld,
                                 platform::Vector3 targetPositionWorld, float time,
                                 platform::Vector3& globalVelocity, platform::Vector3& localVelocity);

platform::Vector3 GetHorizontalVector(platform::Vector3 AtoB, platform::Vector3 gravityBase);
platform::Vector3 GetVerticalVector(platform::Vector3 AtoB, platform::Vector3 gravityBase);
// The flat arc, then the high arc; out of reach gives the 45-degree launch twice.
std::array<platform::Vector3, 2> HitTargetBySpeed(platform::Vector3 startPosition,
                                                  platform::Vector3 targetPosition,
                                                  platform::Vector3 gravityBase, float launchSpeed);
platform::Vector3 HitTargetByAngle(platform::Vector3 startPosition, platform::Vector3 targetPosition,
                                   platform::Vector3 gravityBase, float limitAngle);
platform::Vector3 HitTargetAtTime(platform::Vector3 startPosition, platform::Vector3 targetPosition,
                                  platform::Vector3 gravityBase, float timeToTarget);

}  // namespace VPhysicsUtil

}  // namespace varnel

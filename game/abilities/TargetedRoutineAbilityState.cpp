/*
 * Supplies what targeted abilities share: the user's targeting and movement data, gradual turning,
 * and the report of a physical hit. The data is fetched before the routine starts, and turning
 * does nothing without it.
 */
#include "game/abilities/TargetedRoutineAbilityState.h"

#include "framework/events/InteractionArgs.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

void TargetedRoutineAbilityState::BeforeStartAbilityRoutine() {
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    // Both pointers are reassigned on every start, to null if need be, so data of an earlier user
    // isn't carried over.
    _agentTargetingData = user ? user->TryGetDataSet<AgentTargetingDataSet>() : nullptr;
    _userMovementData = user ? user->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
}

void TargetedRoutineAbilityState::RotateToTargetDir(platform::Vector3 targetPosition, float rotateSpeed) {
    platform::Transform* move = MoveTransform();
    if (!_userMovementData || !move) return;
    platform::Vector3 direction = targetPosition - move->Position();
    // Dropping the height keeps the user upright when the target stands higher or lower.
    direction.y = 0.0f;
    // A target on the user's own spot gives no direction to turn to.
    if (direction.SqrMagnitude() == 0.0f) return;
    const platform::Quaternion look = platform::Quaternion::LookRotation(direction, platform::Vector3::up);
    // Blends from the stored desired rotation, which is written back below so the next call
    // continues from there. At speed 10 and a frame of 0.02 seconds it covers 0.2 of the remaining
    // turn; the clamp stops it at the target's direction.
    const platform::Quaternion turned =
        platform::Quaternion::Lerp(_userMovementData->DesiredLookRotation(), look,
                                   platform::Mathf::Clamp01(platform::Time::DeltaTime() * rotateSpeed));
    _userMovementData->SetDesiredLookRotation(turned);
    if (platform::Rigidbody* body = Rigidbody()) body->MoveRotation(turned);
}

void TargetedRoutineAbilityState::TryNotifyPhysicalHit(varnel::IMainBehaviour* target) {
    if (!target) return;
    varnel::MainToMainInteractionArgs args;
    args.Applier = Main();
    args.Source = CurrentAbilityUser();
    args.Target = target;
    // Without a movement transform the hit is still raised, with the source point left at its
    // default.
    if (platform::Transform* move = MoveTransform()) args.PositionalEffectData.SourcePoint = move->Position();
    if (varnel::MainToMainEventSignalContainer* hit = _physicalHitEvent.Get()) hit->Raise(args);
}

}  // namespace qv

/*
 * Runs an agent's path mover for as long as the state is entered, handing it the agent's body and
 * seeker first.
 */
#include "game/agents/AIAgentDataSet.h"

#include "platform/core/RefMap.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

void QVPathfindingState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_seeker);
    map.RemapInPlace(_pathfinding.MovementTransform);
    map.RemapInPlace(_pathfinding.Seeker);
}

void QVPathfindingState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    platform::Rigidbody* body = _movementData->Rigidbody();
    _pathfinding.MovementTransform = body ? body->GetTransform() : nullptr;
    _pathfinding.Seeker = _seeker;
    // Started only after the transform and seeker are assigned; an agent without a rigidbody
    // starts with a null transform.
    _pathfinding.CheckoutStart();
}

void QVPathfindingState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    _pathfinding.CheckoutExit();
}

}  // namespace qv

/*
 * Fetches the agent's mover, health and shooting data on entry and overwrites their figures with
 * the ones authored on this state.
 */
#include "game/agents/AgentCustomAttributeData.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AgentData.h"

namespace qv {

void AgentCustomAttributeData::OnAnyMainEnter() {
    Cloneable::OnAnyMainEnter();
    varnel::IMainBehaviour& main = *Main();
    _aiAgentDataSet = &main.GetDataSet<AIAgentDataSet>();
    _healthDataSet = &main.GetDataSet<varnel::RodiNumericAttributeDataSet>(HealthGK ? HealthGK->ID() : "");
    _shootingDataSet = &main.GetDataSet<AgentShootingData>();
    // The pathfinding state is optional: without it the move speed is skipped, while health and
    // shooting delay are still written.
    if (QVPathfindingState* state = _aiAgentDataSet->PathfindingState.Get())
        state->Pathfinding().SetMaxSpeed(AIMoveSpeed);
    // Health is written directly: these are the agent's authored figures, not damage.
    _healthDataSet->SetCurrentMax(Health);
    _shootingDataSet->shootDelay = ShootSpeed;
}

}  // namespace qv

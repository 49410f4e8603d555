/*
 * Copies an agent's authored move speed, health and shooting delay into its data sets when its
 * main is entered.
 */
#include "game/possession/AgentCustomAttributeData.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/possession/AIAgentDataSet.h"
#include "game/possession/AgentData.h"

namespace qv {

void AgentCustomAttributeData::OnAnyMainEnter() {
    Cloneable::OnAnyMainEnter();
    varnel::IMainBehaviour& main = *Main();
    _aiAgentDataSet = &main.GetDataSet<AIAgentDataSet>();
    _healthDataSet = &main.GetDataSet<varnel::RodiNumericAttributeDataSet>(HealthGK ? HealthGK->ID() : "");
    _shootingDataSet = &main.GetDataSet<AgentShootingData>();
    // An agent without a pathfinding state skips only the speed; its health and shooting delay are
    // still written below.
    if (QVPathfindingState* state = _aiAgentDataSet->PathfindingState.Get())
        state->Pathfinding().SetMaxSpeed(AIMoveSpeed);
    // Health is written directly: these are the agent's authored figures, not damage.
    _healthDataSet->SetCurrentMax(Health);
    _shootingDataSet->shootDelay = ShootSpeed;
}

}  // namespace qv

#pragma once

#include <string>
#include <vector>

#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/content/PooledAgent.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/perception/TargetSelectionStates.h"
#include "platform/core/LifetimeToken.h"
#include "platform/math/Vector3.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// A chooser at the origin whose proximity list the tests fill; every other agent is targetable
// through the "Targetable" tag unless a case says otherwise.
class TargetSelectionFixture : public platform::testing::WorldFixture {
  protected:
    TargetSelectionFixture();
    PooledAgent* Candidate(const std::string& name, platform::Vector3 position, bool targetable = true);
    AgentTargetingDataSet& Targeting() { return chooser->GetDataSet<AgentTargetingDataSet>(); }
    MainList& Near() { return chooser->GetDataSet<AgentProximityHostileDetectionData>().DetectedMainList(); }
    void Attack(varnel::IMainBehaviour* attacker) {
        chooser->GetDataSet<HittableDataSet>().NotifyAttack({attacker, {}});
    }
    AgentCurrentTargetProximitySelectionState* Selection();
    static std::string NameOf(varnel::IMainBehaviour* main) {
        return main ? main->Name() : std::string("none");
    }

    TwoAgentsScene scene;
    PooledAgent* chooser = nullptr;
    platform::LifetimeToken token;
    std::vector<std::string> journal;
};

}  // namespace qv::testing

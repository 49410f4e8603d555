#pragma once

#include <string>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "game/possession/QVPlayerDataSet.h"
#include "game/possession/tests/TwoAgentsScene.h"
#include "game/shell/levelflow/LevelFlowDataSet.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/LifetimeToken.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// An attribute at `current` in the range [min, max], its base range the same.
void SetRange(varnel::RodiNumericAttributeDataSet& attribute, float current, float max, float min);

// The player creature (a weightless body with its particle body as a child) and two hosts, each
// 100 health and 3 power.
class PossessionTest : public platform::testing::WorldFixture {
  protected:
    PossessionTest();

    QVPlayerDataSet& Player() { return player->GetDataSet<QVPlayerDataSet>(); }
    platform::Rigidbody& PlayerBody();
    // The level's main groups ("Players", "Targets", "LevelFlow") and its level-flow main, made on
    // first use; the player is in "Players".
    LevelFlowDataSet& LevelFlow();
    static varnel::UniqueMainListDataSet& Group(const std::string& id);
    // An event asset counting its raises into `count`.
    varnel::EventSignalContainer* Counted(const std::string& name, int& count);

    TwoAgentsScene scene;
    PooledAgent* player = nullptr;
    PooledAgent* hostA = nullptr;
    PooledAgent* hostB = nullptr;
    platform::ParticleSystem* blob = nullptr;
    platform::LifetimeToken token;
    QVMain* flowMain = nullptr;
};

}  // namespace qv::testing

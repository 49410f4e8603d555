#pragma once

#include <string>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/RodiMain.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/LifetimeToken.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
class MBEventSignalContainer;
}  // namespace varnel

namespace qv::testing {

// An attribute at `current` in the range [min, max], its base range the same.
void SetRange(varnel::RodiNumericAttributeDataSet& attribute, float current, float max, float min);

// An ability main whose effects come from the scene's keeper; built in the fixture's source, so a
// test that adds one does not carry the code of a main.
class KeeperAbilityMain : public platform::Cloneable<KeeperAbilityMain, varnel::RodiMain> {
  public:
    KeeperAbilityMain();
    KeeperAbilityMain(const KeeperAbilityMain& o);
    ~KeeperAbilityMain() override;
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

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
    // The living machine of an agent: its death check, a dying that ends at once, and the dead
    // state that tells the level of the kill through `killed`.
    void Mortal(PooledAgent* agent, varnel::MBEventSignalContainer* killed);

    TwoAgentsScene scene;
    PooledAgent* player = nullptr;
    PooledAgent* hostA = nullptr;
    PooledAgent* hostB = nullptr;
    platform::ParticleSystem* blob = nullptr;
    platform::LifetimeToken token;
    QVMain* flowMain = nullptr;
};

}  // namespace qv::testing

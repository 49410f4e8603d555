#include <gtest/gtest.h>

#include "game/scripted/tests/ScriptedWorld.h"

namespace qv {
namespace {

using platform::SceneObject;

class AbilitiesTest : public testing::ScriptedWorld {
  protected:
    AbilitiesTest() {
        hub = SceneObject::Create("Hub")->AddComponent<Abilities>();
        host = MakeEnemy({.at = {0, 0, 20}});
        Begin(*host);
        hub->hostEnemySc = host;
    }
    void PhysicsStep() { Step(1, 0.02f); }

    Abilities* hub = nullptr;
    Enemy* host = nullptr;
};

TEST_F(AbilitiesTest, TheFirstHubToStartIsTheInstanceUntilItsObjectIsGone) {
    EXPECT_EQ(hub, Abilities::instance());
    SceneObject::Create("Second")->AddComponent<Abilities>();
    Step(1, 0.0f);
    EXPECT_EQ(hub, Abilities::instance());
    platform::DestroyImmediate(hub->GetSceneObject());
    EXPECT_EQ(nullptr, Abilities::instance());
}

TEST_F(AbilitiesTest, AKillOrderGivenDuringACastIsCarriedOutAtTheFirstPhysicsStepAfterIt) {
    hub->host = host->GetSceneObject();
    hub->castingAbility = true;
    hub->KillHostOrder = true;
    PhysicsStep();
    PhysicsStep();
    EXPECT_TRUE(hub->KillHostOrder);
    EXPECT_FALSE(host->died);
    hub->castingAbility = false;
    PhysicsStep();
    EXPECT_FALSE(hub->KillHostOrder);
    EXPECT_TRUE(host->died);
    EXPECT_LE(host->health, 0.0f);
}

TEST_F(AbilitiesTest, AKillOrderWithoutAHostStaysUntilAHostIsAssigned) {
    hub->KillHostOrder = true;
    PhysicsStep();
    EXPECT_TRUE(hub->KillHostOrder);
    EXPECT_FALSE(host->died);
    hub->host = host->GetSceneObject();
    PhysicsStep();
    EXPECT_FALSE(hub->KillHostOrder);
    EXPECT_TRUE(host->died);
}

TEST_F(AbilitiesTest, ABossDeathClearsTheBossInRangeNotice) {
    hub->BossInRange = true;
    hub->BossDied();
    EXPECT_FALSE(hub->BossInRange);
}

}  // namespace
}  // namespace qv

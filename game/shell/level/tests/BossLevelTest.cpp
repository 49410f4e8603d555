/*
 * Tests the boss level's enemy spawning, tutorial hand and group-boss reward in a simulated level.
 * The fixture places the boss at z 10 and the player at the origin, joins them to their groups and
 * prepares templates whose clones end up under one level parent, where the tests count them. Tests
 * fill in the authored settings they need before MakeFlow builds the flow, then drive it by
 * raising events, adding tags or marking the boss dead. Time-based results are checked by stepping
 * the world, and ads are read from the simulated device.
 */
#include <gtest/gtest.h>

#include "game/common/LevelSetup.h"
#include "game/services/PZAdsManager.h"
#include "game/shell/level/BossLevel.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "game/shell/tests/TestAgents.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class BossLevelTest : public testing::LevelFlowWorld {
  protected:
    // The full-screen ads the device was asked to open.
    static std::vector<std::string> Interstitials() {
        return platform::NativeBridge::Simulated().NamesOf("openAd");
    }
    BossLevelTest() {
        killed = Event<varnel::MBEventSignalContainer>("AgentKilled");
        Authored()._agentKilledEvent = killed;
        auto* setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
        setup->GlobalParent = &SceneObject::Create("Level")->GetTransform();
        Authored()._levelSetup = setup;
        boss = testing::Agent("Boss", {0, 0, 10});
        player = testing::Agent("Player", {0, 0, 0}, true);
        Group("Bosses").Add(*boss);
        Group("Players").Add(*player);
        // The template's root main is made beginnable so that a clone can be seen running after a
        // spawn, which the first test checks.
        enemy = platform::Template::Create("Enemy");
        testing::MakeBeginnable(*enemy->Root()->AddComponent<QVMain>());
        fx = platform::Template::Create("SpawnFX");
    }
    BossLevelEnemySpawner* Spawner() {
        auto* spawner = SceneObject::Create("Spawner")->AddComponent<BossLevelEnemySpawner>();
        spawner->EnemyAgent = enemy;
        spawner->SpawnFX = fx;
        // The mask has just bit 9 set, matching walls placed on layer 9.
        spawner->layer_mask = 1 << 9;
        return spawner;
    }
    // The group-boss reaction of a started level, with its reward hidden.
    EnableOnGroupBossDied* Reaction() {
        MakeFlow();
        auto* reaction = SceneObject::Create("Reaction")->AddComponent<EnableOnGroupBossDied>();
        reaction->_groupBossLevelTag = Key("GroupBoss");
        reaction->_gameObject = SceneObject::Create("Reward");
        reaction->_gameObject->SetActive(false);
        reaction->OnGameModeStart(false);
        return reaction;
    }
    // Returns the children of the level parent in child order, which lets a test tell the effect
    // at index 0 from the enemy at index 1.
    std::vector<platform::Transform*> Spawned() {
        std::vector<platform::Transform*> spawned;
        const platform::Transform& level = *Authored()._levelSetup->GlobalParent;
        for (int i = 0; i < level.ChildCount(); ++i) spawned.push_back(level.GetChild(i));
        return spawned;
    }
    varnel::MBEventSignalContainer* killed = nullptr;
    QVMain* boss = nullptr;
    QVMain* player = nullptr;
    platform::Template* enemy = nullptr;
    platform::Template* fx = nullptr;
};

TEST_F(BossLevelTest, ADeathLeavingNoFreeEnemyBringsOneBehindThePlayerUntilTheBossKneels) {
    Authored()._groupBossTag = Key("GroupBoss");
    // The spawner exists before the state is entered, because entry is when the state looks for
    // spawners and starts them.
    BossLevelEnemySpawner* spawner = Spawner();
    MakeFlow();
    auto* state = flowObject->AddComponent<QVLevelFlowFindAllBossSpawnersAndEnter>();
    state->_bossKneelTag = Key("Kneel");
    state->CheckoutEnter(flowMain);
    EXPECT_EQ(std::vector<std::string>{QVLevelFlowFindAllBossSpawnersAndEnter::kEnterLine}, log.Messages());
    EXPECT_TRUE(spawner->IsRunning());

    // One main in FreeNormals is enough to hold the spawn back. Once it is removed, the next death
    // brings two children: the effect and the enemy.
    QVMain* free = Main("Free");
    Group("FreeNormals").Add(*free);
    killed->Raise(Main("Dead"));
    EXPECT_TRUE(Spawned().empty());
    Group("FreeNormals").Remove(*free);
    killed->Raise(Main("Dead 2"));
    const std::vector<platform::Transform*> spawned = Spawned();
    ASSERT_EQ(2u, spawned.size());
    EXPECT_EQ("SpawnFX(Clone)", spawned[0]->Name());
    // The point lies 4.2 behind the player on the line from the boss: the boss is at z 10 and the
    // player at z 0, so the result is z -4.2.
    EXPECT_EQ(Vector3(0, 0, -4.2f), spawned[0]->Position());
    EXPECT_NEAR(0.0f,
                platform::Quaternion::Angle(spawned[0]->Rotation(), platform::Quaternion::Euler(-90, 0, 0)),
                1e-3f);
    auto* spawnedMain = spawned[1]->GetSceneObject()->GetComponent<QVMain>();
    ASSERT_NE(nullptr, spawnedMain);
    EXPECT_TRUE(spawnedMain->IsRunning());

    // The tag takes effect at once, with no step in between. The death raised afterwards must
    // leave the child count at 2.
    boss->AddTag("Kneel");
    EXPECT_FALSE(spawner->IsRunning());
    EXPECT_FALSE(state->IsSpawnsEnabled());
    killed->Raise(Main("Dead 3"));
    EXPECT_EQ(2u, Spawned().size());
    state->CheckoutExit();
}

TEST_F(BossLevelTest, AWallBehindThePlayerMovesTheSpawnByTheOffsetFromTheWallAndLevelsIt) {
    SceneObject* wall = SceneObject::Create("Wall");
    wall->SetLayer(9);
    wall->GetTransform().SetPosition({0, 1, -3});
    wall->AddComponent<platform::BoxCollider>()->SetSize({4, 4, 1});
    SceneObject* far = SceneObject::Create("Far wall");
    far->SetLayer(9);
    far->GetTransform().SetPosition({20, 1, -20});
    far->AddComponent<platform::BoxCollider>();
    Step();
    // The wall stands at z -3, between the player and the usual point at z -4.2. The result starts
    // from the wall's position and goes 10 towards the boss, the distance between boss and player:
    // -3 + 10 = 7. The height drops from the wall's 1 to 0, while the logged line still shows the
    // point at height 1.
    EXPECT_EQ(Vector3(0, 0, 7), BossLevelEnemySpawner::SpawnPoint({0, 0, 10}, {0, 0, 0}, 1 << 9));
    EXPECT_EQ((std::vector<std::string>{Vector3(0, 1, -3).ToString() + " - " + Vector3(0, 1, 7).ToString()}),
              log.Messages());
    // A wall on a layer outside the mask is not seen.
    EXPECT_EQ(Vector3(20, 0, -24.2f), BossLevelEnemySpawner::SpawnPoint({20, 0, -10}, {20, 0, -20}, 1 << 8));
}

TEST_F(BossLevelTest, ALevelWithoutSpawnersStillWatchesTheBossTags) {
    MakeFlow();
    auto* state = flowObject->AddComponent<QVLevelFlowFindAllBossSpawnersAndEnter>();
    state->_bossKneelTag = Key("Kneel");
    state->CheckoutEnter(flowMain);
    // No spawner was created, so the flag can only change through the state's own watch on the
    // boss tags.
    boss->AddTag("Kneel");
    EXPECT_FALSE(state->IsSpawnsEnabled());
}

TEST_F(BossLevelTest, TheTutorialHandPointsAtTheBossAfterAnInhaleAndAtTheLastLivingTargetAfterAnExhale) {
    auto* inhale = Event("Inhale");
    auto* exhale = Event("Exhale");
    auto* tutorial = SceneObject::Create("Tutorial")->AddComponent<BossLevelTutorial>();
    tutorial->OnInhaleEvent = inhale;
    tutorial->OnExhaleEvent = exhale;
    tutorial->Hand = SceneObject::Create("Hand");
    tutorial->Hand->SetActive(false);
    QVMain* first = testing::Agent("First", {1, 0, 0});
    QVMain* second = testing::Agent("Second", {2, 0, 0});
    QVMain* dead = testing::Agent("Dead", {3, 0, 0});
    dead->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    // The order matters: the dead target goes in last, so picking the final entry without checking
    // for life would fail the test. The second target is the last living one.
    for (QVMain* target : {first, second, dead}) Group("Targets").Add(*target);
    tutorial->OnGameModeStart(false);
    EXPECT_TRUE(tutorial->Hand->ActiveSelf());
    inhale->Raise();
    Step();
    // The hand floats 3.5 above the boss, at (0, 3.5, 10), but 2.5 above a target, at (2, 2.5, 0)
    // for the second one.
    EXPECT_EQ(boss->GetTransform()->Position() + Vector3(0, 3.5f, 0),
              tutorial->Hand->GetTransform().Position());
    exhale->Raise();
    Step();
    EXPECT_EQ(second->GetSceneObject(), tutorial->Followed());
    EXPECT_EQ(second->GetTransform()->Position() + Vector3(0, 2.5f, 0),
              tutorial->Hand->GetTransform().Position());
}

TEST_F(BossLevelTest, TheGroupBossDeathShowsTheRewardThenTheAdInGameTimeAndHidesItInRealTime) {
    // The level tag must be in place before Reaction builds the flow, and it matches the tag the
    // reaction is given.
    Authored()._levelTagSetup = {Key("GroupBoss")};
    EnableOnGroupBossDied* reaction = Reaction();
    boss->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    EXPECT_TRUE(reaction->_gameObject->ActiveSelf());
    // Half speed separates the two clocks. The reward is still shown after 3.4 s of real time and
    // gone after 3.5 s. The ad has not opened at 1.7 s of game time but has by the end, after 50
    // steps, which make 5 s real and 2.5 s game time.
    platform::Time::SetTimeScale(0.5f);
    Step(34, 0.1f);  // 1.7 s of game time, 3.4 s of real time
    EXPECT_TRUE(Interstitials().empty());
    EXPECT_TRUE(reaction->_gameObject->ActiveSelf());
    Step(1, 0.1f);
    EXPECT_FALSE(reaction->_gameObject->ActiveSelf());
    Step(15, 0.1f);
    EXPECT_EQ(std::vector<std::string>{"game_win"}, Interstitials());
}

// No level tag is set here, so the reaction's tag finds no match. The 40 steps cover 4 s, longer
// than the 3.5 s and 2.5 s by which the test above has seen both effects.
TEST_F(BossLevelTest, OnOtherLevelsTheBossDeathChangesNothing) {
    EnableOnGroupBossDied* reaction = Reaction();
    boss->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    Step(40, 0.1f);
    EXPECT_FALSE(reaction->_gameObject->ActiveSelf());
    EXPECT_TRUE(Interstitials().empty());
}

}  // namespace
}  // namespace qv

/*
 * Checks a lab tube prop whose fill groups grow in turn while it is occupied and whose glass
 * shatters once the last group is full. Time is stepped in frames of 0.1 s, so each expected scale
 * can be worked out by hand. The tube's data set is the shared state: the occupied state fills it
 * in, the machine reads it to choose a state, and the boss's trigger sets a flag in it that makes
 * the tube break from outside. The two ways of breaking differ for the player and the enemies, and
 * the tests hold them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "game/abilities/props/LabTube.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

// A lab tube of three fill groups with glass, a shatter parent of one glass piece, and two enemies
// in its tubes.
class LabTubeTest : public testing::PropsWorld {
  protected:
    LabTubeTest() {
        // The enemies, fills and glass have to exist before the tube is made, because the manifest
        // callback below takes their transforms.
        for (int i = 0; i < 2; ++i) enemies.push_back(Enemy("Enemy" + std::to_string(i)));
        glass = Shown("Glass");
        // The shards start hidden and the glass shown, so a break is seen as the two swapping.
        shards = Shown("Shards", false);
        platform::SceneObject* shard = platform::SceneObject::Create("Shard", &shards->GetTransform());
        shardBody = shard->AddComponent<platform::Rigidbody>();
        shardBody->SetUseGravity(false);
        speaker = Shown("Speaker")->AddComponent<platform::AudioSource>();
        for (int i = 0; i < 3; ++i) fills.push_back(&Shown("Fill" + std::to_string(i))->GetTransform());
        // A scale of zero is an empty group and (1, 1, 1) a full one. Tests that want to begin at
        // a later group set the earlier ones to full.
        for (platform::Transform* fill : fills) fill->SetLocalScale({0, 0, 0});
        tube = Prop<LabTubeManifest>("LabTube", [this](LabTubeManifest& m) {
            // Each group holds a single transform, so a group's progress can be read from the
            // scale of one fill.
            for (platform::Transform* fill : fills) m._labTubeData._fillableList.push_back({{fill}});
            for (QVMain* enemy : enemies)
                m._labTubeData._enemyTubeTransforms.emplace_back(enemy->GetTransform());
            m._labTubeData._glassTubes.emplace_back(&glass->GetTransform());
            m._labTubeData._shatterParents.emplace_back(&shards->GetTransform());
            m._labTubeData.AudioSource = speaker;
            m._labTubeData.TubeBreakSound = platform::DataAsset::Create<platform::AudioClip>("Break");
        });
        tube->GetSceneObject()->AddComponent<QVBaseOccupiedObjectManifest>()->OnInstallManifestData(*tube);
        // One template serves as the disable for the player and the enemies. The tests compare
        // pointers with it to tell who is still held.
        held = platform::Template::Create("Held");
        held->Root()->AddComponent<varnel::RodiCharacterDisableObject>();
    }
    // An enemy with what the tube gives it: a disable receiver, a skill and style record, a mind to
    // control and a record of attacks.
    QVMain* Enemy(const std::string& name) {
        QVMain* enemy = Character(name);
        using varnel::MBDataSetManifest;
        MBDataSetManifest::InstallData(*enemy, Keep<MindControllableDataSet>());
        MBDataSetManifest::InstallData(*enemy, Keep<HittableDataSet>());
        // The two records are stored under names, and the tests must ask for them by the same
        // names to read what the tube gave.
        MBDataSetManifest::InstallDictionaryDataElement(*enemy, "Skill", Keep<AbilityTypeDataSet>());
        MBDataSetManifest::InstallDictionaryDataElement(*enemy, "LocomotionStyle",
                                                        Keep<AgentLocomotionStyleUsageData>());
        return enemy;
    }
    LabTubeDataSet& Tube() { return tube->GetDataSet<LabTubeDataSet>(); }
    // Gives the template that currently disables a main, or null once it has been freed.
    static platform::Template* Disable(varnel::IMainBehaviour* main) {
        return main->GetDataSet<varnel::RodiDisableReceiverDataSet>().ActiveDisablePrefab();
    }
    // Enters a new occupied state and leaves it running, so that the steps that follow fill the
    // tube. With a fill speed of 1, a frame of 0.1 s moves a scale by 0.1.
    QVLabTubeOccupiedState* Occupy() {
        auto* occupied = State<QVLabTubeOccupiedState>("Occupied");
        occupied->_disableToPlayer = held;
        occupied->FillSpeed = 1;
        occupied->CheckoutEnter(tube);
        return occupied;
    }

    std::vector<QVMain*> enemies;
    std::vector<platform::Transform*> fills;
    platform::SceneObject* glass = nullptr;
    platform::SceneObject* shards = nullptr;
    platform::Rigidbody* shardBody = nullptr;
    platform::AudioSource* speaker = nullptr;
    platform::Template* held = nullptr;
    testing::PooledProp* tube = nullptr;
};

TEST_F(LabTubeTest, OccupyingFillsTheGroupsInTurnOnePassedOverAFrame) {
    // With two groups already full, the first frame can do nothing but move on, which makes the
    // limit of one group a frame visible.
    fills[0]->SetLocalScale({1, 1, 1});
    fills[1]->SetLocalScale({1, 1, 1});
    QVLabTubeOccupiedState* occupied = Occupy();
    EXPECT_FLOAT_EQ(1, PlayerData().AbilitySelectDelay);
    EXPECT_EQ(held, Disable(player));
    Step(1, 0.1f);
    EXPECT_EQ(1, occupied->CurrentFillIndex()) << "a full first group passes on, and only one a frame";
    EXPECT_FLOAT_EQ(0, fills[2]->LocalScale().x);
    Step(1, 0.1f);
    EXPECT_EQ(2, occupied->CurrentFillIndex());
    // The scale moves toward (1, 1, 1) by the frame's share along the diagonal.
    EXPECT_NEAR(0.1f / std::sqrt(3.0f), fills[2]->LocalScale().x, 1e-5f)
        << "the next group fills in the frame it is reached";
    EXPECT_FALSE(Tube().AllTubesFilled);
}

TEST_F(LabTubeTest, TheLastFullGroupShattersTheGlassFreesThePlayerAndMakesTheEnemiesFollowers) {
    fills[0]->SetLocalScale({1, 1, 1});
    fills[1]->SetLocalScale({1, 1, 1});
    Occupy();
    // These two frames pass the full groups, and the second already fills the last one by 0.1. The
    // next 15 bring it to 1.6, short of the full diagonal of about 1.73.
    Step(2, 0.1f);
    Step(15, 0.1f);
    EXPECT_FALSE(Tube().AllTubesFilled) << "the last group 1.6 of its 1.73 along the diagonal";
    EXPECT_EQ(held, Disable(player));
    // The first of these frames reaches 1.7, the second gets to the full scale, and the third
    // leaves one to spare for the shattering.
    Step(3, 0.1f);
    EXPECT_TRUE(Tube().AllTubesFilled);
    EXPECT_EQ(nullptr, Disable(player)) << "the shattering frees the player";
    EXPECT_FALSE(glass->ActiveSelf());
    EXPECT_TRUE(shards->ActiveSelf());
    EXPECT_EQ(1, speaker->OneShotCount());
    // Shattering through occupation turns the enemies into the player's followers: both their own
    // record and the player's list must say so.
    for (QVMain* enemy : enemies) {
        EXPECT_TRUE(enemy->GetDataSet<MindControllableDataSet>().IsMindControlled());
        EXPECT_TRUE(PlayerData().MindControlledList().Contains(enemy));
    }
    // The state is still entered and the groups are still full, so a break that was not guarded
    // would sound again here.
    Step(5, 0.1f);
    EXPECT_EQ(1, speaker->OneShotCount()) << "the glass shatters once";
}

TEST_F(LabTubeTest, LeavingFreesTheTubeEnemiesButNotThePlayer) {
    for (QVMain* enemy : enemies)
        enemy->GetDataSet<varnel::RodiDisableReceiverDataSet>().SetActiveDisablePrefab(held);
    // The first group is still filling when the tube is left: three frames give 0.3 along the
    // diagonal, about 0.17 a side. The value is neither empty nor full, so any further filling
    // would show.
    QVLabTubeOccupiedState* occupied = Occupy();
    Step(3, 0.1f);
    occupied->CheckoutExit();
    for (QVMain* enemy : enemies) EXPECT_EQ(nullptr, Disable(enemy));
    EXPECT_EQ(held, Disable(player)) << "only the shattering frees the player";
    EXPECT_TRUE(glass->ActiveSelf());
    const float filled = fills[0]->LocalScale().x;
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(filled, fills[0]->LocalScale().x) << "no filling once left";
}

TEST_F(LabTubeTest, TheMachineFollowsTheOccupationUntilTheTubesAreFilled) {
    // Empty states are enough, as only the choice between them is tested. The data they would
    // normally change is set by hand.
    auto* notOccupied = State<varnel::EmptyState>("NotOccupied");
    auto* occupied = State<varnel::EmptyState>("Occupied");
    auto* filled = State<varnel::EmptyState>("Filled");
    auto* machine = State<LabTubeStaateMachine>("Machine");
    machine->_isManualUpdate = true;
    machine->_notOccupied.MonoState = notOccupied;
    machine->_occupied.MonoState = occupied;
    machine->_tubesFilled.MonoState = filled;
    machine->Initialize(nullptr);
    machine->CheckoutEnter(tube);
    auto current = [machine] { return machine->StateMachine().CurrentState(); };
    EXPECT_EQ(notOccupied, current());
    auto& condition = tube->GetDataSet<AgentConditionData>();
    condition.SetOccupied(true);
    machine->Evaluate();
    EXPECT_EQ(occupied, current());
    condition.SetOccupied(false);
    machine->Evaluate();
    EXPECT_EQ(notOccupied, current());
    // The flag is set while nobody occupies the tube, to show that it does not lead to the filled
    // state from there.
    Tube().AllTubesFilled = true;
    machine->Evaluate();
    EXPECT_EQ(notOccupied, current()) << "filled only from occupied";
    // Occupation and the filled flag now both hold, and a single Evaluate is enough to end in the
    // filled state.
    condition.SetOccupied(true);
    machine->Evaluate();
    EXPECT_EQ(filled, current());
}

// Adds the state that reacts when the tube's enemies are roused, and holds both enemies so that
// their release can be seen.
class LabTubeAggroTest : public LabTubeTest {
  protected:
    LabTubeAggroTest() {
        aggro = State<QVAgroEnemyInTube>("Aggro");
        aggro->_skillIndexToGive = 2;
        aggro->_styleIndexToGive = 1;
        // Entered before any test triggers the tube, so the state is in place when the flag
        // changes.
        aggro->CheckoutEnter(tube);
        for (QVMain* enemy : enemies) {
            enemy->GetDataSet<varnel::RodiDisableReceiverDataSet>().SetActiveDisablePrefab(held);
            // Notes who is named as the attacker, once per report and enemy.
            enemy->GetDataSet<HittableDataSet>().onAttacked().Add(
                &token, 1, [this](varnel::IMainBehaviour*, const AttackEventArg& arg) {
                    attackers.push_back(arg.Attacker);
                });
        }
    }
    // The boss's trigger, aimed at the lab tube.
    void Trigger() {
        // The trigger does its work on entering and is finished straight away, so callers can
        // check the tube without stepping a frame. Each call makes a new trigger and a new boss,
        // which allows a test to fire it twice.
        auto* trigger = State<QVLabBossTriggerEnemyTubes>("Trigger");
        trigger->_tubeMainObject = tube->GetSceneObject();
        trigger->CheckoutEnter(Main("Boss"));
        EXPECT_TRUE(trigger->IsFinished());
    }

    QVAgroEnemyInTube* aggro = nullptr;
    std::vector<varnel::IMainBehaviour*> attackers;
    // Declared after the attackers list, so it is destroyed before the list that its listener
    // writes to.
    platform::LifetimeToken token;
};

TEST_F(LabTubeAggroTest, TheBossBreaksTheTubesOnceAndSetsTheEnemiesOnTheFollowers) {
    // The player is held as well, to show at the end that this way of breaking does not free them,
    // unlike the shattering through occupation.
    player->GetDataSet<varnel::RodiDisableReceiverDataSet>().SetActiveDisablePrefab(held);
    QVMain* follower = Character("Follower");
    PlayerData().MindControlledList().Add(follower);
    Trigger();
    EXPECT_TRUE(Tube().AgroEnemies());
    EXPECT_FALSE(glass->ActiveSelf());
    EXPECT_TRUE(shards->ActiveSelf());
    EXPECT_EQ(1, speaker->OneShotCount());
    for (QVMain* enemy : enemies) {
        SCOPED_TRACE(enemy->GetSceneObject()->Name());
        EXPECT_EQ(nullptr, Disable(enemy));
        EXPECT_TRUE(enemy->ContainsTag("GroupBoss"));
        EXPECT_EQ(2, enemy->GetDataSet<AbilityTypeDataSet>("Skill").CurrentSkillIndex());
        EXPECT_EQ(
            1, enemy->GetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle").CurrentLocomotionIndex());
        EXPECT_EQ(follower->GetTransform()->Position(),
                  enemy->GetDataSet<HittableDataSet>().LastHitSourcePosition());
    }
    // One entry for each of the two enemies, both naming the only follower as the attacker.
    EXPECT_EQ((std::vector<varnel::IMainBehaviour*>{follower, follower}), attackers);

    // Sets the flag while it is already set, and then clears it. Neither may break the tube again
    // or report another attack.
    Trigger();
    Tube().SetAgroEnemies(false);
    EXPECT_EQ(1, speaker->OneShotCount()) << "set twice, and then back: the tubes break once";
    EXPECT_EQ(2u, attackers.size());
    EXPECT_EQ(held, Disable(player)) << "breaking from outside leaves the player's disable alone";
}

TEST_F(LabTubeAggroTest, WithoutFollowersTheTubesStillBreakAndNoAttackIsReported) {
    // With no follower to name, the attack report is left out, but the enemies are still freed and
    // given their skill.
    Trigger();
    EXPECT_FALSE(glass->ActiveSelf());
    for (QVMain* enemy : enemies) {
        EXPECT_EQ(nullptr, Disable(enemy));
        EXPECT_EQ(2, enemy->GetDataSet<AbilityTypeDataSet>("Skill").CurrentSkillIndex());
    }
    EXPECT_TRUE(attackers.empty());
}

}  // namespace
}  // namespace qv

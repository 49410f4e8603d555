/*
 * Checks what happens when the player chooses a power: the PlayerAbilityPermitter switches skill
 * and locomotion style on the host and the mind-controlled followers, and scales the host's
 * ability record by its upgrade level. The fixture builds the manager, the player, three agents
 * and an initialised permitter. A test sets the host in the player data, raises the selection
 * event with an item and reads the indices and the record. The host must be set before the event
 * is raised, because the permitter picks it up at the choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/abilities/PlayerAbilityPermitter.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/content/TwoAgentsScene.h"
#include "game/meta/QRBAbilityManager.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/io/Prefs.h"
#include "platform/objects/DataAsset.h"

namespace qv {
namespace {

// A player with a host and two followers, and a permitter whose one power is the fireball at
// skill 1, style 2.
class PowerPermitterTest : public testing::LevelFlowWorld {
  protected:
    PowerPermitterTest() {
        // Cleared first, because tests that set no level count on level zero.
        platform::Prefs::DeleteAll();
        manager = platform::SceneObject::Create("Abilities")->AddComponent<QRBAbilityManager>();
        MakePlayer();
        host = Agent("Host");
        followers = {Agent("Left"), Agent("Right")};
        // The followers get no call of their own; the permitter reaches them through this list in
        // the player data.
        for (PooledAgent* follower : followers) PlayerData().MindControlledList().Add(follower);
        fireball = platform::DataAsset::Create<varnel::ItemKeyProvider>("Fireball");
        selected = Event<varnel::ItemKeyEventSignalContainer>("PowerSelected");
        permitter = platform::SceneObject::Create("Permitter")->AddComponent<PlayerAbilityPermitter>();
        permitter->_powerSelected = selected;
        permitter->_disallowAbilitySwitchTag = Key("KeepsAbilities");
        permitter->_setup = {{fireball, 1, 2}};
        // A frame passes before initialising. The table test likewise needs a Step before the
        // manager knows a table.
        Step();
        permitter->OnGameModeInitialize(false);
    }
    PooledAgent* Agent(const std::string& name) {
        PooledAgent* agent = scene.Agent(name, {0, 1, 0}, "Enemy");
        Ability fireballRecord;
        fireballRecord.AbilityRange = 4.0f;
        fireballRecord.AbilityDamage = 10.0f;
        fireballRecord.AbilityCooldown = 3.0f;
        // The empty record fills index 0, the index the agents start with, so that the fireball
        // sits at index 1 as the setup says.
        Skills(agent).Abilities() = {Ability{}, fireballRecord};
        return agent;
    }
    static AbilityTypeDataSet& Skills(PooledAgent* agent) {
        return agent->GetDataSet<AbilityTypeDataSet>("Skill");
    }
    static AgentLocomotionStyleUsageData& Style(PooledAgent* agent) {
        return agent->GetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle");
    }
    static std::vector<int> Indices(PooledAgent* agent) {
        // Skill first, then style: {0, 0} is an untouched agent and {1, 2} one that took the
        // fireball.
        return {Skills(agent).CurrentSkillIndex(), Style(agent).CurrentLocomotionIndex()};
    }
    // A reference into the host's own list, so later reads show changes made in place.
    const Ability& Record() { return Skills(host).Abilities()[1]; }

    TwoAgentsScene scene;
    QRBAbilityManager* manager = nullptr;
    PooledAgent* host = nullptr;
    std::vector<PooledAgent*> followers;
    varnel::ItemKeyProvider* fireball = nullptr;
    varnel::ItemKeyEventSignalContainer* selected = nullptr;
    PlayerAbilityPermitter* permitter = nullptr;
};

TEST_F(PowerPermitterTest, AtLevelZeroTheHostAndFollowersSwitchAndTheRecordStays) {
    PlayerData().SetHostMain(host);
    selected->Raise(fireball);
    EXPECT_EQ(host, permitter->HostMain());
    for (PooledAgent* agent : {host, followers[0], followers[1]})
        EXPECT_EQ((std::vector<int>{1, 2}), Indices(agent)) << agent->Name();
    EXPECT_EQ(4.0f, Record().AbilityRange);
    EXPECT_EQ(10.0f, Record().AbilityDamage);
    EXPECT_EQ(3.0f, Record().AbilityCooldown);
}

TEST_F(PowerPermitterTest, TheUpgradeLevelScalesTheHostsRecordInPlaceEachTime) {
    // Skill index 1, level 2.
    QRBAbilityManager::SetAbilityLevel(1, 2);
    PlayerData().SetHostMain(host);
    selected->Raise(fireball);
    // A value grows by value * level * rate: 4 + 4 * 2 * 1.05 = 12.4 for range and 10 + 10 * 2 *
    // 1.05 = 31 for damage. The rate for cooldown is -0.05, so 3 - 0.3 = 2.7. At level zero the
    // added part is zero.
    EXPECT_EQ(12.4f, Record().AbilityRange);
    EXPECT_EQ(31.0f, Record().AbilityDamage);
    EXPECT_EQ(2.7f, Record().AbilityCooldown);
    selected->Raise(fireball);
    // Written with the brackets of the calculation under test, because EXPECT_EQ compares floats
    // exactly and another order could round differently. The result is about 38.44.
    const float range = 12.4f + (12.4f * 2.0f) * 1.05f;
    EXPECT_EQ(range, Record().AbilityRange) << "the second choice scales the scaled record";
    EXPECT_EQ(2.7f + (2.7f * 2.0f) * -0.05f, Record().AbilityCooldown);
    EXPECT_EQ(4.0f, Skills(followers[0]).Abilities()[1].AbilityRange) << "followers are not scaled";
}

TEST_F(PowerPermitterTest, TheDisallowTagKeepsAMainAsItIs) {
    for (PooledAgent* kept : {followers[1], host}) kept->AddTag("KeepsAbilities");
    // Without a level the host's range would stay at 4 anyway and the last check would prove
    // nothing.
    QRBAbilityManager::SetAbilityLevel(1, 2);
    PlayerData().SetHostMain(host);
    selected->Raise(fireball);
    EXPECT_EQ((std::vector<int>{1, 2}), Indices(followers[0]));
    EXPECT_EQ((std::vector<int>{0, 0}), Indices(followers[1]));
    EXPECT_EQ((std::vector<int>{0, 0}), Indices(host));
    EXPECT_EQ(4.0f, Record().AbilityRange) << "a kept host is not scaled";
}

TEST_F(PowerPermitterTest, WithoutAHostOnlyTheFollowersSwitch) {
    // The agent called Host exists but was not set in the player data, so it counts as a stranger
    // here.
    selected->Raise(fireball);
    EXPECT_EQ(nullptr, permitter->HostMain());
    EXPECT_EQ((std::vector<int>{1, 2}), Indices(followers[0]));
    EXPECT_EQ((std::vector<int>{0, 0}), Indices(host));
}

TEST_F(PowerPermitterTest, AnUnknownPowerIsReportedAndChangesNothing) {
    PlayerData().SetHostMain(host);
    log.Clear();
    selected->Raise(platform::DataAsset::Create<varnel::ItemKeyProvider>("Laser"));
    EXPECT_EQ((std::vector<std::string>{"Laser doesn't exist in setup"}), log.Errors());
    EXPECT_EQ((std::vector<int>{0, 0}), Indices(host));
    // Although the player data has a host, the permitter has not taken it over: an unknown item is
    // turned away before that.
    EXPECT_EQ(nullptr, permitter->HostMain());
}

TEST_F(PowerPermitterTest, TheTableGoesToTheManagerKeepingTheFirstEntryOfAnItem) {
    auto* second = platform::SceneObject::Create("Second")->AddComponent<PlayerAbilityPermitter>();
    // The kept index 3 differs from the duplicate's 5 and from the 1 in the fixture's own
    // permitter, so the check below cannot pass by mistake.
    second->_setup = {{fireball, 3, 0}, {fireball, 5, 1}};
    log.Clear();
    Step();
    // Held in a variable because begin and end must come from the same vector. Counting one text
    // lets other errors be present.
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), "Fireball is set up more than once"));
    EXPECT_EQ(3, manager->GetAbilityIndex(fireball));
    EXPECT_EQ(1u, second->ItemToAbility().size());
}

TEST_F(PowerPermitterTest, AfterFinaliseAChoiceReachesNobody) {
    // Undoes the listening that the fixture's OnGameModeInitialize set up; the host is set so that
    // a choice still heard would show.
    permitter->OnGameModeFinalize(false);
    PlayerData().SetHostMain(host);
    selected->Raise(fireball);
    EXPECT_EQ((std::vector<int>{0, 0}), Indices(host));
}

}  // namespace
}  // namespace qv

/*
 * Checks how a selected index picks an ability record, how the usage mode picks between two record
 * sets, and when changes are reported. The fixture supplies a main and the data sets, which the
 * tests install by name where a lookup needs it. Listeners write to the fixture's journal, so one
 * comparison covers the number, order and content of the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/tests/AbilityRecordsFixture.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;

using AbilityRecordsTest = testing::AbilityRecordsFixture;

TEST_F(AbilityRecordsTest, TwoCategoriesKeepTheirOwnIndexAndTheModePicksOne) {
    skills._abilities.resize(2);
    skills._abilities[1].AbilityDamage = 7.0f;
    interactions._abilities.resize(3);
    interactions._abilities[2].AbilityDamage = 9.0f;
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*main, "Skill", skills);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*main, "Interaction", interactions);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*main, "BaseBody", usage);
    skills.onCurrentSkillIndexChanged().Add(&owner, 1, [this](varnel::IMainBehaviour* m, int old, int now) {
        journal.push_back((m ? m->Name() : "none") + " " + std::to_string(old) + ">" + std::to_string(now));
    });
    skills.SetCurrentSkillIndex(1);
    // Repeats the current index, which must add no second journal entry.
    skills.SetCurrentSkillIndex(1);
    // The listener is on skills alone, so an entry for this change would mean that the two sets
    // share state.
    interactions.SetCurrentSkillIndex(2);
    EXPECT_EQ(journal, (Journal{"Hero 0>1"}));
    // The mode is a name used at installation: "Skill" leads to record 1 with damage 7,
    // "Interaction" to record 2 with damage 9.
    usage.SetAbilityMode("Skill");
    EXPECT_EQ(usage.GetCurrentAbilityType().GetCurrentAbilityData()->AbilityDamage, 7.0f);
    usage.SetAbilityMode("Interaction");
    EXPECT_EQ(usage.GetCurrentAbilityType().SelectedAbilityData()->AbilityDamage, 9.0f);
    // Compares addresses, because a copy would pass a comparison of values.
    EXPECT_EQ(&skills.GetCurrentAbilityData()->AbilityDamage, &skills.Abilities()[1].AbilityDamage)
        << "records are handed out by reference";
}

TEST_F(AbilityRecordsTest, AnIndexOutsideTheListHasNoRecordAndSaysSoOnce) {
    skills._abilities.resize(1);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*main, "Skill", skills);
    // With one record only index 0 is valid; these are its neighbours on both sides.
    for (int index : {-1, 1}) {
        skills.SetCurrentSkillIndex(index);
        EXPECT_EQ(skills.GetCurrentAbilityData(), nullptr) << index;
    }
    // The whole error log is compared, so a repeated message would fail too.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Hero has no ability at index -1",
                                                      "Hero has no ability at index 1"}));
}

TEST_F(AbilityRecordsTest, ACooldownChangeIsReportedEvenBetweenNegativeValuesAndANewPartMayUseAbilities) {
    EXPECT_TRUE(usage.CanUseAbilities());
    EXPECT_FALSE(usage.IsBusyUsingAbility());
    usage.onGlobalCooldownChanged().Add(&owner, 1, [this](varnel::IMainBehaviour*, float old, float now) {
        journal.push_back(std::to_string(old) + ">" + std::to_string(now));
    });
    usage.onAbilityFinished().Add(&owner, 2,
                                  [this](varnel::IMainBehaviour*) { journal.push_back("finished"); });
    // The value goes from 0 to -0.5 to -0.75, giving two entries, and the repeated -0.75 gives
    // none. Both fractions are exact in binary, so the six decimals of std::to_string can be
    // compared as text.
    usage.SetGlobalCooldown(-0.5f);
    usage.SetGlobalCooldown(-0.75f);
    usage.SetGlobalCooldown(-0.75f);
    usage.NotifyAbilityFinish();
    EXPECT_EQ(journal, (Journal{"0.000000>-0.500000", "-0.500000>-0.750000", "finished"}));
    AbilityUsageDataSet idle;
    idle.RequestCancelCurrentAbility();  // nobody listens: nothing happens
    EXPECT_FALSE(idle.IsBusyUsingAbility());
}

}  // namespace
}  // namespace qv

/*
 * Tests the player's possession data: changes of host, the flag that says whether the host may be
 * killed willingly, and the kill itself. The fixture listens to the data's events and writes each
 * one to a journal, so most tests compare the exact order of events as well as the end state. A
 * test that is not about the first possession clears the journal once its host is in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/possession/QVUtility.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/audio/AudioSource.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;

// The player with its possession data and hosts with living data.
class PlayerDataTest : public testing::LevelFlowWorld {
  protected:
    PlayerDataTest() {
        MakePlayer();
        PlayerData()._cannotBeKilledWillinglyTag = Key("Unkillable");
        PlayerData().onMainHostChanged().Add(
            &owner, "host",
            [this](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour* now) {
                // Adds " stale" if the data still shows another host while the event is raised. No
                // expected journal has that word, so the host must be stored before the listeners
                // are told.
                journal.push_back("host " + NameOf(old) + " " + NameOf(now) +
                                  (PlayerData().HostMain() == now ? "" : " stale"));
            });
        PlayerData().onHostCanBeKilledWillinglyChanged().Add(
            &owner, "killable", [this](varnel::IMainBehaviour*, bool, bool now) {
                journal.push_back(now ? "killable" : "unkillable");
            });
        PlayerData().onBeforeKillHostWillingly().Add(&owner, "before", [this](varnel::IMainBehaviour*) {
            // Reads the host from the data during the event, which shows that it is still in place
            // just before the kill.
            journal.push_back("before " + NameOf(PlayerData().HostMain()));
        });
    }
    // Journal entries use the first letter of a name, so the mains in a test need different
    // initials; "-" stands for no host.
    static std::string NameOf(varnel::IMainBehaviour* main) {
        return main ? main->GetSceneObject()->Name().substr(0, 1) : "-";
    }

    platform::LifetimeToken owner;
    Journal journal;
};

TEST_F(PlayerDataTest, TheHostHandOffKeepsTheKillableFlagWithTheCurrentHost) {
    QVMain* a = Character("A");
    QVMain* b = Character("B", {"Unkillable"});
    PlayerData().SetHostMain(a);
    // The same host again is no change and leaves nothing in the journal.
    PlayerData().SetHostMain(a);
    PlayerData().SetHostMain(b);
    PlayerData().SetHostMain(nullptr);
    // The flag is reported ahead of the host change. The step from B to no host reports no flag,
    // because B had already made it false.
    EXPECT_EQ(journal, (Journal{"killable", "host - A", "unkillable", "host A B", "host B -"}));
    EXPECT_FALSE(PlayerData().InsideHost());
}

TEST_F(PlayerDataTest, KillingTheHostTellsItToDieAndLeavesItOnce) {
    QVMain* a = Character("A", {"Occupied"});
    PlayerData().SetHostMain(a);
    journal.clear();
    PlayerData().KillHostIfExists();
    // By now there is no host, so this second call adds no event.
    PlayerData().KillHostIfExists();
    EXPECT_EQ(journal, (Journal{"before A", "unkillable", "host A -"}));
    // The host is told to die through its own living data, which is still reachable after the
    // player has left it.
    EXPECT_TRUE(a->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
    EXPECT_FALSE(a->ContainsTag("Occupied"));
}

TEST_F(PlayerDataTest, AnUnkillableFirstHostChangesNoFlagAndAPropReleaseIsNoKill) {
    auto* source = player->GetSceneObject()->AddComponent<platform::AudioSource>();
    PlayerData().AudioSource = source;
    QVMain* b = Character("B", {"Unkillable"});
    QVMain* prop = Character("P");
    PlayerData().SetHostMain(b);
    EXPECT_EQ(journal, (Journal{"host - B"})) << "killable was false already";
    // The prop lacks the tag, so the flag turns true here; that is why its release below reports
    // "unkillable".
    PlayerData().SetHostMain(prop);
    journal.clear();
    PlayerData().SetHostMain(nullptr);
    EXPECT_EQ(journal, (Journal{"unkillable", "host P -"}));
    // A release by way of SetHostMain gives neither a "before" entry nor a sound; both belong to
    // the kill.
    EXPECT_EQ(source->OneShotCount(), 0);

    PlayerData().SetHostMain(b);
    // The tag on the host does not hold back this call: the kill sound plays once, at a volume of
    // 0.4, and the second call finds no host.
    PlayerData().KillHostIfExists();
    PlayerData().KillHostIfExists();
    EXPECT_EQ(source->OneShotCount(), 1);
    EXPECT_EQ(source->LastOneShotVolume(), 0.4f);
}

TEST_F(PlayerDataTest, TheLevelFlowsFlagsReportRealChangesOnly) {
    PlayerData().onAutoKillHostTimerEnabledChanged().Add(
        &owner, "timer", [this](varnel::IMainBehaviour*, bool, bool now) {
            journal.push_back(now ? "timer on" : "timer off");
        });
    PlayerData().onCanUseAbilitiesInsideHostChanged().Add(
        &owner, "own",
        [this](varnel::IMainBehaviour*, bool, bool now) { journal.push_back(now ? "own on" : "own off"); });
    // Both flags start out false, so these two calls change nothing and stay out of the journal,
    // as does the repeated true at the end.
    PlayerData().SetAutoKillHostTimerEnabled(false);
    PlayerData().SetCanUseAbilitiesInsideHost(false);
    PlayerData().SetAutoKillHostTimerEnabled(true);
    PlayerData().SetCanUseAbilitiesInsideHost(true);
    PlayerData().SetCanUseAbilitiesInsideHost(true);
    EXPECT_EQ(journal, (Journal{"timer on", "own on"}));
}

TEST_F(PlayerDataTest, TheUtilityAsksWhetherTheHostIsASpecialEnemy) {
    EXPECT_FALSE(QVUtility::PlayerHasHost());
    QVMain* special = Character("S");
    PlayerData().SetHostMain(special);
    EXPECT_TRUE(QVUtility::PlayerHasHost());
    EXPECT_FALSE(QVUtility::IsSpecialEnemyOccupiedByPlayer()) << "no special group yet";
    // The host is the same as before; joining the group is all that changes the answer.
    Group("Specials").Add(*special);
    EXPECT_TRUE(QVUtility::IsSpecialEnemyOccupiedByPlayer());
}

}  // namespace
}  // namespace qv

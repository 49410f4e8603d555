/*
 * Checks the ways a player comes to leave an occupied host: a kill request, a countdown, a number
 * of ability desires and a marked target. The tests make a component with Made, fill its fields,
 * enter it with CheckoutEnter(player), then raise a signal or run frames with Step. Results are
 * read from the player's host record, the agents' data sets and counting signals. AutoKillTest
 * builds on the first fixture and enters its mind in the constructor, so its tests begin with
 * hostA occupied and a marked target chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/possession/host/tests/PossessionFixture.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace qv {
namespace {

class LeavingHostTest : public testing::PossessionTest {
  protected:
    // Reads the trigger and not the health, so a kill shows as soon as it is requested.
    bool Dying(PooledAgent* host) { return host->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger; }
};

// The tag holds back the willing kill alone: "willing, spared" keeps its host while "forced,
// spared" loses it. Without a host neither kind does anything. The event named for willing kills
// is expected once for a forced kill too.
TEST_F(LeavingHostTest, AWillingRequestSparesMarkedHostsAndAForcedOneKillsAny) {
    struct Case {
        const char* name;
        bool forced;
        bool spared;
        bool withHost;
        bool left;
    };
    const Case cases[] = {{"willing", false, false, true, true},
                          {"willing, spared", false, true, true, false},
                          {"forced, spared", true, true, true, true},
                          {"willing, no host", false, false, false, false},
                          {"forced, no host", true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int sounds = 0;
        // A new request and a new component per case keep those of earlier cases from answering.
        auto* request = platform::DataAsset::Create<varnel::EventSignalContainer>("KillHost");
        varnel::MonoStateComponent* listener = nullptr;
        if (c.forced) {
            auto* forced = Made<PlayerForcedKillHostAbility>("Forced");
            forced->_killHostRequest = request;
            listener = forced;
        } else {
            auto* willing = Made<PlayerWillinglyKillHostAbility>("Willing");
            willing->_killHostRequest = request;
            willing->_canNotBeKilledWillingly = SceneKey("Spared");
            listener = willing;
        }
        // Made even in the cases without a host, so that Dying can show it was left alone, and
        // made anew so that no trigger from an earlier kill remains.
        PooledAgent* host = scene.Agent("Host", {2, 0.5f, 0}, "Enemy");
        if (c.spared) host->AddTag("Spared");
        if (c.withHost) Player().SetHostMain(host);
        // The token and the 7 together identify this subscription, and the same pair removes it at
        // the end of the loop. The lambda refers to a local of this iteration, so it must not stay
        // subscribed beyond it.
        Player().onBeforeKillHostWillingly().Add(&token, 7, [&](varnel::IMainBehaviour*) { ++sounds; });
        listener->CheckoutEnter(player);
        request->Raise();
        // Being outside proves a departure only if there was a host to begin with, hence the
        // second condition.
        EXPECT_EQ(c.left, !Player().InsideHost() && c.withHost);
        EXPECT_EQ(c.left, Dying(host));
        EXPECT_EQ(c.left ? 1 : 0, sounds);
        EXPECT_EQ(c.withHost && !c.left, Player().HostMain() == host) << "a spared host stays occupied";

        // hostA carries no sparing tag, so either component would kill it if it still listened.
        // That makes the check after the exit meaningful for both kinds.
        Player().SetHostMain(hostA);
        listener->CheckoutExit();
        request->Raise();
        EXPECT_EQ(hostA, Player().HostMain()) << "not heard after leaving";
        // The cases without a host rely on the record being empty when they start.
        Player().SetHostMain(nullptr);
        Player().onBeforeKillHostWillingly().Remove(&token, 7);
    }
}

// With a duration of 1 s the timer moves only while the level's flag is on and the host may be
// killed. Losing a condition pauses it; entering the state again sets it back to 0.
TEST_F(LeavingHostTest, TheCountdownRunsOnlyWhileBothFlagsHoldAndThenRequestsEveryFrame) {
    int requests = 0;
    auto* countdown = Made<PlayerInsideHostTimerToExhale>("Countdown");
    // This signal only counts and kills nobody, so the host stays and the timer can remain run
    // out.
    countdown->_killHostRequest = Counted("KillHost", requests);
    Player().ExhaleTimer().SetDuration(1.0f);
    Player().SetHostMain(hostA);
    countdown->CheckoutEnter(player);
    // Frames of 1/8 s add up exactly.
    Step(8, 0.125f);
    EXPECT_FLOAT_EQ(0.0f, Player().ExhaleTimer().ElapsedTime()) << "the level has not enabled it";

    Player().SetAutoKillHostTimerEnabled(true);
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(0.5f, Player().ExhaleTimer().ElapsedTime());
    Player().SetAutoKillHostTimerEnabled(false);
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(0.5f, Player().ExhaleTimer().ElapsedTime()) << "stands still";
    Player().SetAutoKillHostTimerEnabled(true);
    // 0.5 plus three frames of 0.125 is 0.875, still short of 1. The fourth frame reaches 1.0 and
    // brings the first request.
    Step(3, 0.125f);
    EXPECT_EQ(0, requests) << "resumes from where it stood";
    Step(1, 0.125f);
    EXPECT_EQ(1, requests);
    Step(3, 0.125f);
    EXPECT_EQ(4, requests) << "again every frame while it is run out";

    countdown->CheckoutExit();
    countdown->CheckoutEnter(player);
    EXPECT_FLOAT_EQ(0.0f, Player().ExhaleTimer().ElapsedTime()) << "entering restarts it";

    // The level's flag is still on, and eight frames make a full second, so only the sparing tag
    // can keep the timer at 0 here.
    hostB->AddTag("Spared");
    Player()._cannotBeKilledWillinglyTag = SceneKey("Spared");
    Player().SetHostMain(hostB);
    Step(8, 0.125f);
    EXPECT_FLOAT_EQ(0.0f, Player().ExhaleTimer().ElapsedTime()) << "a host that may not be killed";
}

TEST_F(LeavingHostTest, TheAllowedNumberOfDesiresRaisesTheKillAfterItsDelay) {
    struct Case {
        int allowed;
        int rises;
        int kills;
    };
    // With 3 allowed, 2 rises do nothing, the 3rd raises the kill and the 6th raises it again, so
    // counting starts over after each kill. With 1 allowed each rise kills. Zero and negative
    // limits never do.
    const Case cases[] = {{3, 2, 0}, {3, 3, 1}, {3, 6, 2}, {1, 2, 2}, {0, 5, 0}, {-1, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed * 100 + c.rises);
        int kills = 0;
        // The count outlives an exit, so a reused counter would bring the 2 rises of the first
        // case into the second.
        auto* counter = Made<KillHostAfterUseDesiredAbility>("Counter");
        counter->_allowedSkillCount = c.allowed;
        counter->_killHostDelay = 0.1f;
        counter->_killHostEvent = Counted("Kill", kills);
        counter->CheckoutEnter(player);
        AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(*player);
        for (int i = 0; i < c.rises; ++i) {
            // Only a change from false to true counts. The repeated true must add nothing, and the
            // false makes the next rise possible.
            usage.SetIsDesireUseAbility(true);
            usage.SetIsDesireUseAbility(true);  // no rise
            usage.SetIsDesireUseAbility(false);
        }
        // No frame has run yet, so no delay can be over. In {3, 6, 2} and {1, 2, 2} two kills are
        // waiting at once, and neither may swallow the other.
        EXPECT_EQ(0, kills) << "not before the delay";
        // Six frames make 0.12 s, one frame more than the delay of 0.1 s, so rounding cannot
        // decide the result.
        Step(6, 0.02f);
        EXPECT_EQ(c.kills, kills);
        counter->CheckoutExit();
        platform::Destroy(counter->GetSceneObject());
    }
}

TEST_F(LeavingHostTest, TheDesireCountSurvivesLeavingAndEntering) {
    int kills = 0;
    auto* counter = Made<KillHostAfterUseDesiredAbility>("Counter");
    counter->_allowedSkillCount = 2;
    // The delay keeps its default here, and the single frame below is enough for the kill to
    // arrive.
    counter->_killHostEvent = Counted("Kill", kills);
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(*player);
    counter->CheckoutEnter(player);
    usage.SetIsDesireUseAbility(true);
    usage.SetIsDesireUseAbility(false);
    counter->CheckoutExit();
    usage.SetIsDesireUseAbility(true);
    usage.SetIsDesireUseAbility(false);
    EXPECT_FLOAT_EQ(1.0f, counter->Count()) << "not counted while left";
    counter->CheckoutEnter(player);
    // The flag was last false, so this is a rise: the 1 kept from the first stay becomes 2 and
    // reaches the limit.
    usage.SetIsDesireUseAbility(true);
    Step(1);
    EXPECT_EQ(1, kills);
}

class AutoKillTest : public LeavingHostTest {
  protected:
    AutoKillTest() {
        // The settings are registered first, so they can be found under their path when VDebug
        // initializes.
        platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                      platform::DataAsset::Create<varnel::DebugSettings>());
        varnel::VDebug::EnsureInitialize();
        mind = Made<OccupiedAutoKillHostMind>("AutoKill");
        mind->_occupyAbilityIndex = 3;
        mind->_autoOccupyTag = SceneKey("AutoOccupy");
        mind->_occupyOnHealthMinimumTag = SceneKey("AtMinimum");
        marked = scene.Agent("Marked", {6, 0.5f, 0}, "Enemy");
        // Both tags are needed: a target without the second one starts nothing.
        marked->AddTag("AutoOccupy");
        marked->AddTag("AtMinimum");
        Player().SetHostMain(hostA);
        Targeting().SetCurrentTarget(marked);
        // Entering starts no routine yet. That happens in the first frame, so a test can still
        // change tags, host or target before its first Step.
        mind->CheckoutEnter(player);
    }
    AgentTargetingDataSet& Targeting() { return player->GetDataSet<AgentTargetingDataSet>(); }
    // Counts messages equal to the whole text; a longer line that contains it does not count.
    static int Count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    // Members are constructed before the constructor body runs, so the capture exists before
    // VDebug initializes and the mind is entered.
    platform::testing::LogCapture log;
    OccupiedAutoKillHostMind* mind = nullptr;
    PooledAgent* marked = nullptr;
};

// The first frame starts the routine and captures the target. Five frames of 0.1 s later the host
// is killed, and after five more the captured target, the skill index and the desire are set.
TEST_F(AutoKillTest, AMarkedTargetKillsTheHostAfterHalfASecondAndIsTakenHalfASecondLater) {
    AbilityUsageDataSet& hostBase = QVAttributes::GetBaseBodyAbilityUsage(*hostA);
    Step(1, 0.1f);
    EXPECT_TRUE(mind->IsRoutineRunning());
    EXPECT_TRUE(hostBase.CanUseAbilities()) << "a host that is no normal enemy keeps using its abilities";
    // hostB is unmarked and becomes the target during the wait, which tells the captured target
    // from the current one.
    Targeting().SetCurrentTarget(hostB);
    Step(5, 0.1f);
    EXPECT_EQ(1, Count(log.Messages(), "KillHostIfExist"));
    EXPECT_FALSE(Player().InsideHost());
    EXPECT_TRUE(hostA->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
    EXPECT_FALSE(QVAttributes::GetBaseBodyAbilityUsage(*player).IsDesireUseAbility());
    Step(5, 0.1f);
    EXPECT_EQ(marked, Targeting().CurrentTarget()) << "the captured target, not the later one";
    EXPECT_EQ(3, QVAttributes::GetSkillData(*player).CurrentSkillIndex());
    EXPECT_TRUE(QVAttributes::GetBaseBodyAbilityUsage(*player).IsDesireUseAbility());
    EXPECT_FALSE(mind->IsRoutineRunning());
}

TEST_F(AutoKillTest, ANormalEnemyHostStopsItsAbilitiesAtOnce) {
    // Tagged after the mind was entered but before its first frame, so the tag has to be looked up
    // when the routine starts.
    hostA->AddTag("NormalEnemy");
    Step(1, 0.1f);
    EXPECT_FALSE(QVAttributes::GetBaseBodyAbilityUsage(*hostA).CanUseAbilities());
    EXPECT_FALSE(hostA->GetDataSet<AbilityUsageDataSet>("UpperBody").CanUseAbilities());
    EXPECT_TRUE(Player().InsideHost()) << "the kill follows half a second later";
}

TEST_F(AutoKillTest, ASecondMarkedTargetStartsNothingButTheLineIsWrittenEveryFrame) {
    Step(1, 0.1f);
    PooledAgent* second = scene.Agent("Second", {8, 0.5f, 0}, "Enemy");
    second->AddTag("AutoOccupy");
    second->AddTag("AtMinimum");
    Targeting().SetCurrentTarget(second);
    Step(3, 0.1f);
    // One frame with the first target and three with the second: the line comes from the check
    // made in each frame, not from the start of a routine.
    EXPECT_EQ(4, Count(log.Messages(), "autokillroutine"));
    // 1 + 3 + 7 frames cover the start and both half seconds, so a finished routine must have
    // handed over the first target.
    Step(7, 0.1f);
    EXPECT_EQ(1, Count(log.Messages(), "KillHostIfExist")) << "one routine at a time";
    EXPECT_EQ(marked, Targeting().CurrentTarget());
}

TEST_F(AutoKillTest, NothingStartsWithoutAHostOrForAnUnmarkedOrOwnHostTarget) {
    struct Case {
        const char* name;
        bool host;
        bool minimum;
        bool targetIsHost;
    };
    // Each case takes away one condition and leaves the others fulfilled, so a start would point
    // to that one.
    const Case cases[] = {{"no host", false, true, false},
                          {"not at its minimum", true, false, false},
                          {"the host itself", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().SetHostMain(c.host ? hostA : nullptr);
        if (!c.minimum) marked->RemoveTag("AtMinimum");
        if (c.targetIsHost) {
            hostA->AddTag("AutoOccupy");
            hostA->AddTag("AtMinimum");
            Targeting().SetCurrentTarget(hostA);
        }
        Step(1, 0.1f);
        EXPECT_FALSE(mind->IsRoutineRunning());
        // Restores the target for the next case. hostA keeps its two tags, so a case added after
        // the last one would begin with them.
        marked->AddTag("AtMinimum");
        Targeting().SetCurrentTarget(marked);
    }
}

TEST_F(AutoKillTest, ATargetDestroyedDuringTheWaitsIsNotHandedOver) {
    Step(1, 0.1f);
    platform::Destroy(marked->GetSceneObject());
    // Twelve frames outlast both waits. The kill still happens, but the handover sets neither a
    // target nor a desire, and the routine ends.
    Step(12, 0.1f);
    EXPECT_FALSE(Player().InsideHost());
    EXPECT_EQ(nullptr, Targeting().CurrentTarget());
    EXPECT_FALSE(QVAttributes::GetBaseBodyAbilityUsage(*player).IsDesireUseAbility());
    EXPECT_FALSE(mind->IsRoutineRunning());
}

}  // namespace
}  // namespace qv

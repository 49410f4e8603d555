/*
 * Tests how the player data takes, hands over, kills and releases its host, and how the flag that
 * says whether the host can be killed willingly follows along. A kill first raises its own event
 * while the host is still set; then the flag and the host change, the flag's event coming before
 * the host's. The fixture's listeners turn these events into journal lines, so most tests compare
 * one list. The two longer tests run tables of cases in which a listener interferes, by asking for
 * another host or by destroying an object in the middle of the kill.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/agents/tests/PlayerDataFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;

using PlayerDataTest = testing::PlayerDataFixture;

TEST_F(PlayerDataTest, TheHostHandOffKeepsTheKillableFlagWithTheCurrentHost) {
    QVMain* a = Character("A");
    QVMain* b = Character("B", {"Unkillable"});
    PlayerData().SetHostMain(a);
    PlayerData().SetHostMain(a);
    PlayerData().SetHostMain(b);
    PlayerData().SetHostMain(nullptr);
    // Taking A raises the flag, and taking A again adds nothing. B has the Unkillable tag, so the
    // flag falls before the hand-off is told. Releasing B finds the flag false already, so just
    // the host entry follows.
    EXPECT_EQ(journal, (Journal{"killable", "host - A", "unkillable", "host A B", "host B -"}));
    EXPECT_FALSE(PlayerData().InsideHost());
}

TEST_F(PlayerDataTest, KillingTheHostTellsItToDieAndLeavesItOnce) {
    QVMain* a = Character("A", {"Occupied"});
    PlayerData().SetHostMain(a);
    journal.clear();
    PlayerData().KillHostIfExists();
    // The first call left no host, so this one must add nothing to the journal.
    PlayerData().KillHostIfExists();
    EXPECT_EQ(journal, (Journal{"before A", "unkillable", "host A -"}));
    EXPECT_TRUE(a->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
    // The kill also takes the Occupied tag off the old host, which the plain release in a later
    // test does not do.
    EXPECT_FALSE(a->ContainsTag("Occupied"));
}

// What a listener of the kill asks for while the host is being killed: a second kill adds nothing,
// and a host taken (or a release) is taken once the kill is over; every listener of the kill sees
// the host being killed.
TEST_F(PlayerDataTest, ARequestFromInsideAKillWaitsForItAndTheLastOneStands) {
    // Played sounds are counted on this source, which makes a repeated kill visible even where the
    // journal would not show it.
    auto* source = player->GetSceneObject()->AddComponent<platform::AudioSource>();
    PlayerData().AudioSource = source;
    QVMain* a = Character("A", {"Occupied"});
    QVMain* b = Character("B");
    struct Case {
        const char* name;
        std::function<void()> ask;
        QVMain* host;
        Journal journal;
    };
    // Marks the host occupied before handing it over, so the end of a case can tell whether a host
    // that was let go kept the tag.
    auto take = [this](QVMain* main) {
        main->ModifyFlagTag("Occupied", true);
        PlayerData().SetHostMain(main);
    };
    // Killing again adds no second "before A". Taking B moves the host straight from A to B, so
    // the flag stays true and no flag entry appears. Taking B and letting it go leaves the last
    // wish, no host, so B never shows up in the journal.
    const Case cases[] = {
        {"kills again",
         [this] { PlayerData().KillHostIfExists(); },
         nullptr,
         {"before A", "after A", "unkillable", "host A -"}},
        {"takes B", [&] { take(b); }, b, {"before A", "after A", "host A B"}},
        {"takes B, then lets it go",
         [&] {
             take(b);
             b->ModifyFlagTag("Occupied", false);
             PlayerData().SetHostMain(nullptr);
         },
         nullptr,
         {"before A", "after A", "unkillable", "host A -"}},
    };
    int sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->ModifyFlagTag("Occupied", true);
        a->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger = false;
        PlayerData().SetHostMain(a);
        bool asked = false;
        PlayerData().onBeforeKillHostWillingly().Add(&owner, "ask", [&](varnel::IMainBehaviour*) {
            // The exchange stores true and returns the old value, so the request is made on the
            // first call only, even if the event is raised again by that request.
            if (std::exchange(asked, true)) return;
            c.ask();
        });
        // Added behind "ask", so "after A" shows that a later listener still sees A as the host
        // although a change was already asked for.
        PlayerData().onBeforeKillHostWillingly().Add(&owner, "after", [this](varnel::IMainBehaviour*) {
            journal.push_back("after " + NameOf(PlayerData().HostMain()));
        });
        // Taking A for the setup wrote entries of its own, so the journal is emptied just before
        // the kill.
        journal.clear();
        PlayerData().KillHostIfExists();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(PlayerData().HostMain(), c.host);
        EXPECT_EQ(PlayerData().HostCanBeKilledWillingly(), c.host != nullptr);
        EXPECT_TRUE(a->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger) << "A dies";
        EXPECT_FALSE(a->ContainsTag("Occupied"));
        // The source is shared by the cases, so the expected count grows 1, 2, 3; an inner kill
        // that played its own sound would break the row.
        EXPECT_EQ(source->OneShotCount(), ++sounds) << "one kill sound";
        EXPECT_EQ(b->ContainsTag("Occupied"), c.host == b) << "B is the host and occupied, or neither";
        // These listeners must go before the iteration ends, because "ask" refers to the local
        // variable asked.
        PlayerData().onBeforeKillHostWillingly().Remove(&owner, "ask");
        PlayerData().onBeforeKillHostWillingly().Remove(&owner, "after");
        // Puts the player and B back to their start state, so the next case begins without a host.
        PlayerData().SetHostMain(nullptr);
        b->ModifyFlagTag("Occupied", false);
    }
}

// A listener of the kill or of the hand-off destroys the host or the player itself, at once or at
// the frame's end: the kill ends cleanly, the host is told to die while it is whole, and a player
// destroyed at once reads no freed data.
TEST_F(PlayerDataTest, AKillOrHandOffWhoseListenerDestroysTheHostOrThePlayerEndsCleanly) {
    enum class Heard { BeforeKill, KillableFlag, HostChanged };
    enum class Gone { Host, Player };
    struct Case {
        const char* name;
        Heard heard;
        Gone gone;
        bool atOnce;
        bool hostDies;     // told to die by the kill
        bool kill = true;  // else the player leaves the host
    };
    // A host destroyed at once cannot be told to die, so its row says false and the value is not
    // read. One destroyed at the frame's end is still whole during the kill and must be told.
    // Where the player is destroyed, the host survives and shows how far the kill got. The last
    // row makes no kill: the player just leaves, so the host must not be told to die.
    const Case cases[] = {
        {"the kill's listener destroys the host at once", Heard::BeforeKill, Gone::Host, true, false},
        {"the kill's listener destroys the host at the frame's end", Heard::BeforeKill, Gone::Host, false,
         true},
        {"the kill's listener destroys the player at once", Heard::BeforeKill, Gone::Player, true, true},
        {"the flag's listener destroys the player at once", Heard::KillableFlag, Gone::Player, true, true},
        {"the hand-off's listener destroys the player at once", Heard::HostChanged, Gone::Player, true, true},
        {"as the player leaves, the flag's listener destroys it at once", Heard::KillableFlag, Gone::Player,
         true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that destroyed the player leaves the pointer null, and the next case needs a new
        // one.
        if (!player) MakePlayer();
        QVPlayerDataSet& data = PlayerData();
        QVMain* a = Character("A", {"Occupied"});
        data.SetHostMain(a);
        // These references turn false once their object is destroyed, so the checks below can ask
        // what survived before they touch a or data.
        const platform::Ref<QVMain> host = a;
        const platform::Ref<QVMain> self = player;
        bool armed = true;
        auto destroy = [&] {
            // Lets the destruction run once, however often the event comes; armed also serves as
            // proof that the listener was called.
            if (!std::exchange(armed, false)) return;
            platform::SceneObject* gone =
                c.gone == Gone::Host ? a->GetSceneObject() : player->GetSceneObject();
            if (c.atOnce) platform::DestroyImmediate(gone);
            if (!c.atOnce) platform::Destroy(gone);
        };
        // Only this case's listeners: the fixture's read the player again.
        data.onMainHostChanged().Clear();
        data.onHostCanBeKilledWillinglyChanged().Clear();
        data.onBeforeKillHostWillingly().Clear();
        // Exactly one of these three conditions holds per case, so the destruction starts from one
        // known point in the sequence.
        if (c.heard == Heard::BeforeKill)
            data.onBeforeKillHostWillingly().Add(&owner, "gone", [&](varnel::IMainBehaviour*) { destroy(); });
        if (c.heard == Heard::KillableFlag)
            data.onHostCanBeKilledWillinglyChanged().Add(
                &owner, "gone", [&](varnel::IMainBehaviour*, bool, bool) { destroy(); });
        if (c.heard == Heard::HostChanged)
            data.onMainHostChanged().Add(&owner, "gone",
                                         [&](varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                             varnel::IMainBehaviour*) { destroy(); });
        if (c.kill) data.KillHostIfExists();
        if (!c.kill) data.SetHostMain(nullptr);
        EXPECT_FALSE(armed) << "the listener was heard";
        // Only a surviving host can be examined. A kill removes its Occupied tag, while plain
        // leaving keeps it.
        if (host) {
            EXPECT_EQ(a->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger, c.hostDies);
            EXPECT_EQ(a->ContainsTag("Occupied"), !c.kill);
        }
        // When the player is gone, data refers to freed memory; testing self first skips that
        // read.
        EXPECT_TRUE(!self || data.HostMain() == nullptr);
        // Destroy takes effect at the end of the frame, so a frame has to pass before the object
        // is expected to be gone.
        Step();
        EXPECT_FALSE(c.gone == Gone::Host ? host : self) << "gone";
        // The fixture's raw pointer does not clear itself, and the check at the top of the loop
        // relies on null.
        if (c.gone == Gone::Player) player = nullptr;
        // Removes a host that outlived its case, so hosts do not pile up in the world.
        if (host) platform::DestroyImmediate(a->GetSceneObject());
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayerDataTest, AnUnkillableFirstHostChangesNoFlagAndAPropReleaseIsNoKill) {
    auto* source = player->GetSceneObject()->AddComponent<platform::AudioSource>();
    PlayerData().AudioSource = source;
    QVMain* b = Character("B", {"Unkillable"});
    QVMain* prop = Character("P");
    PlayerData().SetHostMain(b);
    EXPECT_EQ(journal, (Journal{"host - B"})) << "killable was false already";
    // The prop has no Unkillable tag, so taking it raises the flag; that is why its release below
    // lowers it again. The release plays no sound, since sounds belong to kills.
    PlayerData().SetHostMain(prop);
    journal.clear();
    PlayerData().SetHostMain(nullptr);
    EXPECT_EQ(journal, (Journal{"unkillable", "host P -"}));
    EXPECT_EQ(source->OneShotCount(), 0);

    PlayerData().SetHostMain(b);
    // The Unkillable tag steers the flag but does not stop this call: B is killed with one sound,
    // and the second call finds no host and stays silent.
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
    // Both flags start false, so these two writes are silent, as is the repeated true at the end.
    PlayerData().SetAutoKillHostTimerEnabled(false);
    PlayerData().SetCanUseAbilitiesInsideHost(false);
    PlayerData().SetAutoKillHostTimerEnabled(true);
    PlayerData().SetCanUseAbilitiesInsideHost(true);
    PlayerData().SetCanUseAbilitiesInsideHost(true);
    EXPECT_EQ(journal, (Journal{"timer on", "own on"}));
}

}  // namespace
}  // namespace qv

/*
 * Checks how targets leave the level's list, by a kill, by becoming the player's host or by
 * joining the followers, and what follows: the kill count, the cleared event and the announced
 * texts. Each test enters just the states it needs on the flow main and then raises the signals by
 * hand. Listeners hear a signal in the order they were added, so whether a state is entered before
 * or after a listener is added is part of what a test means.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/common/LevelSetup.h"
#include "game/meta/UIManager.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::SceneObject;
using Journal = std::vector<std::string>;

// The level-flow main with the target states entered, a player and two listed targets.
class LevelTargetsTest : public testing::LevelFlowWorld {
  protected:
    LevelTargetsTest() {
        AuthorFlowEvents();
        setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
        setup->announcerTxt = SceneObject::Create("Announcer")->AddComponent<platform::Text>();
        // With a single entry, the text shown for a cleared level is known in advance.
        setup->killedAllEnemiesAnnounce = {"CLEARED!"};
        Authored()._levelSetup = setup;
        MakePlayer();
        a = Target("A");
        b = Target("B");
        data = &MakeFlow();
        // No test here begins the flow main, so the target list is filled by hand.
        data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(std::vector<varnel::IMainBehaviour*>{a, b},
                                                                   false);
    }
    template <class T>
    T* Enter() {
        // Each call makes a new object for its state, so one state can be left and destroyed
        // without touching another.
        auto* state = SceneObject::Create(typeid(T).name(), &flowObject->GetTransform())->AddComponent<T>();
        state->CheckoutEnter(flowMain);
        return state;
    }
    // Notes the count changes and the list changes in the order they come.
    void Follow() {
        data->onKilledEnemyCountChanged().Add(
            &owner, "count", [this](varnel::IMainBehaviour*, int old, int now) {
                journal.push_back("count " + std::to_string(old) + " " + std::to_string(now));
            });
        data->NotPlayerControlledOrKilledLevelTargets().onRemoved().Add(
            &owner, "removed", [this](LevelFlowDataSet::TargetList&, varnel::IMainBehaviour* const& main) {
                journal.push_back("removed " + main->Name());
            });
        data->AllEnemiesKilledEvent()->Register(
            varnel::EventAction::FromLambda(&owner, "all", [this] { journal.push_back("all killed"); }));
    }
    std::string Announced() const { return setup->announcerTxt->GetText(); }

    platform::LifetimeToken owner;
    LevelSetup* setup = nullptr;
    LevelFlowDataSet* data = nullptr;
    QVMain* a = nullptr;
    QVMain* b = nullptr;
    Journal journal;
};

TEST_F(LevelTargetsTest, AKillIsCountedBeforeTheListChangesAnOccupationIsNotAndTheLastClearsTheLevel) {
    Enter<QVLevelFlowKillOrOccupyModeState>();
    Enter<QVLevelFlowLevelEndingDetectionState>();
    Follow();
    // The first kill of A is counted and takes it off the list; the second finds it gone and
    // changes nothing. Becoming the host takes B off uncounted, so its later kill is ignored too.
    // That leaves one count, two removals and one cleared event.
    data->AgentKilledEvent()->Raise(a);
    data->AgentKilledEvent()->Raise(a);
    PlayerData().SetHostMain(b);
    data->AgentKilledEvent()->Raise(b);
    EXPECT_EQ(journal, (Journal{"count 0 1", "removed " + a->Name(), "removed " + b->Name(), "all killed"}));
    EXPECT_EQ(data->KilledLevelTargetCount(), 1);
}

TEST_F(LevelTargetsTest, AHostAtEntryAndANewFollowerLeaveTheListUncounted) {
    // A is the host before the state is entered, so no host change is signalled while the state
    // listens; it has to take A off the list on entry.
    PlayerData().SetHostMain(a);
    Enter<QVLevelFlowKillOrOccupyModeState>();
    EXPECT_FALSE(data->NotPlayerControlledOrKilledLevelTargets().Contains(a));
    PlayerData().MindControlledList().Add(b);
    EXPECT_TRUE(data->NotPlayerControlledOrKilledLevelTargets().Elements().empty());
    EXPECT_EQ(data->KilledLevelTargetCount(), 0);
}

// A listener of the host change that changes the host again as the player takes A: the state takes
// off the list the host the player has once the change is over, so a target the player no longer
// holds stays listed and its kill is counted.
TEST_F(LevelTargetsTest, AHostChangedAgainByAnotherListenerLeavesOnlyTheHostHeldListedAsTaken) {
    enum class Reaction { SwapForB, Leave, KillHost };
    struct Case {
        const char* name;
        Reaction reaction;
        bool earlier;           // heard before the state, else after it
        bool aListed, bListed;  // after taking A, before any kill
        int countedAfterKillingA;
    };
    // With an earlier swap the host is already B when the state hears that A was taken, so B
    // leaves the list and A stays. With a later swap the state has taken A before the host becomes
    // B, so both are off and killing A counts 0.
    const Case cases[] = {
        {"an earlier listener swaps A for B", Reaction::SwapForB, true, true, false, 1},
        {"an earlier listener leaves A at once", Reaction::Leave, true, true, true, 1},
        {"an earlier listener kills A at once", Reaction::KillHost, true, true, true, 1},
        // Heard after the state, A was the host when the state heard of it: taken, not counted.
        {"a later listener swaps A for B", Reaction::SwapForB, false, false, false, 0},
        {"a later listener leaves A at once", Reaction::Leave, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case can leave B as the host, and the state would take it off the list on
        // entry. The host is therefore cleared before the list is refilled and before this case
        // adds its listeners.
        PlayerData().SetHostMain(nullptr);
        data->SetKilledLevelTargetCount(0);
        data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(std::vector<varnel::IMainBehaviour*>{a, b},
                                                                   false);
        bool reacted = false;
        auto react = [&](varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour* now) {
            // The reaction changes the host itself, which signals again; only the first report of
            // A as the new host is acted on.
            if (now != a || std::exchange(reacted, true)) return;
            if (c.reaction == Reaction::SwapForB) PlayerData().SetHostMain(b);
            if (c.reaction == Reaction::Leave) PlayerData().SetHostMain(nullptr);
            if (c.reaction == Reaction::KillHost) PlayerData().KillHostIfExists();
        };
        // The place of this line before or after entering the state decides which of the two hears
        // the host change first.
        if (c.earlier) PlayerData().onMainHostChanged().Add(&owner, "react", react);
        auto* state = Enter<QVLevelFlowKillOrOccupyModeState>();
        if (!c.earlier) PlayerData().onMainHostChanged().Add(&owner, "react", react);

        PlayerData().SetHostMain(a);
        EXPECT_EQ(data->NotPlayerControlledOrKilledLevelTargets().Contains(a), c.aListed);
        EXPECT_EQ(data->NotPlayerControlledOrKilledLevelTargets().Contains(b), c.bListed);
        EXPECT_EQ(data->KilledLevelTargetCount(), 0);
        // The kill is reported by hand: even the case that kills the host through the player data
        // expects a count of 0 up to here. The first report takes A off the list if it is still
        // there, so the second must add nothing.
        data->AgentKilledEvent()->Raise(a);
        data->AgentKilledEvent()->Raise(a);
        EXPECT_EQ(data->KilledLevelTargetCount(), c.countedAfterKillingA) << "counted at most once";
        EXPECT_FALSE(data->NotPlayerControlledOrKilledLevelTargets().Contains(a));

        state->CheckoutExit();
        // The listener refers to this pass's local flag, so it has to be off the signal before the
        // pass ends.
        PlayerData().onMainHostChanged().Remove(&owner, "react");
        platform::DestroyImmediate(state->GetSceneObject());
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LevelTargetsTest, AFollowerLetGoByAnEarlierListenerStaysListedAndItsKillCounts) {
    varnel::UniqueList<varnel::IMainBehaviour*>& followers = PlayerData().MindControlledList();
    // Added before the state is entered, so B has already left the followers when the state hears
    // that it joined. The state must go by the followers as they are now, not by the signal alone.
    followers.onAdded().Add(&owner, "let go",
                            [&](varnel::UniqueList<varnel::IMainBehaviour*>& list,
                                varnel::IMainBehaviour* const& main) { list.Remove(main); });
    Enter<QVLevelFlowKillOrOccupyModeState>();
    followers.Add(b);
    EXPECT_FALSE(followers.Contains(b));
    EXPECT_TRUE(data->NotPlayerControlledOrKilledLevelTargets().Contains(b));
    data->AgentKilledEvent()->Raise(b);
    EXPECT_EQ(data->KilledLevelTargetCount(), 1);
    EXPECT_FALSE(data->NotPlayerControlledOrKilledLevelTargets().Contains(b));
}

TEST_F(LevelTargetsTest, ALeftStateNoLongerTakesTargets) {
    auto* state = Enter<QVLevelFlowKillOrOccupyModeState>();
    state->CheckoutExit();
    // Either of these would take its target off the list if the state still listened; both targets
    // must remain.
    data->AgentKilledEvent()->Raise(a);
    PlayerData().SetHostMain(b);
    EXPECT_EQ(data->NotPlayerControlledOrKilledLevelTargets().Elements().size(), 2u);
}

TEST_F(LevelTargetsTest, TheAnnouncementSaysHowManyTargetsAreLeft) {
    auto* ui = SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->enemyCountText = SceneObject::Create("Count")->AddComponent<platform::Text>();
    Authored()._uiManager = ui;
    Enter<QVLevelFlowRemainingEnemiesAnnouncement>();
    EXPECT_EQ(ui->enemyCountText->GetText(), "2");
    setup->announcerTxt->SetText("before");
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "before") << "two targets and no host show the previous text";
    // With two targets left the text needs a host, while one target is announced without any. B
    // stays listed although it is the host, because the state that takes hosts off is not entered
    // here; hence 2 and not 1.
    PlayerData().SetHostMain(b);
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "2 ENEMIES LEFT!");
    PlayerData().SetHostMain(nullptr);
    data->NotPlayerControlledOrKilledLevelTargets().Remove(a);
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "1 ENEMY LEFT!");
    // No announce event is raised this time: emptying the list is enough to show the cleared text
    // and bring the counter to 0.
    data->NotPlayerControlledOrKilledLevelTargets().Remove(b);
    EXPECT_EQ(Announced(), "CLEARED!") << "the last removal shows a cleared text";
    EXPECT_EQ(ui->enemyCountText->GetText(), "0");
}

TEST_F(LevelTargetsTest, AClearedLevelWithoutTextsOnlyLogs) {
    setup->killedAllEnemiesAnnounce.clear();
    Enter<QVLevelFlowRemainingEnemiesAnnouncement>();
    setup->announcerTxt->SetText("before");
    // Removing A leaves one target, so only B's removal meets the missing text and exactly one
    // error is expected.
    data->NotPlayerControlledOrKilledLevelTargets().Remove(a);
    data->NotPlayerControlledOrKilledLevelTargets().Remove(b);
    EXPECT_EQ(Announced(), "before");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"QVLevelFlow: The level setup has no text for a cleared level"}));
}

}  // namespace
}  // namespace qv

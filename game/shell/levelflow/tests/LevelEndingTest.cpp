/*
 * Drives a level from play through its ending and checks the phase, the data flags and the order
 * of events. Tests start the flow, usually run one frame to settle in play, then raise trigger,
 * kill or host changes directly and advance time in fixed steps. The journal records events by
 * name in the order they were raised, so comparing it whole also catches an event raised twice or
 * too early. The cases cover the end area and door, the winning, losing and boss endings, the
 * kill-host tutorial and the vignette warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "game/meta/UIManager.h"
#include "game/shell/tests/LevelFlowRunWorld.h"
#include "platform/objects/Time.h"
#include "platform/rendering/PostProcessVolume.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;

class LevelEndingTest : public testing::LevelFlowRunWorld {
  protected:
    // One frame is 0.1 s unless a test says otherwise, so the frame counts below read as tenths of
    // a second.
    void Frames(int count, float dt = 0.1f) { Step(count, dt); }
    // A boss level in play, its boss in the boss group.
    QVMain* PlayBossLevel() {
        // The flag and the group are filled before Begin, so the flow starts with the boss level
        // already in place.
        setup->BossLevel = true;
        QVMain* boss = Character("Boss", {}, "Agent");
        Group("Bosses").Add(*boss);
        Begin();
        Frames(1);
        return boss;
    }
    // A kill-host tutorial level in play, its pointer hidden on an object of its own.
    platform::SceneObject* PlayKillHostTutorial() {
        Authored()._isKillHostButtonTutorial = true;
        auto* ui = platform::SceneObject::Create("UI")->AddComponent<UIManager>();
        auto* pointer = platform::SceneObject::Create("Pointer");
        // Hidden before play, so a pointer found active later was shown by the tutorial.
        pointer->SetActive(false);
        ui->SetKillHostButtonTutorialPointer(pointer);
        Authored()._uiManager = ui;
        Begin();
        Frames(1);
        return pointer;
    }
    // Raises the list's change event without touching the list, which lets a test repeat "the list
    // is empty" after the targets are gone.
    void AnnounceTargets() {
        data->NotPlayerControlledOrKilledLevelTargets().onChanged().Raise(
            data->NotPlayerControlledOrKilledLevelTargets());
    }
};

// Runs a call when its object is enabled.
struct OnEnabled : platform::Cloneable<OnEnabled, platform::Behaviour> {
    void OnEnable() override {
        // Tests assign the call after adding the component, so an enable before that finds it
        // empty and must do nothing.
        if (call) call();
    }
    std::function<void()> call;
};

TEST_F(LevelEndingTest, AnOccupiedAgentInTheEndAreaOpensTheDoorAndThePlayerAtTheDoorEndsPlay) {
    Begin();
    Frames(1);
    EXPECT_EQ(Phase(), "Playing");
    EXPECT_TRUE(data->IsPlaying());
    area->onTriggerEnter().Raise(ColliderOf(*a));
    EXPECT_TRUE(journal.empty()) << "an agent nobody occupies";
    // The same agent enters twice, and the tag is the one difference between the two entries.
    a->AddTag("Occupied");
    area->onTriggerEnter().Raise(ColliderOf(*a));
    area->onTriggerEnter().Raise(ColliderOf(*player));
    // Two valid entries, the agent's and then the player's, give one pair of events: the second
    // finds the door already open.
    EXPECT_EQ(journal, (Journal{"ForceKillHost", "OpenDoor"}));
    EXPECT_TRUE(data->LevelEndDoorIsOpened());

    door->onTriggerEnter().Raise(ColliderOf(*a));
    EXPECT_FALSE(data->ShouldEndTrigger()) << "only the player passes the door";
    door->onTriggerEnter().Raise(ColliderOf(*player));
    EXPECT_TRUE(data->ShouldEndTrigger());
    Frames(1);
    EXPECT_EQ(Phase(), "Ending");
    EXPECT_FALSE(data->ShouldEndTrigger()) << "the machine consumes the trigger";
}

TEST_F(LevelEndingTest, TheNormalEndingClosesTheDoorThenWinsAndEndsTheFlow) {
    Begin();
    Frames(1);
    // Sets the trigger directly, so the ending is tested without the end area or the door.
    data->SetShouldEndTrigger(true);
    Frames(1);
    ASSERT_EQ(Phase(), "Ending");
    EXPECT_TRUE(data->IsEnding());
    EXPECT_FALSE(data->IsPlaying());
    EXPECT_FALSE(player->GetDataSet<varnel::RodiMovementDataSet>().CanMove());
    EXPECT_FALSE(setup->announcerTxt->GetSceneObject()->ActiveSelf());
    // Time counts from the frame that entered Ending. The third frame after it closes the door and
    // moves the player, the fifth wins, and the sixth takes the machine to Ended.
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "0.2 s";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"CloseDoor"})) << "0.3 s";
    EXPECT_EQ(player->GetTransform()->Position(), end->GetTransform().Position());
    Frames(1);
    EXPECT_EQ(journal, (Journal{"CloseDoor"})) << "0.4 s";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"CloseDoor", "Win"})) << "0.5 s";
    Frames(1);
    EXPECT_EQ(Phase(), "Ended");
    EXPECT_FALSE(data->IsEnding());
    EXPECT_TRUE(data->IsEnded());
    EXPECT_EQ(win->_levelAttemptCount.Value(), 0) << "a win resets the attempts";
}

TEST_F(LevelEndingTest, AnEndingRunsOnWhenItsStateIsLeft) {
    Begin();
    Frames(1);
    data->SetShouldEndTrigger(true);
    Frames(1);
    ASSERT_EQ(Phase(), "Ending");
    // Stopping the main leaves the ending state, yet its sequence goes on: five frames make the
    // 0.5 s after which the normal ending wins.
    flowMain->StopIfNot();
    EXPECT_FALSE(ending->IsRunning());
    Frames(5);
    EXPECT_EQ(journal, (Journal{"CloseDoor", "Win"}));
}

TEST_F(LevelEndingTest, ADeathLosesAndTheFlowStaysInEnding) {
    Begin();
    Frames(1);
    player->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    // The death sets the trigger at once, before a frame has run.
    EXPECT_TRUE(data->ShouldEndTrigger()) << "targets remain";
    // Ten frames are twice what a normal win needs, enough to show that no win follows and that
    // the machine does not move on to Ended.
    Frames(10);
    EXPECT_EQ(journal, (Journal{"Lose"}));
    EXPECT_EQ(Phase(), "Ending");
    EXPECT_TRUE(data->IsEnding());
    EXPECT_FALSE(data->IsEnded());
    // A player without a rigidbody passes; one that has it must have been made kinematic.
    EXPECT_TRUE(player->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody() == nullptr ||
                player->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody()->IsKinematic());
}

TEST_F(LevelEndingTest, ABossLevelWinsAfterItsWaitAndADeadPlayerLosesThere) {
    setup->BossLevel = true;
    Begin();
    Frames(1);
    data->SetShouldEndTrigger(true);
    // The first of these frames only brings the flow into Ending, so 2.4 s of the wait have passed
    // after 25. The next frame completes 2.5 s and wins, with no door closing in the journal.
    Frames(25);
    EXPECT_TRUE(journal.empty()) << "2.5 s not yet over";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Win"}));
    EXPECT_TRUE(ending->IsFinished());
}

TEST_F(LevelEndingTest, TheDeathOfAPlayerOnABossLevelIsALoss) {
    setup->BossLevel = true;
    Begin();
    Frames(1);
    player->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    // Runs past the 26 frames a boss win takes, so a win following the loss would show in the
    // journal.
    Frames(30);
    EXPECT_EQ(journal, (Journal{"Lose"}));
}

// Counts the saves of the player-choices blackboard.
struct SavingBoard : varnel::testing::FieldBlackboard {
    // Counts in place of writing, so the test leaves no file behind.
    void SaveBlackboardToFile() override { ++saves; }
    int saves = 0;
};

TEST_F(LevelEndingTest, EachLossCountsAnAttemptAndEachOutcomeSavesThePlayersChoices) {
    SavingBoard choices;
    auto* choicesKey = platform::DataAsset::Create<varnel::BlackboardKey>("Choices");
    varnel::GlobalBlackboardKeeper::Add(*choicesKey, choices);
    auto* lose = platform::SceneObject::Create("Lose")->AddComponent<QVLevelFlowEndedLose>();
    lose->_levelAttemptCount.Options = varnel::VariableFieldOptions::Direct;
    lose->_playerChoicesKey = choicesKey;
    win->_playerChoicesKey = choicesKey;
    Begin();
    for (int loss = 1; loss <= 2; ++loss) {
        // Entering and leaving makes the next round a fresh entry. The attempts go 1, 2 and the
        // saves follow them; the win below adds the third save.
        lose->CheckoutEnter(flowMain);
        lose->CheckoutExit();
        EXPECT_EQ(lose->_levelAttemptCount.Value(), loss);
    }
    EXPECT_EQ(choices.saves, 2);
    win->CheckoutEnter(flowMain);
    EXPECT_EQ(win->_levelAttemptCount.Value(), 0);
    EXPECT_EQ(choices.saves, 3);
    // The keeper is global and the board is local to this test, so a board left registered would
    // be a dangling reference for later tests.
    varnel::GlobalBlackboardKeeper::Remove(*choicesKey);
}

TEST_F(LevelEndingTest, AnEndRequestAtTheStartPassesThroughPlayingAtOnce) {
    // Takes the start apart by hand, because the request has to be in the data before the main
    // begins. No frame is run: the begin alone must reach Ending.
    MakePlayer();
    a = Target("A");
    b = Target("B");
    data = &MakeFlow();
    data->SetShouldEndTrigger(true);
    flowMain->BeginIfNot();
    EXPECT_EQ(Phase(), "Ending");
}

TEST_F(LevelEndingTest, AnEndRequestWaitsWhileTimeIsFrozen) {
    Begin();
    Frames(1);
    platform::Time::SetTimeScale(0.0f);
    data->SetShouldEndTrigger(true);
    // The request is not lost while time stands still; it stays set and is acted on in the first
    // frame after time runs again.
    Frames(3);
    EXPECT_EQ(Phase(), "Playing");
    platform::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(Phase(), "Ending");
}

TEST_F(LevelEndingTest, TakingTheBossAsHostEndsPlayOneFrameLaterOnce) {
    QVMain* boss = PlayBossLevel();
    // The host goes boss, A, boss within one frame, so the boss is taken twice before the delayed
    // end can come.
    PlayerData().SetHostMain(boss);
    PlayerData().SetHostMain(a);
    PlayerData().SetHostMain(boss);
    EXPECT_FALSE(data->ShouldEndTrigger());
    int raised = 0;
    data->onShouldEndTriggerChanged().Add(&owner, "end", [&](varnel::IMainBehaviour*, bool, bool now) {
        if (now) ++raised;
    });
    // Frozen time shows that the delay counts frames and not scaled seconds. It also keeps the
    // machine from consuming the trigger before it is checked.
    platform::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_TRUE(data->ShouldEndTrigger());
    // Two further frames give the second taking of the boss time to raise the trigger again, which
    // it must not.
    Frames(2);
    EXPECT_EQ(raised, 1);
}

TEST_F(LevelEndingTest, LeavingDuringTheBossDelayCancelsIt) {
    QVMain* boss = PlayBossLevel();
    PlayerData().SetHostMain(boss);
    // Stops the flow before the frame in which the end would come, then lets two frames pass.
    flowMain->StopIfNot();
    Frames(2);
    EXPECT_FALSE(data->ShouldEndTrigger());
}

TEST_F(LevelEndingTest, TheKillHostTutorialOpensTheDoorAtTheNextKillHost) {
    platform::SceneObject* pointer = PlayKillHostTutorial();
    area->onTriggerEnter().Raise(ColliderOf(*player));
    EXPECT_FALSE(data->LevelEndDoorIsOpened()) << "the end area opens nothing in the tutorial";
    Kill(*a);
    Kill(*b);
    EXPECT_FALSE(pointer->ActiveSelf()) << "outside any host";
    QVMain* host = Character("Host", {}, "Agent");
    PlayerData().SetHostMain(host);
    // The list was emptied while the player had no host, and taking one does not change it. The
    // change is raised by hand so that the tutorial sees an empty list and a host together. It
    // accounts for the second "AllKilled"; the first came from the last kill.
    AnnounceTargets();
    EXPECT_TRUE(pointer->ActiveSelf());
    data->KillHostEvent()->Raise();
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_TRUE(data->LevelEndDoorIsOpened());
    // Every change that leaves the list empty announces it again.
    EXPECT_EQ(journal, (Journal{"AllKilled", "AllKilled", "KillHost", "OpenDoor"}));
}

// The player enters the end area again from inside the events its first entry raises: the door
// opens once and the host is killed once, and a later entry does nothing either.
TEST_F(LevelEndingTest, AnEndAreaEntryFromInsideItsOwnEventsOpensNothingMore) {
    Begin();
    Frames(1);
    // The nested entry comes once from inside each of the two events, so both points of the
    // opening are tried.
    for (const char* from : {"ForceKillHost", "OpenDoor"}) {
        SCOPED_TRACE(from);
        // The round before left the door open, and an open door would make this round's first
        // entry do nothing.
        data->SetLevelEndDoorIsOpened(false);
        journal.clear();
        platform::LifetimeToken listener;
        bool entered = false;
        EventOf(from)->Register(varnel::EventAction::FromLambda(&listener, 1, [&] {
            // The exchange returns the old value and sets the flag, so only the first call enters
            // again. Without it, an opening that repeated its events would recurse without end.
            if (!std::exchange(entered, true)) area->onTriggerEnter().Raise(ColliderOf(*player));
        }));
        area->onTriggerEnter().Raise(ColliderOf(*player));
        EXPECT_EQ(journal, (Journal{"ForceKillHost", "OpenDoor"}));
        EXPECT_TRUE(data->LevelEndDoorIsOpened());
        area->onTriggerEnter().Raise(ColliderOf(*player));
        EXPECT_EQ(journal, (Journal{"ForceKillHost", "OpenDoor"}));
    }
}

// A kill-host event raised from inside the tutorial's door opening, or a target-list change from
// inside the showing of its pointer: the door opens once, and the tutorial starts once.
TEST_F(LevelEndingTest, TheKillHostTutorialRunsOnceWhatItsOwnStepsRaise) {
    platform::SceneObject* pointer = PlayKillHostTutorial();
    int shown = 0;
    pointer->AddComponent<OnEnabled>()->call = [&] {
        // The first showing raises another list change from inside itself. A tutorial that started
        // again would enable the pointer a second time, and the count would pass 1.
        if (++shown == 1) AnnounceTargets();
    };
    Kill(*a);
    Kill(*b);
    PlayerData().SetHostMain(Character("Host", {}, "Agent"));
    // Drops the "AllKilled" of the last kill, so the journal below starts with the change raised
    // next.
    journal.clear();
    AnnounceTargets();
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_EQ(shown, 1);
    bool again = false;
    EventOf("OpenDoor")->Register(varnel::EventAction::FromLambda(&owner, "again", [&] {
        if (!std::exchange(again, true)) data->KillHostEvent()->Raise();
    }));
    data->KillHostEvent()->Raise();
    // The two "AllKilled" are the outer and the nested list change. The last "KillHost" was raised
    // from inside the door opening and brings no second "OpenDoor".
    EXPECT_EQ(journal, (Journal{"AllKilled", "AllKilled", "KillHost", "OpenDoor", "KillHost"}));
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_TRUE(data->LevelEndDoorIsOpened());
    data->KillHostEvent()->Raise();
    EXPECT_EQ(journal.back(), "KillHost") << "the tutorial has let go of the event";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OpenDoor"), 1);
}

// The detection left while the kill-host tutorial waits, and entered again (the level played
// again): the left state opens nothing at a kill-host event, and the entry starts idle, so the
// next clearing inside a host runs the tutorial again and its kill-host event opens the door once.
TEST_F(LevelEndingTest, AKillHostTutorialLeftWhileItWaitsRunsAgainWhenTheDetectionIsEnteredAgain) {
    platform::SceneObject* pointer = PlayKillHostTutorial();
    Kill(*a);
    Kill(*b);
    PlayerData().SetHostMain(Character("Host", {}, "Agent"));
    AnnounceTargets();
    ASSERT_TRUE(pointer->ActiveSelf());
    // Leaves the detection state alone while the rest of the flow keeps running, so the kill-host
    // event still reaches the journal.
    detection->CheckoutExit();
    journal.clear();
    data->KillHostEvent()->Raise();
    EXPECT_FALSE(data->LevelEndDoorIsOpened()) << "a left state opens nothing";
    detection->CheckoutEnter(flowMain);
    // Hidden by hand, so that finding it active afterwards proves a new showing and not a
    // leftover.
    pointer->SetActive(false);
    AnnounceTargets();
    EXPECT_TRUE(pointer->ActiveSelf()) << "the tutorial runs again";
    data->KillHostEvent()->Raise();
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_TRUE(data->LevelEndDoorIsOpened());
    // The first "KillHost" went to the left state and opened nothing; the second follows the new
    // clearing and opens the door.
    EXPECT_EQ(journal, (Journal{"KillHost", "AllKilled", "KillHost", "OpenDoor"}));
}

TEST_F(LevelEndingTest, TheWarningPulsesTheVignetteInFourSteps) {
    auto* volume = platform::SceneObject::Create("Volume")->AddComponent<platform::PostProcessVolume>();
    // The profile and its vignette must exist before Begin, because the flow looks them up as it
    // starts.
    volume->profile = platform::DataAsset::Create<platform::VolumeProfile>("Profile");
    platform::Vignette* vignette = volume->profile->Add<platform::Vignette>();
    Begin();
    ASSERT_EQ(data->Vignette(), vignette);
    detection->WarnRemainingEnemiesLeft();
    EXPECT_EQ(log.Messages().back(), "QVLevelFlow: There is still enemies!");
    std::vector<float> seen;
    // Index i holds the value after i + 1 frames, so index 1 is 0.2 s. The four steps end at 0.2,
    // 0.3, 0.4 and 0.6 s, on 0.48, 0.25, 0.36 and 0.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back(vignette->intensity);
    }
    // Each step ends on its value; between, the default easing decides.
    for (auto [frame, value] :
         std::vector<std::pair<int, float>>{{1, 0.48f}, {2, 0.25f}, {3, 0.36f}, {5, 0.0f}})
        EXPECT_NEAR(seen[static_cast<size_t>(frame)], value, 1e-4f) << frame;
    // Indexes 0 and 4 fall in the middle of the two longer steps, so they are held between the
    // step's end values and not to an exact number.
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 0.48f);
    EXPECT_GT(seen[4], 0.0f);
    EXPECT_LT(seen[4], 0.36f);
}

}  // namespace
}  // namespace qv

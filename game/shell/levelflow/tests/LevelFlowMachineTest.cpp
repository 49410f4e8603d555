/*
 * Runs the level-flow main from its start into play and checks what that leaves in the flow data,
 * the player, the groups and the event journal. Setup, targets and tags are authored before Begin,
 * which starts the flow on whatever is there. Cases that need another entry leave and re-enter the
 * playing component instead of building a new flow, so they first reset what they depend on. Step
 * passes time, given a number of frames and the seconds per frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/camera/CameraFollow.h"
#include "game/shell/tests/LevelFlowRunWorld.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/rendering/PostProcessVolume.h"

namespace qv {
namespace {

using platform::SceneObject;

class LevelFlowMachineTest : public testing::LevelFlowRunWorld {};

TEST_F(LevelFlowMachineTest, PrepareListsTheLevelTargetsSilentlyAndFindsThePostProcessing) {
    auto* volume = SceneObject::Create("Volume")->AddComponent<platform::PostProcessVolume>();
    MakePlayer();
    a = Target("A");
    b = Target("B");
    // B is taken out and added again, and must still be listed once and after A, as the expected
    // list below shows.
    Group("Targets").Remove(*b);
    Group("Targets").Add(*b);
    LevelFlowDataSet& flow = MakeFlow();
    int changes = 0;
    // The listener is in place before the main begins, so a fill that raised the change signal
    // would be counted; the expected 0 shows that the fill is silent.
    flow.NotPlayerControlledOrKilledLevelTargets().onChanged().Add(
        &owner, "changed", [&](LevelFlowDataSet::TargetList&) { ++changes; });
    flowMain->BeginIfNot();
    EXPECT_EQ(flow.NotPlayerControlledOrKilledLevelTargets().Elements(),
              (std::vector<varnel::IMainBehaviour*>{a, b}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(flow.PostProcessing(), volume);
    EXPECT_EQ(log.Messages().front(), "QVLevelFlow: Passing Active Level Targets");
}

TEST_F(LevelFlowMachineTest, PlayStartsUnfrozenLiftsEveryDisableAndReappliesItWhenPlayEnds) {
    auto* disable = platform::DataAsset::Create<platform::Template>("Frozen");
    disable->Root()->AddComponent<varnel::RodiCharacterDisableObject>()->_priority = 5;
    // The same template is the player's disable at the start and the one authored for leaving
    // play. Finding it active at the end therefore means that the exit put it on after the entry
    // had lifted it.
    playing->_playingExitDisablePrefab = disable;
    MakePlayer();
    auto& receiver = player->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    receiver.SetActiveDisablePrefab(disable);
    // Time is frozen before Begin, so the scale of 1 below can only come from the flow's start.
    platform::Time::SetTimeScale(0.0f);
    Begin();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(receiver.IsDisabled());
    EXPECT_EQ(data->PlayerStartedPosition(), player->GetTransform()->Position());
    EXPECT_TRUE(data->IsPlaying());
    data->SetShouldEndTrigger(true);
    // The flow gets one frame after the trigger is set to leave play and put the disable on.
    Step(1, 0.1f);
    EXPECT_EQ(receiver.ActiveDisablePrefab(), disable);
}

// A listener of a lifted disable that destroys, removes or adds normal enemies as play starts: each
// main that stays in the groups has its disable lifted, and none that was destroyed is read.
TEST_F(LevelFlowMachineTest, PlayLiftsTheDisableOfEveryMainThatStaysWhenADisableListenerChangesTheGroup) {
    enum class Outcome { Lifted, Disabled, Gone };
    using Enemies = std::map<std::string, QVMain*>;
    struct Case {
        const char* hook;
        // Run once, as A's disable is lifted.
        std::function<void(Enemies&)> act;
        // Expected state by name once play has been entered. It can name an enemy that act
        // creates, such as D, or one that act destroys, such as B.
        std::map<std::string, Outcome> outcome;
    };
    auto* disable = platform::DataAsset::Create<platform::Template>("Frozen");
    disable->Root()->AddComponent<varnel::RodiCharacterDisableObject>()->_priority = 5;
    const auto enemy = [disable](Enemies& enemies, const std::string& name) {
        QVMain* made = Character(name);
        made->GetDataSet<varnel::RodiDisableReceiverDataSet>().SetActiveDisablePrefab(disable);
        Group("Normals").Add(*made);
        enemies[name] = made;
    };
    // The name is erased together with the object, so the map keeps no pointer to a destroyed
    // main; a missing name is how Gone is recognised below.
    const auto destroy = [](Enemies& enemies, const std::string& name) {
        platform::DestroyImmediate(enemies[name]->GetSceneObject());
        enemies.erase(name);
    };
    using enum Outcome;
    // Every enemy starts disabled. In the second case B leaves the group while A is being lifted,
    // so it keeps its disable; in the third D joins at that same moment and must still be lifted.
    const Case cases[] = {
        {"it destroys B",
         [&](Enemies& enemies) { destroy(enemies, "B"); },
         {{"A", Lifted}, {"B", Gone}, {"C", Lifted}}},
        {"it takes B out of the normal enemies",
         [](Enemies& enemies) { Group("Normals").Remove(*enemies["B"]); },
         {{"A", Lifted}, {"B", Disabled}, {"C", Lifted}}},
        {"it adds a disabled D to the normal enemies",
         [&](Enemies& enemies) { enemy(enemies, "D"); },
         {{"A", Lifted}, {"B", Lifted}, {"C", Lifted}, {"D", Lifted}}},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // Enemies of the previous case would otherwise be lifted along with the new A, B and C.
        for (varnel::IMainBehaviour* left : Group("Normals").MainList()) Group("Normals").Remove(*left);
        // Play still runs from Begin or from the previous case. It is left before the enemies are
        // made, so that the entry below is what lifts their disables.
        playing->CheckoutExitIfRunning();
        Enemies enemies;
        for (const char* name : {"A", "B", "C"}) enemy(enemies, name);
        bool heard = false;
        enemies["A"]->GetDataSet<varnel::RodiDisableReceiverDataSet>().onIsDisabledChanged().Add(
            &owner, "hook", [&](varnel::IMainBehaviour*, bool, bool) {
                // The flag is set before act runs, so a further signal from A, even one raised
                // inside act, does not run it twice.
                if (!std::exchange(heard, true)) c.act(enemies);
            });
        playing->CheckoutEnter(flowMain);
        EXPECT_TRUE(heard);
        for (const auto& [name, outcome] : c.outcome) {
            SCOPED_TRACE(name);
            // Stops the test before the lookup below, where indexing the map with a missing name
            // would insert a null main and read through it.
            ASSERT_EQ(enemies.contains(name), outcome != Gone);
            if (outcome == Gone) continue;
            EXPECT_EQ(enemies[name]->GetDataSet<varnel::RodiDisableReceiverDataSet>().IsDisabled(),
                      outcome == Disabled);
        }
    }
}

TEST_F(LevelFlowMachineTest, TheCourseIsMeasuredAlongTheSplineBeforeTheEndPoint) {
    auto* course = SceneObject::Create("Course")->AddComponent<platform::SplineContainer>();
    playing->_spline.Key = Key<varnel::ArclineSplineCVK>("Course");
    playing->_spline.Options = varnel::VariableFieldOptions::Direct;
    for (bool withSpline : {true, false}) {
        SCOPED_TRACE(withSpline);
        playing->_spline._defaultValue = withSpline ? course : nullptr;
        // Begin runs in the first pass only, after the spline field is authored. Both passes then
        // leave and re-enter play, so each is judged on the field as it stands now.
        if (!data) Begin();
        playing->CheckoutExitIfRunning();
        playing->CheckoutEnter(flowMain);
        EXPECT_EQ(data->CourseTravelHandleMethod(),
                  withSpline ? CourseHandleMethod::Spline : CourseHandleMethod::DistanceFromEndPoint);
        // The second pass follows one that stored the course, so null here shows that entering
        // play also clears an earlier spline.
        EXPECT_EQ(data->LevelCourseSpline(), withSpline ? course : nullptr);
    }
}

TEST_F(LevelFlowMachineTest, AGroupBossLevelMakesThePlayerItsKillerAndAGoldenBonusLetsItUseItsAbilities) {
    varnel::GenericKey* golden = Key("Golden");
    playing->_goldenBonusLevelTag = golden;
    // One setup carries both tags, so a single run checks both effects.
    Authored()._levelTagSetup = {Key("GroupBossLevel"), golden};
    Begin();
    EXPECT_TRUE(player->ContainsTag("GroupBossKiller"));
    EXPECT_TRUE(PlayerData().CanUseAbilitiesInsideHost());
}

TEST_F(LevelFlowMachineTest, TheTwoKillExhaleFiresOnceWhereItWasCleared) {
    struct Case {
        const char* name;
        bool cleared;
        bool bonus;
        int raised;
    };
    // The bonus case is cleared too, so only the bonus flag can hold its exhale back; the middle
    // case is held back by the flag in the flow data.
    for (const Case& c : {Case{"cleared", true, false, 1}, Case{"never cleared", false, false, 0},
                          Case{"bonus level", true, true, 0}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        setup->BonusLevel = c.bonus;
        // The world is built in the first pass; later passes reuse it and reset the exhale flag,
        // kill count, list and host below.
        if (!data) {
            MakePlayer();
            a = Target("A");
            b = Target("B");
            for (int i = 0; i < 3; ++i) Target("T" + std::to_string(i));
            Begin();
        }
        data->SetHasExhaledAfterTwoKills(!c.cleared);
        data->SetKilledLevelTargetCount(0);
        data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(Group("Targets").MainList(), false);
        PlayerData().SetHostMain(Character("Host"));
        Kill(*a);
        EXPECT_TRUE(journal.empty()) << "one kill";
        Kill(*b);
        // One more target leaves the list after the second kill. In the cleared case the journal
        // must still hold a single KillHost, so this change may not fire the exhale again.
        data->NotPlayerControlledOrKilledLevelTargets().Remove(Group("Targets").MainList().back());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "KillHost"), c.raised);
    }
}

TEST_F(LevelFlowMachineTest, TheStartAnnouncementShowsOnce) {
    auto* announce = SceneObject::Create("Announce")->AddComponent<QVLevelFlowGameStartAnnounce>();
    announce->_showAnnounceEvent = Event("ShowAnnounce");
    setup->levelStartAnnounce = "GO!";
    Begin();
    announce->CheckoutEnter(flowMain);
    announce->_showAnnounceEvent->Raise();
    EXPECT_EQ(setup->announcerTxt->GetText(), "GO!");
    // Overwriting the text makes a second showing visible: it would put GO! back.
    setup->announcerTxt->SetText("later");
    announce->_showAnnounceEvent->Raise();
    EXPECT_EQ(setup->announcerTxt->GetText(), "later");
}

TEST_F(LevelFlowMachineTest, TheLevelKindsRunTheirOperationStatesTogether) {
    auto* operations = SceneObject::Create("Operations")->AddComponent<QVLevelFlowLevelOperationsState>();
    varnel::EmptyState* states[3];
    varnel::StateField* fields[3] = {&operations->_bonusLevel, &operations->_bossLevel,
                                     &operations->_tutorialLevel};
    // The index ties each state to its field: 0 is bonus, 1 boss, 2 tutorial. Only the boss and
    // tutorial flags are set below, so state 0 must stay idle while the other two run side by
    // side.
    for (int i = 0; i < 3; ++i)
        fields[i]->MonoState = states[i] = SceneObject::Create("Kind")->AddComponent<varnel::EmptyState>();
    setup->BossLevel = true;
    setup->TutorialLevel = true;
    Begin();
    operations->Initialize(pool);
    operations->CheckoutEnter(flowMain);
    EXPECT_FALSE(states[0]->IsRunning());
    EXPECT_TRUE(states[1]->IsRunning());
    EXPECT_TRUE(states[2]->IsRunning());
    operations->CheckoutExit();
    EXPECT_FALSE(states[1]->IsRunning() || states[2]->IsRunning());
}

TEST_F(LevelFlowMachineTest, ABossLevelHoldsThePlayerForTheBossCameraOncePerPlayingComponent) {
    SceneObject::Create("Camera")->AddComponent<CameraFollow>();
    setup->BossLevel = true;
    Group("Bosses").Add(*Character("Boss", {}, "Agent"));
    Begin();
    auto& movement = player->GetDataSet<varnel::RodiMovementDataSet>();
    EXPECT_FALSE(movement.CanMove());
    // 39 frames of 0.1 s make 3.9 s, just short of the 4 s sequence, and two more make 4.1 s.
    // Checking on either side of 4 s keeps rounding in the summed time from deciding the result.
    Step(39, 0.1f);
    EXPECT_FALSE(movement.CanMove()) << "3 s on the boss, then 1 s on the player";
    Step(2, 0.1f);
    EXPECT_TRUE(movement.CanMove());
    playing->CheckoutExit();
    // No frame passes after this entry: a new sequence would already hold the player here, as it
    // did right after Begin.
    playing->CheckoutEnter(flowMain);
    EXPECT_TRUE(movement.CanMove()) << "the sequence ran already";
}

}  // namespace
}  // namespace qv

/*
 * Runs the level-flow states that measure the player's progress along a course, and the ones that
 * turn progress, host and timer changes into kill-host events and button or ring updates. Tests
 * write the authored fields, call Flow() to create the flow data and begin the flow main, and then
 * enter one state on that main. Changes reach the state by moving the player and stepping, by
 * setting values on the shared data, or by raising events. The results are read back from the same
 * data, from event counters, from the log or from the UI objects.
 */
#include <gtest/gtest.h>

#include "game/meta/UIManager.h"
#include "game/shell/level/CourseProgress.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "game/shell/tests/TestAgents.h"
#include "platform/splines/Spline.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class CourseProgressTest : public testing::LevelFlowWorld {
  protected:
    // The kill event and the player exist before any flow is made, so a test body has only its own
    // authored fields to add before calling Flow().
    CourseProgressTest() {
        Authored()._killHostEvent = Event("KillHost");
        player = testing::Agent("Player", {}, true);
        player->GetSceneObject()->GetComponent<platform::Rigidbody>()->SetIsKinematic(true);  // no falling
        Group("Players").Add(*player);
    }
    // Leaves data pointing at the new flow data; until this has run data is null, so no test may
    // touch it earlier. The flow main is made beginnable first and begun last, once the data is
    // there.
    void Flow() {
        testing::MakeBeginnable(*flowMain);
        data = &MakeFlow();
        flowMain->BeginIfNot();
    }
    QVPlayerDataSet& PlayerData() { return player->GetDataSet<QVPlayerDataSet>(); }
    void Normals(int count) {
        for (int i = 0; i < count; ++i) Group("Normals").Add(*Main("Normal " + std::to_string(i)));
    }
    // Adds the state and enters it at once, leaving no gap for setting fields on the component.
    // States that need fields of their own are therefore added and entered by hand in the later
    // tests.
    template <class S>
    S* Enter() {
        S* state = flowObject->AddComponent<S>();
        state->CheckoutEnter(flowMain);
        return state;
    }
    // The step after the move gives the entered state a frame in which to turn the new position
    // into progress.
    void MovePlayer(Vector3 at) {
        player->GetTransform()->SetPosition(at);
        Step();
    }

    QVMain* player = nullptr;
    LevelFlowDataSet* data = nullptr;
};

TEST_F(CourseProgressTest, ProgressTowardsTheEndPointKeepsTheBestAndStartingAtTheEndGivesNone) {
    SceneObject* end = SceneObject::Create("End");
    // The end lies 10 units from the origin, where the player starts, so a player at z = 6 has
    // travelled 6 units, or 6 / 10 = 0.6.
    end->GetTransform().SetPosition({0, 0, 10});
    Authored()._levelEndPoint.Key = Key<varnel::TransformCVK>("EndPoint");
    Authored()._levelEndPoint.Options = varnel::VariableFieldOptions::Direct;
    Authored()._levelEndPoint._defaultValue = &end->GetTransform();
    Flow();
    data->SetCourseTravelHandleMethod(CourseHandleMethod::DistanceFromEndPoint);
    Enter<QVLevelFlowLevelCourseHandling>();
    MovePlayer({0, 0, 6});
    EXPECT_NEAR(0.6f, data->PlayerTravelledCoursePercentage(), 1e-6f);
    EXPECT_FLOAT_EQ(6.0f, data->PlayerTravelledCourseDistance());
    // Walking back lowers the current share to 2 / 10 = 0.2, while the highest share must stay at
    // 0.6.
    MovePlayer({0, 0, 2});
    EXPECT_NEAR(0.2f, data->PlayerTravelledCoursePercentage(), 1e-6f);
    EXPECT_NEAR(0.6f, data->HighestPlayerTravelledCoursePercentage(), 1e-6f);
    MovePlayer({0, 0, -5});  // behind the start
    // Unclamped, -5 of 10 would give -0.5; both share and distance have to stop at zero.
    EXPECT_FLOAT_EQ(0.0f, data->PlayerTravelledCoursePercentage());
    EXPECT_FLOAT_EQ(0.0f, data->PlayerTravelledCourseDistance());

    // With start and end at the same point the course length is 0, and the share must come out as
    // 0 rather than as the result of dividing by zero.
    data->SetPlayerStartedPosition({0, 0, 10});
    MovePlayer({0, 0, 10});
    EXPECT_FLOAT_EQ(0.0f, data->PlayerTravelledCoursePercentage());
}

TEST_F(CourseProgressTest, ProgressAlongTheCourseSplineIsTheDistanceShareInTheSplinesSpace) {
    Flow();
    SceneObject* courseObject = SceneObject::Create("Course");
    // The offset of 100 makes world and spline coordinates differ, so a lookup that skipped the
    // conversion would give a wrong distance.
    courseObject->GetTransform().SetPosition({100, 0, 0});
    auto* course = courseObject->AddComponent<platform::SplineContainer>();
    // Two straight legs of 10 units each, 20 in all, meeting at a right angle.
    course->GetSpline().SetKnots({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    data->SetLevelCourseSpline(course);
    data->SetCourseTravelHandleMethod(CourseHandleMethod::Spline);
    Enter<QVLevelFlowLevelCourseHandling>();
    // In the spline's space this is {5, 3, 11}. The nearest course point is {5, 0, 10}, halfway
    // along the second leg, so the distance is 10 + 5 = 15 and the share 15 / 20 = 0.75.
    MovePlayer({105, 3, 11});
    EXPECT_FLOAT_EQ(15.0f, data->PlayerTravelledCourseDistance());
    EXPECT_FLOAT_EQ(0.75f, data->PlayerTravelledCoursePercentage());
}

// One row of the halfway rule: the first four values after the name are inputs, the last two say
// whether the kill event fires and whether the auto-kill timer ends up on.
struct HalfwayCase {
    const char* name;
    int normals;
    // Affects the timer but not the event: with nine normals, three targets leave the timer on and
    // five keep it off.
    int targets;
    bool dontKillHalfway;
    bool neverTimer;
    bool killRaised;
    bool timerOn;
};

class HalfwayRuleTest : public CourseProgressTest, public ::testing::WithParamInterface<HalfwayCase> {};

TEST_P(HalfwayRuleTest, FiresOnceAtExactlyHalfOnLevelsOfMoreThanEightNormalEnemies) {
    const HalfwayCase& c = GetParam();
    Normals(c.normals);
    for (int i = 0; i < c.targets; ++i) Group("Targets").Add(*Main("Target " + std::to_string(i)));
    // Both switches are authored before Flow(), like the groups above, so the state finds the
    // whole level in place when it is entered.
    Authored()._dontKillHostHalfWay = c.dontKillHalfway;
    Authored()._neverEnableAutoKillHostTimer = c.neverTimer;
    Flow();
    // Declared ahead of the token, so the counter that the lambda captures by reference outlives
    // it.
    int raised = 0;
    platform::LifetimeToken owner;
    data->KillHostEvent()->Register(varnel::EventAction::FromLambda(&owner, "count", [&] { ++raised; }));
    Enter<QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler>();
    // Just below half, neither the event nor the timer may react, whatever the row says.
    data->SetPlayerTravelledCoursePercentage(0.49f);
    EXPECT_EQ(0, raised);
    EXPECT_FALSE(PlayerData().AutoKillHostTimerEnabled());
    // Exactly 0.5 already counts as halfway. The further change to 0.9 would show up as a second
    // raise if the rule fired on each update past the half.
    data->SetPlayerTravelledCoursePercentage(0.5f);
    data->SetPlayerTravelledCoursePercentage(0.9f);
    EXPECT_EQ(c.killRaised ? 1 : 0, raised);
    EXPECT_EQ(c.timerOn, PlayerData().AutoKillHostTimerEnabled());
}

// The first row is the baseline and each later row changes a single input from it, so a failing
// row points at the condition that broke.
INSTANTIATE_TEST_SUITE_P(
    Levels, HalfwayRuleTest,
    ::testing::Values(HalfwayCase{"NineNormals", 9, 3, false, false, true, true},
                      HalfwayCase{"EightNormals", 8, 3, false, false, false, false},
                      HalfwayCase{"TwoKillLevelKeepsTheTimerOff", 9, 5, false, false, true, false},
                      HalfwayCase{"NoHalfwayKill", 9, 3, true, false, false, true},
                      HalfwayCase{"NeverATimer", 9, 3, false, true, true, false}),
    [](const ::testing::TestParamInfo<HalfwayCase>& info) { return std::string(info.param.name); });

TEST_F(CourseProgressTest, EnteringAHostWithNoTargetLeftForcesTheHostOutOnOrdinaryLevelsOnly) {
    auto* force = Event("ForceKillHost");
    Authored()._groupBossTag = Key("GroupBoss");
    Flow();
    auto* state = flowObject->AddComponent<QVLevelFlowKillHostOnOccupyIfLastHost>();
    // Set between adding and entering the state, which is why Enter() is not used here.
    state->_forceKillHost = force;
    state->CheckoutEnter(flowMain);
    int forced = 0;
    platform::LifetimeToken owner;
    force->Register(varnel::EventAction::FromLambda(&owner, "count", [&] { ++forced; }));
    QVMain* host = Main("Host");
    PlayerData().SetHostMain(host);
    // One target is left, so the first notification must not force the host out.
    data->NotPlayerControlledOrKilledLevelTargets().Add(Main("Target"));
    PlayerData().NotifyInsideHost();
    EXPECT_EQ(0, forced);
    // Replacing the list with an empty one leaves no target, and the same notification now forces
    // the host out.
    data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(std::vector<varnel::IMainBehaviour*>{}, false);
    PlayerData().NotifyInsideHost();
    EXPECT_EQ(1, forced);
    // The list is compared whole: the two notifications together may log just this one pair.
    EXPECT_EQ((std::vector<std::string>{"host main is : " + host->ToString(), "force kill host raised"}),
              log.Messages());
    // After the exit the condition still holds, so an unchanged count shows that the state no
    // longer answers the notification.
    state->CheckoutExit();
    PlayerData().NotifyInsideHost();
    EXPECT_EQ(1, forced);
}

TEST_F(CourseProgressTest, TheKillHostButtonFollowsThePlayerDataAndTheRingEmptiesWithTheExhaleTimer) {
    auto* ui = SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->KillHostButton = SceneObject::Create("KillHost");
    auto* ring = SceneObject::Create("Ring")->AddComponent<platform::Image>();
    ui->SetKillHostTimerImage(ring);
    Authored()._uiManager = ui;
    Authored()._killHostButtonDisabled = true;
    auto* show = Event("ShowKillHost");
    Flow();
    auto* handler = flowObject->AddComponent<QVLevelUIKillHostButtonUIHandler>();
    // The handler gets its show event before it is entered, so the raise further down can reach
    // it.
    handler->_requestShowKillHostButton = show;
    handler->CheckoutEnter(flowMain);
    // Entry hides the button, which is authored as disabled, and the ring, since the timer is not
    // running yet.
    EXPECT_FALSE(ui->KillHostButton->ActiveSelf());
    EXPECT_FALSE(ring->Enabled());
    show->Raise();
    EXPECT_TRUE(ui->KillHostButton->ActiveSelf());

    PlayerData().SetAutoKillHostTimerEnabled(true);
    EXPECT_TRUE(ring->Enabled());
    // The ring shows what remains: a timer at 0.25 leaves a fill of 1 - 0.25 = 0.75 after the next
    // step.
    PlayerData().ExhaleTimer().SetPercentage(0.25f);
    Step();
    EXPECT_FLOAT_EQ(0.75f, ring->fillAmount);
    handler->CheckoutExit();
    EXPECT_FALSE(ring->Enabled());
    // A handler still at work would bring the fill to 0.5; staying at 0.75 shows that the exit
    // ended the updates.
    PlayerData().ExhaleTimer().SetPercentage(0.5f);
    Step();
    EXPECT_FLOAT_EQ(0.75f, ring->fillAmount);
}

}  // namespace
}  // namespace qv

/*
 * Checks role-specific behaviour: a chicken that flees its chaser, a boss that runs between escape
 * points, and a bomber that gives up chasing once dead. States are entered directly on pooled
 * agents, then pushed along by moving the chaser, changing health or setting flags, and judged by
 * the mover's destination, the data sets and the log. State machines are set to manual update, so
 * their transitions happen when the test calls Evaluate. Times are counted in frames of 0.02
 * seconds, with small tolerances where rounding adds up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/states/StateComponents.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/minds/RoleMinds.h"
#include "game/possession/minds/tests/MindsFixture.h"

namespace qv {
namespace {

using platform::Vector3;

// The chicken stands at the origin, its chaser 10 units along x and the level's end 50 units along
// z. Fleeing and facing the chaser therefore point along different axes and cannot be confused.
class ChickenTest : public testing::MindsFixture {
  protected:
    ChickenTest() {
        end = &platform::SceneObject::Create("End")->GetTransform();
        end->SetPosition({0, 1, 50});
        // The end point is authored before MakeFlow, so the flow is made with it already in place.
        Authored()._levelEndPoint =
            varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>(
                varnel::VariableFieldOptions::Direct, platform::Ref<platform::Transform>(end));
        MakeFlow();
        chicken = Walker("Chicken", {0, 1, 0});
        chaser = Walker("Farmer", {10, 1, 0}, "Player");
        auto& turn = chicken->GetDataSet<varnel::RodiNumericAttributeDataSet>("TurnSpeed");
        turn.SetAll(100, 0);
        turn.SetCurrent(5);
    }
    // Fills in the fields and the target before entering, so the state has both from its first
    // frame. The caller keeps the pointer to read the state's progress.
    ChickenMindEscapeState* Escape(float trigger) {
        auto* escape = Made<ChickenMindEscapeState>("Escape");
        escape->_escapeTriggerDistance = trigger;
        escape->_turnSpeedAttributeKey = SceneKey("TurnSpeed");
        chicken->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(chaser);
        escape->CheckoutEnter(chicken);
        return escape;
    }
    AbilityUsageDataSet& BaseBody() { return chicken->GetDataSet<AbilityUsageDataSet>("BaseBody"); }
    // The frames, counted from 0, at which the base-body ability was asked for; each ask is taken.
    std::vector<int> AsksOver(int frames) {
        std::vector<int> asks;
        for (int i = 0; i < frames; ++i) {
            // The flag is read before the frame is stepped, so index 0 catches an ask raised
            // before the call. Clearing it afterwards makes a flag that was raised once count
            // once.
            if (BaseBody().IsDesireUseAbility()) asks.push_back(i);
            BaseBody().SetIsDesireUseAbility(false);
            Frames(1);
        }
        return asks;
    }
    Vector3 Destination() { return Mover(chicken).destination(); }

    platform::Transform* end = nullptr;
    PooledAgent* chicken = nullptr;
    PooledAgent* chaser = nullptr;
};

TEST_F(ChickenTest, WithoutATriggerDistanceTheChickenNeverFleesAndTurnsToItsChaser) {
    auto* escape = Escape(0);
    // A distance of 0.1 is as good as touching, yet it is not below a trigger distance of 0.
    chaser->GetTransform()->SetPosition({0.1f, 1, 0});
    Frames(200);
    EXPECT_FALSE(escape->GoToDestination());
    // Standing still shows as a destination equal to the state object's own position.
    EXPECT_EQ(escape->GetTransform()->Position(), Destination()) << "stands";
    const Vector3 facing =
        chicken->GetDataSet<varnel::RodiMovementDataSet>().DesiredLookRotation() * Vector3::forward;
    EXPECT_NEAR(1.0f, facing.x, 1e-3f);
    // The state still reports the level's end as its goal, although the mover is not sent there.
    EXPECT_EQ(Vector3(0, 1, 50), escape->MoveDestination());
}

TEST_F(ChickenTest, TheFirstFleeAsksAtZeroOneAndTwoSecondsALaterOneOnlyAtItsStart) {
    auto* escape = Escape(3);
    Frames(1);
    EXPECT_FALSE(escape->GoToDestination()) << "the chaser is 10 units off";
    // Now 2 units away, inside the trigger distance of 3.
    chaser->GetTransform()->SetPosition({2, 1, 0});
    Frames(1);
    ASSERT_TRUE(escape->GoToDestination());
    EXPECT_EQ(Vector3(0, 1, 50), Destination());
    // Rounded rather than cut off, because 0.02 has no exact float value and a quotient just under
    // 50 would become 49.
    const int second = static_cast<int>(std::lround(1.0f / kFrame));
    // The chaser stays close: the next flee starts the frame after the first ends.
    const std::vector<int> asks = AsksOver(8 * second);
    // In frames the asks fall near 0, 50, 100, 150 and 300. The first flee asks three times, and
    // the ones starting at 3 and 6 seconds once each. A flee lasts 3 seconds, so the next would
    // start at 9, beyond the 8 watched. The tolerance widens because each restart can slip by a
    // frame.
    ASSERT_EQ(5u, asks.size());
    EXPECT_EQ(0, asks[0]);
    EXPECT_NEAR(second, asks[1], 1);
    EXPECT_NEAR(2 * second, asks[2], 1);
    EXPECT_NEAR(3 * second, asks[3], 2);
    EXPECT_NEAR(6 * second, asks[4], 3);
    EXPECT_TRUE(escape->FirstCastedBombs());
}

TEST_F(ChickenTest, LeavingMidFleeKeepsFleeingOnTheNextEntryWithoutANewFlee) {
    auto* escape = Escape(3);
    chaser->GetTransform()->SetPosition({2, 1, 0});
    Frames(2);
    ASSERT_TRUE(escape->GoToDestination());
    escape->CheckoutExit();
    EXPECT_FALSE(chicken->GetDataSet<AIBehaviourData>().ChasingState());
    // Four seconds, longer than a whole flee, so a routine still running would have ended it by
    // now.
    Frames(200);
    EXPECT_TRUE(escape->GoToDestination()) << "its routine was stopped";
    // The first flee's ask was never taken; left standing, it would be counted as a new one after
    // the second entry.
    BaseBody().SetIsDesireUseAbility(false);
    escape->CheckoutEnter(chicken);
    EXPECT_TRUE(AsksOver(100).empty());
    EXPECT_EQ(Vector3(0, 1, 50), Destination());
}

// The boss starts at full health, 20 of 20, which is the level the decider counts damage from on
// its first entry.
class BossTest : public testing::MindsFixture {
  protected:
    BossTest() {
        boss = Walker("Boss", {0, 1, 0}, "Boss",
                      [](AgentManifest& m) { m.GetSceneObject()->AddComponent<EscapingBossManifest>(); });
        auto& health = Health();
        health.SetAll(20, 0);
        health.SetCurrent(20);
    }
    varnel::RodiNumericAttributeDataSet& Health() {
        return boss->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    }
    EscapingBossDataSet& Data() { return boss->GetDataSet<EscapingBossDataSet>(); }

    PooledAgent* boss = nullptr;
};

// The threshold is 3 points below the health at entry: 20 to 17 is exactly enough, 18 is not. No
// frame is stepped between the change and the check, so the trigger must follow the health at
// once.
TEST_F(BossTest, ExactlyTheRequiredDamageSetsTheTriggerAndAHealClearsIt) {
    auto* decider = Made<BossEscapeDeciderState>();
    decider->CheckoutEnter(boss);
    const struct {
        float health;
        bool trigger;
    } steps[] = {{19, false}, {17, true}, {18, false}, {16, true}};
    for (const auto& step : steps) {
        Health().SetCurrent(step.health);
        EXPECT_EQ(step.trigger, Data().ShouldEscapeTrigger()) << step.health;
    }
    decider->CheckoutExit();
    decider->CheckoutEnter(boss);
    // Entered again at 16, the full 3 points are needed once more, measured from the new health.
    EXPECT_EQ(3.0f, decider->RemainingHealthToEscape()) << "counting starts over";
}

// Three escapes over two points show the wrap-around: the third goes back to x = 8. The trigger is
// set by hand here, in place of the decider.
TEST_F(BossTest, TheBranchRunsToEachPointInTurnUntargetableWhileRunning) {
    std::vector<platform::Transform*> points;
    for (float x : {8.0f, -8.0f}) {
        points.push_back(&platform::SceneObject::Create("Point")->GetTransform());
        points.back()->SetPosition({x, 1, 0});
    }
    Data()._points = {points[0], points[1]};
    auto* kill = platform::DataAsset::Create<varnel::EventSignalContainer>("KillHost");
    int kills = 0;
    kill->Register(varnel::EventAction::FromLambda(nullptr, 1, [&] { ++kills; }));
    auto* branch = platform::SceneObject::Create("Branch")->AddComponent<AgentStateMachineBossEscapeBranch>();
    auto* calm = Made<varnel::EmptyState>("Calm");
    auto* run = Made<BossEscapeState>("Run");
    run->_killPlayerHostEvent = kill;
    branch->_isManualUpdate = true;
    branch->_notEscape.MonoState = calm;
    branch->_escapeState.MonoState = run;
    branch->Initialize(nullptr);
    branch->CheckoutEnter(boss);
    // Another of the boss's states keeps its mover running.
    boss->GetDataSet<AIAgentDataSet>().PathfindingState->CheckoutEnter(boss);
    auto& targetable = boss->GetDataSet<AgentTargetableDataSet>();
    targetable.SetIsTargetable(true);
    std::vector<Vector3> destinations;
    for (int escape = 0; escape < 3; ++escape) {
        SCOPED_TRACE(escape);
        Data().SetShouldEscapeTrigger(true);
        branch->Evaluate();
        ASSERT_EQ(run, branch->StateMachine().CurrentState());
        EXPECT_FALSE(Data().ShouldEscapeTrigger()) << "taken by the transition";
        EXPECT_FALSE(targetable.IsTargetable());
        destinations.push_back(Mover(boss).destination());
        ASSERT_TRUE(Arrive(boss));
        // Reaching the point only finishes the run; it takes this second evaluation to go back to
        // the calm state.
        branch->Evaluate();
        EXPECT_EQ(calm, branch->StateMachine().CurrentState());
        EXPECT_TRUE(targetable.IsTargetable());
    }
    EXPECT_EQ((std::vector<Vector3>{{8, 1, 0}, {-8, 1, 0}, {8, 1, 0}}), destinations);
    EXPECT_EQ(3, kills);
}

TEST_F(BossTest, ARunTimesOutAfterTenSecondsAndNoPointsMeansNoRun) {
    auto* run = Made<BossEscapeState>("Run");
    Data()._points = {&platform::SceneObject::Create("Far")->GetTransform()};
    // Far enough away that time, not arrival, ends the run.
    Data()._points[0]->SetPosition({0, 1, 90});
    run->CheckoutEnter(boss);
    // 495 frames are 9.9 seconds and ten more make 10.1, so the limit is bracketed without
    // depending on the exact frame.
    Step(495, 0.02f);
    EXPECT_FALSE(run->IsFinished());
    Step(10, 0.02f);
    EXPECT_TRUE(run->IsFinished());
    run->CheckoutExit();
    // The index moves on even after a timeout. With a single point it reads 1, so it is not
    // wrapped when the run ends.
    EXPECT_EQ(1, Data().CurrentPointIndex());

    Data()._points.clear();
    log.Clear();
    run->CheckoutEnter(boss);
    EXPECT_TRUE(run->IsFinished());
    EXPECT_EQ((std::vector<std::string>{boss->GetSceneObject()->Name() + " has no escape points to run to"}),
              log.Errors());
}

// The target stays the same throughout and only the dead flag changes between the two evaluations,
// so that flag alone decides whether the bomber leaves its patrol.
TEST_F(BossTest, ADeadBomberNeverChases) {
    PooledAgent* bomber = Walker("Bomber", {0, 1, 5});
    PooledAgent* victim = Walker("Victim", {0, 1, 9}, "Player");
    auto* mind = platform::SceneObject::Create("Mind")->AddComponent<AgentStateMachineSuicideBomberMind>();
    auto* patrol = Made<varnel::EmptyState>("Patrol");
    auto* chase = Made<varnel::EmptyState>("Chase");
    mind->_isManualUpdate = true;
    mind->_initialState.MonoState = patrol;
    mind->_patrollingState.MonoState = patrol;
    mind->_chasingState.MonoState = chase;
    mind->Initialize(nullptr);
    mind->CheckoutEnter(bomber);
    bomber->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    bomber->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(victim);
    mind->Evaluate();
    EXPECT_EQ(patrol, mind->StateMachine().CurrentState());
    bomber->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(false);
    mind->Evaluate();
    EXPECT_EQ(chase, mind->StateMachine().CurrentState());
}

}  // namespace
}  // namespace qv

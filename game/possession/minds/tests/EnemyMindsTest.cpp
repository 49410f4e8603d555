/*
 * Checks enemy patrol, chase, search and notify behaviour by entering states on a walking agent,
 * running frames and reading where its mover is sent. The patrol tests enter a single state
 * directly. The chase tests build a whole machine and alternate Evaluate(), which takes
 * transitions, with Frames(), which lets the current state act. Waits are counted in frames and
 * compared with a tolerance of two, while positions are compared exactly. The notify test feeds
 * course progress into the level flow by hand and counts the resulting attacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/states/StateComponents.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/minds/tests/MindsFixture.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::Vector3;

// Gives every test a walker at (0, 1, 0), which is also where most patrols place their first
// point.
class EnemyMindsTest : public testing::MindsFixture {
  protected:
    EnemyMindsTest() { agent = Walker("Guard", {0, 1, 0}); }
    platform::Transform* Point(const std::string& name, Vector3 at, platform::Transform* parent = nullptr) {
        // The position is set after parenting and is a world position, so a point under a
        // displaced holder still stands at the given place.
        platform::Transform* point = &platform::SceneObject::Create(name, parent)->GetTransform();
        point->SetPosition(at);
        return point;
    }
    AgentMindPatrollingState* Patrol(std::vector<PatrollingPoint> points) {
        auto* patrol = Made<AgentMindPatrollingState>("Patrol");
        patrol->PatrollingPoints = std::move(points);
        return patrol;
    }
    Vector3 Destination() { return Mover(agent).destination(); }
    // Frames until the agent is sent somewhere else than `from`; -1 when it never is.
    int FramesUntilSentOnFrom(Vector3 from) {
        // The cap of 200 frames keeps a patrol that never moves on from hanging the test.
        for (int i = 1; i <= 200; ++i) {
            Frames(1);
            if (Destination() != from) return i;
        }
        return -1;
    }

    PooledAgent* agent = nullptr;
};

// Entry sends the agent straight to B, since it already stands at A; A's own wait of 0.5 is
// therefore not measured here.
TEST_F(EnemyMindsTest, APatrolWalksThePointsInTurnWaitingAtEach) {
    // The holder is far from the origin, so a point that left its parent without keeping its world
    // position would be off by 50 and fail the check.
    platform::Transform* holder = Point("Holder", {50, 0, 0});
    const Vector3 a{0, 1, 0}, b{6, 1, 0}, c{6, 1, 6};
    auto* patrol =
        Patrol({{Point("A", a, holder), 0.5f}, {Point("B", b, holder), 1.0f}, {Point("C", c), 0.2f}});
    patrol->CheckoutEnter(agent);
    EXPECT_EQ(nullptr, patrol->PatrollingPoints[0].Point->Parent()) << "points leave their parent";
    EXPECT_EQ(a, patrol->PatrollingPoints[0].Point->Position()) << "keeping their world position";
    EXPECT_EQ(a, patrol->GetTransform()->Position()) << "the state stands at the first point";
    EXPECT_EQ(b, Destination());
    ASSERT_TRUE(Arrive(agent));
    EXPECT_EQ(b, Destination()) << "waiting at B";
    const int waited = FramesUntilSentOnFrom(b);
    // A wait of w seconds should take w / kFrame frames; the margin of 2 absorbs the frames of
    // arrival and of sending on.
    EXPECT_NEAR(1.0f / kFrame, waited, 2) << "B's wait";
    EXPECT_EQ(c, Destination());
    ASSERT_TRUE(Arrive(agent));
    EXPECT_NEAR(0.2f / kFrame, FramesUntilSentOnFrom(c), 2);
    EXPECT_EQ(a, Destination()) << "round to the first point";
    EXPECT_EQ(0, patrol->mCurrentPointIndex);
}

TEST_F(EnemyMindsTest, APointWithoutAWaitSendsTheAgentOnAtOnce) {
    // A negative wait must behave like zero, not like a countdown that never ends.
    for (float wait : {0.0f, -1.0f}) {
        SCOPED_TRACE(wait);
        auto* patrol = Patrol(
            {{Point("A", {0, 1, 0}), 1.0f}, {Point("B", {6, 1, 0}), wait}, {Point("C", {6, 1, 6}), 1}});
        patrol->CheckoutEnter(agent);
        ASSERT_TRUE(Arrive(agent));
        // Arrive() returns in the frame the destination changes, and no further frames are run, so
        // a patrol that waited even briefly would still show B here.
        EXPECT_EQ(Vector3(6, 1, 6), Destination()) << "sent on in the frame of arrival";
        // Ends this patrol so that the next round's patrol is alone in steering the shared agent.
        patrol->CheckoutExit();
    }
}

TEST_F(EnemyMindsTest, LeavingDuringAWaitKeepsTheRemainingWaitForTheNextEntry) {
    const Vector3 a{0, 1, 0}, b{6, 1, 0}, c{6, 1, 6};
    auto* patrol = Patrol({{Point("A", a), 0}, {Point("B", b), 1.0f}, {Point("C", c), 0}});
    patrol->CheckoutEnter(agent);
    ASSERT_TRUE(Arrive(agent));
    Frames(10);
    patrol->CheckoutExit();
    // Taken after the exit, so the 30 idle frames below must leave it exactly equal.
    const float left = patrol->mWaitTime;
    EXPECT_GT(left, 0.0f);
    Frames(30);
    EXPECT_EQ(left, patrol->mWaitTime) << "no wait runs while out";
    // Re-entry targets B, where the agent already stands, so what remains of the wait is all that
    // separates it from C.
    patrol->CheckoutEnter(agent);
    EXPECT_EQ(b, Destination()) << "entry heads for the point after the first";
    EXPECT_NEAR(left / kFrame, FramesUntilSentOnFrom(b), 2);
    EXPECT_EQ(c, Destination()) << "one point further once the wait ends";
}

TEST_F(EnemyMindsTest, APatrolWithoutPointsLogsOnceAndDoesNothing) {
    auto* patrol = Patrol({});
    // A place no default would produce, so a state moved to the origin by mistake is noticed.
    patrol->GetTransform()->SetPosition({3, 3, 3});
    patrol->CheckoutEnter(agent);
    Frames(5);
    // Comparing the whole list proves there was exactly one error, although several frames ran.
    EXPECT_EQ(
        (std::vector<std::string>{agent->GetSceneObject()->Name() + " has no patrolling points to walk"}),
        log.Errors());
    EXPECT_EQ(Vector3(3, 3, 3), patrol->GetTransform()->Position());
    patrol->CheckoutExit();
}

// Wires patrol, chase and search into one machine with the agent already on patrol. The thief
// stands 10 units away but is no target until a test sets it.
class ChaseTest : public EnemyMindsTest {
  protected:
    ChaseTest() {
        thief = Walker("Thief", {0, 1, 10}, "Player");
        machine = platform::SceneObject::Create("Mind")->AddComponent<AgentStateMachineStandartMind>();
        // Leaves the moment of each transition to the tests, which call Evaluate() themselves.
        machine->_isManualUpdate = true;
        patrol = Patrol({{Point("A", {0, 1, 0}), 1}, {Point("B", {-6, 1, 0}), 1}});
        chase = Made<AgentMindChaseState>("Chase");
        search = Made<AgentMindSuspiciousState>("Search");
        // Initial and patrolling fields share one state, so the machine starts where its
        // transitions expect it.
        machine->_initialState.MonoState = patrol;
        machine->_patrollingState.MonoState = patrol;
        machine->_chasingState.MonoState = chase;
        machine->_suspiciousState.MonoState = search;
        // The state fields are filled before this call, and the agent is checked in after it.
        machine->Initialize(nullptr);
        machine->CheckoutEnter(agent);
    }
    AgentTargetingDataSet& Targeting() { return agent->GetDataSet<AgentTargetingDataSet>(); }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }

    PooledAgent* thief = nullptr;
    AgentStateMachineStandartMind* machine = nullptr;
    AgentMindPatrollingState* patrol = nullptr;
    AgentMindChaseState* chase = nullptr;
    AgentMindSuspiciousState* search = nullptr;
};

TEST_F(ChaseTest, TheMindChasesThenSearchesTheLastSeenPlaceThenPatrolsAgain) {
    ASSERT_EQ(patrol, Current());
    Targeting().SetCurrentTarget(thief);
    machine->Evaluate();
    ASSERT_EQ(chase, Current());
    EXPECT_TRUE(agent->GetDataSet<AIBehaviourData>().ChasingState());
    Frames(1);
    EXPECT_EQ(Vector3(0, 1, 10), Destination());
    // Moving the thief gives the later last-seen check a value that differs from its starting
    // place.
    thief->GetTransform()->SetPosition({4, 1, 12});
    Frames(1);
    EXPECT_EQ(Vector3(4, 1, 12), Destination()) << "follows the target";
    Targeting().SetCurrentTarget(nullptr);
    machine->Evaluate();
    ASSERT_EQ(search, Current());
    EXPECT_FALSE(agent->GetDataSet<AIBehaviourData>().ChasingState());
    EXPECT_EQ(Vector3(4, 1, 12), Targeting().TargetLastSeenPosition());
    Frames(1);
    EXPECT_EQ(Vector3(4, 1, 12), Destination());
    // The last seen place is at z = 12. From 10.9 the agent is 1.1 away and keeps searching; from
    // 11 it is exactly 1 away, which already ends the search.
    const struct {
        Vector3 at;
        bool ended;
    } steps[] = {{{4, 1, 10.9f}, false}, {{4, 1, 11}, true}};
    for (const auto& step : steps) {
        agent->GetTransform()->SetPosition(step.at);
        Frames(1);
        EXPECT_EQ(step.ended, agent->GetDataSet<AgentConditionData>().SuspiciousEnded) << step.at.z;
        machine->Evaluate();
        // The two branches are pointers to different classes, so one is cast to the shared
        // interface to give the conditional a common type.
        EXPECT_EQ(step.ended ? static_cast<varnel::IActorState*>(patrol) : search, Current());
    }
}

TEST_F(ChaseTest, InRangeTheChaserHoldsItsPositionAndAGoneTargetKeepsTheLastSeenPlace) {
    auto& skills = agent->GetDataSet<AbilityTypeDataSet>("Skill");
    skills.Abilities() = {Ability{}, Ability{}};
    // The thief is 10 units away, so a range of 12 covers it, while the range of 0 reported later
    // for index -1 does not.
    skills.Abilities()[1].AbilityRange = 12;
    skills.SetCurrentSkillIndex(1);
    chase->GetTransform()->SetPosition({0, 1, 0});
    // A marker value: if the destroyed thief's place were recorded anyway, (9, 9, 9) would be
    // overwritten.
    Targeting().SetTargetLastSeenPosition({9, 9, 9});
    Targeting().SetCurrentTarget(thief);
    machine->Evaluate();
    Frames(1);
    EXPECT_EQ(12.0f, chase->AbilityRange());
    EXPECT_EQ(Vector3(0, 1, 0), Destination()) << "10 units off, within 12: stays";
    skills.SetCurrentSkillIndex(-1);
    Frames(1);
    EXPECT_EQ(0.0f, chase->AbilityRange());
    EXPECT_EQ(Vector3(0, 1, 10), Destination());
    platform::Destroy(thief->GetSceneObject());
    Frames(1);
    machine->Evaluate();
    EXPECT_EQ(search, Current());
    EXPECT_EQ(Vector3(9, 9, 9), Targeting().TargetLastSeenPosition()) << "nothing to record";
}

// Builds on the plain fixture, so no guard from EnemyMindsTest is in the scene.
class NotifyTest : public testing::MindsFixture {};

TEST_F(NotifyTest, ThePlayerPassingByMoreThanTheThresholdMakesItTheAttackerOnce) {
    platform::Transform* end = &platform::SceneObject::Create("End")->GetTransform();
    // With the end at z = 100 and the sleeper at z = 20, the agent's own travelled distance comes
    // out as 20.
    end->SetPosition({0, 0, 100});
    Authored()._levelEndPoint = varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>(
        varnel::VariableFieldOptions::Direct, platform::Ref<platform::Transform>(end));
    LevelFlowDataSet& flow = MakeFlow();
    flow.SetCourseTravelHandleMethod(CourseHandleMethod::DistanceFromEndPoint);
    MakePlayer()->GetTransform()->SetPosition({1, 0, 40});
    PooledAgent* agent = Walker("Sleeper", {0, 0, 20});
    std::vector<varnel::IMainBehaviour*> attackers;
    agent->GetDataSet<HittableDataSet>().onAttacked().Add(
        nullptr, "a",
        [&](varnel::IMainBehaviour*, const AttackEventArg& arg) { attackers.push_back(arg.Attacker); });
    auto* notify = Made<AgentNotifyAsAttackWhenPlayerPassesPercentage>();
    notify->CheckoutEnter(agent);
    // The sleeper is at 20, so 24 and 25 are leads of 4 and 5 and do nothing, while 25.5 attacks:
    // the lead must exceed 5. The step to 40 shows that no second attack follows.
    const struct {
        float highest;
        size_t attacks;
    } steps[] = {{24.0f, 0}, {25.0f, 0}, {25.5f, 1}, {40.0f, 1}};
    float percentage = 0.0f;
    for (const auto& step : steps) {
        // The distance is set before the percentage, so whatever reacts to the percentage already
        // finds the new distance; raising the percentage each time makes every step a real change.
        flow.SetHighestPlayerTravelledCourseDistance(step.highest);
        flow.SetHighestPlayerTravelledCoursePercentage(percentage += 0.1f);
        EXPECT_EQ(step.attacks, attackers.size()) << step.highest;
    }
    EXPECT_EQ(20.0f, notify->TravelledDistance());
    EXPECT_EQ(player, attackers.front());
    EXPECT_EQ(Vector3(1, 0, 40), agent->GetDataSet<HittableDataSet>().LastHitSourcePosition());
    // Once it has fired the state is no longer registered, which fits the single attack counted
    // above.
    EXPECT_FALSE(notify->IsRegistered());
}

}  // namespace
}  // namespace qv

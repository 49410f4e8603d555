/*
 * Exercises the mover on its own and then through the state that drives it, counting searches and
 * arrivals by callbacks. Mover tests give it a destination or a ready path and advance physics by
 * hand where time matters, since a requested path is picked up only in a later physics step. State
 * tests bind blackboard keys first, then enter the state, tick its actor and read back what it
 * wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/detection/navigation/PathfindingCalculatorLite.h"
#include "framework/detection/navigation/PathfindingCalculatorState.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"

namespace varnel {
namespace {

using platform::ABPath;
using platform::Vector3;

class PathfindingCalculatorTest : public testing::DetectionFixture {
  protected:
    PathfindingCalculatorTest() {
        body = platform::SceneObject::Create("Body");
        mover.MovementTransform = &body->GetTransform();
        mover.Seeker = body->AddComponent<platform::Seeker>();
        mover.onTargetReached().Add(nullptr, "t", [this] { ++reached; });
        mover.SetOnSearchPath(platform::Delegate<void()>::FromLambda(nullptr, "s", [this] { ++searches; }));
    }
    // Frames of one physics step each.
    void Physics(int steps) { Step(steps, 0.02f); }
    // Physics steps until the count of searches reaches `count`.
    int StepsUntilSearch(int count) {
        // The cap of 100 steps, 2 s of simulated time, ends the loop when no search comes; the
        // result is then 100, so a caller's range check fails instead of hanging.
        int steps = 0;
        while (searches < count && steps < 100) {
            Physics(1);
            ++steps;
        }
        return steps;
    }

    platform::SceneObject* body;
    PathfindingCalculatorLite mover;
    int reached = 0;
    int searches = 0;
};

TEST_F(PathfindingCalculatorTest, ANewMoverSearchesNothingUntilItHasADestinationThenAtEachExpiry) {
    mover.CheckoutStart();
    // Thirty steps are 0.6 s, longer than the 0.4 s between searches measured below, so an expiry
    // passes in this time and still starts no search.
    Physics(30);
    EXPECT_EQ(0, searches);
    EXPECT_EQ(nullptr, mover.Seeker->GetCurrentPath());
    EXPECT_FALSE(mover.reachedDestination());

    mover.SetDestination({5, 0, 0});
    EXPECT_EQ(0, searches);  // not at once: at the next expiry
    const int untilFirst = StepsUntilSearch(1);
    // With a period of 20 steps that also runs while idle, the 30 steps above end 10 steps into
    // the second period, leaving about 10 until the next expiry; the bound adds one step for
    // rounding.
    EXPECT_LE(untilFirst, 11);
    EXPECT_TRUE(mover.pathPending());
    EXPECT_FALSE(mover.hasPath());
    const int untilSecond = StepsUntilSearch(2);
    // Twenty steps of 0.02 s make 0.4 s. By the second search the first request has delivered its
    // path, so hasPath holds although a new request has just gone out.
    EXPECT_NEAR(20, untilSecond, 1);
    EXPECT_TRUE(mover.hasPath());
    EXPECT_EQ(Vector3(5, 0, 0), mover.endOfPath());
}

TEST_F(PathfindingCalculatorTest, ARequestIsTakenOverAtTheNextPhysicsStepAndSteersTowardsTheDestination) {
    mover.CheckoutStart();
    mover.SetDestination({0, 0, 6});
    mover.SearchPath();
    EXPECT_TRUE(mover.pathPending());
    EXPECT_FALSE(mover.hasPath());
    Physics(1);
    EXPECT_FALSE(mover.pathPending());
    EXPECT_TRUE(mover.hasPath());
    Physics(5);
    // The planar velocity comes back through the plane as (x, 0, y).
    const Vector3 v = mover.velocity();
    EXPECT_GT(v.z, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, v.y);
    EXPECT_NEAR(0.0f, v.x, 1e-4f);
    EXPECT_EQ(v, mover.desiredVelocity());
    EXPECT_FALSE(mover.reachedDestination());
}

struct ElevationCase {
    float elevation;
    bool reached;
};

class PathfindingReachTest : public PathfindingCalculatorTest,
                             public ::testing::WithParamInterface<ElevationCase> {};

// A one-point path is doubled and reached at once; the height test uses the body's height 2.
TEST_P(PathfindingReachTest, AOnePointPathIsReachedOnCompletionWithinTheHeightBand) {
    const Vector3 end(0.3f, GetParam().elevation, 0);
    mover.CheckoutStart();
    mover.SetDestination(end);
    // Handing over a ready path completes it inside this call, without a search or a physics step,
    // which is why the callback count is already 1 below.
    mover.SetPath(ABPath::Calculated({end}));
    EXPECT_TRUE(mover.reachedEndOfPath());
    EXPECT_EQ(1, reached);
    EXPECT_EQ(GetParam().reached, mover.reachedDestination());
    Physics(3);
    EXPECT_EQ(1, reached);  // from the completion, not again from the steps
    EXPECT_EQ(GetParam().reached, mover.reachedDestination());
}

// The end lies 0.3 to the side in each case, so height alone decides. Heights 0 and 2 pass while
// 2.5 fails, which puts the upper limit at the body's height or a little above; below, -1 passes
// and -3 fails.
INSTANTIATE_TEST_SUITE_P(Elevations, PathfindingReachTest,
                         ::testing::Values(ElevationCase{0.0f, true}, ElevationCase{-1.0f, true},
                                           ElevationCase{2.0f, true}, ElevationCase{-3.0f, false},
                                           ElevationCase{2.5f, false}));

TEST_F(PathfindingCalculatorTest, AFailedPathIsIgnoredAndMisusedPathsAreRefused) {
    mover.SetDestination({4, 0, 0});
    mover.SetPath(ABPath::Calculated({{0, 0, 0}, {4, 0, 0}}));
    ASSERT_TRUE(mover.hasPath());
    auto failed = ABPath::Calculated({{0, 0, 0}, {0, 0, 9}});
    failed->FailWithError("no way");
    mover.SetPath(failed);
    EXPECT_EQ(Vector3(4, 0, 0), mover.endOfPath());
    EXPECT_FALSE(failed->IsClaimedBy(&mover));

    // Two kinds of misuse raise ArgumentError: a path still being calculated, and a returned path
    // that is not an ABPath. Neither disturbs the path in use.
    auto calculating = std::make_shared<ABPath>(Vector3(), Vector3(1, 0, 0));
    calculating->SetState(platform::PathState::Calculating);
    EXPECT_THROW(mover.SetPath(calculating), platform::ArgumentError);
    auto other = std::make_shared<platform::Path>();
    other->SetState(platform::PathState::Returned);
    EXPECT_THROW(mover.SetPath(other), platform::ArgumentError);
    EXPECT_EQ(Vector3(4, 0, 0), mover.endOfPath());

    mover.SetPath(nullptr);
    EXPECT_FALSE(mover.hasPath());
    EXPECT_EQ(platform::Mathf::Infinity, mover.remainingDistance());
}

TEST_F(PathfindingCalculatorTest, LeavingTheBatchKeepsTheRequestButNotItsPath) {
    mover.CheckoutStart();
    mover.SetDestination({3, 0, 0});
    mover.SearchPath();
    // Leaving before any physics step means nothing takes the path over, so the request still
    // reads as pending two steps later. As this was the only mover, its batch callback must be
    // gone as well.
    mover.CheckoutExit();
    Physics(2);
    EXPECT_TRUE(mover.pathPending());
    EXPECT_FALSE(mover.hasPath());
    EXPECT_EQ(0u, platform::BatchedEvents::Count(platform::BatchedEvents::Event::FixedUpdate,
                                                 &PathfindingCalculatorLite::BatchUpdate));
}

TEST_F(PathfindingCalculatorTest, WithoutAPathTheMoverBrakesToAStop) {
    mover.CheckoutStart();
    mover.SetPath(ABPath::Calculated({{0, 0, 0}, {0, 0, 20}}));
    Physics(10);
    ASSERT_GT(mover.Velocity2D().Magnitude(), 1.0f);
    mover.ClearPath();
    Physics(1);
    // FinalVelocity2D has to be zero after a single step, while Velocity2D gets 30 more steps, 0.6
    // s, to brake down.
    EXPECT_EQ(platform::Vector2(), mover.FinalVelocity2D());
    Physics(30);
    EXPECT_EQ(platform::Vector2(), mover.Velocity2D());
}

TEST(PathfindingCalculatorBatchTest, TheDensityJobBatchIsNeverEmpty) {
    EXPECT_EQ(1, PathfindingCalculatorLite::DensityJobBatchSize(0));
    // The values fit a sixteenth of the count rounded down, but at least 1: 15 gives 0 and is
    // raised to 1, 32 gives 2.
    EXPECT_EQ(1, PathfindingCalculatorLite::DensityJobBatchSize(15));
    EXPECT_EQ(2, PathfindingCalculatorLite::DensityJobBatchSize(32));
}

class PathfindingCalculatorStateTest : public testing::DetectionFixture {
  protected:
    PathfindingCalculatorStateTest() {
        self = MakeActor<testing::LateTickingActor>("Self");
        self->Begin();
        state = self->GetSceneObject()->AddComponent<PathfindingCalculatorState>();
        IVariableBlackboard& board = self->VariableBlackboard();
        state->_moveTransform.Key = Bind<TransformCVK>(
            board, "body", platform::Ref<platform::Transform>(&self->GetSceneObject()->GetTransform()));
        state->_seeker.Key = Bind<SeekerCVK>(
            board, "seeker",
            platform::Ref<platform::Seeker>(self->GetSceneObject()->AddComponent<platform::Seeker>()));
        state->_moveSpeed.Key = Bind<floatCVK>(board, "speed", 0.5f);
        state->_moveTarget.Key = Bind<Vector3CVK>(board, "target", Vector3(1, 0, 0));
        state->_hasMoveTarget.Key = Bind<boolCVK>(board, "has", false);
        // Starting at (9, 9, 9) makes sure that a zero read later can only come from a write by
        // the state.
        state->_desiredVelocity.Key = velocity = Bind<Vector3CVK>(board, "velocity", Vector3(9, 9, 9));
        state->_desiredDirection.Key = direction = Bind<Vector3CVK>(board, "direction", Vector3());
    }
    Vector3 Read(Vector3CVK* key) { return self->VariableBlackboard().Get<Vector3>(*key)->Value(); }

    testing::LateTickingActor* self;
    PathfindingCalculatorState* state;
    Vector3CVK* velocity;
    Vector3CVK* direction;
};

TEST_F(PathfindingCalculatorStateTest, TheStateStandsStillWithoutATargetAndHeadsForANearOne) {
    state->CheckoutEnter(self);
    ASSERT_TRUE(state->Calculator().IsStarted());
    self->Update();
    EXPECT_EQ(Vector3(), Read(velocity));
    EXPECT_EQ(Vector3(0, 0, 1), Read(direction));
    EXPECT_EQ(Vector3(), state->Calculator().destination());

    // This flag is what switches the target on; the position was bound from the start and is
    // ignored until then.
    self->VariableBlackboard().Get<bool>(*state->_hasMoveTarget.Key)->SetValue(true);
    self->Update();
    EXPECT_EQ(Vector3(1, 0, 0), Read(velocity));
    EXPECT_EQ(Vector3(1, 0, 0), Read(direction));
    EXPECT_FLOAT_EQ(5.0f, state->Calculator().MaxSpeed);
    state->CheckoutExit();
    EXPECT_FALSE(state->Calculator().IsStarted());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST_F(PathfindingCalculatorStateTest, ACloneCarriesTheMoversSettingsAndStartsIdle) {
    state->_speed = 4.0f;
    state->Calculator().EndReachedDistance = 0.2f;
    state->CheckoutEnter(self);
    // Cloning happens while the original runs with a destination, so the checks below tell
    // settings from running state: the settings are copied, the start and the destination are not.
    state->Calculator().SetDestination({3, 0, 0});
    const auto clone = state->Clone();
    auto* copy = dynamic_cast<PathfindingCalculatorState*>(clone.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_FLOAT_EQ(4.0f, copy->_speed);
    EXPECT_FLOAT_EQ(0.2f, copy->Calculator().EndReachedDistance);
    EXPECT_FALSE(copy->Calculator().IsStarted());
    EXPECT_FALSE(copy->Calculator().hasPath());
    EXPECT_EQ(platform::Mathf::Infinity, copy->Calculator().destination().x);
    state->CheckoutExit();
}

}  // namespace
}  // namespace varnel

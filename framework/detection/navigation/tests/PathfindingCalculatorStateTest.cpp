/*
 * Tests the state form of the mover on a real actor with a blackboard, a rigid body and a seeker.
 * Each test enters the mover, gives it a ready path or a search, advances the fixture's time and
 * checks the resulting velocity and flags. One test adds the component that feeds in the move
 * speed and publishes the velocity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/detection/navigation/PathfindingCalculator.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

using platform::ABPath;
using platform::Vector2;
using platform::Vector3;

class PathfindingStateMoverTest : public testing::DetectionFixture {
  protected:
    PathfindingStateMoverTest() {
        self = MakeActor<testing::LateTickingActor>("Walker");
        self->Begin();
        platform::SceneObject* object = self->GetSceneObject();
        auto* body = object->AddComponent<platform::Rigidbody>();
        // Kinematic, so gravity does not pull the body away from the origin, where the paths
        // begin.
        body->SetIsKinematic(true);
        IVariableBlackboard& board = self->VariableBlackboard();
        mover = object->AddComponent<PathfindingCalculator>();
        mover->_maxSpeed.Key = speedKey = Bind<floatCVK>(board, "maxSpeed", 10.0f);
        mover->_rigidbody.Key = Bind<RigidbodyCVK>(board, "body", platform::Ref<platform::Rigidbody>(body));
        // Only the key exists at this point. The variable is left out so that a test can run
        // without it.
        mover->_speedFactor.Key = factorKey = MakeKey<floatCVK>("speedFactor");
        mover->_seeker = object->AddComponent<platform::Seeker>();
        mover->_height = 2.0f;
    }
    // The tests that want a moving body call this before CheckoutEnter.
    void WithSpeedFactor(float value) {
        self->VariableBlackboard().InsertVariable(*factorKey, factorKey->CreateVariable(value));
    }

    testing::LateTickingActor* self;
    PathfindingCalculator* mover;
    floatCVK* speedKey;
    floatCVK* factorKey;
};

// The default factor of 0 turns the top speed of 10 into 0, so even a valid path of 20 units
// yields no velocity.
TEST_F(PathfindingStateMoverTest, WithoutASpeedFactorTheDefaultZeroKeepsTheMoverStill) {
    mover->CheckoutEnter(self);
    mover->SetPath(ABPath::Calculated({{0, 0, 0}, {0, 0, 20}}));
    Step(10);
    EXPECT_EQ(Vector2(), mover->Velocity2D());
}

TEST_F(PathfindingStateMoverTest, StepsUseTheFrameTimeAndBrakingHoldsFourPercent) {
    WithSpeedFactor(1.0f);
    mover->CheckoutEnter(self);
    mover->SetPath(ABPath::Calculated({{0, 0, 0}, {0, 0, 20}}));
    // Thirty frames of 1/30 s make one second, enough to pick up speed while the end is still far
    // off.
    Step(30, 1.0f / 30.0f);
    const Vector2 v = mover->Velocity2D();
    // The speed must be well above the braking result expected below, or that check would prove
    // little.
    ASSERT_GT(v.y, 5.0f);
    // A displacement of this frame, not of a physics step.
    EXPECT_LT(Vector2::Distance(v * (1.0f / 30.0f), mover->FinalVelocity2D()), 1e-5f);
    mover->ClearPath();
    Step(1, 1.0f / 30.0f);
    // One frame after losing the path the speed is 4 percent of the top speed: 0.04 times 10.
    EXPECT_NEAR(0.4f, mover->Velocity2D().Magnitude(), 1e-4f);
}

TEST_F(PathfindingStateMoverTest, ArrivalFollowsTheBatchedRuleAndTheMindStopsWritingAVelocity) {
    WithSpeedFactor(1.0f);
    IVariableBlackboard& board = self->VariableBlackboard();
    auto* mind = self->GetSceneObject()->AddComponent<PathfindingMoveMind>();
    Vector3CVK* velocityKey = Bind<Vector3CVK>(board, "velocity", Vector3(9, 9, 9));
    mind->_calculatedVelocity.Key = velocityKey;
    mind->_moveSpeed.Key = Bind<floatCVK>(board, "moveSpeed", 6.0f);
    mind->_pathfindingCalculator = mover;
    mover->CheckoutEnter(self);
    mind->CheckoutEnter(self);
    // Entering the mind already replaces the initial 10 with the move speed of 6.
    EXPECT_FLOAT_EQ(6.0f, mover->maxSpeed());
    // No step runs in between, so the change has to reach the mover's speed variable at once.
    board.Get<float>(*mind->_moveSpeed.Key)->SetValue(3.0f);
    EXPECT_FLOAT_EQ(3.0f, board.Get<float>(*speedKey)->Value());

    // The end lies 0.02 away, inside the default reach of 0.05.
    mover->SetDestination({0, 0, 0.02f});
    mover->SetPath(ABPath::Calculated({{0, 0, 0.02f}}));
    Step();
    EXPECT_TRUE(mover->reachedDestination());
    // The variable began as (9, 9, 9), so a zero shows that it was really overwritten.
    EXPECT_EQ(Vector3(), board.Get<Vector3>(*velocityKey)->Value());

    // Far below the body the same end is no arrival.
    mover->SetDestination({0, -3, 0.02f});
    // The vertical gap of 3 exceeds the mover's height of 2, although the horizontal distance has
    // not changed.
    Step();
    EXPECT_FALSE(mover->reachedDestination());
}

TEST_F(PathfindingStateMoverTest, ASearchArrivesThroughTheSeekersCallback) {
    WithSpeedFactor(1.0f);
    mover->CheckoutEnter(self);
    mover->SetDestination({0, 0, 8});
    EXPECT_FALSE(mover->pathPending());  // not at once
    mover->SearchPath();
    EXPECT_TRUE(mover->pathPending());
    Step(1, 0.02f);
    EXPECT_FALSE(mover->pathPending());
    // The straight distance is 8, so the bound leaves some room for the path's shape.
    EXPECT_LT(mover->remainingDistance(), 9.0f);
    mover->CheckoutExit();
    // A search can still be requested after leaving, but its result no longer reaches the mover,
    // so the pending flag stays set.
    mover->SearchPath();
    Step(1, 0.02f);
    EXPECT_TRUE(mover->pathPending());  // no longer listening
}

}  // namespace
}  // namespace varnel

/*
 * Drives a PathAgent through the fixture's world in quarter-second steps and checks where it
 * stands, how fast it moves and which way it faces. With a top speed of 4, each step covers one
 * unit, which gives the expected positions.
 */
#include <gtest/gtest.h>

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/pathfinding/PathAgent.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class PathAgentTest : public testing::WorldFixture {
  protected:
    PathAgentTest() {
        agent = SceneObject::Create("Walker")->AddComponent<PathAgent>();
        agent->maxSpeed = 4.0f;
    }
    Vector3 Position() const { return agent->GetTransform()->Position(); }

    PathAgent* agent = nullptr;
};

TEST_F(PathAgentTest, ADestinationIsPendingUntilTheNextFrameThenWalkedStraightAtMaxSpeed) {
    // The target is three units ahead: one step reaches z = 1, two more reach z = 3 exactly.
    agent->SetDestination({0, 0, 3});
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->reachedDestination());
    Step(1, 0.25f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(Vector3(0, 0, 1), Position());
    EXPECT_EQ(Vector3(0, 0, 4), agent->velocity());
    EXPECT_EQ(Vector2(0, 4), agent->velocity2D());
    Step(2, 0.25f);
    EXPECT_EQ(Vector3(0, 0, 3), Position());
    EXPECT_TRUE(agent->reachedDestination());
    EXPECT_EQ(Vector3(0, 0, 1), agent->GetTransform()->Forward());
    // Asking again for the place it already stands on still counts as a new request, so arrival is
    // not reported at once.
    agent->SetDestination({0, 0, 3});
    EXPECT_FALSE(agent->reachedDestination());
}

TEST_F(PathAgentTest, AStoppedOrSpeedlessAgentKeepsItsPlaceAndItsDestination) {
    agent->SetDestination({4, 0, 0});
    // Each obstacle is lifted in turn without setting the destination again, so the final move
    // proves that the agent remembered it.
    agent->canMove = false;
    Step(2, 0.25f);
    EXPECT_EQ(Vector3(), Position());
    EXPECT_EQ(Vector3(), agent->velocity());
    agent->canMove = true;
    agent->maxSpeed = 0.0f;
    Step(1, 0.25f);
    EXPECT_EQ(Vector3(), Position());
    agent->maxSpeed = 4.0f;
    // With rotation updates off, the agent moves along x yet keeps facing z, its initial
    // direction.
    agent->updateRotation = false;
    Step(1, 0.25f);
    EXPECT_EQ(Vector3(1, 0, 0), Position());
    EXPECT_EQ(Vector3(0, 0, 1), agent->GetTransform()->Forward());
    EXPECT_EQ(Vector3(4, 0, 0), agent->destination());
}

}  // namespace
}  // namespace platform

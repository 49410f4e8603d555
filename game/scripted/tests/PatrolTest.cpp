/*
 * Checks the patrol that walks an agent from waypoint to waypoint, and the material control that
 * swaps an enemy's body and cone looks. The patrol keeps the index of its current waypoint and a
 * running wait; arriving starts the wait, and its end picks the next waypoint while canMove is
 * set. Tests step a frame of zero length first, which puts the walker on the first waypoint, and
 * then count frames of a tenth. The last test clones both parts and separates the authored fields
 * from the running ones.
 */
#include <gtest/gtest.h>

#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/EnemyPatrolling.h"
#include "game/scripted/QVAIPath.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class PatrolTest : public platform::testing::WorldFixture {
  protected:
    // A walker at the origin with an agent of speed 10 and the route's waypoints and waits.
    EnemyPatrolling* Walker(const std::vector<std::pair<Vector3, float>>& route) {
        SceneObject* object = SceneObject::Create("Walker");
        // The object is inactive until the route is filled in, so the patrol does not start on an
        // empty one.
        object->SetActive(false);
        agent = object->AddComponent<QVAIPath>();
        agent->maxSpeed = 10.0f;
        // Arrival counts only this close to the waypoint, which lets the tests compare positions
        // with the waypoints themselves.
        agent->endReachedDistance = 0.01f;
        patrol = object->AddComponent<EnemyPatrolling>();
        for (const auto& [at, wait] : route) {
            SceneObject* point = SceneObject::Create("Point");
            point->GetTransform().SetPosition(at);
            patrol->PatrollingPoints.push_back({&point->GetTransform(), wait});
        }
        object->SetActive(true);
        return patrol;
    }
    Vector3 Position() const { return agent->GetTransform()->Position(); }
    // At the walker's speed of 10, one such frame covers one unit.
    void Tenths(int frames) { Step(frames, 0.1f); }

    QVAIPath* agent = nullptr;
    EnemyPatrolling* patrol = nullptr;
};

TEST_F(PatrolTest, ThePatrolStartsAtTheFirstWaypointWalksToTheSecondWaitsThereAndLoops) {
    Walker({{{0, 0, 5}, 0.5f}, {{2, 0, 5}, 0.5f}});
    Step(1, 0.0f);
    EXPECT_EQ(Vector3(0, 0, 5), Position());
    // The walker is placed on waypoint 0, so its first goal is already waypoint 1.
    EXPECT_EQ(1, patrol->mCurrentPointIndex);
    EXPECT_FLOAT_EQ(10.0f, patrol->agentStoreMoveSpeed);
    // Two units take two frames; by the third the walker has arrived and its wait is running, with
    // turning switched off.
    Tenths(3);
    EXPECT_EQ(Vector3(2, 0, 5), Position());
    EXPECT_GT(patrol->mWaitTime, 0.0f);
    EXPECT_FALSE(agent->updateRotation);
    // Six tenths outlast the wait of 0.5, and the index wraps from the last waypoint to 0.
    Tenths(6);
    EXPECT_EQ(0, patrol->mCurrentPointIndex);
    Tenths(2);
    EXPECT_EQ(Vector3(0, 0, 5), Position());
}

TEST_F(PatrolTest, ARouteOfOneWaypointKeepsTheWalkerThereWaitingAgainAndAgain) {
    Walker({{{3, 0, 0}, 0.3f}});
    Step(1, 0.0f);
    for (int i = 0; i < 4; ++i) {
        // Each round lasts as long as the wait of 0.3, so the wait ends and starts over during the
        // loop, with waypoint 0 as its own successor.
        Tenths(3);
        EXPECT_EQ(Vector3(3, 0, 0), Position());
        EXPECT_EQ(0, patrol->mCurrentPointIndex);
    }
}

TEST_F(PatrolTest, WithCanMoveClearedAFinishedWaitChoosesNoNewWaypoint) {
    Walker({{{0, 0, 0}, 0.2f}, {{1, 0, 0}, 0.2f}});
    Step(1, 0.0f);
    Tenths(2);
    ASSERT_EQ(Vector3(1, 0, 0), Position());
    patrol->canMove = false;
    // One second is far longer than the wait of 0.2, so the unchanged index below is due to
    // canMove and not to an unfinished wait.
    Tenths(10);
    EXPECT_EQ(1, patrol->mCurrentPointIndex);
    EXPECT_EQ(Vector3(1, 0, 0), Position());
    patrol->canMove = true;
    // Setting the flag again is enough: the patrol resumes and picks waypoint 0.
    Tenths(4);
    EXPECT_EQ(0, patrol->mCurrentPointIndex);
}

TEST_F(PatrolTest, AWaypointAskingNoWaitIsLeftAtTheNextFrame) {
    // A negative wait behaves like zero: one frame to arrive, and the next to choose the other
    // waypoint.
    for (float wait : {0.0f, -1.0f}) {
        SCOPED_TRACE(wait);
        Walker({{{0, 0, 0}, wait}, {{1, 0, 0}, wait}});
        Step(1, 0.0f);
        Tenths(1);
        ASSERT_EQ(Vector3(1, 0, 0), Position());
        EXPECT_EQ(1, patrol->mCurrentPointIndex);
        Tenths(1);
        EXPECT_EQ(0, patrol->mCurrentPointIndex);
        platform::DestroyImmediate(patrol->GetSceneObject());
    }
}

TEST_F(PatrolTest, AnEmptyRouteLogsOneErrorAndThePatrolStaysPut) {
    Walker({});
    Tenths(5);
    // Five frames give a single error, made of the object's name followed by the fixed text.
    EXPECT_EQ(std::vector<std::string>{std::string("Walker") + EnemyPatrolling::kNoRoute}, log.Errors());
    EXPECT_EQ(Vector3(), Position());
}

TEST_F(PatrolTest, ADisabledPatrolKeepsItsWaypointAndWait) {
    Walker({{{0, 0, 0}, 5.0f}, {{1, 0, 0}, 5.0f}});
    Step(1, 0.0f);
    Tenths(2);
    // After two frames the walker is at waypoint 1 with most of its 5 seconds left. The second
    // spent disabled must not be taken off that wait.
    const float wait = patrol->mWaitTime;
    patrol->SetEnabled(false);
    Tenths(10);
    EXPECT_FLOAT_EQ(wait, patrol->mWaitTime);
    EXPECT_EQ(1, patrol->mCurrentPointIndex);
}

TEST_F(PatrolTest, TheAgentsGroundVelocityIsItsPlanarVelocity) {
    Walker({{{0, 0, 0}, 0.0f}, {{0, 0, 10}, 0.0f}});
    Step(1, 0.0f);
    Tenths(1);
    // The velocity is per second: one unit moved in a tenth of a second gives 10 along z.
    EXPECT_EQ(Vector3(0, 0, 10), agent->GroundVelocity());
    agent->canMove = false;
    Tenths(1);
    // A stopped agent reports zero at once instead of its last velocity.
    EXPECT_EQ(Vector3(), agent->GroundVelocity());
}

// Fixture with two body renderers of two slots each and a separate cone. The slots start with a
// material that belongs to no effect, so one that a swap leaves alone can be told apart.
class EnemyMatCtrlTest : public platform::testing::WorldFixture {
  protected:
    EnemyMatCtrlTest() {
        SceneObject* object = SceneObject::Create("Enemy");
        control = object->AddComponent<EnemyMatCtrl>();
        for (const char* name : {"Def", "Ice", "Occupied", "Boss", "Other", "Cone"})
            materials.push_back(platform::DataAsset::Create<platform::Material>(name));
        control->defMat = materials[0];
        control->iceMat = materials[1];
        control->occuppiedMat = materials[2];
        control->BossMat = materials[3];
        for (int i = 0; i < 2; ++i) {
            auto* renderer = SceneObject::Create("Body")->AddComponent<platform::SkinnedMeshRenderer>();
            renderer->materials = {materials[4], materials[4]};
            control->meshRenderers.emplace_back(renderer);
        }
        control->ConeMesh = SceneObject::Create("Cone")->AddComponent<platform::MeshRenderer>();
        control->ConeMesh->materials = {materials[5]};
        control->DefaultConeMatColor = platform::Color(0, 1, 0, 1);
        control->EnemyDetectedMatColor = platform::Color(1, 0, 0, 1);
    }
    // Lists the names renderer by renderer, so entries 0 and 2 are the first slots and entries 1
    // and 3 the second.
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (const auto& renderer : control->meshRenderers)
            for (const auto& material : renderer->materials) names.push_back(material->Name());
        return names;
    }

    EnemyMatCtrl* control = nullptr;
    std::vector<platform::Material*> materials;
};

TEST_F(EnemyMatCtrlTest, EachSwapReplacesTheSlotsItNames) {
    using Names = std::vector<std::string>;
    control->IceEffectActive();
    EXPECT_EQ((Names{"Ice", "Ice", "Ice", "Ice"}), Slots());
    control->IceEffectDeactive();
    // Undoing the ice resets just the first slot of each renderer; the second keeps the ice
    // material.
    EXPECT_EQ((Names{"Def", "Ice", "Def", "Ice"}), Slots());
    control->ChangeBackToBossMat();
    EXPECT_EQ((Names{"Boss", "Ice", "Boss", "Ice"}), Slots());
    control->OccuppiedMatActive();
    EXPECT_EQ((Names{"Occupied", "Occupied", "Occupied", "Occupied"}), Slots());
    // With this flag set, the ice too is limited to the first slots, so the second ones stay
    // Occupied.
    control->DontChangeAllMatToIce = true;
    control->IceEffectActive();
    EXPECT_EQ((Names{"Ice", "Occupied", "Ice", "Occupied"}), Slots());
    // This flag makes the occupied swap do nothing, and the slots stay as the ice left them.
    control->DontChangeOccMat = true;
    control->OccuppiedMatActive();
    EXPECT_EQ((Names{"Ice", "Occupied", "Ice", "Occupied"}), Slots());
}

TEST_F(EnemyMatCtrlTest, TheConeColoursItsOwnMaterialLeavingTheSharedOneAlone) {
    control->ConeMatRed();
    platform::Material* own = control->ConeMesh->materials.front().Get();
    // Colouring gives the cone a material of its own, because writing to the shared one would
    // recolour everything else that uses it.
    EXPECT_NE(materials[5], own);
    EXPECT_EQ(platform::Color(1, 0, 0, 1), own->GetColor(EnemyMatCtrl::kConeColorProperty));
    EXPECT_EQ(platform::Color(), materials[5]->GetColor(EnemyMatCtrl::kConeColorProperty));
    control->ConeMatDefault();
    // The second colour reuses that same material instead of making another copy.
    EXPECT_EQ(own, control->ConeMesh->materials.front().Get());
    EXPECT_EQ(platform::Color(0, 1, 0, 1), own->GetColor(EnemyMatCtrl::kConeColorProperty));
}

TEST_F(PatrolTest, AClonedPatrolMaterialsAndAgentCarryTheirAuthoredFieldsOnly) {
    SceneObject* object = SceneObject::Create("Template");
    object->SetActive(false);
    auto* clonedAgent = object->AddComponent<QVAIPath>();
    clonedAgent->maxSpeed = 7.0f;
    // The destination leaves the original with a path to work out; the copy must start without
    // one.
    clonedAgent->SetDestination({1, 0, 0});
    auto* original = object->AddComponent<EnemyPatrolling>();
    original->PatrollingPoints.push_back({nullptr, 2.0f});
    // These three are running values, set away from their defaults so that a clone that copied
    // them would show it.
    original->canMove = true;
    original->mWaitTime = 1.0f;
    original->mCurrentPointIndex = 3;
    auto* materials = object->AddComponent<EnemyMatCtrl>();
    materials->DontChangeOccMat = true;
    materials->DefaultConeMatColor = platform::Color(0, 0, 1, 1);
    auto* pivots = object->AddComponent<EnemyAbilitiesPivotHolder>();
    // The reference points into the cloned object itself, so the copy's field has to lead to its
    // own transform and not back to the original's.
    pivots->middleSpine = &object->GetTransform();

    SceneObject* copy = platform::Instantiate(object);
    const auto* patrolCopy = copy->GetComponent<EnemyPatrolling>();
    ASSERT_EQ(1u, patrolCopy->PatrollingPoints.size());
    EXPECT_FLOAT_EQ(2.0f, patrolCopy->PatrollingPoints[0].WaitTime);
    EXPECT_FALSE(patrolCopy->canMove);
    EXPECT_FLOAT_EQ(0.0f, patrolCopy->mWaitTime);
    EXPECT_EQ(0, patrolCopy->mCurrentPointIndex);
    EXPECT_TRUE(copy->GetComponent<EnemyMatCtrl>()->DontChangeOccMat);
    EXPECT_EQ(platform::Color(0, 0, 1, 1), copy->GetComponent<EnemyMatCtrl>()->DefaultConeMatColor);
    EXPECT_EQ(&copy->GetTransform(), copy->GetComponent<EnemyAbilitiesPivotHolder>()->middleSpine.Get());
    EXPECT_FLOAT_EQ(7.0f, copy->GetComponent<QVAIPath>()->maxSpeed);
    EXPECT_FALSE(copy->GetComponent<QVAIPath>()->pathPending());
}

}  // namespace
}  // namespace qv

/*
 * Runs three steering states that turn a target position into blackboard values: where to move,
 * which way to face, and whether to strike. The fixture binds those variables, with the agent's
 * own transform as the carrier at the origin. A test wires the keys into a state, enters it,
 * changes a variable, steps a frame and reads the result back through the board, so a value set
 * after a Step is not acted on until the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/detection/perception/SteeringStates.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

using platform::Quaternion;
using platform::Vector3;

class SteeringStatesTest : public testing::DetectionFixture {
  protected:
    SteeringStatesTest() {
        self = MakeActor<testing::LateTickingActor>("Agent");
        self->Begin();
        board = &self->VariableBlackboard();
        carrierKey = Bind<TransformCVK>(
            *board, "carrier", platform::Ref<platform::Transform>(&self->GetSceneObject()->GetTransform()));
        targetKey = Bind<Vector3CVK>(*board, "target", Vector3(0, 0, 10));
        // A place that no test asks for, so a move position the state left alone can be told from
        // one it wrote.
        moveKey = Bind<Vector3CVK>(*board, "move", Vector3(-1, -1, -1));
        facingKey = Bind<QuaternionCVK>(*board, "facing", Quaternion::identity);
        lookKey = Bind<Vector3CVK>(*board, "look", Vector3());
        desireKey = Bind<boolCVK>(*board, "desire", true);
        indexKey = Bind<intCVK>(*board, "index", 0);
    }
    template <class T, class K>
    T Read(K* key) {
        return board->Get<T>(*key)->Value();
    }
    AIMoveToTargetPointState* Mover() {
        auto* state = self->GetSceneObject()->AddComponent<AIMoveToTargetPointState>();
        state->_usedCharacterFollower.Key = carrierKey;
        state->_targetPoint.Key = targetKey;
        state->_movePosition.Key = moveKey;
        state->_facingDirection.Key = facingKey;
        state->_lookDirection.Key = lookKey;
        state->_hasMoveTarget.Key = Bind<boolCVK>(*board, "has", false);
        return state;
    }
    void SetTarget(Vector3 v) { board->Get<Vector3>(*targetKey)->SetValue(v); }

    testing::LateTickingActor* self;
    IVariableBlackboard* board;
    TransformCVK* carrierKey;
    Vector3CVK* targetKey;
    Vector3CVK* moveKey;
    QuaternionCVK* facingKey;
    Vector3CVK* lookKey;
    boolCVK* desireKey;
    intCVK* indexKey;
};

TEST_F(SteeringStatesTest, KeepingRangeHoldsBelowFourAndRestartsBeyondFive) {
    auto* state = Mover();
    state->_shouldKeepRange = true;
    state->CheckoutEnter(self);
    struct Leg {
        float distance;
        float moveZ;  // where the move position is afterwards
    };
    // Between 4 and 5 the last move position stands, whichever it was: at 4.5 it stays 10 while
    // approaching, but stays 0, the carrier's own place, once 3.5 has made the agent hold. Beyond
    // 5 the target is followed again.
    for (const Leg leg : {Leg{10, 10}, Leg{4.5f, 10}, Leg{3.5f, 0}, Leg{4.5f, 0}, Leg{5.5f, 5.5f}}) {
        SetTarget({0, 0, leg.distance});
        Step();
        EXPECT_FLOAT_EQ(leg.moveZ, Read<Vector3>(moveKey).z) << leg.distance;
    }
    EXPECT_TRUE(Read<bool>(state->_hasMoveTarget.Key.Get()));
}

TEST_F(SteeringStatesTest, WithNothingToFaceTheAgentFacesItsCarriersForward) {
    self->GetSceneObject()->GetTransform().SetEulerAngles({0, 90, 0});
    auto* state = Mover();
    state->CheckoutEnter(self);
    Step();  // a zero look direction
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Read<Quaternion>(facingKey));
    state->CheckoutExit();

    state->_lookDirectionIsTargetPointDirection = true;
    // Without its height this direction is zero, so the carrier's forward, +x after the 90 degree
    // turn, is used again. At (0, 0, 3) there is a heading and the facing turns to it.
    SetTarget({0, 7, 0});  // right above the carrier
    state->CheckoutEnter(self);
    Step();
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Read<Quaternion>(facingKey));
    SetTarget({0, 0, 3});
    Step();
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Read<Quaternion>(facingKey));
}

TEST_F(SteeringStatesTest, AReachOfExactlyTheDistanceCountsAndAnIndexOutsideWantsNothing) {
    auto* state = self->GetSceneObject()->AddComponent<AIAttackToTargetPointState>();
    state->_attackedPosition.Key = targetKey;
    state->_isDesireUseAbility.Key = desireKey;
    state->_currentAbilityIndex.Key = indexKey;
    state->_moveTransform.Key = carrierKey;
    // One ability with a reach of 10. A target at exactly 10 is wanted, 10.5 is not, and index 3
    // has no entry, so even a target at 1 wants nothing.
    state->_abilityUsageDistances = {10.0f};
    state->CheckoutEnter(self);
    Step();
    EXPECT_TRUE(Read<bool>(desireKey));
    SetTarget({0, 0, 10.5f});
    Step();
    EXPECT_FALSE(Read<bool>(desireKey));
    SetTarget({0, 0, 1});
    board->Get<int>(*indexKey)->SetValue(3);
    Step(2);
    EXPECT_FALSE(Read<bool>(desireKey));
    // Two steps ran with the index outside the table, yet the error is logged once.
    EXPECT_EQ(1u, log.Errors().size());
}

TEST_F(SteeringStatesTest, ADyingPlayerOnlyClearsTheDesireToStrike) {
    auto* state = self->GetSceneObject()->AddComponent<AICharacterInputState>();
    testing::StillActor* player = MakeActor("Player", {0, 0, 2});
    state->_playerActor.Key = Bind<ActorCVK>(*board, "player", platform::Ref<Actor>(player));
    // While the player is dying, the desire that started true is cleared and the move position
    // keeps its -1 marker. Once this is false, the player at 2 is within the reach of 3, so both
    // are written.
    state->_isPlayerDying.Key = Bind<boolCVK>(*board, "dying", true);
    state->_isPlayerDead.Key = Bind<boolCVK>(*board, "dead", false);
    state->_movePosition.Key = moveKey;
    state->_isDesireUseAbility.Key = desireKey;
    state->_currentAbilityIndex.Key = indexKey;
    state->_facingDirection.Key = facingKey;
    state->_usedCharacterFollower.Key = carrierKey;
    state->_abilityUsageDistances = {3.0f};
    state->CheckoutEnter(self);
    Step();
    EXPECT_FALSE(Read<bool>(desireKey));
    EXPECT_EQ(Vector3(-1, -1, -1), Read<Vector3>(moveKey));
    board->Get<bool>(*state->_isPlayerDying.Key)->SetValue(false);
    Step();
    EXPECT_TRUE(Read<bool>(desireKey));
    EXPECT_EQ(Vector3(0, 0, 2), Read<Vector3>(moveKey));
}

}  // namespace
}  // namespace varnel

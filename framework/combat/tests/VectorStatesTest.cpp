/*
 * Drives SyncTransformState, GetRigidbodySpeedState and SetRotationByDirectionState on a real
 * actor and checks what they leave in transforms, a rigidbody or the blackboard. Each test fills a
 * state's fields by hand, mostly through Direct, enters it with CheckoutEnter, and then either
 * steps the simulation or reads the result at once. Fields must be set before CheckoutEnter.
 * States that are entered repeatedly are left with CheckoutExit between rounds.
 */
#include <gtest/gtest.h>

#include "framework/combat/VectorStates.h"
#include "framework/combat/tests/DirectField.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/actors/MonoActor.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Vector3;

using testing::Direct;

// States on an actor whose updates come from the static updater.
class VectorStatesTest : public testing::DetectionFixture {
  protected:
    // Adds a further component at each call, so a test that calls it in a loop has to exit the
    // earlier state, or two of them would drive the same follower. Rotation following is off: the
    // tests look at position alone.
    SyncTransformState* Sync(bool keepOffset, bool smooth, float speed) {
        auto* state = actor->GetSceneObject()->AddComponent<SyncTransformState>();
        state->followedGameObjectCVK = Direct<GameObjectCVK>(platform::Ref<SceneObject>(leader));
        state->followingGameObjectCVK = Direct<GameObjectCVK>(platform::Ref<SceneObject>(follower));
        state->_updatePosition = Direct<boolCVK>(true);
        state->_updateRotation = Direct<boolCVK>(false);
        state->_smooth = Direct<boolCVK>(smooth);
        state->_smoothUpdateSpeed = Direct<floatCVK>(speed);
        state->_keepPositionOffset = keepOffset;
        return state;
    }
    MonoActor* actor = MakeActor<MonoActor>("Actor");
    SceneObject* leader = SceneObject::Create("Leader");
    SceneObject* follower = SceneObject::Create("Follower");
};

// The leader stays at the origin, so the offset taken on entry is (2, 0, 0). After the quarter
// turn it has to lie along the leader's own right axis, still 2 long, which is why the expectation
// is built from Right() and not from world axes.
TEST_F(VectorStatesTest, AKeptOffsetTurnsWithTheLeader) {
    follower->GetTransform().SetPosition({2, 0, 0});
    SyncTransformState* state = Sync(true, false, 0);
    state->CheckoutEnter(actor);
    leader->GetTransform().SetRotation(platform::Quaternion::Euler({0, 90, 0}));
    Step();
    const Vector3 expected = leader->GetTransform().Right() * 2.0f;
    EXPECT_NEAR(0.0f, Vector3::Distance(expected, follower->GetTransform().Position()), 1e-4f);
}

TEST_F(VectorStatesTest, SmoothingMovesAFractionOfTheRemainingDistancePerPhysicsStep) {
    struct Case {
        float speed, expectedX;
    };
    // With a step of 0.02, speed 10 covers 10 * 0.02 = 0.2 of the 10 units, giving x = 2. Speed
    // 100 would give a factor of 2, and the expected 10 shows that it stops at the target without
    // overshooting.
    for (const Case& c : {Case{10, 2}, Case{100, 10}}) {
        SCOPED_TRACE(c.speed);
        leader->GetTransform().SetPosition({10, 0, 0});
        follower->GetTransform().SetPosition({});
        SyncTransformState* state = Sync(false, true, c.speed);
        state->_updateType = SyncTransformState::UpdateType::FixedUpdate;
        state->CheckoutEnter(actor);
        world->Step(0.02f);
        EXPECT_NEAR(c.expectedX, follower->GetTransform().Position().x, 1e-4f);
        state->CheckoutExit();
    }
}

TEST_F(VectorStatesTest, SpeedsUnderTheThresholdAreWrittenAsZero) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    // Starts at -1, a value no case expects, so the first case's zero must have been written by
    // the state.
    floatCVK* speedKey = Bind<floatCVK>(actor->VariableBlackboard(), "Speed", -1.0f);
    auto* state = actor->GetSceneObject()->AddComponent<GetRigidbodySpeedState>();
    state->_rigibodyData = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
    state->_speedThreshold = Direct<floatCVK>(0.1f);
    state->_speedData.Key = speedKey;
    struct Case {
        float speed, written;
    };
    // The case at exactly 0.1 keeps its value: only speeds strictly below the threshold become
    // zero.
    for (const Case& c : {Case{0.05f, 0}, Case{0.1f, 0.1f}, Case{0.2f, 0.2f}, Case{0, 0}}) {
        body->SetVelocity({c.speed, 0, 0});
        state->CheckoutEnter(actor);
        // No step is run before this, so entering alone has to write the speed.
        EXPECT_FLOAT_EQ(c.written, speedKey->Get(actor->VariableBlackboard())->Value()) << c.speed;
        state->CheckoutExit();
    }
}

TEST_F(VectorStatesTest, ADirectionWithNoHorizontalPartLeavesTheRotation) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    auto* state = actor->GetSceneObject()->AddComponent<SetRotationByDirectionState>();
    state->_rigidbody = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
    // Straight up leaves nothing once the vertical part is removed, hence no heading to turn to.
    state->_targetDirection = Direct<Vector3CVK>(Vector3{0, 1, 0});
    state->CheckoutEnter(actor);
    Step(10);
    EXPECT_TRUE(body->Rotation() == platform::Quaternion::identity);
    state->CheckoutExit();
    state->_targetDirection = Direct<Vector3CVK>(Vector3{1, 1, 0});
    state->CheckoutEnter(actor);
    Step(30);
    // From (1, 1, 0) the heading left is +x, so the body's forward ends near (1, 0, 0).
    EXPECT_NEAR(1.0f, (body->Rotation() * Vector3::forward).x, 0.05f) << "the horizontal part is followed";
}

}  // namespace
}  // namespace varnel

/*
 * Checks that a locomotion state turns root motion into a desired velocity on the hero's
 * blackboard. The fixture puts an animator and a motion component on the deck's object and a
 * rigidbody on the hero, and binds what the state reads under blackboard keys. The layer player is
 * entered in the constructor, while each test arranges its motion or play data first and then
 * enters the state under test itself. Results are read back through the blackboard after stepping
 * frames.
 */
#include <gtest/gtest.h>

#include "framework/animation/locomotion/DirectionalAnimationRootMotionHandlingState.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Vector3;

class RootMotionTest : public testing::AnimationFixture {
  protected:
    RootMotionTest() {
        animator = deck->GetSceneObject()->AddComponent<platform::Animator>();
        motion = deck->GetSceneObject()->AddComponent<AnimatorMotion>();
        body = heroObject->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        player = platform::SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
        player->_clipdeck.Key =
            Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
        player->CheckoutEnter(hero);
        state = platform::SceneObject::Create("RootMotion")
                    ->AddComponent<DirectionalAnimationRootMotionHandlingState>();
        // No motion in these tests yields 9, 9, 9, so reading it back shows the velocity has not
        // been written yet.
        state->_finalDesiredVelocity.Key = desired = Bind<Vector3CVK>("desired", Vector3(9, 9, 9));
        state->_animatorMotion.Key = Bind<AnimatorMotionCVK>("motion", platform::Ref<AnimatorMotion>(motion));
        state->_rigidbody.Key = Bind<RigidbodyCVK>("body", platform::Ref<platform::Rigidbody>(body));
        state->_layerPlayer.Key =
            Bind<ClipdeckLayerPlayerStateCVK>("player", platform::Ref<ClipdeckLayerPlayerState>(player));
        // Scales the root motion on its way to the blackboard: 2 forward becomes 3.
        state->_rootMotionVelocityMultiplier = 1.5f;
    }
    Vector3 Desired() { return desired->Get(*board)->Value(); }

    platform::Animator* animator;
    AnimatorMotion* motion;
    platform::Rigidbody* body;
    ClipdeckLayerPlayerState* player;
    DirectionalAnimationRootMotionHandlingState* state;
    Vector3CVK* desired;
};

TEST_F(RootMotionTest, TheAnimatorsRootMotionBecomesTheDesiredVelocityEachPhysicsStepWhileEntered) {
    animator->SetRootMotion({0, 0, 2});
    Frames(1, 0.02f);
    state->CheckoutEnter(hero);
    EXPECT_FALSE(state->IsUsingCustomRootMotion()) << "nothing played";
    EXPECT_EQ(state->MovementHandler().Rigidbody(), body);
    EXPECT_EQ(Desired(), Vector3(9, 9, 9)) << "written in the physics step only";
    Frames(1, 0.02f);
    EXPECT_EQ(Desired(), Vector3(0, 0, 3));

    state->CheckoutExit();
    // A state that still wrote after its exit would leave 1.5, 0, 0 here.
    animator->SetRootMotion({1, 0, 0});
    Frames(2, 0.02f);
    EXPECT_EQ(Desired(), Vector3(0, 0, 3)) << "left: no longer written";
}

TEST_F(RootMotionTest, APlayDataWithItsOwnRootCurvesMovesAlongThemTurnedByTheAnimator) {
    ClipdeckPlayDataSetup* setup = Setup(Transition("Walk"));
    setup->PlayDataUsesCustomRootMotion = true;
    // A constant 2 along z, so the result does not depend on how far the clip has run: 2 * 1.5 =
    // 3.
    setup->RootMotionCurveData.Curves = {{"T.z", platform::AnimationCurve::Constant(0, 1, 2.0f)}};
    setup->SetCurvesToPlayData("T", "Q");
    auto walk = setup->CreatePlayDataInstance();
    // Played before the state is entered, so custom root motion can be asserted right after entry,
    // without a frame.
    player->Play(*walk, false, false);
    animator->GetTransform()->SetEulerAngles({0, 90, 0});
    // Differs from the curve on purpose: taken from here, the speed would be 7 * 1.5 = 10.5 and
    // not 3.
    animator->SetRootMotion({0, 0, 7});
    state->CheckoutEnter(hero);
    ASSERT_TRUE(state->IsUsingCustomRootMotion());
    Frames(2, 0.02f);
    const Vector3 v = Desired();
    EXPECT_NEAR(v.x, 3.0f, 1e-4f) << "the curve's forward, turned to the animator's right";
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f) << "the animator's own root motion is not used";
}

TEST_F(RootMotionTest, ACopyCarriesTheAuthoredFieldsAndNoneOfTheRunState) {
    state->_grounderForce = 40.0f;
    ClipdeckPlayDataSetup* setup = Setup(Transition("Walk"));
    setup->PlayDataUsesCustomRootMotion = true;
    auto walk = setup->CreatePlayDataInstance();
    player->Play(*walk, false, false);
    state->CheckoutEnter(hero);
    ASSERT_TRUE(state->IsUsingCustomRootMotion());
    // Copied while the source is running with custom root motion on, so the false values below
    // show that run state was left behind.
    auto* copy = platform::Instantiate(state);
    EXPECT_EQ(copy->_finalDesiredVelocity.Key, state->_finalDesiredVelocity.Key);
    EXPECT_EQ(copy->_animatorMotion.Key, state->_animatorMotion.Key);
    EXPECT_EQ(copy->_layerPlayer.Key, state->_layerPlayer.Key);
    EXPECT_FLOAT_EQ(copy->_rootMotionVelocityMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(copy->_grounderForce, 40.0f);
    EXPECT_FALSE(copy->IsUsingCustomRootMotion());
    EXPECT_FALSE(copy->MovementHandler().IsInitialized());
    EXPECT_FALSE(copy->IsRunning());
}

}  // namespace
}  // namespace varnel

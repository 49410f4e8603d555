#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

struct MoveListener : LifetimeToken {
    explicit MoveListener(Animator& a) : animator(&a) {}
    void OnMove() {
        ++moves;
        seen = animator->Velocity();
    }
    Animator* animator;
    int moves = 0;
    Vector3 seen;
};

class AnimatorTest : public testing::WorldFixture {
  protected:
    Animator* animator = SceneObject::Create("Rig")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, EachFrameTakesTheRootMotionInAndThenTellsItsListeners) {
    MoveListener listener(*animator);
    animator->onAnimatorMove().Add<&MoveListener::OnMove>(listener);
    animator->SetRootMotion({0, 0, 2}, {0, 1, 0});
    EXPECT_EQ(animator->Velocity(), Vector3()) << "not evaluated yet";
    Step();
    EXPECT_EQ(listener.moves, 1);
    EXPECT_EQ(listener.seen, Vector3(0, 0, 2)) << "the velocity is in before the callback";
    EXPECT_EQ(animator->AngularVelocity(), Vector3(0, 1, 0));
    Step(2);
    EXPECT_EQ(listener.moves, 3);
    EXPECT_EQ(animator->Velocity(), Vector3(0, 0, 2)) << "root motion holds until changed";
}

TEST_F(AnimatorTest, ARebindStartsParametersAndRootMotionOver) {
    animator->SetFloat("Speed", 2.0f);
    animator->SetBool("Run", true);
    animator->SetTrigger("Jump");
    animator->SetRootMotion({1, 0, 0});
    Step();
    animator->Rebind();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    Step();
    EXPECT_EQ(animator->Velocity(), Vector3());
}

TEST_F(AnimatorTest, ACopyKeepsParametersButNotListenersOrRootMotion) {
    MoveListener listener(*animator);
    animator->onAnimatorMove().Add<&MoveListener::OnMove>(listener);
    animator->SetFloat("Speed", 2.0f);
    animator->SetRootMotion({1, 0, 0});
    Step();
    Animator* copy = Instantiate(animator);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(copy->Velocity(), Vector3());
    copy->Evaluate();
    EXPECT_EQ(listener.moves, 1);
    EXPECT_EQ(copy->Velocity(), Vector3());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(AnimatorTest, APlayedStateIsRememberedPerLayerAndForgottenOnRebind) {
    EXPECT_EQ(animator->PlayedState(0), "");
    animator->Play("Idle");
    animator->Play("Wave", 1);
    EXPECT_EQ(animator->PlayedState(0), "Idle");
    EXPECT_EQ(animator->PlayedState(1), "Wave");
    animator->Rebind();
    EXPECT_EQ(animator->PlayedState(0), "");
}

}  // namespace
}  // namespace platform

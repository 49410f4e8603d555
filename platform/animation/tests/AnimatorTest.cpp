/*
 * Checks an Animator's root motion, parameters, played states and state behaviours. Values set on
 * the animator take effect at an evaluation, which a world step brings about, so the tests compare
 * what is seen before and after a Step. Rebind and Instantiate are the two ways of starting over:
 * the tests pin down what each one keeps and what it drops. MoveListener and Recorder note the
 * callbacks for later comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

struct MoveListener : LifetimeToken {
    explicit MoveListener(Animator& a) : animator(&a) {}
    // Reads the velocity inside the callback, so a test can tell whether it was updated before or
    // after the listeners were told.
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
    // Root motion set here is held back until the next evaluation, so the velocity still reads
    // zero just below.
    animator->SetRootMotion({0, 0, 2}, {0, 1, 0});
    EXPECT_EQ(animator->Velocity(), Vector3()) << "not evaluated yet";
    Step();
    EXPECT_EQ(listener.moves, 1);
    EXPECT_EQ(listener.seen, Vector3(0, 0, 2)) << "the velocity is in before the callback";
    EXPECT_EQ(animator->AngularVelocity(), Vector3(0, 1, 0));
    // Two more frames make three calls in all: listeners hear every frame, even when the motion
    // hasn't changed.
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
    // The extra frame matters: had Rebind cleared just the velocity and not the root motion behind
    // it, this evaluation would bring {1, 0, 0} back.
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
    // Evaluating the copy shows that it has neither the root motion nor the listener: its velocity
    // stays zero and the count stays at the 1 from the original's frame.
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
    // Without a layer argument the state plays on layer 0, and the "Wave" on layer 1 doesn't
    // replace it.
    animator->Play("Idle");
    animator->Play("Wave", 1);
    EXPECT_EQ(animator->PlayedState(0), "Idle");
    EXPECT_EQ(animator->PlayedState(1), "Wave");
    animator->Rebind();
    EXPECT_EQ(animator->PlayedState(0), "");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(AnimatorTest, ParametersAnswerByNameAndByItsHash) {
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash(std::string("Speed")));
    // Names are case-sensitive, so "Speed" and "speed" are separate parameters.
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    // From here each parameter is written one way and, apart from the bool and the trigger which
    // are read by name, the pairs cross: a hash and a name must reach the same value.
    animator->SetFloat(speed, 1.5f);
    animator->SetInteger("Combo", 3);
    animator->SetBool(Animator::StringToHash("Run"), true);
    animator->SetTrigger(Animator::StringToHash("Jump"));
    EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Combo")), 3);
    // A parameter that was never set reads as 0 instead of failing.
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_TRUE(animator->ConsumeTrigger("Jump"));
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("Combo"), 0);
}

// Writes each call it hears as "<call> <state> <length>".
struct Recorder : ClonedStateBehaviour<Recorder> {
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Hear("enter", info); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Hear("update", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Hear("exit", info); }
    void Hear(const char* call, const AnimatorStateInfo& info) {
        // Any state other than "Idle" is written as "Wave", so this suits tests with just those
        // two. The length loses its fraction: 2.0 becomes "2".
        calls.push_back(std::string(call) + (info.IsName("Idle") ? " Idle " : " Wave ") +
                        std::to_string(static_cast<int>(info.length)));
    }
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, StateBehavioursHearEntryEveryEvaluationAndExit) {
    animator->AddState("Idle", 2.0f);
    Recorder& idle = animator->AddStateBehaviour<Recorder>("Idle");
    Recorder& wave = animator->AddStateBehaviour<Recorder>("Wave");
    animator->Play("Idle");
    EXPECT_TRUE(idle.calls.empty()) << "told at the next evaluation";
    // The first frame enters the state and the second updates it; entering and updating don't
    // happen in the same evaluation.
    Step(2);
    animator->Play("Wave");
    // One evaluation handles the whole change, the exit from "Idle" and the entry to "Wave".
    // "Wave" was never given a length with AddState, so it reports 0.
    Step();
    EXPECT_EQ(idle.calls, (std::vector<std::string>{"enter Idle 2", "update Idle 2", "exit Idle 2"}));
    EXPECT_EQ(wave.calls, (std::vector<std::string>{"enter Wave 0"}));
}

TEST_F(AnimatorTest, ACopyHasItsOwnStateBehaviours) {
    animator->AddStateBehaviour<Recorder>("Idle");
    animator->Play("Idle");
    // Copied after Play but before any evaluation, so the step below brings the original its
    // single "enter" while the copy has nothing to report.
    Animator* copy = Instantiate(animator);
    ASSERT_NE(copy, nullptr);
    Step();
    Recorder* own = animator->GetBehaviour<Recorder>();
    Recorder* copied = copy->GetBehaviour<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(own, copied);
    EXPECT_EQ(own->calls.size(), 1u);
    EXPECT_TRUE(copied->calls.empty()) << "the copy plays no state yet";
}

}  // namespace
}  // namespace platform

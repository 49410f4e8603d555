/*
 * Checks the states that turn input, velocity, look direction and root motion into the movement
 * data of a character, and the branch between grounded and airborne states. The fixture installs
 * movement, input and one numeric attribute on the main, and the states under test find them
 * there. A test enters a state, writes its source data, steps the world and reads the result back
 * from the movement data. The branch and the grounding flags need no step, as they answer changes
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/movement/CharacterMotionStates.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateComponents.h"
#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"

namespace varnel {
namespace {

using platform::Vector3;
using testing::Key;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MotionStatesTest : public testing::CharacterWorld {
  protected:
    MotionStatesTest() {
        // The facing is an object of its own, so a test can turn it without turning the main.
        facing = &platform::SceneObject::Create("Facing")->GetTransform();
        movement._facingTransform = facing;
        MBDataSetManifest::InstallData(*main, movement);
        MBDataSetManifest::InstallData(*main, input);
        MBDataSetManifest::InstallData(*main, speed);
    }
    template <class T>
    T* StepState() {
        T* state = State<T>();
        // Ties the state to the tick the world steps on; without it a Step would not run the
        // state's calculation.
        state->_update._updateKey = tick;
        return state;
    }

    platform::Transform* facing = nullptr;
    RodiMovementDataSet& movement = Keep<RodiMovementDataSet>();
    RodiMoveInputDataSet& input = Keep<RodiMoveInputDataSet>();
    // Starts at 4 with a maximum of 10 and a minimum of 0. The same attribute serves as move speed
    // in one test and as turning speed in others.
    RodiNumericAttributeDataSet& speed = Keep<RodiNumericAttributeDataSet>(4, 10, 0);
};

TEST_F(MotionStatesTest, TheDesiredVelocityIsTheInputScaledByTheMoveSpeedEachStepWhileEntered) {
    auto* state = StepState<RodiDesiredVelocityCalculationState>();
    state->CheckoutEnter(main);
    // With the speed of 4, an input of 0.5 gives 2 and an input of -1 gives -4; the sign carries
    // the direction.
    input.SetMoveInputPercentage(Vector3(0.5f, 0, -1));
    Step();
    ExpectNear(movement.DesiredMoveVelocity(), Vector3(2, 0, -4));
    state->CheckoutExit();
    // Would give (4, 0, 0) if the state were still running.
    input.SetMoveInputPercentage(Vector3(1, 0, 0));
    Step();
    ExpectNear(movement.DesiredMoveVelocity(), Vector3(2, 0, -4));  // no step after exit
}

TEST_F(MotionStatesTest, TheLookDirectionTurnsTowardThePlanarVelocityAndAVerticalOneGivesNone) {
    auto* state = StepState<RodiDesiredMoveVelocityToDesiredLookDirection>();
    // The maximum has to go up first, because setting the current value clamps it: with the
    // maximum of 10 in place, the speed would stop at 10.
    speed.SetCurrentMax(100000);
    speed.SetCurrent(100000);  // fast enough to face it within a frame
    state->CheckoutEnter(main);
    // The height is dropped and the rest brought to length one: (3, 2, 0) becomes (3, 0, 0) and
    // then (1, 0, 0).
    movement.SetDesiredMoveVelocity(Vector3(3, 2, 0));
    Step();
    ExpectNear(movement.DesiredLookDirection(), Vector3(1, 0, 0));
    // Nothing is left once the height is dropped, so the result is zero and the last direction is
    // not kept.
    movement.SetDesiredMoveVelocity(Vector3(0, 5, 0));
    Step();
    ExpectNear(movement.DesiredLookDirection(), Vector3(0, 0, 0));
}

TEST_F(MotionStatesTest, TheLookInputIsFollowedEachStepAndOnlyDuringAGroupsWindows) {
    speed.SetCurrentMax(100000);
    speed.SetCurrent(100000);
    auto* state = StepState<RodiInputLookDirectionToDesiredLookDirection>();
    state->CheckoutEnter(main);
    input.SetLookInputDirection(Vector3(-1, 0, 0));
    Step();
    ExpectNear(movement.DesiredLookDirection(), Vector3(-1, 0, 0));
    // The first state leaves before the second is tried, so the later change can come only from
    // the windowed one.
    state->CheckoutExit();

    auto* moments = State<RodiAnimationMomentState>("Moments");
    MomentWindowGroup group;
    group._groupID = "Aim";
    moments->_momentWindowGroupSetup.push_back(group);
    // Made without the tick key, so the group's event is the only thing that drives it here.
    auto* windowed = State<RodiWhileWindowLookInputDirection>();
    windowed->_lookGroup._momentState = moments;
    windowed->_lookGroup._groupID = "Aim";
    windowed->CheckoutEnter(main);
    input.SetLookInputDirection(Vector3(0, 0, -1));
    // The group has no windows and nothing is playing, so the event is raised by hand in place of
    // an open window. No step runs between the new input and the check.
    moments->GetWindowGroup("Aim")->whileGroupUpdate().Raise(*moments->GetWindowGroup("Aim"));
    ExpectNear(movement.DesiredLookDirection(), Vector3(0, 0, -1));
}

TEST_F(MotionStatesTest, RootMotionKeepsItsFacingForwardPartScaled) {
    // A quarter turn about the y axis makes the facing differ from the world's forward, so a state
    // that ignored it would fail.
    facing->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    auto* animator = model->AddComponent<platform::Animator>();
    auto* motion = model->AddComponent<AnimatorMotion>();
    motion->animator = animator;
    auto& animated = Keep<RodiAnimatedCharacterDataSet>();
    animated._animator = animator;
    animated._animatorMotion = motion;
    MBDataSetRegistry<RodiAnimatedCharacterDataSet>::AddData(*main, animated);
    auto* state = StepState<RodiRootMotionDesiredVelocityCalculation>();
    state->_velocityScale = 1.5f;
    state->CheckoutEnter(main);
    struct Case {
        Vector3 rootMotion;
        Vector3 desired;
    };
    // The facing looks along +x: its sideways is z.
    for (Case c : {Case{Vector3(2, 0, 0), Vector3(3, 0, 0)}, Case{Vector3(0, 0, 2), Vector3(0, 0, 0)},
                   Case{Vector3(2, 1, 2), Vector3(3, 1.5f, 0)}}) {
        animator->SetRootMotion(c.rootMotion);
        // The order matters: the animator takes up the root motion, the motion component picks it
        // up from the animator, and only then does the step let the state read it.
        animator->Evaluate();
        motion->OnAnimatorMove();
        Step();
        ExpectNear(movement.DesiredMoveVelocity(), c.desired);
    }
}

TEST_F(MotionStatesTest, TheBranchFollowsTheAirborneTagAndIgnoresOthers) {
    auto* branch = State<RodiLocomotionBranchState>("Branch");
    auto* grounded = State<EmptyState>("Grounded");
    auto* airborne = State<EmptyState>("Airborne");
    branch->_airborneTag = Key("Airborne");
    branch->_groundedState.MonoState = grounded;
    branch->_airborneState.MonoState = airborne;
    // Both branch states are filled in before the machine is initialized.
    branch->Initialize(nullptr);
    // The tag is there before entering, so the branch must look at the present tags and not only
    // wait for changes.
    main->AddTag("Airborne");
    branch->CheckoutEnter(main);
    EXPECT_EQ(branch->CurrentState(), airborne);
    main->AddTag("Stunned");
    EXPECT_EQ(branch->CurrentState(), airborne);
    // The switch happens during this call; no step or evaluation is needed.
    main->RemoveTag("Airborne");
    EXPECT_EQ(branch->CurrentState(), grounded);
    EXPECT_FALSE(airborne->IsRunning());
    EXPECT_TRUE(grounded->IsRunning());
    branch->CheckoutExit();
    main->AddTag("Airborne");
    EXPECT_FALSE(airborne->IsRunning()) << "no longer followed";
}

TEST_F(MotionStatesTest, GroundingFlagsReportEachRealChange) {
    std::vector<std::string> heard;
    movement.onIsGroundedChanged().Add(&owner, "grounded", [&](IMainBehaviour*, bool old, bool now) {
        heard.push_back(std::to_string(old) + std::to_string(now));
    });
    // The flag starts out false, so this first call changes nothing and is not heard.
    movement.SetIsGrounded(false);
    movement.SetIsGrounded(true);
    movement.SetIsGrounded(true);
    movement.SetIsGrounded(false);
    // Old value, then new value: "01" is landing and "10" is leaving the ground. The repeated true
    // adds no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"01", "10"}));
}

}  // namespace
}  // namespace varnel

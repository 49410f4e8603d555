/*
 * Drives two sight states over a list of candidate mains and checks which of them reach an output
 * list: one tests the angle from the eye's forward, the other casts rays. The shared fixture binds
 * the lists and the eye to the agent's blackboard, and the derived fixtures attach a state and
 * hand it the keys. A test enters the state and steps frames for its passes to run, whereas a
 * removal from the input acts at once. The eye is the agent's own transform, at the origin and
 * looking along +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/detection/perception/SightDetectionStates.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

using platform::Vector3;
using MainRef = platform::InterfaceRef<IMainBehaviour>;

class SightDetectionStatesTest : public testing::DetectionFixture {
  protected:
    SightDetectionStatesTest() {
        self = MakeActor<testing::LateTickingActor>("Agent");
        self->Begin();
        IVariableBlackboard& board = self->VariableBlackboard();
        // The board variable and the test share one list object, so a later Add or Remove on
        // `input` reaches the state without touching the board again.
        inputKey = Bind<SignalingListIMainBehaviourCVK>(board, "input", input);
        outputKey = Bind<SignalingListIMainBehaviourCVK>(board, "output", output);
        eyeKey = Bind<TransformCVK>(
            board, "eye", platform::Ref<platform::Transform>(&self->GetSceneObject()->GetTransform()));
    }
    // Begins the main before listing it, so the state meets a running main. It may be called
    // before or after CheckoutEnter; the interval test does the latter to slip in a main between
    // two passes.
    testing::StillActor* Main(const std::string& name, Vector3 position) {
        testing::StillActor* main = MakeActor(name, position);
        main->Begin();
        input->Add(MainRef(main));
        return main;
    }
    bool Seen(IMainBehaviour* main) const { return output->Contains(MainRef(main)); }

    testing::LateTickingActor* self;
    std::shared_ptr<MainSignalingList> input = std::make_shared<MainSignalingList>(true);
    std::shared_ptr<MainSignalingList> output = std::make_shared<MainSignalingList>(true);
    SignalingListIMainBehaviourCVK* inputKey;
    SignalingListIMainBehaviourCVK* outputKey;
    TransformCVK* eyeKey;
};

class FieldOfViewStateTest : public SightDetectionStatesTest {
  protected:
    FieldOfViewStateTest() {
        state = self->GetSceneObject()->AddComponent<FieldOfViewMainDetectionState>();
        state->_usedDetectedList.Key = inputKey;
        state->_fieldOfViewDetectedOutput.Key = outputKey;
        state->_lookDirectionTransform.Key = eyeKey;
        state->_fieldOfViewDataDictionary.Key =
            Bind<FieldOfViewDataDictionaryCVK>(self->VariableBlackboard(), "records", records);
    }
    FieldOfViewMainDetectionState* state;
    std::shared_ptr<FieldOfViewDataDictionary> records = std::make_shared<FieldOfViewDataDictionary>();
};

TEST_F(FieldOfViewStateTest, TheConeIsHorizontalAndExclusive) {
    const float rad = 60.0f * platform::Mathf::Deg2Rad;
    // Above flattens to (0, 3), dead ahead, so its height does not put it outside. Edge lies
    // exactly 60 degrees off forward and is left out, while Inside, 0.05 nearer the axis, is at
    // about 59.7 degrees and is seen.
    testing::StillActor* ahead = Main("Ahead", {0, 0, 5});
    testing::StillActor* above = Main("Above", {0, 40, 3});
    testing::StillActor* edge = Main("Edge", {std::sin(rad) * 5, 0, std::cos(rad) * 5});
    testing::StillActor* inside = Main("Inside", {std::sin(rad) * 5 - 0.05f, 0, std::cos(rad) * 5});
    testing::StillActor* behind = Main("Behind", {0, 0, -5});
    state->CheckoutEnter(self);
    Step();
    EXPECT_TRUE(Seen(ahead));
    EXPECT_TRUE(Seen(above));
    EXPECT_TRUE(Seen(inside));
    EXPECT_FALSE(Seen(edge));
    EXPECT_FALSE(Seen(behind));
    const FieldOfViewData& record = records->at(MainRef(above));
    // The record keeps the full 3D distance, the root of 1609 or about 40.1, and the full 3D
    // direction, though the angle beside them is taken on the horizontal plane and is 0.
    EXPECT_FLOAT_EQ(std::sqrt(40.0f * 40.0f + 9.0f), record.DistanceToTarget);
    EXPECT_NEAR(0.0f, record.AngleBetweenLookDirToDetectedDir, 1e-3f);
    EXPECT_LT(Vector3::Distance(Vector3(0, 40, 3).Normalized(), record.DirectionToDetected), 1e-5f);
}

TEST_F(FieldOfViewStateTest, AMainLeavesTheOutputWhenItLeavesTheConeOrTheInput) {
    testing::StillActor* a = Main("A", {0, 0, 5});
    testing::StillActor* b = Main("B", {1, 0, 5});
    state->CheckoutEnter(self);
    Step();
    ASSERT_TRUE(Seen(a) && Seen(b));
    // A main that moves out of the cone is noticed by the next pass, so a Step is needed here; the
    // removal from the input below is acted on without one.
    a->GetSceneObject()->GetTransform().SetPosition({0, 0, -5});
    Step();
    EXPECT_FALSE(Seen(a));
    EXPECT_FALSE(records->contains(MainRef(a)));
    input->Remove(MainRef(b));
    EXPECT_FALSE(Seen(b));
    EXPECT_TRUE(records->empty());
}

// A listener of the output stops the main it was told of: the main is watched before the output
// announces it, so it leaves the output and the records at once.
TEST_F(FieldOfViewStateTest, AMainStoppedAsTheOutputTakesItInLeavesTheOutputAndTheRecords) {
    testing::StillActor* a = Main("A", {0, 0, 5});
    testing::StillActor* b = Main("B", {1, 0, 5});
    testing::OnFirstRaise(output->onAdd(), [a] {
        a->StopIfNot();
        a->onMainStop().Raise(*a);
    });
    state->CheckoutEnter(self);
    Step();
    EXPECT_FALSE(Seen(a));
    EXPECT_FALSE(records->contains(MainRef(a)));
    EXPECT_TRUE(Seen(b));
    EXPECT_EQ(1u, records->size());
}

TEST_F(FieldOfViewStateTest, APositiveIntervalTestsAtOnceThenOncePerInterval) {
    state->_fieldOfViewTestWaitInterval = 0.5f;
    state->CheckoutEnter(self);
    Step();
    testing::StillActor* late = Main("Late", {0, 0, 5});
    // The first pass ran in the single step above and Late was added after it. The half second has
    // to run out after these 20 steps and within the 12 that follow.
    Step(20);
    EXPECT_FALSE(Seen(late));
    Step(12);
    EXPECT_TRUE(Seen(late));
}

class ViewBlockedStateTest : public SightDetectionStatesTest {
  protected:
    ViewBlockedStateTest() {
        state = self->GetSceneObject()->AddComponent<ViewBlockedMainDetectionState>();
        state->_usedDetectionList.Key = inputKey;
        state->_viewBlockDetectedOutput.Key = outputKey;
        state->_sightTransform.Key = eyeKey;
        state->_hitLayer = platform::LayerMask(~0);
    }
    // A character collider around the main's chest, owned by `owner`.
    void Body(MainBehaviour& owner, Vector3 at) {
        MakeMover(owner.Name() + "Body", at + Vector3(0, 0.5f, 0), &owner)
            ->GetSceneObject()
            ->SetTag("CharacterActor");
    }
    ViewBlockedMainDetectionState* state;
};

// Colliders in a row along z: a wall or bystander at 5, the target at 10, a backdrop at 14. The
// nearest one hit settles whether the target is seen.
struct BlockCase {
    const char* name;
    bool wall;        // an untagged wall between the eye and the target
    bool bystander;   // another character between them
    bool backdrop;    // an untagged wall behind the target
    bool targetBody;  // the target has a character collider
    int mask;         // the layers the ray tests
    bool seen;
};

class ViewBlockedCaseTest : public ViewBlockedStateTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ViewBlockedCaseTest, TheNearestHitDecides) {
    const BlockCase& c = GetParam();
    state->_hitLayer = platform::LayerMask(c.mask);
    testing::StillActor* target = Main("Target", {0, 0, 10});
    if (c.targetBody) Body(*target, {0, 0, 10});
    if (c.wall) MakeBox("Wall", {0, 0.5f, 5});
    if (c.backdrop) MakeBox("Backdrop", {0, 0.5f, 14});
    if (c.bystander) {
        // The other actor stands far off at x 50 and just its body is in the way, so the hit has
        // to be judged by the owner of the collider.
        testing::StillActor* other = MakeActor("Other", {50, 0, 0});
        Body(*other, {0, 0, 5});
    }
    // A main already seen shows the removals too.
    output->Add(MainRef(target));
    state->CheckoutEnter(self);
    Step();
    EXPECT_EQ(c.seen, Seen(target));
    ASSERT_EQ(1u, state->RaycastInfos().size());
    // One candidate gives one ray. A mask of 0 lets the ray hit nothing, and a ray without a hit
    // counts as a clear view, wall or not.
    EXPECT_EQ(c.mask != 0, state->RaycastInfos()[0].IsHit);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, ViewBlockedCaseTest,
    ::testing::Values(BlockCase{"OnlyTheTarget", false, false, false, true, ~0, true},
                      BlockCase{"Wall", true, false, false, true, ~0, false},
                      BlockCase{"OnlyAWall", true, false, false, false, ~0, false},
                      BlockCase{"Bystander", false, true, true, true, ~0, false},
                      BlockCase{"TargetBeforeBackdrop", false, false, true, true, ~0, true},
                      BlockCase{"NothingHit", true, false, false, true, 0, true}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(ViewBlockedStateTest, AMainLeavingTheInputLeavesTheOutput) {
    testing::StillActor* target = Main("Target", {0, 0, 10});
    Body(*target, {0, 0, 10});
    state->CheckoutEnter(self);
    Step();
    ASSERT_TRUE(Seen(target));
    input->Remove(MainRef(target));
    EXPECT_FALSE(Seen(target));
}

}  // namespace
}  // namespace varnel

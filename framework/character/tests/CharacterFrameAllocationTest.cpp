/*
 * Checks that a character's per-frame work makes no heap allocation once its containers have
 * grown. A looping clip drives a moment state with three windows in one group, while two motion
 * states run on the same configured "Tick" update. A first run of 120 frames warms everything up,
 * and the allocation counter is then compared across a second run of equal length. The last two
 * checks prove that the measured frames did real work.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/movement/CharacterMotionStates.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

using testing::Key;

class CharacterFrameAllocationTest : public testing::CharacterWorld {};

TEST_F(CharacterFrameAllocationTest, MomentsWindowsAGroupAndTheMotionStatesAllocateNothingOnceWarm) {
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        "Attack", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
    auto& playData = Keep<RodiAnimPlayDataSet>();
    playData._useAsset = false;
    playData._playData._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
        "AttackT", [&](platform::ClipTransition& t) { t._clip = clip; });
    MBDataSetManifest::InstallDictionaryDataElement(*main, "Attack", playData);
    auto& movement = Keep<RodiMovementDataSet>();
    movement._facingTransform = &platform::SceneObject::Create("Facing")->GetTransform();
    MBDataSetManifest::InstallData(*main, movement);
    auto& input = Keep<RodiMoveInputDataSet>();
    input.SetMoveInputPercentage(platform::Vector3(0.5f, 0, 1));
    MBDataSetManifest::InstallData(*main, input);
    MBDataSetManifest::InstallData(*main, Keep<RodiNumericAttributeDataSet>(4, 10, 0));

    auto* moments = State<RodiAnimationMomentState>("Moments");
    moments->_animPlayDataKey = Key("Attack");
    MomentWindowGroup group;
    group._groupID = "All";
    for (int m = 0; m < 4; ++m) {
        AnimPlayMoment moment;
        moment.MomentID = "m" + std::to_string(m);
        // The moments fall at 0.1, 0.3, 0.5 and 0.7 of the one-second clip.
        moment.Moment = 0.1 + 0.2 * m;
        moments->_momentSetups.push_back(moment);
    }
    // Neighbouring windows share a moment: w0 runs from m0 to m1, w1 from m1 to m2, w2 from m2 to
    // m3. Together they keep the group open from 0.1 to 0.7 without a gap.
    for (int w = 0; w < 3; ++w) {
        MomentWindow window;
        window._windowID = "w" + std::to_string(w);
        window._startMomentID = "m" + std::to_string(w);
        window._endMomentID = "m" + std::to_string(w + 1);
        window._updateWhileWindow._updateKey = tick;
        moments->_momentWindowSetups.push_back(window);
        group._groupedWindowIDs.push_back(window._windowID);
    }
    moments->_momentWindowGroupSetup.push_back(group);
    int whiles = 0;
    // Initialize has to follow the setup lists, and GetWindowGroup has to follow Initialize, since
    // the group is looked up by the ID authored above.
    moments->Initialize(nullptr);
    moments->GetWindowGroup("All")->whileGroupUpdate().Add(&owner, "while",
                                                           [&](MomentWindowGroup&) { ++whiles; });
    auto* velocity = State<RodiDesiredVelocityCalculationState>("Velocity");
    velocity->_update._updateKey = tick;
    auto* look = State<RodiDesiredMoveVelocityToDesiredLookDirection>("Look");
    look->_update._updateKey = tick;

    auto* deck = main->GetSceneObject()->AddComponent<platform::AnimationDeck>();
    playData.PlayData().PlayOnClipdeck(*deck);
    moments->CheckoutEnter(main);
    velocity->CheckoutEnter(main);
    look->CheckoutEnter(main);
    Step(120);  // two loops: every window has opened and closed, every queue has grown

    whiles = 0;
    // Taken after the warm-up and directly before the measured frames, so neither the setup nor
    // the first growth is counted. The listener only increments an int and adds no allocation of
    // its own.
    const size_t before = platform::testing::AllocationCount();
    Step(120);
    EXPECT_EQ(platform::testing::AllocationCount(), before);
    // The group is open for 0.6 of the clip, about 72 of the 120 frames, so 50 leaves room for
    // frames lost at the edges.
    EXPECT_GT(whiles, 50) << "the windows were open for most of both loops";
    // The input has a forward part of 1, so a zero here would mean the velocity state never ran
    // and the allocation check proved little.
    EXPECT_NE(movement.DesiredMoveVelocity().z, 0.0f);
}

}  // namespace
}  // namespace varnel

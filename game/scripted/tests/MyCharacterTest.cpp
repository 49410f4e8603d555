/*
 * Checks a character that switches between a movement state and an ability state. UseAbility
 * records the ask, and the next frame acts on it: the ability's clip plays until it ends or the
 * ask is cleared, and then movement takes over again. While moving, the body's velocity is fed to
 * the locomotion mixer. Make has to run first in each test, since it creates the components that
 * the fixture's pointers refer to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "game/scripted/MyCharacter.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

// A prototype character with a one-second ability clip and a locomotion blend (or none).
class MyCharacterTest : public platform::testing::WorldFixture {
  protected:
    void Make(bool cartesian) {
        SceneObject* object = SceneObject::Create("Prototype");
        // The object stays inactive while it is wired, so its components first run with their
        // references and clips in place.
        object->SetActive(false);
        deck = object->AddComponent<platform::AnimationDeck>();
        body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        movement = object->AddComponent<MovementState>();
        ability = object->AddComponent<AbilityState>();
        character = object->AddComponent<MyCharacter>();
        character->_clipdeck = deck;
        character->_movementState = movement;
        character->_abilityState = ability;
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>("Swing");
        // A length of one second makes the normalized time equal to the seconds played.
        clip->SetLength(1.0f);
        auto* swing = platform::DataAsset::Create<platform::ClipTransition>("SwingTransition");
        swing->_clip = clip;
        // With no fade, here and for the locomotion below, one animation replaces the other at
        // once.
        swing->_fadeDuration = 0.0f;
        ability->_myAnimation = swing;
        auto* setup = platform::DataAsset::Create<varnel::ClipdeckPlayDataSetup>("Locomotion");
        platform::AnimationTransition* blend = nullptr;
        // A plain clip transition creates no mixer, which is what the error test needs.
        if (cartesian)
            blend = platform::DataAsset::Create<platform::CartesianMixerTransition>("Blend");
        else
            blend = platform::DataAsset::Create<platform::ClipTransition>("Plain");
        blend->_fadeDuration = 0.0f;
        setup->_clipdeckPlayData._clipdeckTransition = blend;
        movement->_cartesian = setup;
        movement->_rigidbody = body;
        object->SetActive(true);
        Step(1, 0.0f);
    }
    bool InAbility() const { return character->CurrentState() == ability; }

    platform::testing::LogCapture log;
    platform::AnimationDeck* deck = nullptr;
    platform::Rigidbody* body = nullptr;
    MovementState* movement = nullptr;
    AbilityState* ability = nullptr;
    MyCharacter* character = nullptr;
};

TEST_F(MyCharacterTest, TheAbilityRunsFromTheNextFrameUntilItsClipEndsAndAskingAgainDoesNotRestartIt) {
    Make(true);
    EXPECT_TRUE(movement->IsEntered);
    character->UseAbility(true);
    Step(1, 0.1f);
    ASSERT_TRUE(InAbility());
    EXPECT_FALSE(movement->IsEntered);
    EXPECT_TRUE(ability->IsEntered);
    Step(5, 0.1f);
    character->UseAbility(true);
    Step(1, 0.1f);
    EXPECT_TRUE(InAbility());
    // Six frames of 0.1 have followed the one that entered the ability, so the clip stands near
    // 0.6. Had the second ask restarted it, the time would be close to zero.
    EXPECT_NEAR(0.6f, ability->_state->NormalizedTime(), 0.11f);
    // These six frames carry the clip past its one second.
    Step(6, 0.1f);
    EXPECT_TRUE(ability->IsFinished);
    // The clip's end has cleared the ask, so the following frame goes back to movement with no
    // further call.
    EXPECT_FALSE(character->UseAbility());
    Step(1, 0.1f);
    EXPECT_FALSE(InAbility());
    EXPECT_TRUE(movement->IsEntered);
}

TEST_F(MyCharacterTest, ClearingTheAskMidClipReturnsToMovementAndTheClipsEndNoLongerCounts) {
    Make(true);
    character->UseAbility(true);
    // Three frames leave the clip at no more than 0.3 of its length, well before its end.
    Step(3, 0.1f);
    ASSERT_TRUE(InAbility());
    character->UseAbility(false);
    Step(1, 0.1f);
    EXPECT_FALSE(InAbility());
    EXPECT_FALSE(ability->IsEntered);
    platform::AnimationState* clip = ability->_state.Get();
    ASSERT_NE(nullptr, clip);
    // Leaving the state drops the clip's end callback. If it stayed, the abandoned clip could
    // still finish the ability later.
    EXPECT_TRUE(clip->Events().OnEnd().IsEmpty());
    character->UseAbility(true);
    Step(1, 0.1f);
    EXPECT_TRUE(InAbility());
    // A new ask plays the clip from its start instead of going on from where it was left.
    EXPECT_NEAR(0.0f, ability->_state->NormalizedTime(), 0.11f);
}

TEST_F(MyCharacterTest, TheBlendIsFedByTheBodysLocalGroundVelocity) {
    Make(true);
    // The vertical 5 must not show up in the blend: local x goes to the parameter's x and local z
    // to its y. The body is unturned, so local and world axes agree here.
    body->SetVelocity({1, 5, 2});
    Step(1, 0.02f);
    ASSERT_TRUE(movement->_state);
    EXPECT_NEAR(1.0f, movement->_state->Parameter().x, 1e-4f);
    EXPECT_NEAR(2.0f, movement->_state->Parameter().y, 1e-4f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MyCharacterTest, ATransitionWithoutAMixerIsReportedAndFeedsNoBlend) {
    Make(false);
    body->SetVelocity({1, 0, 2});
    Step(1, 0.02f);
    EXPECT_FALSE(movement->_state);
    // Two frames have run, one in Make and one here, yet the error is logged once.
    EXPECT_EQ(std::vector<std::string>{MovementState::kNoMixerState}, log.Errors());
}

}  // namespace
}  // namespace qv

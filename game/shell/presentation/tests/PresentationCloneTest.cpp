/*
 * Builds one object with several components, changes both their authored fields and their run-time
 * state, then instantiates it and compares the copy. Authored values must match, while state
 * gathered by playing, placing or switching control must be back at its starting point. The
 * original is used before copying, since an untouched one could not show the difference.
 */
#include <gtest/gtest.h>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/gamemode/GamePhaseEnablers.h"
#include "game/shell/hud/VariableBoundWidgets.h"
#include "game/shell/presentation/FeedbackPlayers.h"
#include "game/shell/presentation/VisualHelpers.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using platform::SceneObject;

class PresentationCloneTest : public varnel::testing::ApplicationFixture {};

// Copies carry what an author set and start their own run-time state afresh.
TEST_F(PresentationCloneTest, ACopyCarriesTheAuthoredFieldsAndNoneOfTheRunTimeState) {
    SceneObject* original = SceneObject::Create("Widget");
    auto* button = original->AddComponent<BoolVariableDependentButton>();
    button->disabledColorMultiplier = 0.5f;
    button->changeColorOnDisable = true;
    // Moves the original away from the state a new button has, which the copy is expected to
    // report.
    button->IsControlling(false);
    auto* voice = original->AddComponent<PlayAudioClipOnEnterState>();
    voice->_playOnce = true;
    voice->_clips = {platform::DataAsset::Create<platform::AudioClip>("Hey")};
    voice->_audioSource = original->AddComponent<platform::AudioSource>();
    // Uses up the original's only play, so a later play by the copy shows that this was not
    // carried over.
    voice->CheckoutEnter(actor);
    voice->CheckoutExit();
    auto* placer = original->AddComponent<PlaceObjectsOnTransforms>();
    placer->_placedObject = platform::Template::Create("Post")->Root();
    placer->_transforms = {&SceneObject::Create("Spot")->GetTransform()};
    placer->Place();
    auto* enabler = original->AddComponent<EnableOnGameStart>();
    enabler->Delay = 1.5f;
    auto* bar = original->AddComponent<GameModeActorValueSliderDisplay>();
    bar->_inverse = true;
    bar->_lerpSpeed = 3.0f;

    SceneObject* copy = platform::Instantiate(original);
    auto* copiedButton = copy->GetComponent<BoolVariableDependentButton>();
    EXPECT_FLOAT_EQ(copiedButton->disabledColorMultiplier, 0.5f);
    EXPECT_TRUE(copiedButton->changeColorOnDisable);
    EXPECT_TRUE(copiedButton->IsControlling());
    auto* copiedVoice = copy->GetComponent<PlayAudioClipOnEnterState>();
    EXPECT_TRUE(copiedVoice->_playOnce);
    // The reference must lead to the copy's own source, not to the original's.
    ASSERT_EQ(copiedVoice->_audioSource.Get(), copy->GetComponent<platform::AudioSource>());
    // Only the increase matters, so the check holds whatever count the copied source begins with.
    const int heard = copiedVoice->_audioSource->OneShotCount();
    copiedVoice->CheckoutEnter(actor);
    EXPECT_EQ(copiedVoice->_audioSource->OneShotCount(), heard + 1) << "the copy has not played yet";
    auto* copiedPlacer = copy->GetComponent<PlaceObjectsOnTransforms>();
    EXPECT_EQ(copiedPlacer->_transforms.size(), 1u);
    EXPECT_TRUE(copiedPlacer->LastCreated().empty());
    EXPECT_FLOAT_EQ(copy->GetComponent<EnableOnGameStart>()->Delay, 1.5f);
    auto* copiedBar = copy->GetComponent<GameModeActorValueSliderDisplay>();
    EXPECT_TRUE(copiedBar->_inverse);
    EXPECT_FLOAT_EQ(copiedBar->_lerpSpeed, 3.0f);
}

}  // namespace
}  // namespace qv

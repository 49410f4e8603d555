/*
 * Checks what Instantiate carries over from a template whose states have already run. The
 * originals are authored, given data on the main and entered, so that they hold run-time state
 * worth losing. The copy must then show the authored fields, with references inside the template
 * pointing into the copy and references to assets left as they were. Its run-time state must look
 * as if it had never been entered.
 */
#include <gtest/gtest.h>

#include "framework/character/RodiLivingFSM.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/animation/RodiPlayAnimationState.h"
#include "framework/character/data/CharacterManifests.h"
#include "framework/character/movement/CharacterMotionStates.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateComponents.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using testing::Key;

class CloneTest : public testing::CharacterWorld {};

TEST_F(CloneTest, ACopyOfATemplateCarriesTheAuthoredFieldsAndStartsItsRunFresh) {
    platform::SceneObject* root = platform::SceneObject::Create("Template");
    auto* dying = root->AddComponent<EmptyState>();
    auto* machine = root->AddComponent<RodiLivingFSM>();
    machine->_dying.MonoState = dying;
    auto* redirect = root->AddComponent<RedirectedManifest>();
    // The redirect points at the object it sits on, which makes it a reference inside the
    // template. The copy's redirect is expected to name the copy and not this root.
    redirect->_manifestGO = root;

    auto* moments = root->AddComponent<RodiAnimationMomentState>();
    moments->_animPlayDataKey = Key("Attack");
    AnimPlayMoment hit;
    hit.MomentID = "Hit";
    hit.Moment = 0.5;
    moments->_momentSetups.push_back(hit);
    auto* play = root->AddComponent<RodiPlayAnimationState>();
    play->_layer = 2;

    // Run the originals so they carry run-time state.
    auto& playData = Keep<RodiAnimPlayDataSet>();
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        "Swing", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
    playData._useAsset = false;
    playData._playData._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
        "SwingT", [&](platform::ClipTransition& t) { t._clip = clip; });
    // The same play data is installed twice: under the key "Attack", which the moment state names,
    // and without a key, as the play state is given none.
    MBDataSetManifest::InstallDictionaryDataElement(*main, "Attack", playData);
    MBDataSetManifest::InstallData(*main, playData);
    auto& character = Keep<RodiAnimatedCharacterDataSet>();
    character._clipdeck = main->GetSceneObject()->AddComponent<platform::AnimationDeck>();
    MBDataSetManifest::InstallData(*main, character);
    // Makes the character data findable under the clip deck interface as well as under its own
    // type.
    MBDataSetRegistry<IClipdeckDataSet>::BindTo<RodiAnimatedCharacterDataSet>(*main, character);
    moments->Initialize(nullptr);
    moments->CheckoutEnter(main);
    play->CheckoutEnter(main);
    // These two guard the test itself. If the originals held no run-time state, the checks that
    // the copies hold none would pass without proving anything.
    ASSERT_TRUE(play->IsSwap());
    ASSERT_NE(moments->AnimPlayDataSet(), nullptr);

    platform::SceneObject* copy = platform::Instantiate(root);
    auto* copiedMoments = copy->GetComponent<RodiAnimationMomentState>();
    // The key is an asset outside the template, so original and copy share one instance.
    EXPECT_EQ(copiedMoments->_animPlayDataKey.Get(), moments->_animPlayDataKey.Get());
    ASSERT_EQ(copiedMoments->_momentSetups.size(), 1u);
    EXPECT_EQ(copiedMoments->_momentSetups[0].Moment, 0.5);
    EXPECT_FALSE(copiedMoments->IsRunning());
    EXPECT_EQ(copiedMoments->AnimPlayDataSet(), nullptr);
    // Compares addresses on purpose: a lookup table copied as it stands would still point at the
    // original's moments, with equal values hiding the mistake.
    EXPECT_EQ(copiedMoments->GetMoment("Hit"), &copiedMoments->_momentSetups[0]) << "its own table";

    auto* copiedPlay = copy->GetComponent<RodiPlayAnimationState>();
    EXPECT_EQ(copiedPlay->_layer, 2);
    EXPECT_FALSE(copiedPlay->IsSwap());
    // The dying state was a component of the template's root, so the copied machine must hold the
    // copy's own EmptyState.
    EXPECT_EQ(copy->GetComponent<RodiLivingFSM>()->_dying.MonoState.Get(), copy->GetComponent<EmptyState>());
    EXPECT_EQ(copy->GetComponent<RedirectedManifest>()->_manifestGO.Get(), copy);
}

}  // namespace
}  // namespace varnel

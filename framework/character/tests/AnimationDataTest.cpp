/*
 * Tests the animation data that a main carries and the state that plays it. The fixture chains
 * assets together, from clip to transition to play data setup, and puts an animation deck on the
 * main. InstallCharacter feeds these through the manifests, after which RodiPlayAnimationState can
 * be entered on that main. Other tests install data sets directly to check copying and the
 * library's look-ups by id, or have the editor set-up locate the deck.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/AnimationManifests.h"
#include "framework/character/animation/RodiPlayAnimationState.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/math/AnimationCurve.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

class AnimationDataTest : public testing::CharacterWorld {
  protected:
    // Each asset refers to the one made just before it, so the order of these steps is fixed.
    AnimationDataTest() {
        clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Swing", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        transition = platform::DataAsset::Create<platform::ClipTransition>(
            "SwingT", [&](platform::ClipTransition& t) { t._clip = clip; });
        setup = platform::DataAsset::Create<ClipdeckPlayDataSetup>(
            "SwingSetup",
            [&](ClipdeckPlayDataSetup& s) { s._clipdeckPlayData._clipdeckTransition = transition; });
        deck = main->GetSceneObject()->AddComponent<platform::AnimationDeck>();
        deck->SetEnabled(false);
    }
    // The main's play data and character data, as the character manifests install them.
    RodiAnimPlayDataSet& InstallCharacter() {
        // Installs the deck first and then one play data entry. The returned reference points into
        // the manifest's own list, so it holds only as long as that entry stays in place.
        auto* animated = main->GetSceneObject()->AddComponent<RodiAnimatedCharacterManifest>();
        animated->_data.DataSet._clipdeck = deck;
        animated->InstallManifestData(*main);
        auto* plays = main->GetSceneObject()->AddComponent<RodiAnimPlayManifest>();
        plays->_attributeList.emplace_back().DataSet._playDataSetup = setup;
        plays->InstallManifestData(*main);
        return plays->_attributeList.front().DataSet;
    }

    // None of these has an initialiser, so they are usable only once the constructor has set them.
    platform::AnimationClip* clip;
    platform::ClipTransition* transition;
    ClipdeckPlayDataSetup* setup;
    platform::AnimationDeck* deck;
};

TEST_F(AnimationDataTest, EachMainGetsItsOwnCopyOfTheSetupAndAnInlineDescriptionStays) {
    auto& fromAsset = Keep<RodiAnimPlayDataSet>();
    fromAsset._playDataSetup = setup;
    // Copied before either set is installed, so both start from the same asset and any difference
    // afterwards comes from InstallData.
    auto& second = Keep<RodiAnimPlayDataSet>(fromAsset);
    MBDataSetManifest::InstallData(*main, fromAsset);
    auto* other = State<testing::TickingActor>("Other");
    other->InitializeIfNot();
    MBDataSetManifest::InstallData(*other, second);
    // The play data objects have different addresses, yet the transition inside is still the same
    // asset: the description is copied, not what it refers to.
    EXPECT_NE(&fromAsset.PlayData(), &second.PlayData());
    EXPECT_NE(&fromAsset.PlayData(), &setup->PlayData());
    EXPECT_EQ(second.PlayData().ClipdeckTransition(), transition);

    auto& inline_ = Keep<RodiAnimPlayDataSet>();
    inline_._useAsset = false;
    // The asset is set here too, so the check shows that _useAsset decides which description is
    // used and not whether an asset is present.
    inline_._playDataSetup = setup;
    inline_._playData._key = "Own";
    auto* third = State<testing::TickingActor>("Third");
    third->InitializeIfNot();
    MBDataSetManifest::InstallData(*third, inline_);
    EXPECT_EQ(inline_.PlayData().Key(), "Own");
}

TEST_F(AnimationDataTest, EnteringAgainAndAgainAlternatesTheNormalAndTheSwapState) {
    RodiAnimPlayDataSet& playData = InstallCharacter();
    auto* state = State<RodiPlayAnimationState>();
    std::vector<std::string> played;
    // Three rounds are needed: the second shows the change to the swap state and the third that
    // the normal state is used again instead of yet another one.
    for (int i = 0; i < 3; ++i) {
        state->CheckoutEnter(main);
        played.push_back(playData.PlayData().PrimeState()->Key());
        state->CheckoutExit();
    }
    EXPECT_EQ(played, (Strings{"SwingT", "SwingTSwapBased", "SwingT"}));
}

TEST_F(AnimationDataTest, TheWeightCurveIsClampedAndTheLayerIsClearedOnExit) {
    RodiAnimPlayDataSet& playData = InstallCharacter();
    auto* state = State<RodiPlayAnimationState>();
    state->_layer = 1;
    state->_animateWeightCurve = true;
    // The curve is -1 + 4t, which leaves the 0 to 1 range at both ends. Time 0.1 gives -0.6 and is
    // clamped to 0, 0.375 gives 0.5 and passes through, 0.5 gives exactly 1, and 0.9 gives 2.6 and
    // is clamped to 1.
    state->_weightCurve = platform::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 3.0f);
    state->CheckoutEnter(main);
    platform::AnimationState* prime = playData.PlayData().PrimeState();
    struct Case {
        float time;
        float weight;
    };
    for (Case c : {Case{0.1f, 0.0f}, Case{0.5f, 1.0f}, Case{0.375f, 0.5f}, Case{0.9f, 1.0f}}) {
        // The time is set just before the step, so the weight read afterwards belongs to this
        // point of the curve.
        prime->SetNormalizedTime(c.time);
        Step();
        EXPECT_FLOAT_EQ(deck->Layer(1).Weight(), c.weight) << c.time;
    }
    state->CheckoutExit();
    EXPECT_EQ(deck->Layer(1).Weight(), 0.0f);
    // At 0.5 the curve would give a weight of 1, so a weight still at 0 shows that the state has
    // stopped writing to the layer.
    prime->SetNormalizedTime(0.5f);
    Step();
    EXPECT_EQ(deck->Layer(1).Weight(), 0.0f) << "no longer updated";
}

TEST_F(AnimationDataTest, TheEditorFindsTheAnimationComponentOrAddsOneBesideTheFirstAnimator) {
    RodiClipdeckDataSet found;
    found.ConfigureEditorData(main);
    EXPECT_EQ(found.Clipdeck(), deck);

    // This actor has no deck, and its animator sits on a child object. The new deck must land on
    // that child and not on the actor itself.
    auto* bare = State<testing::TickingActor>("Bare");
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->GetTransform().SetParent(bare->GetTransform());
    model->AddComponent<platform::Animator>();
    RodiClipdeckDataSet added;
    added.ConfigureEditorData(bare);
    ASSERT_NE(added.Clipdeck(), nullptr);
    EXPECT_EQ(added.Clipdeck()->GetSceneObject(), model);
}

TEST_F(AnimationDataTest, TheLibraryLogsEachFailedLookUpAndSetsMatchingMixers) {
    auto& library = Keep<RodiAnimationLibraryDataSet>();
    MBDataSetManifest::InstallData(*main, library);
    // Nothing is stored under Run yet, so the look-up fails at its first step, the transition.
    library.SetStateParameter<float>("Run", 0.5f, true);
    EXPECT_EQ(log.Errors(), (Strings{"Hero animation library doesn't contain Transition with Run id"}));

    auto* mixerTransition = platform::DataAsset::Create<platform::LinearMixerTransition>(
        "RunMixer", [&](platform::LinearMixerTransition& t) { t._clips = {clip}; });
    // A transition with a null state gets past the first step and fails at the second, which has
    // its own message.
    library.InsertState("Run", mixerTransition, nullptr);
    library.SetStateParameter<float>("Run", 0.5f, true);
    EXPECT_EQ(log.Errors().back(),
              "Hero animation library doesn't contain State for transition with animation id Run");

    platform::AnimationState* mixer = deck->Layer(0).GetOrCreateState(*mixerTransition);
    // Inserting under the same id again supplies the missing state, and the parameter now reaches
    // the mixer.
    library.InsertState("Run", mixerTransition, mixer);
    library.SetStateParameter<float>("Run", 0.5f, true);
    EXPECT_EQ(static_cast<platform::MixerState<float>*>(mixer)->Parameter(), 0.5f);
    // Clearing the log lets the next check see only what the mismatched calls report.
    log.Clear();
    // The mixer takes a float, so a Vector2 cannot be applied. With the last argument false the
    // mismatch passes silently, and with true it is logged as an error.
    library.SetStateParameter<platform::Vector2>("Run", platform::Vector2(1, 1), false);
    EXPECT_TRUE(log.Errors().empty());
    library.SetStateParameter<platform::Vector2>("Run", platform::Vector2(1, 1), true);
    EXPECT_EQ(log.Errors(),
              (Strings{"Hero library contains Transition and State for Run but returned state type is "
                       "not matching with param type, if this is not a required operation set "
                       "requireParamType to false"}));
}

}  // namespace
}  // namespace varnel

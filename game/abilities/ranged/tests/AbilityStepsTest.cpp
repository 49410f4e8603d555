/*
 * Runs grenade casts in a staged scene to check that animation copies alternate, then checks who
 * raises the feedback event and where a copied ability template's references point. The swap test
 * makes its casts through one helper that enters, steps and exits a state and returns the
 * animation state it played. The other two tests call the feedback step and the template copy
 * directly, without casting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/abilities/ranged/GroundAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using testing::kFrame;

class AbilityStepsTest : public platform::testing::WorldFixture {
  protected:
    AbilityStepsTest() {
        scene.Stage();
        // One clip and one transition serve every thrower, so a difference between two played
        // states comes from the swap and not from different assets.
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Throw", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        transition = platform::DataAsset::Create<platform::ClipTransition>(
            "ThrowT", [&](platform::ClipTransition& t) { t._clip = clip; });
    }
    GrenadeAbilityState* Thrower() {
        return scene.Ability<GrenadeAbilityState, GrenadeAbilityDataManifest>(
            [&](GrenadeAbilityDataManifest& m, GrenadeAbilityState&) {
                m._data._abilityAnimPlay._clipdeckTransition = transition;
            });
    }
    // One whole cast; answers the animation state it played.
    const platform::AnimationState* Cast(GrenadeAbilityState& state) {
        varnel::IMainBehaviour* main = state.GetSceneObject()->GetComponent<testing::PooledAbilityMain>();
        // The state enters on the main of its own object, not on the scene's ability main, so two
        // throwers keep separate data sets.
        state.CheckoutEnter(main);
        // Read during this cast, because a later cast on the same main changes the answer, as a1
        // and a2 show.
        const platform::AnimationState* played =
            main->GetDataSet<GrenadeAbilityDataSet>().AbilityAnimPlay().PrimeState();
        Step(20, kFrame);
        state.CheckoutExit();
        return played;
    }

    testing::RangedScene scene;
    platform::ClipTransition* transition = nullptr;
};

TEST_F(AbilityStepsTest, ConsecutiveCastsOfOnePooledMainAlternateTheSwapCopies) {
    GrenadeAbilityState* first = Thrower();
    GrenadeAbilityState* second = Thrower();
    const platform::AnimationState* a1 = Cast(*first);
    const platform::AnimationState* b1 = Cast(*second);
    // The second thrower has cast in between. If both shared one swap flag, its cast would already
    // have got the other copy and b1 would differ from a1.
    const platform::AnimationState* a2 = Cast(*first);
    const platform::AnimationState* a3 = Cast(*first);
    // Without this check, two null states would pass the equality below.
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1, b1) << "each pooled copy starts on the first copy";
    EXPECT_NE(a1, a2);
    EXPECT_EQ(a1, a3);
}

TEST_F(AbilityStepsTest, FeedbackIsRaisedOnlyForThePlayerOrAnOccupiedHost) {
    auto* feedback = platform::DataAsset::Create<varnel::EventSignalContainer>("Feedback");
    int raised = 0;
    feedback->Register(varnel::EventAction::FromLambda(&scene.token, 9, [&] { ++raised; }));
    struct Case {
        std::vector<std::string> tags;
        int raises;
    } cases[] = {{{}, 0}, {{"Enemy", "Living"}, 0}, {{"Player"}, 1}, {{"Occupied"}, 1}};
    for (const Case& c : cases) {
        // A new user for each case keeps tags from carrying over: a "Player" tag left from the
        // third case would hide a failure of "Occupied" in the fourth.
        testing::RangedActor user = scene.Actor("User", {0, 0, 0}, "Enemy");
        for (const std::string& tag : c.tags) user.main->AddTag(tag);
        raised = 0;
        AbilitySteps::Feedback(feedback, user.main);
        EXPECT_EQ(raised, c.raises) << c.tags.size();
    }
    raised = 0;
    AbilitySteps::Feedback(nullptr, scene.shooter.main);
    AbilitySteps::Feedback(feedback, nullptr);
    EXPECT_EQ(raised, 0);
}

TEST_F(AbilityStepsTest, ACopyOfAnAbilityTemplateCarriesItsDataAndPointsIntoItself) {
    platform::Template* made = platform::Template::Create("Gun");
    platform::SceneObject* root = made->Root();
    auto* manifest = root->AddComponent<GunAbilityDataManifest>();
    manifest->_data._audioSource = root->AddComponent<platform::AudioSource>();
    manifest->_data._clip = platform::DataAsset::Create<platform::AudioClip>("Shot");
    platform::SceneObject* copy = platform::Instantiate(made);
    auto* copied = copy->GetComponent<GunAbilityDataManifest>();
    // The clip is a shared asset, so the copy keeps the same pointer. The audio source is a
    // component inside the template, so the copy must refer to the one on its own object.
    EXPECT_EQ(copied->_data.Clip(), manifest->_data.Clip());
    EXPECT_EQ(copied->_data.AudioSource(), copy->GetComponent<platform::AudioSource>());
}

}  // namespace
}  // namespace qv

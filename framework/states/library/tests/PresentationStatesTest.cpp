/*
 * Runs states that drive sound, canvas groups, images, text, particles and animators, and checks
 * what each leaves on the component it drives. A test creates the target components, adds a state
 * to the actor's own scene object, fills its fields and then calls CheckoutEnter with the actor.
 * Targets reach a state either as a direct reference or through a key bound in the actor's
 * blackboard. Signals, variable writes and Step then act on the running state, and CheckoutExit
 * shows what stops and what stays behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/serialization/tests/CommaDecimalLocale.h"
#include "framework/states/library/AudioPlayerState.h"
#include "framework/states/library/PresentationStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
namespace {

using platform::SceneObject;

class PresentationStatesTest : public testing::LibraryFixture {
  protected:
    // MakeActor gives the actor its blackboard, so Board() is valid from the first line of a test
    // body.
    PresentationStatesTest() { actor = MakeActor("Hero"); }
    // Keys must be bound in this blackboard, because the states receive this actor on entry and
    // look their variables up through it.
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    template <class S>
    S* AddState() {
        return actor->GetSceneObject()->AddComponent<S>();
    }
    // Sets the source and the cooldown before entry. The caller still has to enter the player; a
    // cooldown of 0 suits tests that are not about timing.
    AudioPlayerState* MakePlayer(float cooldown) {
        auto* player = AddState<AudioPlayerState>();
        player->_audioSource = actor->GetSceneObject()->AddComponent<platform::AudioSource>();
        player->_cooldown.SetDuration(cooldown);
        return player;
    }
    testing::TickingActor* actor;
};

// With a cooldown of 0.5 s, a request at 0 s plays, one at 0.2 s is dropped rather than queued,
// and one at 0.6 s plays. Time spent outside the state does not count, while a new entry clears
// whatever cooldown is left.
TEST_F(PresentationStatesTest, ThePlayerHonoursOneRequestPerCooldownAndItsCooldownRunsOnlyWhileItRuns) {
    AudioPlayerState* player = MakePlayer(0.5f);
    auto* clip = platform::DataAsset::Create<platform::AudioClip>("Hit");
    player->CheckoutEnter(actor);
    player->PlayOneShot(clip, 0.7f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 1);
    // The volume of the request reaches the source unchanged, which is why the first call uses 0.7
    // instead of the 1.0 used later.
    EXPECT_EQ(player->_audioSource->LastOneShotVolume(), 0.7f);
    Step(1, 0.2f);
    player->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 1) << "0.2 s after the first";
    // Two more frames bring the total to 0.2 + 0.4 = 0.6 s, just past the cooldown.
    Step(2, 0.2f);
    player->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 2) << "0.6 s after the first";

    player->CheckoutExit();
    // These 2 s would cover the 0.5 s cooldown four times over if it still advanced after the
    // exit.
    Step(10, 0.2f);
    player->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 2) << "a stopped player's cooldown does not advance";
    // No frame passes between the refused request and this entry, so the next sound can be due
    // only to the entry itself.
    player->CheckoutEnter(actor);
    player->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 3) << "entry makes it ready at once";
}

TEST_F(PresentationStatesTest, ARandomPlayTakesAListedClipAndAnEmptyListIsOneErrorAndNoSound) {
    AudioPlayerState* player = MakePlayer(0.0f);
    player->CheckoutEnter(actor);
    player->PlayFromListRandom(0.5f);
    // Comparing the whole error list proves that exactly one error was logged. The player's own
    // text at the end tells which component is misconfigured.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"AudioPlayerState has no clips to play from: " +
                                                      player->ToString()}));
    EXPECT_EQ(player->_audioSource->OneShotCount(), 0);

    auto* a = platform::DataAsset::Create<platform::AudioClip>("A");
    auto* b = platform::DataAsset::Create<platform::AudioClip>("B");
    player->_clips = {a, b};
    // A frame separates the two requests, so the second does not depend on whether the failed one
    // touched the cooldown.
    Step();
    player->PlayFromListRandom(0.5f);
    EXPECT_EQ(player->_audioSource->OneShotCount(), 1);
    // The pick is random, so either listed clip is accepted.
    EXPECT_TRUE(player->_audioSource->LastOneShot() == a || player->_audioSource->LastOneShot() == b);
}

// One group is listed directly and the other is found through a blackboard key; one raise has to
// reach both. Properties without an override keep the value the group already had.
TEST_F(PresentationStatesTest, OnlyOverridablePropertiesOfCanvasGroupsChangeAtEachRaise) {
    auto* signal = platform::DataAsset::Create<EventSignalContainer>("Fade");
    auto* direct = SceneObject::Create("Direct")->AddComponent<platform::CanvasGroup>();
    auto* held = SceneObject::Create("Held")->AddComponent<platform::CanvasGroup>();
    for (platform::CanvasGroup* group : {direct, held}) {
        // Values set by hand that must survive the raise, since the state overrides nothing but
        // the alpha.
        group->interactable = false;
        group->ignoreParentGroups = true;
    }
    auto* state = AddState<OnEventSetValuesCanvasGroupList>();
    state->_event = signal;
    state->_canvasGroups = {direct};
    state->_canvasGroupList.List.resize(1);
    state->_canvasGroupList.List[0].Key =
        Bind<CanvasGroupCVK>(Board(), "held", platform::Ref<platform::CanvasGroup>(held));
    // The first member switches the override on and the second is the value to write.
    state->_alpha = {true, 0.5f};
    state->CheckoutEnter(actor);
    EXPECT_EQ(direct->alpha, 1.0f) << "nothing before a raise";
    signal->Raise();
    for (platform::CanvasGroup* group : {direct, held}) {
        EXPECT_EQ(group->alpha, 0.5f);
        EXPECT_FALSE(group->interactable);
        EXPECT_TRUE(group->blocksRaycasts);
        EXPECT_TRUE(group->ignoreParentGroups);
    }
    state->CheckoutExit();
    // Puts the alpha back to 1, so that a raise still handled after the exit would show up as 0.5.
    direct->alpha = 1.0f;
    signal->Raise();
    EXPECT_EQ(direct->alpha, 1.0f);

    // The entry variant needs no signal and writes during CheckoutEnter. Its alpha override is
    // left off, so the group keeps its 1.0 while interactable turns true.
    auto* onEnter = AddState<OnEnterSetValuesCanvasGroupList>();
    onEnter->_canvasGroups = {direct};
    onEnter->_isInteractable = {true, true};
    onEnter->CheckoutEnter(actor);
    EXPECT_TRUE(direct->interactable);
    EXPECT_EQ(direct->alpha, 1.0f);
}

// The colour brings an alpha of 1 and the separate alpha then replaces it with 0.2. In the reverse
// order the colour would overwrite the 0.2 and the image would end opaque.
TEST_F(PresentationStatesTest, AnImageTakesTheColourThenTheAlpha) {
    auto* image = SceneObject::Create("Image")->AddComponent<platform::Image>();
    auto* state = AddState<OnEnterSetValuesImageList>();
    state->_images = {image};
    state->_color = {true, platform::Color(1, 0, 0, 1)};
    state->_alpha = {true, 0.2f};
    state->CheckoutEnter(actor);
    EXPECT_EQ(image->color, platform::Color(1, 0, 0, 0.2f));
    EXPECT_FALSE(state->IsFinished());
}

// The label follows the variable while the state runs, without a Step between the write and the
// check. Exit ends the updates but does not clear the text.
TEST_F(PresentationStatesTest, AFloatIsShownInThePlayersCultureAndKeptAfterExit) {
    auto* text = SceneObject::Create("Label")->AddComponent<platform::Text>();
    auto* key = Bind<floatCVK>(Board(), "value", 2.5f);
    auto* display = AddState<FloatVariableTextDisplay>();
    display->_variable.Key = key;
    display->_text = text;
    display->CheckoutEnter(actor);
    EXPECT_EQ(text->GetText(), "2.5");
    {
        // The block limits the comma locale to the two writes inside it.
        testing::CommaDecimalLocale comma;
        // One third has no short decimal form, so it fixes the number of digits shown: seven after
        // the separator.
        key->Get(Board())->SetValue(1.0f / 3.0f);
        EXPECT_EQ(text->GetText(), "0,3333333");
        key->Get(Board())->SetValue(2.5f);
        EXPECT_EQ(text->GetText(), "2,5");
    }
    display->CheckoutExit();
    key->Get(Board())->SetValue(7.0f);
    // The text keeps its comma although the locale's scope is over, because it was formatted at
    // the last write and not again since.
    EXPECT_EQ(text->GetText(), "2,5");
}

TEST_F(PresentationStatesTest, ParticlesPlayWhileRunningAndTriggersAndClipsStartOnEntry) {
    auto* particles = actor->GetSceneObject()->AddComponent<platform::ParticleSystem>();
    auto* animator = actor->GetSceneObject()->AddComponent<platform::Animator>();
    auto* source = actor->GetSceneObject()->AddComponent<platform::AudioSource>();
    auto* particleState = AddState<ActivationPlayParticleState>();
    particleState->_particle = particles;
    auto* held = AddState<AnimatorSetTriggerOnEnter>();
    held->_animatorCVK = Bind<AnimatorCVK>(Board(), "animator", platform::Ref<platform::Animator>(animator));
    held->_trigger = "Open";
    auto* field = AddState<OnEnterSetTriggerAnimatorState>();
    // Both trigger states reach the same animator through one key, so the two differently named
    // triggers show that each state did its part.
    field->_animator.Key = held->_animatorCVK;
    field->_trigger = "Close";
    auto* audio = AddState<OnEnterPlayAudioState>();
    audio->_audioSource = source;
    audio->_clip = platform::DataAsset::Create<platform::AudioClip>("Door");

    // The four states share a base class, which lets one loop enter them all.
    for (MonoStateComponent* state : std::vector<MonoStateComponent*>{particleState, held, field, audio}) {
        state->CheckoutEnter(actor);
    }
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
    EXPECT_TRUE(animator->IsTriggerSet("Close"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), audio->_clip.Get());
    EXPECT_FALSE(held->IsFinished());
    // The two trigger states differ here: this one finishes on entry, as the audio state does,
    // while the other goes on running.
    EXPECT_TRUE(field->IsFinished() && audio->IsFinished());
    particleState->CheckoutExit();
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace varnel

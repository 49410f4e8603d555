/*
 * Tests the states that play an animation or react to its end, and the component that starts one
 * when its object comes up. States find the deck, clips and play data through blackboard keys, and
 * flags bound there show whether they consider themselves busy. Each test enters a state on the
 * running hero, steps frames past the one-second clip and checks the flags, end counts and finish.
 * Frames last 0.1 s, so eleven of them reach 1.1 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/AnimationPlayerStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {
namespace {

// Counts end notifications through a bound member function, in the role of a listener that the
// state under test knows nothing about.
struct Ender : platform::LifetimeToken {
    void OnEnd() { ++ends; }
    platform::AnimationEndCallbacks::Callback Callback() {
        return platform::AnimationEndCallbacks::Callback::Bind<&Ender::OnEnd>(*this);
    }
    int ends = 0;
};

class AnimationPlayerStatesTest : public testing::AnimationFixture {
  protected:
    AnimationPlayerStatesTest() {
        deckKey = Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
        // The stop tests need a hero that is already running, or its stopping would show nothing.
        hero->Begin();
    }
    ClipdeckComponentCVK* deckKey;
};

TEST_F(AnimationPlayerStatesTest, TheClipPlayerReportsTheEndAndKeepsOtherEndListeners) {
    auto* clip = Clip("Wave");
    auto* busy = Bind<boolCVK>("busy", false);
    auto* state = platform::SceneObject::Create("Player")->AddComponent<GenericAnimationPlayerState>();
    state->_clip.Key = Bind<AnimationClipCVK>("clip", platform::Ref<platform::AnimationClip>(clip));
    state->_clipdeckCVK = deckKey;
    state->_isBusyAnimatingCVK = busy;
    state->_noTransition = true;
    state->_finishStateOnAnimationEnd = true;
    int ended = 0;
    state->onAnimationEnded().Add(state, "count", [&] { ++ended; });
    Ender other;
    // The clip is already playing with a foreign listener attached when the state enters. Three
    // frames bring it to 0.3 s, so a time of 0 after entry shows that the state restarted it.
    deck->Play(*clip)->Events().OnEnd().Add(other.Callback());
    Frames(3);
    state->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(state->PlayedState()->Time(), 0.0f) << "from the start";
    EXPECT_TRUE(busy->Get(*board)->Value());
    Frames(11);
    EXPECT_FALSE(busy->Get(*board)->Value());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_EQ(other.ends, 1) << "an end listener added before the play is kept";
    state->CheckoutExit();
    // Rewinding gives the played state another end to reach within 1.1 s; a handler still attached
    // would raise the count to 2.
    state->PlayedState()->SetTime(0.0f);
    Frames(11);
    EXPECT_EQ(ended, 1) << "left: its handler is gone";
}

TEST_F(AnimationPlayerStatesTest, ThePlayDataPlayerFinishesAtTheEndOfItsState) {
    // The setup is a temporary that is gone after this statement; the shared play data lives on
    // and is bound below.
    auto data = ClipdeckPlayDataSetup().CreateSharedPlayDataInstance();
    data->_clipdeckTransition = Transition("Swing");
    auto* playing = Bind<boolCVK>("playing", false);
    auto* state = platform::SceneObject::Create("Player")->AddComponent<PlayClipdeckAnimationState>();
    state->_clipdeckComponent.Key = deckKey;
    state->_animation.Key = Bind<ClipdeckPlayDataCVK>("swing", data);
    state->_isAnimationPlaying.Key = playing;
    state->CheckoutEnter(hero);
    EXPECT_TRUE(playing->Get(*board)->Value());
    Frames(11);
    EXPECT_FALSE(playing->Get(*board)->Value());
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(AnimationPlayerStatesTest, ThePlayDataPlayerFinishesAgainOnEveryEntry) {
    auto data = ClipdeckPlayDataSetup().CreateSharedPlayDataInstance();
    data->_clipdeckTransition = Transition("Swing");
    auto* state = platform::SceneObject::Create("Player")->AddComponent<PlayClipdeckAnimationState>();
    state->_clipdeckComponent.Key = deckKey;
    state->_animation.Key = Bind<ClipdeckPlayDataCVK>("swing", data);
    // The same state and play data are used three times. The check at 0.5 s catches a finish or a
    // play time left over from the previous entry, and the one at 1.1 s shows that the end is
    // heard anew.
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        state->CheckoutEnter(hero);
        Frames(5);
        EXPECT_FALSE(state->IsFinished()) << "half way through its animation";
        Frames(6);
        EXPECT_TRUE(state->IsFinished());
        state->CheckoutExit();
    }
}

TEST_F(AnimationPlayerStatesTest, ActorsStopAfterTheirTimerOrAtTheAnimationsEnd) {
    auto* timed = platform::SceneObject::Create("Timed")->AddComponent<StopActorAfterTimerState>();
    timed->_timer.SetDuration(0.0f);
    timed->CheckoutEnter(hero);
    EXPECT_TRUE(hero->IsRunning());
    Frames(1);
    EXPECT_FALSE(hero->IsRunning()) << "a timer of no duration stops on the first update";
    timed->CheckoutExit();

    // The timer has just stopped the hero, so it has to begin again before the second stopper can
    // be observed.
    hero->Begin();
    auto data = ClipdeckPlayDataSetup().CreateSharedPlayDataInstance();
    data->_clipdeckTransition = Transition("Die");
    int ends = 0;
    // Registered before the stopper enters, so a count of 1 shows that the stopper added its own
    // listener without replacing this one.
    data->onEnd().Add(data.get(), "count", [&](ClipdeckPlayData&) { ++ends; });
    data->PlayOnClipdeck(*deck);
    auto* stopper = platform::SceneObject::Create("Stopper")->AddComponent<StopActorOnAnimationFinishState>();
    stopper->_playData.Key = Bind<ClipdeckPlayDataCVK>("die", data);
    stopper->CheckoutEnter(hero);
    Frames(11);
    EXPECT_FALSE(hero->IsRunning());
    EXPECT_EQ(ends, 1) << "the play data keeps its own end";
}

TEST_F(AnimationPlayerStatesTest, AStartPlaysTheSetupOnItsMaskedLayer) {
    auto* mask = platform::DataAsset::Create<platform::AvatarMask>("Upper");
    auto* object = platform::SceneObject::Create("Start");
    // The fields are filled in while the object is inactive, so that the start, which needs the
    // deck, setup, layer and mask, cannot run before they are set.
    object->SetActive(false);
    auto* starter = object->AddComponent<PlayAnimationAtStart>();
    starter->_avatarMask = mask;
    starter->_layer = 1;
    starter->_clipdeck = deck;
    starter->_setup = Setup(Transition("Idle"));
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(deck->Layer(1).Mask(), mask);
    EXPECT_FLOAT_EQ(deck->Layer(1).Weight(), 1.0f);
    ASSERT_NE(deck->Layer(1).CurrentState(), nullptr);
    // The state's key is the transition's name, which Setup copies into the play data.
    EXPECT_EQ(deck->Layer(1).CurrentState()->Key(), "Idle");
}

}  // namespace
}  // namespace varnel

/*
 * Checks how an AnimationDeck plays, advances, restarts and stops states, and when their events
 * fire. The tests share a one-second clip and a transition that plays it at speed 2 with a "Hit"
 * event halfway. Most drive time by calling Evaluate with exact steps, so the expected times can
 * be worked out by hand. Callbacks append to a Listener, whose list shows both how often and in
 * what order they came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationDeck.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

// Keeps named events and ends in one list, so a comparison also checks their order. The callbacks
// are bound to this object, which is why it derives from LifetimeToken.
struct Listener : LifetimeToken {
    void OnNamed(const std::string& name) { heard.push_back(name); }
    void OnEnd() { heard.push_back("end"); }
    std::vector<std::string> heard;
};

class AnimationDeckTest : public testing::WorldFixture {
  protected:
    AnimationDeckTest() {
        // The clip has to exist before the transition, whose setup reads it through the captured
        // fixture. With a length of 1, time and normalized time are the same number.
        clip = DataAsset::Create<AnimationClip>("Swing", [](AnimationClip& c) { c.SetLength(1.0f); });
        transition = DataAsset::Create<ClipTransition>("SwingT", [&](ClipTransition& t) {
            t._clip = clip;
            t._speed = 2.0f;
            t._events.Add("Hit", 0.5f);
        });
    }
    AnimationDeck* deck = SceneObject::Create("Rig")->AddComponent<AnimationDeck>();
    AnimationClip* clip;
    ClipTransition* transition;
};

TEST_F(AnimationDeckTest, StatesAdvanceByFrameTimeSpeedAndGraphSpeed) {
    AnimationState* state = deck->Play(*transition);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(deck->FindState("SwingT"), state);
    EXPECT_EQ(deck->Layer(0).CurrentState(), state);
    deck->SetGraphSpeed(0.5f);
    // 0.25 s at transition speed 2 and graph speed 0.5 moves the state by 0.25.
    deck->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 0.25f);
    EXPECT_EQ(deck->Play(*transition), state) << "a second play reuses the table's state";
}

TEST_F(AnimationDeckTest, AStatesEffectiveSpeedIsItsOwnTimesItsLayersAndItsDecks) {
    AnimationState* state = deck->Play(*transition);
    deck->SetGraphSpeed(0.5f);
    deck->Layer(0).SetSpeed(3.0f);
    // 2 from the transition, 3 from the layer and 0.5 from the deck multiply to 3, so the 0.1 s
    // step below adds 0.3.
    EXPECT_FLOAT_EQ(state->EffectiveSpeed(), 3.0f);
    deck->Evaluate(0.1f);
    EXPECT_FLOAT_EQ(state->Time(), 0.3f) << "the time advances at the effective speed";
    deck->Layer(0).SetSpeed(0.0f);
    EXPECT_EQ(state->EffectiveSpeed(), 0.0f);
}

TEST_F(AnimationDeckTest, NamedEventsAndTheEndFireOncePerCrossing) {
    Listener listener;
    AnimationState* state = deck->Play(*transition);
    // Replaces the transition's speed of 2, so each step below moves the state by exactly 0.3.
    state->SetSpeed(1.0f);
    // Index 0 is the "Hit" event, the only one the transition adds.
    state->Events().SetCallback(0, AnimationEventSequence::Callback::Bind<&Listener::OnNamed>(listener));
    state->Events().OnEnd().Add(AnimationEndCallbacks::Callback::Bind<&Listener::OnEnd>(listener));
    // The time runs to 1.8: the second step crosses 0.5 and the fourth crosses 1. The last two
    // steps lie past the end and must raise nothing more.
    for (int i = 0; i < 6; ++i) deck->Evaluate(0.3f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Hit", "end"}));
    state->SetNormalizedTime(0.0f);
    // One step from 0 to 1 both passes the event and lands on the end, and the two must be heard
    // in that order.
    deck->Evaluate(1.0f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Hit", "end", "Hit", "end"}))
        << "a rewind crosses both again";
}

TEST_F(AnimationDeckTest, APlayRestartsAStateThatRanToItsEndAndLeavesOneShortOfItWhereItStands) {
    struct Case {
        FadeMode mode;
        float playedFor;
        float timeAfterReplay;
    };
    // Reaching the length exactly counts as having ended, as the 1.0 case shows. FromStart is the
    // exception to the rule in the test's name: it goes back to 0 even from 0.25.
    const Case cases[] = {
        {FadeMode::FixedSpeed, 0.25f, 0.25f},       {FadeMode::FixedSpeed, 1.5f, 0.0f},
        {FadeMode::FixedDuration, 1.0f, 0.0f},      {FadeMode::NormalizedSpeed, 0.75f, 0.75f},
        {FadeMode::NormalizedDuration, 2.0f, 0.0f}, {FadeMode::FromStart, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " after " << c.playedFor);
        // A fresh deck per case keeps the time and state of one case out of the next.
        auto* own = SceneObject::Create("Own")->AddComponent<AnimationDeck>();
        AnimationState* state = own->Play(*clip, 0.0f, c.mode);
        own->Evaluate(c.playedFor);
        EXPECT_EQ(own->Play(*clip, 0.0f, c.mode), state);
        EXPECT_FLOAT_EQ(state->Time(), c.timeAfterReplay);
        EXPECT_TRUE(state->IsPlaying());
    }
}

TEST_F(AnimationDeckTest, ATransitionPlayedAgainAfterItsEndEndsAgainEachTime) {
    Listener listener;
    AnimationState* played = nullptr;
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        played = deck->Play(*transition);
        // The transition's events replace the state's, so each play listens anew.
        played->Events().OnEnd().Add(AnimationEndCallbacks::Callback::Bind<&Listener::OnEnd>(listener));
        // At speed 2 the three steps bring the state to 0.6, 1.2 and 1.8, so the end falls in the
        // second one and the third checks that it isn't raised again.
        deck->Evaluate(0.3f);
        EXPECT_EQ(listener.heard.size(), static_cast<size_t>(play - 1)) << "not yet at its end";
        deck->Evaluate(0.3f);
        EXPECT_EQ(listener.heard.size(), static_cast<size_t>(play)) << "ended, and only once";
        deck->Evaluate(0.3f);
        EXPECT_EQ(listener.heard.size(), static_cast<size_t>(play));
    }
    EXPECT_EQ(deck->FindState("SwingT"), played) << "one state served every play";
}

TEST_F(AnimationDeckTest, AnEndCallbackMayChangeTheListWhileItRuns) {
    Listener first;
    Listener second;
    AnimationState* state = deck->Play(*clip);
    auto& end = state->Events().OnEnd();
    // Registered first, so the list is emptied while the second callback is still waiting for its
    // turn.
    end.Add(AnimationEndCallbacks::Callback::FromLambda(&first, "clear", [&] {
        first.heard.push_back("end");
        end.Clear();
    }));
    end.Add(AnimationEndCallbacks::Callback::Bind<&Listener::OnEnd>(second));
    deck->Evaluate(1.0f);
    EXPECT_EQ(first.heard, std::vector<std::string>{"end"});
    EXPECT_EQ(second.heard, std::vector<std::string>{"end"}) << "the raise runs the list as it stood";
    EXPECT_TRUE(end.IsEmpty());
}

TEST_F(AnimationDeckTest, PlayingAnotherStateStopsTheFirstFromAdvancing) {
    AnimationState* first = deck->Play(*clip);
    AnimationState* second = deck->Play(*transition);
    deck->Evaluate(0.25f);
    EXPECT_FALSE(first->IsPlaying());
    // The first state was replaced before any evaluation, so a time above 0 would mean it still
    // advanced.
    EXPECT_FLOAT_EQ(first->Time(), 0.0f);
    EXPECT_TRUE(second->IsPlaying());
    deck->Play(*clip, 0.0f, FadeMode::FromStart);
    // The second state reached 0.5 in the evaluation above, 0.25 s at speed 2; Stop has to take
    // the time back to 0 as well as end the play.
    second->Stop();
    EXPECT_FLOAT_EQ(second->Time(), 0.0f);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AnimationDeckTest, AWeightlessStateWaitsInTheTableUntilPlayed) {
    // Asking for layer 2 creates the layers below it too, hence the count of 3.
    AnimationLayer& layer = deck->Layer(2);
    EXPECT_EQ(deck->LayerCount(), 3);
    // Creating a state registers it under its key without starting it or giving it weight.
    AnimationState* state = layer.GetOrCreateState(*transition);
    EXPECT_EQ(deck->FindState("SwingT"), state);
    EXPECT_FALSE(state->IsPlaying());
    EXPECT_FLOAT_EQ(state->Weight(), 0.0f);
    EXPECT_EQ(layer.Play(*state), state);
    EXPECT_EQ(state->Layer(), &layer);
    EXPECT_EQ(deck->Layer(0).Play(*state), state) << "a play on another layer moves the state";
    EXPECT_EQ(state->Layer(), &deck->Layer(0));
    // The move must also clear the old layer's current state, or two layers would claim the same
    // one.
    EXPECT_EQ(layer.CurrentState(), nullptr);
}

TEST_F(AnimationDeckTest, TheWorldFrameAdvancesTheDeck) {
    AnimationState* state = deck->Play(*clip);
    // No Evaluate here: two world frames of 0.125 s must move the deck by themselves.
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(AnimationDeckTest, PlayingFromStartAtATimeRestartsTheStateThereWithoutItsEvents) {
    // Hides the fixture's deck of the same name; this test works on its own.
    auto* deck = SceneObject::Create("Animated")->AddComponent<AnimationDeck>();
    AnimationState* state = deck->Play(*clip);
    Listener listener;
    state->Events().Add("mid", 0.5f, AnimationEventSequence::Callback::Bind<&Listener::OnNamed>(listener));
    // Stops at 0.3, short of the event at 0.5, so the jump to 0.99 is what passes over it.
    deck->Evaluate(0.3f);
    EXPECT_EQ(deck->PlayFromStartAt(*clip, 0.99f), state);
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 0.99f);
    EXPECT_TRUE(state->IsPlaying());
    EXPECT_TRUE(listener.heard.empty()) << "the jump raises nothing it passes";
}

}  // namespace
}  // namespace platform

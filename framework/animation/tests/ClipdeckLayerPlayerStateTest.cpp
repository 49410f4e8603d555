/*
 * Checks the state that plays clips on one layer of a deck, along with the slow motion that can be
 * applied to it or to the whole deck. The fixture binds the deck to a key and hands it to the
 * player, and a test enters the player with the hero before playing through it. Starting another
 * play data, or leaving the state, must cut the earlier one off from the player's event. Slow
 * motion is a clamped multiplier paired with a timer, and it is read when a play starts, so a clip
 * already running keeps its speed. Frames last 0.1 s unless a test says otherwise, which is what
 * the frame counts rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Time.h"

namespace varnel {
namespace {

// Keeps the event names in order of arrival, so a test can tell a missing event from a repeated or
// unwanted one.
struct Hearer : platform::LifetimeToken {
    void OnNamed(const std::string& name) { named.push_back(name); }
    std::vector<std::string> named;
};

class ClipdeckLayerPlayerStateTest : public testing::AnimationFixture {
  protected:
    ClipdeckLayerPlayerStateTest() {
        // A layer other than 0 is chosen so that a play landing on the base layer by mistake is
        // noticed.
        player->_layer = 1;
        player->_clipdeck.Key =
            Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
    }
    // A play data whose clip raises `event` at a quarter.
    std::unique_ptr<ClipdeckPlayData> Eventful(const std::string& name, const std::string& event) {
        auto* transition = Transition(name);
        transition->_events.Add(event, 0.25f);
        return PlayData(transition, 2.0f);
    }
    ClipdeckLayerPlayerState* player =
        platform::SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
};

TEST_F(ClipdeckLayerPlayerStateTest, PlayingBSilencesAAndForwardsB) {
    Hearer hearer;
    player->onClipdeckEvent().Add<&Hearer::OnNamed>(hearer);
    player->CheckoutEnter(hero);
    // Entering alone starts nothing, so there is no current state until the first Play.
    EXPECT_EQ(player->CurrentPrimeState(), nullptr);
    auto a = Eventful("A", "StepA");
    auto b = Eventful("B", "StepB");
    player->Play(*a, false, false);
    EXPECT_EQ(a->PrimeState()->Layer(), &deck->Layer(1));
    player->Play(*b, false, false);
    EXPECT_EQ(player->CurrentPlayData(), b.get());
    EXPECT_EQ(player->CurrentPrimeState(), b->PrimeState());
    // Taking over resets the speed of A's state from 2 to 1, while B runs at its own 2.
    EXPECT_FLOAT_EQ(a->PrimeState()->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(b->PrimeState()->Speed(), 2.0f);
    // Played straight on the layer, past the player, so A's clip runs again while the player still
    // regards B as current.
    deck->Layer(1).Play(*a->PrimeState());  // A runs on, unheard
    Frames(3);
    deck->Layer(1).Play(*b->PrimeState());
    Frames(3);
    EXPECT_EQ(hearer.named, std::vector<std::string>{"StepB"});
}

TEST_F(ClipdeckLayerPlayerStateTest, SlowMotionIsClampedAndReachesTheNextPlay) {
    // Pairs of the multiplier given and the one kept, which is held within 0 to 1.
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}};
    player->CheckoutEnter(hero);
    for (auto [given, stored] : cases) {
        // Without this the multiplier of the case before would slow the first play below: after
        // the second case it is 0, and the clip would start at speed 0 instead of 2.
        player->CancelSlowMo();
        auto data = PlayData(Transition("Run"), 2.0f);
        player->Play(*data, false, false);
        player->ApplySlowMo(2.0f, given);
        EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), stored);
        EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 2.0f) << "the running play keeps its speed";
        // Playing again picks up the multiplier: 2 * 1 = 2, 2 * 0 = 0 and 2 * 0.5 = 1 for the
        // three cases.
        player->Play(*data, false, false);
        EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 2.0f * stored);
    }
    player->CancelSlowMo();
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 1.0f);
    // No frame has run in this test, so the 2 s elapsed come from the cancel, which moves the
    // timer to its end instead of back to zero.
    EXPECT_FLOAT_EQ(player->SlowMoTimer().ElapsedTime(), 2.0f);
}

TEST_F(ClipdeckLayerPlayerStateTest, SlowMotionLapsesAfterItsDurationInUnscaledTime) {
    player->CheckoutEnter(hero);
    player->ApplySlowMo(0.5f, 0.25f);
    // At half time scale five frames are 0.25 s of scaled time but 0.5 s unscaled. The lapse on
    // the fifth frame therefore shows which clock the timer uses.
    platform::Time::SetTimeScale(0.5f);
    Frames(4);  // 0.4 s of unscaled time
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 1.0f);
    auto data = PlayData(Transition("Run"));
    player->Play(*data, false, false);
    EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 1.0f);
}

TEST_F(ClipdeckLayerPlayerStateTest, StopStopsTheGivenPlayDataWhicheverIsCurrent) {
    player->CheckoutEnter(hero);
    auto other = PlayData(Transition("Other"));
    // Started directly on layer 0, so the player has never seen this play data. Stop must act on
    // its argument and leave the current play on layer 1 running.
    other->PlayOnClipdeck(0, *deck, false, false, 0.0f);
    auto current = PlayData(Transition("Current"));
    player->Play(*current, false, false);
    player->Stop(*other);
    EXPECT_FALSE(other->PrimeState()->IsPlaying());
    EXPECT_TRUE(current->PrimeState()->IsPlaying());
}

TEST_F(ClipdeckLayerPlayerStateTest, EnteringPreparesTheLayersAndLeavingSilencesThePlay) {
    auto* mask = platform::DataAsset::Create<platform::AvatarMask>("Arms");
    player->_layerSetups = {{2, mask}};
    // Starts at zero so that the weight of 1 found after the enter must have been set by it.
    deck->Layer(2).SetWeight(0.0f);
    player->CheckoutEnter(hero);
    EXPECT_EQ(deck->Layer(2).Mask(), mask);
    EXPECT_FLOAT_EQ(deck->Layer(2).Weight(), 1.0f);
    player->SetLayerWeight(2, 0.5f);
    EXPECT_FLOAT_EQ(deck->Layer(2).Weight(), 0.5f);
    Hearer hearer;
    player->onClipdeckEvent().Add<&Hearer::OnNamed>(hearer);
    auto data = Eventful("Swing", "Hit");
    player->Play(*data, false, false);
    player->ApplySlowMo(5.0f, 0.5f);
    // Leaving has to undo three things at once: the slow motion, the speed of the running state
    // and the forwarding of its events.
    player->CheckoutExit();
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 1.0f);
    Frames(3);
    EXPECT_TRUE(hearer.named.empty());
}

TEST_F(ClipdeckLayerPlayerStateTest, TheSlowMotionEffectSlowsTheLayerPlayerOfItsMain) {
    // The effect finds the player through this key, looked up on the main it is entered with. The
    // player itself is not entered in this test.
    auto* playerKey =
        Bind<ClipdeckLayerPlayerStateCVK>("player", platform::Ref<ClipdeckLayerPlayerState>(player));
    auto* effect = platform::DataAsset::Create<ClipdeckLayerSlowMoEffectState>("SlowMo", [&](auto& e) {
        e._layerPlayer.Key = playerKey;
        e._layerPlayer._byType =
            EffectRelationVariableField<ClipdeckLayerPlayerStateCVK,
                                        platform::Ref<ClipdeckLayerPlayerState>>::MainType::Executor;
        e._slowMoDuration._useDefault = true;
        e._slowMoDuration._defaultValue = 3.0f;
        e._slowMoMultiplier._useDefault = true;
        e._slowMoMultiplier._defaultValue = 0.25f;
    });
    effect->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 0.25f);
    EXPECT_FLOAT_EQ(player->SlowMoTimer().Duration(), 3.0f);
}

TEST_F(ClipdeckLayerPlayerStateTest, ADeckSlowMotionLastsUntilItsTimerEnds) {
    auto* layer = deck->GetSceneObject()->AddComponent<ClipdeckLayer>();
    Frames(1);
    // Durations with the frame on which each ends. At 0.1 s a frame, 0.25 s is still open after
    // two frames (0.2) and over after the third (0.3). A duration of zero still holds until the
    // next frame.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {0.25f, 3}};
    for (auto [duration, frames] : cases) {
        layer->ApplySlowMo(duration, 0.5f);
        // This slow motion acts on the speed of the deck's whole graph, not on that of a single
        // state.
        EXPECT_FLOAT_EQ(deck->GraphSpeed(), 0.5f);
        Frames(frames - 1);
        EXPECT_FLOAT_EQ(deck->GraphSpeed(), 0.5f);
        Frames(1);
        EXPECT_FLOAT_EQ(deck->GraphSpeed(), 1.0f);
    }
}

}  // namespace
}  // namespace varnel

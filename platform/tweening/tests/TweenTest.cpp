/*
 * Plays tweens in a test world and checks values, callbacks and handle states after a known number
 * of frames. The fixture steps the world in frames of 0.1 s, which drives the tweening service, so
 * each expected value can be worked out by hand from the duration. Cases that check a value part
 * way choose their ease explicitly, because the default one is not linear. Time scale is changed
 * inside a test to tell scaled tweens from unscaled ones.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"
#include "platform/tweening/TweenShortcuts.h"
#include "platform/ui/UIComponents.h"

namespace platform {
namespace {

class TweenTest : public testing::WorldFixture {
  protected:
    Transform& MakeTransform(const char* name = "Moved") { return SceneObject::Create(name)->GetTransform(); }
    // Steps frames of 0.1 s.
    void Tenths(int frames) { Step(frames, 0.1f); }
};

// The tolerance absorbs rounding: 0.1f is not exact in binary, so several frames added up can miss
// a round time by a little.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndTheDefaultIsNotLinear) {
    // Walks the enum by number, so an ease whose value lies outside these two bounds is not
    // checked.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(0.0f, Easing::Evaluate(static_cast<Ease>(e), 0.0f));
        EXPECT_FLOAT_EQ(1.0f, Easing::Evaluate(static_cast<Ease>(e), 1.0f));
    }
    EXPECT_FLOAT_EQ(0.5f, Easing::Evaluate(Ease::Linear, 0.5f));
    // Linear would give 0.5 here; 0.75 is what a quadratic ease-out gives: 1 - (1 - 0.5)^2.
    EXPECT_FLOAT_EQ(0.75f, Easing::Evaluate(Ease::Unset, 0.5f));
    EXPECT_FLOAT_EQ(Easing::Evaluate(Easing::kDefault, 0.3f), Easing::Evaluate(Ease::Unset, 0.3f));
}

TEST_F(TweenTest, ALinearMoveTakesItsStartAtTheFirstUpdateAndEndsExactlyAtItsDurationWithOneCallback) {
    Transform& moved = MakeTransform();
    moved.SetPosition({1, 0, 0});
    int completions = 0;
    Tween tween =
        Tweens::Move(moved, {1, 0, 4}, 0.4f).SetEase(Ease::Linear).OnComplete(&moved, [&] { ++completions; });
    moved.SetPosition({1, 0, 2});  // before the first update: this is where it starts
    // The start is z = 2, so a quarter of the 0.4 s covers a quarter of the remaining 2 and gives
    // 2.5. Had the start been taken at creation, from z = 0, this would read 1.
    Tenths(1);
    ExpectNear({1, 0, 2.5f}, moved.Position());
    Tenths(2);
    ExpectNear({1, 0, 3.5f}, moved.Position());
    EXPECT_TRUE(tween.IsActive());
    Tenths(1);
    ExpectNear({1, 0, 4}, moved.Position());
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(tween.IsActive());
    // Extra frames after the end show that the callback does not come a second time.
    Tenths(3);
    EXPECT_EQ(1, completions);
}

TEST_F(TweenTest, ScaledTweensHoldWhileTimeStandsStillAndUnscaledOnesRunOn) {
    Transform& scaled = MakeTransform("Scaled");
    Transform& unscaled = MakeTransform("Unscaled");
    Tweens::Scale(scaled, 2.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::Scale(unscaled, 2.0f, 0.2f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    // Only the unscaled tween sees this frame: 0.1 s of 0.2 s takes it half way from 1 to 2.
    Tenths(1);
    ExpectNear(Vector3::one, scaled.LocalScale());
    ExpectNear({1.5f, 1.5f, 1.5f}, unscaled.LocalScale());
    Time::SetTimeScale(0.5f);
    // At half speed two frames add 2 * 0.05 = 0.1 s of scaled time, which is half of the scaled
    // tween's duration. The unscaled one has had its full 0.2 s by the first of them.
    Tenths(2);
    ExpectNear({1.5f, 1.5f, 1.5f}, scaled.LocalScale());
    ExpectNear({2, 2, 2}, unscaled.LocalScale());
}

TEST_F(TweenTest, ACurveEaseShowsTheCurvesValueAtTheProgressAndAPlainEaseReplacesIt) {
    Transform& curved = MakeTransform("Curved");
    Transform& replaced = MakeTransform("Replaced");
    // Overshoots to 1.5 of the way at the middle.
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 1.5f);
    curve.AddKey(1.0f, 1.0f);
    Tweens::MoveX(curved, 10.0f, 1.0f).SetEase(curve).SetUpdate(true);
    // The later SetEase has to drop the curve; if the curve stayed in force, the half-way check
    // below would read 15 and not 5.
    Tweens::MoveX(replaced, 10.0f, 1.0f).SetEase(curve).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    // Half a second of unscaled time reaches the curve's middle key: 1.5 of the way to 10 is 15,
    // so the value passes the end before coming back to it.
    Tenths(5);
    EXPECT_NEAR(15.0f, curved.Position().x, 1e-3f);
    EXPECT_EQ(0.0f, replaced.Position().x) << "scaled time stands";
    Time::SetTimeScale(1.0f);
    Tenths(5);
    EXPECT_NEAR(10.0f, curved.Position().x, 1e-3f);
    EXPECT_NEAR(5.0f, replaced.Position().x, 1e-3f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
    AudioSource* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    Tween fade = Tweens::Fade(*source, 0.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.2f);
    Tenths(1);
    // Set during the delay and after the tween was made, so a fade that had read its start at
    // creation would not begin from 0.8.
    source->SetVolume(0.8f);
    Tenths(1);
    // The delay has just run out: the volume is still the start value and no playing time has been
    // counted.
    EXPECT_FLOAT_EQ(0.8f, source->Volume());
    EXPECT_FLOAT_EQ(0.0f, fade.Elapsed());
    // Half of the 0.2 s fade from 0.8 to 0 gives 0.4.
    Tenths(1);
    EXPECT_NEAR(0.4f, source->Volume(), 1e-5f);
    Tenths(1);
    EXPECT_FLOAT_EQ(0.0f, source->Volume());
}

// One row of the loop table: the settings to apply, the height expected after each frame and
// whether the handle is still active after the last one.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> heights;  // after each 0.1 s frame; the tween is 0.2 s from 0 to 1
    bool endsActive;
};

TEST_F(TweenTest, LoopsRestartTurnBackOrContinueAndEndlessOnesNeverEnd) {
    // A frame that lands on the end of a loop shows that loop's end, so restart reads 1 at 0.2 s
    // and not 0. Two yoyo loops finish back at 0, and two incremental ones add 1 twice and finish
    // at 2.
    const LoopCase cases[] = {
        {"restart", 2, LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f}, false},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, false},
        {"incremental", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}, false},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transform for each row, so every row starts from height 0.
        Transform& moved = MakeTransform(c.name);
        Tween tween = Tweens::MoveY(moved, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        for (float height : c.heights) {
            Tenths(1);
            EXPECT_NEAR(height, moved.Position().y, 1e-4f);
        }
        EXPECT_EQ(c.endsActive, tween.IsActive());
        // Keeps an endless tween from running on past its row; for the rows that have finished it
        // does nothing.
        tween.Kill();
    }
}

struct EndlessCase {
    const char* name;
    int loops;
    LoopType type;
    float delay;
};

TEST_F(TweenTest, AnInfiniteDurationHoldsTheStartValueForEver) {
    // The delay of 0.2 s ends within the four frames played below, so that row covers both the
    // wait and the time after it.
    const EndlessCase cases[] = {
        {"plain", 1, LoopType::Restart, 0.0f},
        {"delayed", 1, LoopType::Restart, 0.2f},
        {"looping for ever", -1, LoopType::Restart, 0.0f},
        {"yoyo for ever", -1, LoopType::Yoyo, 0.0f},
        {"incremental, three loops", 3, LoopType::Incremental, 0.0f},
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const EndlessCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& moved = MakeTransform(c.name);
        // A start other than 0 tells a held value from one that was reset to the default.
        moved.SetPosition({0, 2, 0});
        int completions = 0;
        Tween tween = Tweens::MoveY(moved, 5.0f, inf)
                          .SetLoops(c.loops, c.type)
                          .SetDelay(c.delay)
                          .OnComplete(&moved, [&] { ++completions; });
        for (int frame = 0; frame < 4; ++frame) {
            Tenths(1);
            // Compared exactly: the value must not creep towards 5, and a NaN out of arithmetic
            // with infinity would fail too, as it equals nothing.
            EXPECT_EQ(2.0f, moved.Position().y);
        }
        EXPECT_TRUE(tween.IsActive());
        // Completing still ends the tween and calls back once, even though the value stays where
        // it is.
        tween.Complete();
        EXPECT_EQ(2.0f, moved.Position().y) << "an endless tween has no end to jump to";
        EXPECT_EQ(1, completions);
    }
}

TEST_F(TweenTest, ASequenceNeverReachesWhatFollowsAnInfiniteInterval) {
    Transform& first = MakeTransform("First");
    Transform& after = MakeTransform("After");
    std::vector<std::string> calls;
    Tween sequence = Tweens::Sequence();
    // The first move fills 0 to 0.2 s. The callback and the second move are placed after an
    // interval without end, so their start time is never reached.
    sequence.Append(Tweens::MoveX(first, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(std::numeric_limits<float>::infinity())
        .AppendCallback(&first, [&] { calls.push_back("after the interval"); })
        .Append(Tweens::MoveX(after, 3.0f, 0.2f))
        .OnComplete(&first, [&] { calls.push_back("completed"); });
    Tenths(1);
    EXPECT_NEAR(0.5f, first.Position().x, 1e-4f) << "what comes before plays as ever";
    Tenths(5);
    EXPECT_FLOAT_EQ(1.0f, first.Position().x);
    EXPECT_EQ(0.0f, after.Position().x);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sequence.IsActive());
    // Jumping to the end must not play the entries behind the interval: only the sequence's own
    // completion callback is heard.
    sequence.Complete();
    EXPECT_EQ(0.0f, after.Position().x);
    EXPECT_EQ(std::vector<std::string>{"completed"}, calls);
}

TEST_F(TweenTest, KillStopsWithoutTheCallbackAndCompleteJumpsToTheEndWithIt) {
    Transform& killed = MakeTransform("Killed");
    Transform& completed = MakeTransform("Completed");
    Transform& endless = MakeTransform("Endless");
    std::vector<std::string> calls;
    Tween a = Tweens::MoveX(killed, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(&killed, [&] {
        calls.push_back("killed");
    });
    Tween b =
        Tweens::MoveX(completed, 1.0f, 1.0f).OnComplete(&completed, [&] { calls.push_back("completed"); });
    Tween c = Tweens::MoveX(endless, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete(&endless, [&] { calls.push_back("endless"); });
    // Half a second puts each tween in the middle of its first loop of 1 s.
    Tenths(5);
    a.Kill();
    b.Kill(true);
    // A tween that loops for ever has no last loop, so it jumps to the end of the current one.
    // That is the first, forward yoyo loop, hence 1.
    c.Complete();
    EXPECT_NEAR(0.5f, killed.Position().x, 1e-4f);
    EXPECT_FLOAT_EQ(1.0f, completed.Position().x);
    EXPECT_NEAR(1.0f, endless.Position().x, 1e-4f);
    // The callbacks come in the order of the calls above, and the plain Kill adds none.
    EXPECT_EQ((std::vector<std::string>{"completed", "endless"}), calls);
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
    // Long enough for the killed tween to have reached 1 if it were still being advanced.
    Tenths(10);
    EXPECT_NEAR(0.5f, killed.Position().x, 1e-4f);
    // Calls on a handle that has gone change nothing.
    a.Complete();
    a.SetLoops(3).Kill(true);
    EXPECT_EQ(2u, calls.size());
}

TEST_F(TweenTest, KillingByTargetReachesOnlyThatTargetsTweensAndADestroyedTargetEndsItsTweensSilently) {
    Transform& first = MakeTransform("First");
    Transform& second = MakeTransform("Second");
    int calls = 0;
    Tween move = Tweens::MoveX(first, 1.0f, 1.0f);
    Tween scale = Tweens::Scale(first, 2.0f, 1.0f);
    // The callback's owner is `first` but the target is `second`, so Kill(first) below must count
    // two tweens and leave this one alone.
    Tween other = Tweens::MoveX(second, 1.0f, 1.0f).OnComplete(&first, [&] { ++calls; });
    EXPECT_EQ(3, Tweens::PlayingCount());
    EXPECT_EQ(2, Tweens::Kill(first));
    EXPECT_FALSE(move.IsActive() || scale.IsActive());
    EXPECT_TRUE(other.IsActive());
    Destroy(second.GetSceneObject());  // at the end of the frame
    // The destruction waits for the end of a frame, so a second frame gives the service an update
    // in which the target is gone.
    Tenths(2);
    EXPECT_FALSE(other.IsActive());
    // The callback's owner is still alive, so the silence comes from the loss of the target.
    EXPECT_EQ(0, calls);
    EXPECT_EQ(0, Tweens::PlayingCount());
}

TEST_F(TweenTest, AnOldHandleNeverReachesALaterTweenInTheSameSlot) {
    Transform& moved = MakeTransform();
    Tween old = Tweens::MoveX(moved, 1.0f, 0.1f);
    // One frame is the first tween's whole duration, so it ends here and gives up its place before
    // the next one is made.
    Tenths(1);
    Tween later = Tweens::MoveX(moved, 5.0f, 1.0f);
    // A handle holds a slot and a generation. Should the later tween reuse the slot, the stale
    // generation must keep this Kill from reaching it.
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(later.IsActive());
    EXPECT_FALSE(old == later);
}

TEST_F(TweenTest, TwoSequencesGrowAnIconWhileItFliesAndShrinkItOnTheWay) {
    Transform& icon = MakeTransform("Icon");
    std::vector<std::string> calls;
    Tween fly = Tweens::Sequence();
    // Grows the icon from 0 to 0.7 s, then flies it from 0.7 to 1.7 s.
    fly.Append(Tweens::Scale(icon, 3.0f, 0.7f).SetEase(Ease::Linear))
        .Append(Tweens::Move(icon, {0, 10, 0}, 1.0f).SetEase(Ease::Linear))
        .OnComplete(&icon, [&] { calls.push_back("flown"); });
    Tween shrink = Tweens::Sequence();
    // The interval holds the shrinking back until the growing in the other sequence is over, so
    // the two scale tweens do not overlap. This one takes its start, 3, when its turn comes at 0.7
    // s.
    shrink.AppendInterval(0.7f)
        .Append(Tweens::Scale(icon, 1.0f, 0.7f).SetEase(Ease::Linear))
        .AppendCallback(&icon, [&] { calls.push_back("shrunk"); });
    EXPECT_FLOAT_EQ(1.7f, fly.Duration());
    EXPECT_FLOAT_EQ(1.4f, shrink.Duration());
    // Only the two sequences count; the tweens placed inside them are no longer played by the
    // service itself.
    EXPECT_EQ(2, Tweens::PlayingCount());
    Tenths(7);
    ExpectNear({3, 3, 3}, icon.LocalScale());
    ExpectNear(Vector3::zero, icon.Position());
    // At 0.9 s both second parts are 0.2 s in: the flight has covered 0.2 of 10, and the scale has
    // lost 0.2 / 0.7 of its 2.
    Tenths(2);
    ExpectNear({0, 2, 0}, icon.Position());
    EXPECT_NEAR(3.0f - 2.0f * 0.2f / 0.7f, icon.LocalScale().x, 1e-4f);
    // At 1.4 s the shrinking is done, while the flight has 0.3 s left and so has not called back
    // yet.
    Tenths(5);
    ExpectNear({1, 1, 1}, icon.LocalScale());
    EXPECT_EQ(std::vector<std::string>{"shrunk"}, calls);
    Tenths(3);
    ExpectNear({0, 10, 0}, icon.Position());
    EXPECT_EQ((std::vector<std::string>{"shrunk", "flown"}), calls);
    EXPECT_FALSE(fly.IsActive() || shrink.IsActive());
}

TEST_F(TweenTest, AFourStepPulseChainsEachStepOffTheLastAndJoinedTweensRunTogether) {
    float intensity = 0.0f;
    Transform& anchor = MakeTransform("Anchor");
    // These tweens read and write a local variable, not a component, so a target has to be named
    // by hand. The lambda's return type is deduced as a plain Tween, which copies the handle out
    // of the temporary that SetTarget refers to.
    auto step = [&](float to, float duration) {
        return Tweens::To([&] { return intensity; }, [&](float v) { intensity = v; }, to, duration)
            .SetEase(Ease::Linear)
            .SetTarget(anchor);
    };
    Tween pulse = Tweens::Sequence();
    pulse.Append(step(0.48f, 0.2f))
        .Append(step(0.25f, 0.1f))
        .Append(step(0.36f, 0.1f))
        .Append(step(0.0f, 0.2f));
    // Each step starts from the value the last one left, at 0.2, 0.3 and 0.4 s in turn; the last
    // one falls from 0.36 to 0 and so passes 0.18 half way.
    Tenths(2);
    EXPECT_NEAR(0.48f, intensity, 1e-5f);
    Tenths(1);
    EXPECT_NEAR(0.25f, intensity, 1e-5f);
    Tenths(1);
    EXPECT_NEAR(0.36f, intensity, 1e-5f);
    Tenths(1);
    EXPECT_NEAR(0.18f, intensity, 1e-5f);
    Tenths(1);
    EXPECT_FLOAT_EQ(0.0f, intensity);
    EXPECT_FALSE(pulse.IsActive());

    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    Tween together = Tweens::Sequence();
    // Join gives the second move the start time of the first, so both are half way after one frame
    // and the sequence lasts 0.2 s, not 0.4.
    together.Append(Tweens::MoveX(a, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(b, 2.0f, 0.2f).SetEase(Ease::Linear));
    Tenths(1);
    EXPECT_NEAR(0.5f, a.Position().x, 1e-4f);
    EXPECT_NEAR(1.0f, b.Position().x, 1e-4f);
    EXPECT_FLOAT_EQ(0.2f, together.Duration());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringTheUpdate) {
    Transform& moved = MakeTransform();
    // Declared ahead of the callback that fills it, so the test can look at the new tween
    // afterwards.
    Tween second;
    Tween victim = Tweens::MoveY(moved, 9.0f, 1.0f);
    // Runs inside the service's update, so the set of tweens shrinks and grows while it is being
    // advanced.
    Tweens::MoveX(moved, 1.0f, 0.1f).OnComplete(&moved, [&] {
        victim.Kill();
        second = Tweens::MoveX(moved, 0.0f, 0.1f).SetEase(Ease::Linear);
    });
    Tenths(1);
    // Still 1: the tween started in the callback waits for the next update. Advanced in the same
    // one, its 0.1 s would already have brought x back to 0.
    EXPECT_FLOAT_EQ(1.0f, moved.Position().x);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(second.IsActive());
    Tenths(1);
    EXPECT_FLOAT_EQ(0.0f, moved.Position().x);
}

TEST_F(TweenTest, ATurnGoesTheShortWayAndATurnByKeepsTurningWithIncrementalLoops) {
    Transform& turned = MakeTransform("Turned");
    // From 350 to 10 degrees the short way is 20 degrees through 0, so half way is no rotation at
    // all; the long way would stand at 180.
    turned.SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(turned, {0, 10, 0}, 0.2f).SetEase(Ease::Linear);
    Tenths(1);
    EXPECT_NEAR(0.0f, Quaternion::Angle(turned.LocalRotation(), Quaternion::identity), 1e-2f);

    Transform& spun = MakeTransform("Spun");
    Tweens::LocalRotateBy(spun, {0, 180, 0}, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // 0.3 s is one and a half loops of 180 degrees, which makes 270.
    Tenths(3);
    EXPECT_NEAR(0.0f, Quaternion::Angle(spun.LocalRotation(), Quaternion::Euler(0, 270, 0)), 1e-2f);
}

TEST_F(TweenTest, ImageGroupAndTextFadesChangeOnlyTheAlpha) {
    SceneObject* object = SceneObject::Create("Panel");
    Image* image = object->AddComponent<Image>();
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    Text* text = object->AddComponent<Text>();
    image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    text->color = Color(0.8f, 0.6f, 0.4f, 1.0f);
    Tweens::Fade(*image, 0.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.5f, 0.2f).SetEase(Ease::Linear);
    Tweens::Fade(*text, 0.0f, 0.2f).SetEase(Ease::Linear);
    // Half way through all three fades. The group goes from 1 to 0.5 and so reads 0.75, while the
    // red channels keep the values set above.
    Tenths(1);
    EXPECT_FLOAT_EQ(0.5f, image->color.a);
    EXPECT_FLOAT_EQ(0.2f, image->color.r);
    EXPECT_FLOAT_EQ(0.75f, group->alpha);
    EXPECT_FLOAT_EQ(0.5f, text->color.a);
    EXPECT_FLOAT_EQ(0.8f, text->color.r);
    // The image's fade has 0.1 s left, so both tweens write alpha in the next frame; red belongs
    // to this one alone and is what gets checked.
    Tweens::ColorTo(*image, Color(1, 1, 1, 1), 0.1f).SetEase(Ease::Linear);
    Tenths(1);
    EXPECT_FLOAT_EQ(1.0f, image->color.r);
}

TEST_F(TweenTest, AnAnchorTweenMovesTheAnchoredPositionOnly) {
    SceneObject* object = SceneObject::Create("Panel");
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = {100, 0};
    Tweens::AnchorPos(*rect, {0, 50}, 0.2f).SetEase(Ease::Linear);
    // Half way from (100, 0) to (0, 50) is (50, 25).
    Tenths(1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(50, 25));
    EXPECT_EQ(object->GetTransform().Position(), Vector3());
}

TEST_F(TweenTest, AnUnscaledSwingGoesBackAndForthForEverAndReportsEveryUpdate) {
    Transform& arrow = SceneObject::Create("Arrow")->GetTransform();
    // 40 to -40 degrees passes through 0 on the short side. Euler angles read back in 0 to 360
    // here, so -40 shows as 320 below.
    arrow.SetLocalRotation(Quaternion::Euler(0, 0, 40));
    std::vector<float> angles;
    Tween swing = Tweens::LocalRotate(arrow, {0, 0, -40}, 0.4f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetUpdate(true)
                      .OnUpdate(&arrow, [&] { angles.push_back(arrow.LocalEulerAngles().z); });
    // With scaled time at a stop, only SetUpdate(true) lets the swing move.
    Time::SetTimeScale(0.0f);
    Tenths(2);
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(angles[1], 0.0f, 1e-2f) << "half way, through the short side";
    Tenths(2);
    EXPECT_NEAR(angles.back(), 320.0f, 1e-2f);
    // Four more frames complete the backward yoyo loop at 0.8 s.
    Tenths(4);
    EXPECT_NEAR(angles.back(), 40.0f, 1e-2f) << "and back";
    EXPECT_TRUE(swing.IsActive());
    swing.Kill();
    Tenths(1);
    // Eight reports match the 2 + 2 + 4 frames played before the kill.
    EXPECT_EQ(angles.size(), 8u) << "a killed tween reports nothing";
}

}  // namespace
}  // namespace platform

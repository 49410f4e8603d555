/*
 * Plays a one-second clip whose time is set by hand and checks which moments, windows and window
 * groups fire in each frame, and what the states built on them do. A test fills the setup lists,
 * calls Enter to initialize and start playback, then calls Frame with normalized times; a time
 * lower than the one before counts as a new loop. Listeners write to the journal inherited from
 * the world, so most expectations compare the order of entries. Listeners can be added only after
 * the moment state is initialized, because the lookups by ID find nothing before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/MomentActionStates.h"
#include "framework/character/animation/MomentWindowEffectStates.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/events/RodiEventKey.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
using testing::Key;

// Moments are placed in normalized time, where 0 is the start of the clip and 1 its end.
AnimPlayMoment Moment(const std::string& id, double time) {
    AnimPlayMoment moment;
    moment.MomentID = id;
    moment.Moment = time;
    return moment;
}

// Start and end name moments by ID, so the same test must also set up moments with those IDs. The
// update key is what drives the window's "while" event; the tests pass the tick that Step runs on.
MomentWindow Window(const std::string& id, const std::string& start, const std::string& end,
                    GenericKey* update) {
    MomentWindow window;
    window._windowID = id;
    window._startMomentID = start;
    window._endMomentID = end;
    window._updateWhileWindow._updateKey = update;
    return window;
}

// A playback state moved by hand: the deck does not advance it, each frame is one set time.
class MomentStateTest : public testing::CharacterWorld {
  protected:
    MomentStateTest() {
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Slash", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        auto* transition = platform::DataAsset::Create<platform::ClipTransition>(
            "SlashT", [&](platform::ClipTransition& t) { t._clip = clip; });
        // Makes the data set use the play data stored in it, which the next line fills with the
        // transition.
        playData._useAsset = false;
        playData._playData._clipdeckTransition = transition;
        MBDataSetManifest::InstallDictionaryDataElement(*main, "Attack", playData);
        deck = main->GetSceneObject()->AddComponent<platform::AnimationDeck>();
        deck->SetEnabled(false);
        moments = State<RodiAnimationMomentState>("Moments");
        // Must match the name the play data was installed under, or the moment state would not
        // find the animation to watch.
        moments->_animPlayDataKey = Key("Attack");
    }
    // Has to run before the first Frame, which writes to the state stored here.
    void Play() {
        playData.PlayData().PlayOnClipdeck(*deck);
        prime = playData.PlayData().PrimeState();
    }
    // Enters the moment state (and the given users after it) on a playing animation.
    void Enter(std::initializer_list<MonoStateComponent*> users = {}) {
        // Some tests initialize earlier to add listeners and then come through here as well; the
        // second call keeps the moments those listeners were added to. The users enter last, when
        // the moments and windows they look up by ID are ready.
        moments->Initialize(nullptr);
        Play();
        moments->CheckoutEnter(main);
        for (MonoStateComponent* user : users) user->CheckoutEnter(main);
    }
    void Frame(float time) {
        // The time is set before the step, so the step sees it as the new time of this frame.
        prime->SetNormalizedTime(time);
        Step();
    }
    void Follow(const std::string& id) {
        // The lookup gives null for an unknown ID and the result is used unchecked, so the ID must
        // be in the setup list and the state initialized.
        moments->GetMoment(id)->onMomentPassed().Add(
            &owner, platform::DelegateKey(id), [this](AnimPlayMoment& m) { journal.push_back(m.MomentID); });
    }
    void FollowWindow(const std::string& id) {
        MomentWindow* window = moments->GetWindow(id);
        window->onStartMoment().Add(&owner, platform::DelegateKey("start" + id),
                                    [this](MomentWindow& w) { journal.push_back("start " + w.WindowID()); });
        window->onEndMoment().Add(&owner, platform::DelegateKey("end" + id),
                                  [this](MomentWindow& w) { journal.push_back("end " + w.WindowID()); });
        window->whileWindowUpdate().Add(&owner, platform::DelegateKey("while" + id), [this](MomentWindow& w) {
            journal.push_back("while " + w.WindowID());
        });
    }
    // For tests where only the number of entries matters and not their order.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    RodiAnimPlayDataSet& playData = Keep<RodiAnimPlayDataSet>();
    platform::AnimationDeck* deck = nullptr;
    platform::AnimationState* prime = nullptr;
    RodiAnimationMomentState* moments = nullptr;
};

TEST_F(MomentStateTest, NothingFiresBeforeThePlayOrWhilePausedAndAPauseKeepsTheMoments) {
    moments->_momentSetups = {Moment("Hit", 0.5)};
    moments->Initialize(nullptr);
    Follow("Hit");
    moments->CheckoutEnter(main);
    // A step with nothing playing yet; it must add nothing to the journal.
    Step();
    Play();
    prime->SetSpeed(0.0f);
    Frame(0.6f);
    EXPECT_TRUE(journal.empty()) << "paused";
    prime->SetSpeed(1.0f);
    // The same time as in the paused frame, yet the moment at 0.5 fires now: the paused frame did
    // not count it as passed.
    Frame(0.6f);
    EXPECT_EQ(journal, (Strings{"Hit"}));
    deck->Layer(0).SetSpeed(0.0f);
    // Pausing the layer must work like pausing the state. Had this 0.2 been taken in, the drop
    // from 0.6 would count as a loop and 0.7 would fire the moment a second time.
    Frame(0.2f);
    deck->Layer(0).SetSpeed(1.0f);
    Frame(0.7f);
    EXPECT_EQ(journal, (Strings{"Hit"})) << "the time changed while paused is no wrap";
}

TEST_F(MomentStateTest, AMomentAtTheEndFiresAtOneAndAMomentAtZeroAfterEveryWrap) {
    moments->_momentSetups = {Moment("Start", 0.0), Moment("End", 1.0)};
    moments->Initialize(nullptr);
    Follow("Start");
    Follow("End");
    Enter();
    Frame(0.0f);
    Frame(0.99f);
    // Exactly 1.0 still belongs to the current loop and is not folded to 0, otherwise the moment
    // at 1.0 could not be reached. The repeated frame shows that it fires once.
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(journal, (Strings{"Start", "End"}));
    Frame(1.2f);
    EXPECT_EQ(journal, (Strings{"Start", "End", "Start"})) << "1.2 wraps to about 0.2";
    EXPECT_NEAR(moments->NormalizedTime(), 0.1999, 1e-4);
}

TEST_F(MomentStateTest, MomentsPassedInOneFrameFireInListOrder) {
    // Listed against their order in time: the frame at 0.6 passes both, and the one at 0.5 is
    // still reported first because it stands first in the list.
    moments->_momentSetups = {Moment("Late", 0.5), Moment("Early", 0.3)};
    moments->Initialize(nullptr);
    Follow("Late");
    Follow("Early");
    Enter();
    Frame(0.6f);
    EXPECT_EQ(journal, (Strings{"Late", "Early"}));
}

TEST_F(MomentStateTest, AWindowEndingBeforeItStartsInOneFrameStaysOpenUntilItsNextEnd) {
    // The end moment stands first in the list, so a frame that passes both handles the end before
    // the start and leaves the window open.
    moments->_momentSetups = {Moment("Close", 0.4), Moment("Open", 0.3)};
    moments->_momentWindowSetups = {Window("Swing", "Open", "Close", tick)};
    Enter();
    FollowWindow("Swing");
    Frame(0.5f);
    EXPECT_EQ(journal, (Strings{"end Swing", "start Swing", "while Swing"}));
    journal.clear();
    Frame(0.6f);
    EXPECT_EQ(journal, (Strings{"while Swing"}));
    Frame(0.35f);  // a wrap
    Frame(0.45f);
    // Since the clear, the "while" entries come from 0.6 and from 0.35 after the wrap. At 0.45 the
    // end at 0.4 is passed and the window closes, so this extra step adds none.
    Step();
    EXPECT_EQ(Count("end Swing"), 1);
    EXPECT_EQ(Count("while Swing"), 2);
}

TEST_F(MomentStateTest, AWindowAcrossTheLoopPointKeepsOneWhileHandler) {
    // The end lies before the start in normalized time, so the window runs from 0.5 over the loop
    // point to 0.4 of the next loop.
    moments->_momentSetups = {Moment("Close", 0.4), Moment("Open", 0.5)};
    moments->_momentWindowSetups = {Window("Turn", "Open", "Close", tick)};
    Enter();
    FollowWindow("Turn");
    Frame(0.6f);
    Frame(0.55f);  // wraps: the end and the next start pass together
    journal.clear();
    Frame(0.56f);
    Frame(0.57f);
    // One entry for each of the two frames. A second handler left over from the restart would give
    // two entries per frame.
    EXPECT_EQ(journal, (Strings{"while Turn", "while Turn"}));
}

TEST_F(MomentStateTest, InsideAWindowFromItsStartUpToButExcludingItsEnd) {
    moments->_momentSetups = {Moment("A", 0.2), Moment("B", 0.6)};
    moments->_momentWindowSetups = {Window("W", "A", "B", tick)};
    Enter();
    MomentWindow* window = moments->GetWindow("W");
    struct Case {
        float time;
        bool inside;
    };
    for (Case c : {Case{0.1f, false}, Case{0.2f, true}, Case{0.4f, true}, Case{0.6f, false}}) {
        // Only the time is set and no step runs, so the answer comes from the animation's present
        // time and not from moments already fired.
        prime->SetNormalizedTime(c.time);
        EXPECT_EQ(window->IsInsideWindow(), c.inside) << c.time;
    }
    EXPECT_EQ(moments->GetWindow("Missing"), nullptr);
    EXPECT_EQ(moments->GetWindowGroup("Missing"), nullptr);
    EXPECT_EQ(moments->GetMoment("Missing"), nullptr);
}

TEST_F(MomentStateTest, AGroupReportsItsFirstStartItsLastEndAndOneWhilePerFrame) {
    // The windows overlap in a chain: A is open from 0.1 to 0.3, B from 0.2 to 0.5, C from 0.4 to
    // 0.6. The group is therefore open without a gap from 0.1 to 0.6.
    moments->_momentSetups = {Moment("a0", 0.1), Moment("b0", 0.2), Moment("a1", 0.3),
                              Moment("c0", 0.4), Moment("b1", 0.5), Moment("c1", 0.6)};
    moments->_momentWindowSetups = {Window("A", "a0", "a1", tick), Window("B", "b0", "b1", tick),
                                    Window("C", "c0", "c1", tick)};
    MomentWindowGroup group;
    group._groupID = "Combo";
    group._groupedWindowIDs = {"A", "B", "C"};
    moments->_momentWindowGroupSetup.push_back(group);
    Enter();
    // The setup list holds a copy of the local group, so listeners must be added to the one the
    // state hands out.
    MomentWindowGroup* combo = moments->GetWindowGroup("Combo");
    combo->onFirstWindowStarted().Add(&owner, "first",
                                      [this](MomentWindowGroup&) { journal.push_back("first"); });
    combo->onLastWindowEnded().Add(&owner, "last", [this](MomentWindowGroup&) { journal.push_back("last"); });
    combo->whileGroupUpdate().Add(&owner, "while",
                                  [this](MomentWindowGroup&) { journal.push_back("while"); });
    // At 0.25 and 0.45 two windows are open but the group updates once. At 0.35 A has ended while
    // B is open, so nothing is reported as last until 0.65, and 0.7 adds nothing more.
    for (float time : {0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.7f}) Frame(time);
    EXPECT_EQ(journal, (Strings{"first", "while", "while", "while", "while", "while", "last"}));
}

// Counts its phase hooks; it disappears only when allowed.
class CountingEffect : public platform::Cloneable<CountingEffect, BaseRodiMomentWindowEffectState> {
  public:
    int starts = 0;
    int finals = 0;
    // These two flags answer the effect's questions whether it has finished appearing or
    // disappearing, so a test can hold it in either phase.
    bool mayAppear = true;
    bool mayDisappear = false;

  protected:
    void OnBeginStartFX() override { ++starts; }
    void OnFinalizeCurrentFX() override { ++finals; }
    bool DecideEffectAppeared() override { return mayAppear; }
    bool DecideEffectDisappeared() override { return mayDisappear; }
};

TEST_F(MomentStateTest, AWindowThatStartsAgainWhileItsEffectDisappearsGoesBackToAppearing) {
    moments->_momentSetups = {Moment("On", 0.2), Moment("Off", 0.4)};
    moments->_momentWindowSetups = {Window("Glow", "On", "Off", tick)};
    auto* effect = State<CountingEffect>("Effect");
    effect->_momentState = moments;
    // The unknown ID is left out, which is why only one window is expected after entering.
    effect->_windowIDs = {"Glow", "Missing"};
    Enter({effect});
    EXPECT_EQ(effect->Windows().size(), 1u);
    Frame(0.3f);
    EXPECT_EQ(effect->EffectState(), FXState::Appearing);
    Frame(0.35f);
    EXPECT_EQ(effect->EffectState(), FXState::Staying);
    // The window has closed at 0.4. As mayDisappear is false, the effect stays in this phase until
    // the window opens again.
    Frame(0.5f);
    EXPECT_EQ(effect->EffectState(), FXState::Disappearing);
    Frame(0.1f);  // wrap
    // Keeps the effect from moving on to Staying once the window has opened again.
    effect->mayAppear = false;
    Frame(0.25f);
    EXPECT_EQ(effect->EffectState(), FXState::Appearing);
    // Still one: going back to Appearing does not run the start hook again, because the effect had
    // not ended in between.
    EXPECT_EQ(effect->starts, 1);
    // Leaving in the middle of the effect must finalize it, once.
    effect->CheckoutExit();
    EXPECT_EQ(effect->finals, 1);
    EXPECT_FALSE(effect->IsEffectOnGoing());
}

TEST_F(MomentStateTest, TheTurnSpeedFollowsTheCurveWhileStayingAndReturnsWhenTheEffectEnds) {
    auto& turn = Keep<RodiNumericAttributeDataSet>(90, 1000, 0);
    // The base differs from the current value of 90, so the results show which one is scaled: a
    // factor of 2 gives 200 from the base but would give 180 from the current value.
    turn.SetBase(100);
    MBDataSetManifest::InstallData(*main, turn);
    moments->_momentSetups = {Moment("Open", 0.2), Moment("Close", 0.6)};
    moments->_momentWindowSetups = {Window("Turn", "Open", "Close", tick)};
    auto* rotate = State<RodiMomentWindowCanRotateState>("Rotate");
    rotate->_momentState = moments;
    rotate->_windowIDs = {"Turn"};
    rotate->_curve = platform::AnimationCurve::Linear(0, 0, 1, 2);
    // The clamped curve value blends between these two factors, and the factor multiplies the
    // base. At 0.3 the window is (0.3 - 0.2) / 0.4 = 0.25 done, the curve gives 0.5, the factor is
    // 2 and the speed 200.
    rotate->_range = platform::Vector2(1, 3);
    Enter({rotate});
    Frame(0.25f);  // appearing
    Frame(0.3f);   // appeared
    Frame(0.3f);   // staying at a quarter of the window: curve 0.5
    EXPECT_FLOAT_EQ(turn.Current(), 200);
    // The factor reaches the upper end of the range, 3, and not 4 as the unclamped 1.5 would give.
    Frame(0.5f);  // three quarters: the curve's 1.5 is clamped to 1
    EXPECT_FLOAT_EQ(turn.Current(), 300);
    Frame(0.7f);
    EXPECT_FLOAT_EQ(turn.Current(), 90) << "the entered value is given back";
}

TEST_F(MomentStateTest, AParticleWindowEffectEndsOnceItsParticlesHaveStoppedByThemselves) {
    moments->_momentSetups = {Moment("Open", 0.2), Moment("Close", 0.4)};
    moments->_momentWindowSetups = {Window("Spark", "Open", "Close", tick)};
    auto* particles = State<platform::ParticleSystem>("Sparks");
    // Without this the particles could be playing before the window opens, and the check at 0.3
    // would prove nothing.
    particles->SetPlayOnAwake(false);
    // Not looping, with a short duration and lifetime, so the system can run out by itself within
    // a few steps.
    particles->SetLoop(false);
    particles->SetDuration(0.05f);
    particles->SetStartLifetime(0.05f);
    auto* effect = State<RodiMomentWindowParticleEffectState>("Effect");
    effect->_momentState = moments;
    effect->_windowIDs = {"Spark"};
    effect->_particleSystem = particles;
    Enter({effect});
    Frame(0.3f);
    EXPECT_TRUE(particles->IsPlaying());
    Frame(0.5f);
    EXPECT_TRUE(effect->IsEffectOnGoing()) << "the window's end does not stop them";
    // The animation stays at 0.5 while the particles use up their time. The limit of ten frames
    // makes an effect that does not end fail the test and not hang it.
    for (int i = 0; i < 10 && effect->IsEffectOnGoing(); ++i) Frame(0.5f);
    EXPECT_FALSE(effect->IsEffectOnGoing());
    EXPECT_TRUE(particles->IsStopped());
}

TEST_F(MomentStateTest, ActionsFireInTheFirstLoopOnlyAndTagsInEveryLoop) {
    moments->_momentSetups = {Moment("Hit", 0.5)};
    auto* particles = State<platform::ParticleSystem>("Sparks");
    particles->SetPlayOnAwake(false);
    auto* action = State<RodiMomentActionParticleEffectState>("Action");
    action->_momentState = moments;
    action->_momentID = "Hit";
    action->_particleSystem = particles;
    auto* tags = State<RodiAddTagsOnMoment>("Tags");
    tags->_momentState = moments;
    tags->_addMomentID = "Hit";
    tags->_addedTags = {Key("Struck")};
    tags->_removeAddedTagsOnExit = true;
    Enter({action, tags});
    Frame(0.6f);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FALSE(action->RegisteredToMoment());
    EXPECT_TRUE(main->ContainsTag("Struck"));
    // Both traces of the first loop are wiped, so what is seen after the second pass can come only
    // from that pass.
    particles->Stop(platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    main->RemoveTag("Struck");
    // The drop from 0.6 starts a second loop, and the next frame passes the moment at 0.5 again.
    Frame(0.2f);
    Frame(0.6f);
    EXPECT_FALSE(particles->IsPlaying()) << "once per entry";
    EXPECT_TRUE(main->ContainsTag("Struck")) << "every loop";
    // The tag added in the second loop is still on the main here, so leaving has something to take
    // off.
    tags->CheckoutExit();
    EXPECT_FALSE(main->ContainsTag("Struck"));
}

TEST_F(MomentStateTest, TheFinisherFinishesTheUsedMainOnceUnlessItEndedFirst) {
    auto& used = Keep<KespMainUsedMainDataSet>();
    MBDataSetManifest::InstallData(*main, used);
    used.onMainFinished().Add(&owner, "finished",
                              [this](const MainUsedMainEventArgs& e) { journal.push_back(e.EventID); });
    moments->_momentSetups = {Moment("Done", 0.5)};
    auto* finisher = State<RodiMomentBasedMainFinisher>("Finisher");
    finisher->_momentState = moments;
    finisher->_momentID = "Done";
    Enter({finisher});
    Frame(0.6f);
    Frame(0.2f);
    Frame(0.6f);
    // One entry although the moment was passed in two loops.
    EXPECT_EQ(journal, (Strings{"MomentFinished"}));
    finisher->CheckoutExit();

    journal.clear();
    // Entering again registers for the moment anew, so the cancel below has a registration to
    // drop.
    finisher->CheckoutEnter(main);
    EXPECT_TRUE(finisher->RegisteredToMoment());
    used.CheckoutMainCancelled("Cancelled");
    EXPECT_FALSE(finisher->RegisteredToMoment()) << "a cancel first drops the moment";
}

class OverlapTest : public MomentStateTest {
  protected:
    // Builds an actor with a sphere collider at the given x and puts the tags on it after it is
    // initialized. The tests compare the returned pointer with the targets they hear of.
    testing::TickingActor* Target(const std::string& name, std::initializer_list<const char*> tags, float x) {
        auto* target = State<testing::TickingActor>(name);
        target->GetTransform()->SetPosition(platform::Vector3(x, 0, 0));
        target->GetSceneObject()->AddComponent<platform::SphereCollider>();
        target->InitializeIfNot();
        for (const char* tag : tags) target->AddTag(tag);
        return target;
    }
};

TEST_F(OverlapTest, EveryColliderWhoseOwnerPassesTheTagTestsIsHitAndFailingOnesArePassedOver) {
    // The main has a collider too but is given no "Enemy" tag, so it must not turn up among its
    // own targets.
    main->GetSceneObject()->AddComponent<platform::SphereCollider>();
    testing::TickingActor* first = Target("First", {"Enemy"}, 1);
    Target("Shielded", {"Enemy", "Shield"}, 1.5f);
    Target("Friend", {"Ally"}, 2);
    testing::TickingActor* last = Target("Last", {"Enemy", "Armed"}, 2.5f);
    Target("Far", {"Enemy"}, 9);
    auto* key = platform::DataAsset::Create<RodiEventKey>("Hit", [](RodiEventKey& k) { k._id = "Hit"; });
    std::vector<const IMainBehaviour*> hit;
    moments->_momentSetups = {Moment("Slam", 0.5)};
    auto* slam = State<RodiMomentActionOverlapSphereEventState>("Slam");
    slam->_momentState = moments;
    slam->_momentID = "Slam";
    slam->_overlapRadius = 3;
    slam->_overlapLayer = -1;
    slam->_interactionEvent._eventKey = key;
    // All three lists must agree. "Shielded" is refused for its shield; "Friend" passes the
    // any-list through "Ally" but lacks the required "Enemy"; the extra "Armed" on "Last" does no
    // harm. "Far" has the right tag but stands at 9, beyond the radius of 3.
    slam->_anyExistTagsOnTarget = {Key("Enemy"), Key("Ally")};
    slam->_mustNotExistOnTargetTag = {Key("Shield")};
    slam->_mustExistTagsOnTarget = {Key("Enemy")};
    slam->_interactionEvent.Register(main, RodiEventField<MainToMainInteractionArgs>::Action::FromLambda(
                                               &owner, "hit", [&](MainToMainInteractionArgs args) {
                                                   EXPECT_EQ(args.Applier.Get(), main);
                                                   EXPECT_EQ(args.Source.Get(), main);
                                                   hit.push_back(args.Target.Get());
                                               }));
    Step();
    Enter({slam});
    Frame(0.6f);
    // The order in which an overlap finds colliders is not part of the expectation, so both lists
    // are sorted before comparing.
    std::sort(hit.begin(), hit.end());
    std::vector<const IMainBehaviour*> expected{first, last};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(hit, expected);

    slam->CheckoutExit();
    slam->_anyExistTagsOnTarget.clear();
    hit.clear();
    // The action works once per entry, so it must leave and enter again to be ready for another
    // pass.
    slam->CheckoutEnter(main);
    // Playback still stands at 0.6, past the moment, so it has to wrap before 0.5 can be passed
    // again.
    Frame(0.2f);
    Frame(0.6f);
    EXPECT_TRUE(hit.empty()) << "no any-tag means no target";
}

}  // namespace
}  // namespace varnel

/*
 * Checks the play data that runs a clip on a deck, the setups that author it, and the pools and
 * blackboard overrides that hand out instances. A setup holds the authored play data; instances
 * are made from it, played on a deck and advanced by frames, and they carry their own run state,
 * event windows and root curves. A play registers for updates until its end, and replaying,
 * stopping or clearing must leave no event or window hanging. Frames last 0.1 s here, and frame
 * counts are chosen to pass the points being tested. Errors are read from the fixture's log, so
 * some tests count them exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckPlayDataVBOList.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {
namespace {

using platform::AnimationState;

// Records what a play raises. Window starts and ends go into one list, so their order relative to
// each other can be checked as well as their number.
struct ClipHearer : platform::LifetimeToken {
    // Stores the state and not the play data, so a test can tell which play the end belonged to.
    void OnEnd(ClipdeckPlayData& data) { ends.push_back(data.PrimeState()); }
    void OnNamed(const std::string& name) { named.push_back(name); }
    void OnStart(AnimationEventWindow& window) {
        heard.push_back("start " + window.AnimationEventKey()->ID());
    }
    void OnStop(AnimationEventWindow& window) { heard.push_back("end " + window.AnimationEventKey()->ID()); }
    // Makes a new callback object on each call. Unregistering with another one still works, so
    // callbacks have to be matched by listener and method and not by identity.
    EventWindowCallback Start() { return EventWindowCallback::Bind<&ClipHearer::OnStart>(*this); }
    EventWindowCallback Stop() { return EventWindowCallback::Bind<&ClipHearer::OnStop>(*this); }
    std::vector<AnimationState*> ends;
    std::vector<std::string> named;
    std::vector<std::string> heard;
};

class ClipdeckPlayDataTest : public testing::AnimationFixture {};

TEST_F(ClipdeckPlayDataTest, APlayReusesTheStateOfItsKeyAndRunsAtItsSpeed) {
    auto* transition = Transition("Attack");
    // Made ahead of the play under the same transition, so the play must find this state by its
    // key instead of adding a second one. The call without a layer number uses layer 0.
    AnimationState* existing = deck->Layer(0).GetOrCreateState(*transition);
    auto data = PlayData(transition, 2.0f);
    data->PlayOnClipdeck(*deck);
    EXPECT_EQ(data->PrimeState(), existing);
    EXPECT_EQ(data->LatestClipdeck(), deck);
    EXPECT_EQ(deck->Layer(0).States().size(), 1u) << "nothing new was made";
    EXPECT_FLOAT_EQ(existing->Speed(), 2.0f);
    EXPECT_TRUE(existing->IsPlaying());
}

TEST_F(ClipdeckPlayDataTest, SwapPlaysUseTheSwapBasedStateMadeOnTheFirstOne) {
    struct SwapCase {
        bool swapBased;
        bool isSwap;
        std::string key;
    };
    // The suffixed key appears just when both flags are set. A swap-based clip that is played
    // outside a swap keeps the plain key.
    const SwapCase cases[] = {{false, false, "Roll"}, {true, false, "Roll"}, {true, true, "RollSwapBased"}};
    for (const SwapCase& c : cases) {
        // A new deck for each case, otherwise a state left by an earlier case under the same key
        // would be found and reused.
        auto* rig = platform::SceneObject::Create("Rig")->AddComponent<platform::AnimationDeck>();
        auto data = PlayData(Transition("Roll"));
        data->PlayOnClipdeck(1, *rig, c.swapBased, c.isSwap, 0.0f);
        AnimationState* first = data->PrimeState();
        // The second play must return the state that the first one made, on the same layer.
        data->PlayOnClipdeck(1, *rig, c.swapBased, c.isSwap, 0.0f);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Key(), c.key);
        EXPECT_EQ(data->PrimeState(), first);
        EXPECT_EQ(rig->FindState(c.key), first);
        EXPECT_EQ(first->Layer(), &rig->Layer(1));
    }
}

TEST_F(ClipdeckPlayDataTest, AReplayBeforeTheEndRaisesOneEndForTheSecondPlaysState) {
    ClipHearer hearer;
    auto data = PlayData(Transition("Attack"));
    data->onEnd().Add<&ClipHearer::OnEnd>(hearer);
    data->PlayOnClipdeck(*deck);
    // Five frames leave the first play unfinished. Were its registration to stack with that of the
    // second, two ends would be heard below instead of one.
    Frames(5);
    auto* other = Transition("Other");
    // The refusal is logged and changes nothing, which is why the transition is still the first
    // one at the end of the test.
    data->EditTimeSetTransition(other);  // refused while playing
    data->PlayOnClipdeck(*deck);
    EXPECT_TRUE(data->IsRegisteredToUpdate());
    Frames(12);
    ASSERT_EQ(hearer.ends.size(), 1u);
    EXPECT_EQ(hearer.ends[0], data->PrimeState());
    // The registration is dropped when the play ends, so a finished play data takes no further
    // updates.
    EXPECT_FALSE(data->IsRegisteredToUpdate());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not allowed in play mode!"});
    EXPECT_EQ(data->ClipdeckTransition()->Name(), "Attack");
}

TEST_F(ClipdeckPlayDataTest, ParameterWritesReachTheMatchingMixerOrAreReportedEachTime) {
    auto clip = PlayData(Transition("Idle"));
    clip->PlayOnClipdeck(*deck);
    // A plain clip state takes no parameter. Each write is reported, even a repeated one, yet the
    // value is still stored and can be read back.
    clip->SetFloatParameter(0.5f);
    clip->SetFloatParameter(0.75f);
    clip->SetVector2Parameter({1.0f, 2.0f});
    EXPECT_FLOAT_EQ(clip->FloatParameter(), 0.75f);
    EXPECT_EQ(clip->Vector2Parameter(), platform::Vector2(1.0f, 2.0f));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"AnimPlayData is not MixerState<Float>!",
                                                      "AnimPlayData is not MixerState<Float>!",
                                                      "AnimPlayData is not MixerState<Vector2>!"}));
    // Emptied so that the last check of the test covers the writes to real mixers and nothing from
    // above.
    log.Clear();

    auto linear = PlayData(Transition<platform::LinearMixerTransition>("Move"));
    linear->PlayOnClipdeck(*deck);
    // The matching mixer state receives the value itself, not just the play data, so the check
    // reads it back from the state.
    linear->SetFloatParameter(2.0f);
    auto* mixer = dynamic_cast<platform::LinearMixerState*>(linear->PrimeState());
    ASSERT_NE(mixer, nullptr);
    EXPECT_FLOAT_EQ(mixer->Parameter(), 2.0f);
    auto planar = PlayData(Transition<platform::CartesianMixerTransition>("Strafe"));
    planar->PlayOnClipdeck(*deck);
    planar->SetVector2Parameter({0.5f, -1.0f});
    EXPECT_EQ(dynamic_cast<platform::CartesianMixerState*>(planar->PrimeState())->Parameter(),
              platform::Vector2(0.5f, -1.0f));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClipdeckPlayDataTest, NamedEventsReachListenersUntilCleared) {
    ClipHearer hearer;
    auto* transition = Transition("Attack");
    transition->_events.Add("Hit", 0.25f);
    auto data = PlayData(transition);
    data->onClipdeckEvent().Add<&ClipHearer::OnNamed>(hearer);
    data->PlayOnClipdeck(*deck);
    data->RegisterEvents();
    // The clip now runs at 1 * 0.5, so six frames advance it by 0.3 s, enough to pass the event
    // once.
    data->SetSpeedMultiplier(0.5f, false);
    EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 0.5f);
    EXPECT_FLOAT_EQ(data->LatestMultiplier(), 0.5f);
    Frames(6);
    EXPECT_EQ(hearer.named, std::vector<std::string>{"Hit"});
    // Clearing also puts the state's speed back to 1, undoing the multiplier.
    data->ClearEvents();
    EXPECT_FLOAT_EQ(data->PrimeState()->Speed(), 1.0f);
    // Rewound so that the next six frames, now at full speed, pass the event point a second time.
    // The list must not grow.
    data->PrimeState()->SetNormalizedTime(0.0f);
    Frames(6);
    EXPECT_EQ(hearer.named, std::vector<std::string>{"Hit"}) << "silenced";
}

// Curve names are read as a prefix and a component: the prefix picks translation or rotation, and
// the part after the dot picks the axis.
TEST_F(ClipdeckPlayDataTest, CurvesAreScaledByTheirMagnitudeUnlessItIsZero) {
    struct MagnitudeCase {
        std::vector<MagnitudeEntry> magnitudes;
        float value;
    };
    // With a curve value of 2, a magnitude of 3 gives 6. A magnitude of 0 counts as none and
    // leaves 2 instead of flattening the curve, and an entry for another name has no effect.
    const MagnitudeCase cases[] = {
        {{}, 2.0f}, {{{"Root.x", 0.0f}}, 2.0f}, {{{"Root.x", 3.0f}}, 6.0f}, {{{"Other", 3.0f}}, 2.0f}};
    for (const MagnitudeCase& c : cases) {
        ClipdeckPlayDataSetup* setup = Setup(Transition("Walk"));
        setup->Magnitudes = c.magnitudes;
        // The third curve matches neither prefix given below and must not disturb the two that do.
        setup->RootMotionCurveData.Curves = {{"Root.x", platform::AnimationCurve::Constant(0, 1, 2.0f)},
                                             {"Turn.w", platform::AnimationCurve::Constant(0, 1, 4.0f)},
                                             {"Unknown", platform::AnimationCurve::Constant(0, 1, 9.0f)}};
        setup->SetCurvesToPlayData("Root", "Turn");
        const ClipdeckPlayData& data = setup->PlayData();
        ASSERT_TRUE(data.HasRootMotionData);
        EXPECT_FLOAT_EQ(data.CustomRootT->X.Evaluate(0.5f), c.value);
        EXPECT_FLOAT_EQ(data.CustomRootQ->W.Evaluate(0.5f), 4.0f);
    }
}

TEST_F(ClipdeckPlayDataTest, AnInstanceEvaluatesItsRootCurvesAtStateTimeWhilePlaying) {
    ClipdeckPlayDataSetup* setup = Setup(Transition("Walk"));
    // The flag on the setup is what reaches the instance. The one on the authored play data is not
    // carried over.
    setup->PlayDataUsesCustomRootMotion = true;
    setup->RootMotionCurveData.Curves = {{"T.z", platform::AnimationCurve::Linear(0, 0, 1, 1)},
                                         {"Q.x", platform::AnimationCurve::Constant(0, 1, 2.0f)},
                                         {"Q.w", platform::AnimationCurve::Constant(0, 1, 2.0f)}};
    // Has to come before the instance is made, since the instance takes its curves from the
    // setup's play data at that point.
    setup->SetCurvesToPlayData("T", "Q");
    std::unique_ptr<ClipdeckPlayData> instance = setup->CreatePlayDataInstance();
    ASSERT_TRUE(instance->UseCustomRootMotion);
    instance->PlayOnClipdeck(*deck);
    Frames(3);
    // The expected curve is built from time and value alone. Comparing with the authored linear
    // curve would assume tangents that the stored curve does not have.
    const platform::AnimationCurve keysOnly({{0.0f, 0.0f}, {1.0f, 1.0f}});  // tangents are not carried
    EXPECT_FLOAT_EQ(instance->CustomRootT->LastEvaluation().z,
                    keysOnly.Evaluate(instance->PrimeState()->Time()));
    // Both components are 2, a length of about 2.83 and so no unit quaternion. The raw curve
    // values are handed out, and a user who needs a rotation must normalise them.
    const platform::Quaternion q = instance->CustomRootQ->LastEvaluation();
    EXPECT_FLOAT_EQ(q.x, 2.0f) << "not normalised";
    EXPECT_FLOAT_EQ(q.w, 2.0f);
}

TEST_F(ClipdeckPlayDataTest, AnInstanceCarriesTheAuthoredPlayAndNoneOfTheRunState) {
    ClipdeckPlayDataSetup* setup = Setup(Transition("Walk"));
    ClipdeckPlayData& authored = setup->PlayData();
    authored._speed = 1.5f;
    authored.UseCustomRootMotion = true;
    // The authored play data is played and sped up first, so there is run state that could leak
    // into the instance: a state, a multiplier of 3 and an update registration.
    authored.PlayOnClipdeck(*deck);
    authored.SetSpeedMultiplier(3.0f, false);
    std::unique_ptr<ClipdeckPlayData> copy = setup->CreatePlayDataInstance();
    EXPECT_EQ(copy->Key(), "Walk");
    EXPECT_EQ(copy->ClipdeckTransition(), authored.ClipdeckTransition());
    EXPECT_FLOAT_EQ(copy->_speed, 1.5f);
    EXPECT_FALSE(copy->UseCustomRootMotion) << "the setup decides";
    // No curves were assigned to this setup, so the instance has no root curves either.
    EXPECT_FALSE(copy->CustomRootT.has_value());
    EXPECT_EQ(copy->PrimeState(), nullptr);
    EXPECT_FLOAT_EQ(copy->LatestMultiplier(), 1.0f);
    EXPECT_FALSE(copy->IsRegisteredToUpdate());

    auto* clone = platform::DataAsset::Create<ClipdeckPlayDataSetup>("Clone");
    // Cloning the setup differs from making an instance: the authored root motion flag is kept as
    // it stands. The run state is left behind in both cases.
    auto cloned = setup->Clone();
    auto* typed = dynamic_cast<ClipdeckPlayDataSetup*>(cloned.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_FLOAT_EQ(typed->PlayData()._speed, 1.5f);
    EXPECT_TRUE(typed->PlayData().UseCustomRootMotion);
    EXPECT_EQ(typed->PlayData().PrimeState(), nullptr);
    EXPECT_FALSE(typed->PlayData().IsRegisteredToUpdate());
    (void)clone;
}

TEST_F(ClipdeckPlayDataTest, SlowMoIsClampedAndRecorded) {
    auto data = PlayData(Transition("Walk"));
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}};
    for (auto [given, stored] : cases) {
        // Each call replaces the one before: the multiplier is held within 0 to 1, and the timer
        // starts again from zero with the new duration.
        data->ApplySlowMo(2.0f, given);
        EXPECT_FLOAT_EQ(data->CurrentSlowMoMultiplier(), stored);
        EXPECT_FLOAT_EQ(data->SlowMoTimer().Duration(), 2.0f);
        EXPECT_FLOAT_EQ(data->SlowMoTimer().ElapsedTime(), 0.0f);
    }
}

TEST_F(ClipdeckPlayDataTest, AMomentPassesOncePerReset) {
    AnimPlayMoment moment;
    int passed = 0;
    bool resetInside = false;
    moment.onMomentPassed().Add(&moment, "count", [&](AnimPlayMoment& m) {
        ++passed;
        // The flag is already set when listeners run. Setting it after them would overwrite a
        // reset made by a listener.
        EXPECT_TRUE(m.MomentPassed);
        if (resetInside) m.ResetMoment();
    });
    moment.InvokeMomentIfNotPassed();
    moment.InvokeMomentIfNotPassed();
    EXPECT_EQ(passed, 1);
    resetInside = true;
    moment.ResetMoment();
    // This pass is the second: the listener resets the moment from inside, so the next call passes
    // again and brings the count to 3.
    moment.InvokeMomentIfNotPassed();
    EXPECT_FALSE(moment.MomentPassed) << "a listener's reset leaves it ready to pass again";
    moment.InvokeMomentIfNotPassed();
    EXPECT_EQ(passed, 3);

    // The transient kind follows the same rule of passing and resetting, checked here through its
    // flag, with no listener added.
    AnimPlayMomentTransient transient;
    transient.InvokeMomentIfNotPassed();
    EXPECT_TRUE(transient.MomentPassed);
    transient.ResetMoment();
    EXPECT_FALSE(transient.MomentPassed);
}

TEST_F(ClipdeckPlayDataTest, InstancesTrackTheirOwnCopiesOfTheAuthoredWindows) {
    GenericKey* swing = Key("Swing");
    GenericKey* other = Key("Other");
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    // Two windows share one key, so lookups by key must give the whole list as well as a first
    // entry.
    setup->PlayData()._eventSetups = {Window(swing, 0.2f, 0.4f), Window(swing, 0.6f, 0.8f)};
    std::unique_ptr<ClipdeckPlayData> first = setup->CreatePlayDataInstance();
    std::unique_ptr<ClipdeckPlayData> second = setup->CreatePlayDataInstance();
    ASSERT_NE(first->FindEventWindows(swing), nullptr);
    EXPECT_EQ(first->FindEventWindows(swing)->size(), 2u);
    // Each instance has windows of its own. Sharing them would let one play open or close a window
    // that another is tracking.
    EXPECT_NE(first->GetEventWindow(swing), second->GetEventWindow(swing));
    EXPECT_FLOAT_EQ(first->GetEventWindow(swing)->Start(), 0.2f) << "the key's first window";
    EXPECT_EQ(first->GetEventWindow(other), nullptr);
    // An unknown key and a null key both give null, so callers have to check the result before
    // using it.
    EXPECT_EQ(first->GetEventWindow(nullptr), nullptr);

    ClipHearer hearer;
    // Registering under a key without windows has no effect and raises no error; unregistering
    // from it below is just as harmless.
    first->RegisterToAllEventWindows(other, hearer.Start(), hearer.Stop());  // nothing to hold it
    first->RegisterToAllEventWindows(swing, hearer.Start(), hearer.Stop());
    first->PlayOnClipdeck(*deck);
    Frames(10);
    EXPECT_EQ(hearer.heard,
              (std::vector<std::string>{"start Swing", "end Swing", "start Swing", "end Swing"}));
    first->UnregisterFromAllEventWindows(swing, hearer.Start(), hearer.Stop());
    first->UnregisterFromAllEventWindows(other, hearer.Start(), hearer.Stop());
    // Played once more after unregistering: both windows are passed again, and the count must stay
    // at 4.
    first->PlayOnClipdeck(*deck);
    Frames(10);
    EXPECT_EQ(hearer.heard.size(), 4u) << "released";
}

// An open window must not outlive the play that opened it, or listeners would hear a start with no
// matching end.
TEST_F(ClipdeckPlayDataTest, AReplayOrAStopEndsAnOpenWindowAndRewindsIt) {
    GenericKey* swing = Key("Swing");
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    setup->PlayData()._eventSetups = {Window(swing, 0.1f, 0.5f)};
    for (bool replay : {true, false}) {
        ClipHearer hearer;
        // Each pass gets its own deck, because both instances use the same transition key and
        // would otherwise share one state.
        auto* rig = platform::SceneObject::Create("Rig")->AddComponent<platform::AnimationDeck>();
        std::unique_ptr<ClipdeckPlayData> data = setup->CreatePlayDataInstance();
        data->RegisterToAllEventWindows(swing, hearer.Start(), hearer.Stop());
        data->PlayOnClipdeck(*rig);
        Frames(3);
        // Three frames put the play inside the window from 0.1 to 0.5. The rest of the test
        // depends on it being open here.
        ASSERT_TRUE(data->GetEventWindow(swing)->IsAtEvent());
        if (replay) {
            data->PlayOnClipdeck(0, *rig, false, false, 0.0f);
            // Moved back to the start so that the window's opening at 0.1 lies ahead of the play
            // again.
            data->PrimeState()->SetNormalizedTime(0.0f);
        } else {
            data->Stop();
        }
        // The end is heard at once, with no frame between the replay or stop and this check.
        EXPECT_EQ(hearer.heard, (std::vector<std::string>{"start Swing", "end Swing"}));
        EXPECT_FALSE(data->GetEventWindow(swing)->IsAtEvent());
        Frames(3);
        // After a replay the list holds start, end, start, which makes 3. After a stop nothing
        // runs, so it stays at 2.
        EXPECT_EQ(hearer.heard.size(), replay ? 3u : 2u) << "a replay opens the window again";
    }
}

TEST_F(ClipdeckPlayDataTest, AWindowUpToTheEndClosesWithThePlay) {
    GenericKey* swing = Key("Swing");
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    // The window closes at the very end of the clip, so no later moment of the play could raise
    // its end. The end of the play has to do it.
    setup->PlayData()._eventSetups = {Window(swing, 0.5f, 1.0f)};
    ClipHearer hearer;
    std::unique_ptr<ClipdeckPlayData> data = setup->CreatePlayDataInstance();
    data->RegisterToAllEventWindows(swing, hearer.Start(), hearer.Stop());
    data->PlayOnClipdeck(*deck);
    Frames(15);
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"start Swing", "end Swing"}));
}

TEST_F(ClipdeckPlayDataTest, PooledInstancesComeFromOnePoolPerSetup) {
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    ClipdeckPlayData* first = setup->GetPooledInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "Attack");
    setup->ReturnPooledInstance(first);
    // The returned instance is handed out again instead of a new one being made.
    EXPECT_EQ(setup->GetPooledInstance(), first);
    ClipdeckPlayData stranger;
    // An instance that the pool did not hand out is refused with one error. This differs from the
    // last case, where the setup has no pool and the call passes silently.
    setup->ReturnPooledInstance(&stranger);
    EXPECT_EQ(log.Errors().size(), 1u);
    Setup(Transition("Unused"))->ReturnPooledInstance(first);  // no pool: ignored
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ClipdeckPlayDataTest, TheInitializerMakesTheListedPoolsWhenItWakes) {
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    auto* object = platform::SceneObject::Create("Pools");
    // Kept inactive so that the component does not wake when it is added. The pools are made on
    // waking, and at that point the argument list would still be empty.
    object->SetActive(false);
    auto* initializer = object->AddComponent<ClipdeckPlayDataPoolDictionaryInitializer>();
    ClipdeckPlayDataPoolDictionaryInitializer::InitializeArgs args;
    args.Key = setup;
    args.InitialCount = 2;
    args.AlreadyInstantiatedObjects.push_back(*PlayData(Transition("Made")));
    initializer->_initializeArgs.push_back(std::move(args));
    object->SetActive(true);
    ClipdeckPlayDataPool* pool = ClipdeckPlayDataPoolDictionary::Find(setup);
    ASSERT_NE(pool, nullptr);
    // Two instances made from the initial count plus the one handed in ready made.
    EXPECT_EQ(pool->AvailableCount(), 3u);
    EXPECT_EQ(setup->GetPooledInstance()->Key(), "Made") << "the made ones come first";
}

// Each application has to give the board an instance of its own, so run state from an earlier one
// is not carried into the next.
TEST_F(ClipdeckPlayDataTest, TheOverriderInstallsAFreshInstancePerApplication) {
    auto* key = Key<ClipdeckPlayDataCVK>("attack");
    ClipdeckPlayDataSetup* setup = Setup(Transition("Attack"));
    auto* object = platform::SceneObject::Create("Hero");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    auto* overrider = object->AddComponent<ClipdeckPlayDataVBOList>();
    overrider->_setupList.push_back({key, setup});
    overrider->ApplyOverrides(*board);
    // Held in a shared pointer across the second application. The first instance stays alive, so
    // the two addresses can't match merely because memory was reused.
    std::shared_ptr<ClipdeckPlayData> first = key->Get(*board)->Value();
    overrider->ApplyOverrides(*board);
    std::shared_ptr<ClipdeckPlayData> second = key->Get(*board)->Value();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Key(), "Attack");
}

}  // namespace
}  // namespace varnel

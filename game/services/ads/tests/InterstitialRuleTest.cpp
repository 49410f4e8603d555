/*
 * Tests when an interstitial may and should be shown, and what surrounds it: the requests for it,
 * the backdrop behind it and the hold on the start of a game mode. The rule reads its inputs from
 * blackboard variables and writes its answers to two of them, "Can" and "Should"; tests set the
 * inputs by id, raise the end of a level, step the time and read both back. Blackboard variables
 * outlast a single rule, so tests that build several rules reset the values and exit each rule
 * before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventDelegationContainer.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/InterstitialRule.h"
#include "game/services/ads/tests/AdsFixture.h"
#include "platform/io/Resources.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

// None stands for an outcome variable that holds no key at all, not for a third key.
enum class Outcome { Win, Lose, None };

// What one case of the rule starts from.
struct RuleSetup {
    // The defaults describe a case in which an ad is due: enabled, level 3 over a minimum of 2,
    // and a win. After one ended level they give "Can" and "Should" both true, so a test names
    // only what differs from that.
    bool enabled = true;
    int level = 3;
    int minimumLevel = 2;
    float firstLaunchDuration = 0.0f;
    bool hasSeenAdBefore = false;
    Outcome outcome = Outcome::Win;
    bool showOnFails = false;
    int failsBeforeAd = 0;
    float adFreeDuration = 30.0f;
    float afterRVDuration = 0.0f;
    // The value "Should" has before the rule is entered. Starting from true makes a rule that
    // writes false distinguishable from one that leaves the variable alone.
    bool shouldBefore = false;
};

class InterstitialRuleTest : public testing::AdsFixture {
  protected:
    InterstitialRuleTest() {
        win = platform::DataAsset::Create<varnel::GenericKey>("Win", [](auto& k) { k._id = "Win"; });
        lose = platform::DataAsset::Create<varnel::GenericKey>("Lose", [](auto& k) { k._id = "Lose"; });
        // The rule learns of a finished level only through this signal, so raising it stands for
        // the end of a level.
        ended = Signal("GameModeEnded").Get();
    }

    template <class TField, class TValue>
    void Put(TField& field, const std::string& id, const TValue& value) {
        using Key = typename std::remove_reference_t<decltype(*field.Key.Get())>;
        // The key type is taken from the field itself, so the value must have exactly the type of
        // the variable: 0.0f for a float, not 0.
        Key* key = Existing<Key>(id);
        if (!board->HasKey(*key, false)) board->AddAndCreate(*key, value);
        field.Key = key;
        // Needed although a new variable already has the value: when the variable exists from an
        // earlier rule, this line alone puts it back to the setup. Without it a case would start
        // from the "Should" or the elapsed times of the one before.
        board->template Get<TValue>(*key, false)->SetValue(value);
    }

    // With enter set to false the rule is returned ready but not entered, for tests that still
    // have to attach event assets before it starts listening.
    InterstitialDefaultRuleState* Rule(const RuleSetup& s, bool enter = true) {
        auto* rule = platform::SceneObject::Create("Rule")->AddComponent<InterstitialDefaultRuleState>();
        rule->_winOutcome = win;
        rule->_loseOutcome = lose;
        rule->_gameModeEnded = ended;
        Put(rule->_currentOutcome, "Outcome",
            platform::Ref<varnel::GenericKey>(s.outcome == Outcome::Win    ? win
                                              : s.outcome == Outcome::Lose ? lose
                                                                           : nullptr));
        Put(rule->_interstitialEnabled, "Enabled", s.enabled);
        Put(rule->_shouldShowInterstitial, "Should", s.shouldBefore);
        Put(rule->_canShowInterstitial, "Can", false);
        Put(rule->_hasSeenAdBefore, "SeenBefore", s.hasSeenAdBefore);
        Put(rule->_isFirstAdInSession, "FirstAd", false);
        Put(rule->_minimumLevel, "MinimumLevel", s.minimumLevel);
        Put(rule->_currentLevel, "Level", s.level);
        Put(rule->_firstLaunchAdFreeDuration, "FirstLaunchDuration", s.firstLaunchDuration);
        // The elapsed times start from 0 for every rule; a value found in them later was put there
        // by the rule.
        Put(rule->_firstLaunchAdFreeElapsed, "FirstLaunchElapsed", 0.0f);
        Put(rule->_adFreeDuration, "AdFreeDuration", s.adFreeDuration);
        Put(rule->_adFreeElapsedTime, "AdFreeElapsed", 0.0f);
        Put(rule->_afterRVAdFreeDuration, "AfterRVDuration", s.afterRVDuration);
        Put(rule->_afterRVAdFreeElapsed, "AfterRVElapsed", 0.0f);
        Put(rule->_showOnFails, "ShowOnFails", s.showOnFails);
        Put(rule->_failCountBeforeAdShown, "FailsBeforeAd", s.failsBeforeAd);
        if (enter) rule->CheckoutEnter(actor);
        return rule;
    }
    bool Bool(const std::string& id) { return Read<bool, varnel::boolCVK>(id); }
    float Float(const std::string& id) { return Read<float, varnel::floatCVK>(id); }

    varnel::GenericKey* win;
    varnel::GenericKey* lose;
    varnel::EventSignalContainer* ended;
};

TEST_F(InterstitialRuleTest, TheRuleDecidesFromProgressOutcomeAndTimers) {
    struct Case {
        const char* name;
        RuleSetup setup;
        int endedLevels;
        bool can;
        bool should;
    };
    // In the unresolved first launch "Should" stays true as it was found, while disabling the rule
    // or a level that is too low resets it to false. With a threshold of 2, one lost level gives a
    // count of 1 and no ad, and two give one. At threshold 0 the first loss is enough. A duration
    // of 60 after rewarded videos does not hold back a win.
    const Case cases[] = {
        {"disabled", {.enabled = false, .shouldBefore = true}, 1, false, false},
        {"below the minimum level", {.level = 1, .shouldBefore = true}, 1, false, false},
        {"first launch unresolved", {.firstLaunchDuration = 60, .shouldBefore = true}, 1, false, true},
        {"first launch, seen an ad before",
         {.firstLaunchDuration = 60, .hasSeenAdBefore = true},
         1,
         true,
         false},
        {"first ad of the session, no level ended", {}, 0, true, false},
        {"win after a level", {}, 1, true, true},
        {"win, rewarded video time not over", {.afterRVDuration = 60}, 1, true, true},
        {"lose, not on fails", {.outcome = Outcome::Lose}, 1, true, false},
        {"lose, on fails at threshold 0", {.outcome = Outcome::Lose, .showOnFails = true}, 1, true, true},
        {"lose, one fail of two",
         {.outcome = Outcome::Lose, .showOnFails = true, .failsBeforeAd = 2},
         1,
         true,
         false},
        {"lose, two fails of two",
         {.outcome = Outcome::Lose, .showOnFails = true, .failsBeforeAd = 2},
         2,
         true,
         true},
        {"outcome unset", {.outcome = Outcome::None, .showOnFails = false}, 1, true, false},
    };
    for (const Case& c : cases) {
        InterstitialDefaultRuleState* rule = Rule(c.setup);
        for (int i = 0; i < c.endedLevels; ++i) ended->Raise();
        // The decision is read after an update, since the rule goes on working with its timers
        // there.
        Step();
        EXPECT_EQ(Bool("Can"), c.can) << c.name;
        EXPECT_EQ(Bool("Should"), c.should) << c.name;
        // All cases share the same variables, so a rule left entered would keep writing to "Can"
        // and "Should" during the next case.
        rule->CheckoutExit();
    }
}

TEST_F(InterstitialRuleTest, AnUnsetOutcomeMatchesAnUnsetWinKey) {
    InterstitialDefaultRuleState* rule = Rule({.outcome = Outcome::None});
    // Changed after entry, so the rule must compare with the key as it is when it decides. Null
    // then equals null and counts as a win, whereas the last case of the table above compares null
    // with a set win key and gets false.
    rule->_winOutcome = nullptr;
    ended->Raise();
    Step();
    EXPECT_TRUE(Bool("Should"));
}

TEST_F(InterstitialRuleTest, TheFirstLaunchTimeDoesNotRunOutByItself) {
    Rule({.firstLaunchDuration = 1.0f});
    // However many updates pass, the elapsed time stays at 0 and the ad stays forbidden.
    Step(120);
    EXPECT_FALSE(Bool("Can"));
    EXPECT_EQ(Float("FirstLaunchElapsed"), 0.0f);
    // Setting the duration to 0 lifts the block at once. No update follows before the check, so
    // the rule has to react to the change of the variable itself.
    board->Get<float>(*Existing<varnel::floatCVK>("FirstLaunchDuration"), false)->SetValue(0.0f);
    EXPECT_TRUE(Bool("Can"));
}

TEST_F(InterstitialRuleTest, TheFirstAllowanceMarksTheSessionAndSkipsTheIntervalForANewPlayer) {
    // The settings asset is registered before VDebug is initialised, so that it can be found at
    // that moment.
    platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                  platform::DataAsset::Create<varnel::DebugSettings>());
    varnel::VDebug::EnsureInitialize();
    Rule({});
    EXPECT_TRUE(Bool("FirstAd"));
    // The elapsed time was 0 before entry and is now the full 30 of the duration. The interval
    // thus counts as over, and a player who has not seen an ad need not wait for it first.
    EXPECT_EQ(Float("AdFreeElapsed"), 30.0f);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Can Show Interstitial = True"}));
}

TEST_F(InterstitialRuleTest, AHiddenInterstitialRestartsTheIntervalAndARewardedVideoItsOwnTimer) {
    auto* hidden = AdEvent("InterstitialHidden");
    auto* rewardedHidden = AdEvent("RewardedHidden");
    // Entered only after both event assets are attached.
    InterstitialDefaultRuleState* rule = Rule({.afterRVDuration = 10}, false);
    rule->_hiddenEvent.SetEvent(hidden);
    rule->_rewardedHiddenEvent.SetEvent(rewardedHidden);
    rule->CheckoutEnter(actor);
    ended->Raise();
    Step();
    // Confirms that an ad was due, so that the false further down is the effect of the two hidden
    // events.
    EXPECT_TRUE(Bool("Should"));
    hidden->Raise({});
    rewardedHidden->Raise({});
    Step();
    EXPECT_FALSE(Bool("Should"));
    // Above 0 and below 0.1 after one update: the timer was set back from 30 and is running again.
    // A timer that was only stopped would fail the first check, one that was not reset the second.
    EXPECT_GT(Float("AdFreeElapsed"), 0.0f);
    EXPECT_LT(Float("AdFreeElapsed"), 0.1f);
    EXPECT_LT(Float("AfterRVElapsed"), 0.1f);
}

TEST_F(InterstitialRuleTest, AnInterstitialRequestStartsTheCountOfLostLevelsAgain) {
    std::shared_ptr<std::vector<varnel::AdRequestArgs>> requests;
    varnel::AdRequestSignalContainer* request = AdRequest("Interstitial", &requests);
    // Two lost levels reach the threshold of 2 exactly, so an ad would be due if the request did
    // not come between.
    auto* rule = Rule({.outcome = Outcome::Lose, .showOnFails = true, .failsBeforeAd = 2}, false);
    rule->_interstitialRequested = request;
    rule->CheckoutEnter(actor);
    ended->Raise();
    ended->Raise();
    EXPECT_EQ(rule->FailCount(), 2);
    // The request itself clears the count, with no need for an ad to be displayed. The update
    // after it then finds 0 of 2 losses and decides against an ad.
    request->Raise({});
    EXPECT_EQ(rule->FailCount(), 0);
    Step();
    EXPECT_FALSE(Bool("Should"));
}

TEST_F(InterstitialRuleTest, AnExitedRuleHearsNoVariableAndRunsNoTimer) {
    InterstitialDefaultRuleState* rule = Rule({});
    ended->Raise();
    rule->CheckoutExit();
    // For an entered rule this would turn "Can" to false, as in the disabled case of the table.
    // Here it must stay true, because the exited rule no longer follows its variables.
    board->Get<bool>(*Existing<varnel::boolCVK>("Enabled"), false)->SetValue(false);
    Step(5);
    EXPECT_TRUE(Bool("Can"));
    // Exit ends the listening but keeps what the rule has learnt: the finished level is still
    // known.
    EXPECT_TRUE(rule->HasFinishedALevel());
    // No subscription to the actor may remain, or the exited rule would still be updated.
    EXPECT_EQ(actor->Subscribers(), 0);
}

// A duration that is not a finite number of 0 or more, present at entry or written later, is named
// once and the rule counts with the default; once corrected, the rule counts with the new value.
TEST_F(InterstitialRuleTest, ADurationThatIsNotOneIsRefusedAndTheDefaultKept) {
    struct Duration {
        // A pointer to member, so that one loop can put the bad value into a different duration of
        // the setup each time.
        float RuleSetup::*setup;
        const char* id;
        // The field name as it appears in the error text; renaming the field in the rule means
        // changing it here too.
        const char* name;
        // The first launch duration is corrected to 0 because its time does not run out by itself;
        // the other two get half a second, which the updates after the correction are there to
        // cover.
        float corrected;
        // Where the rule copies the duration into its elapsed time at entry.
        bool seenBefore;
    };
    const Duration durations[] = {
        {&RuleSetup::firstLaunchDuration, "FirstLaunchDuration", "_firstLaunchAdFreeDuration", 0.0f, true},
        {&RuleSetup::adFreeDuration, "AdFreeDuration", "_adFreeDuration", 0.5f, false},
        {&RuleSetup::afterRVDuration, "AfterRVDuration", "_afterRVAdFreeDuration", 0.5f, false}};
    struct Value {
        float value;
        const char* text;
    };
    // Each value comes with the text the error must contain. Large numbers are written with an
    // exponent and at most seven digits, as in -3.402823E+38.
    const Value values[] = {{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                            {-std::numeric_limits<float>::infinity(), "-Infinity"},
                            {std::numeric_limits<float>::infinity(), "Infinity"},
                            {-1e30f, "-1E+30"},
                            {-std::numeric_limits<float>::max(), "-3.402823E+38"},
                            {-1.0f, "-1"}};
    varnel::AdEventSignalContainer* hidden = AdEvent("InterstitialHidden");
    varnel::AdEventSignalContainer* failed = AdEvent("InterstitialFailed");
    varnel::AdEventSignalContainer* rewardedHidden = AdEvent("RewardedHidden");
    for (const Duration& d : durations) {
        for (const Value& v : values) {
            for (const bool atEntry : {true, false}) {
                const std::string name =
                    std::string(d.id) + " " + v.text + (atEntry ? " at entry" : " later");
                // Errors from the previous round are dropped, so that each combination can be held
                // to exactly one.
                log.Clear();
                // The interval is 0 here, so it does not hold the ad back in the rounds that test
                // another duration.
                RuleSetup setup{.hasSeenAdBefore = d.seenBefore, .adFreeDuration = 0.0f};
                if (atEntry) setup.*d.setup = v.value;
                InterstitialDefaultRuleState* rule = Rule(setup, false);
                rule->_hiddenEvent.SetEvent(hidden);
                rule->_failedToDisplayEvent.SetEvent(failed);
                rule->_rewardedHiddenEvent.SetEvent(rewardedHidden);
                rule->CheckoutEnter(actor);
                ended->Raise();
                varnel::IVariable<float>* variable =
                    board->Get<float>(*Existing<varnel::floatCVK>(d.id), false);
                // Here the rule was entered with a valid 0 and meets the bad value only as a
                // change, after the level has ended.
                if (!atEntry) variable->SetValue(v.value);
                Step();
                // The whole list is compared, so a rule that repeated the error on each update
                // would fail as well.
                EXPECT_EQ(log.Errors(),
                          std::vector<std::string>{std::string("InterstitialDefaultRuleState: ") + d.name +
                                                   " " + v.text +
                                                   " is not a finite number of 0 or more; the "
                                                   "default 0 stands"})
                    << name;
                EXPECT_TRUE(Bool("Can")) << name;
                EXPECT_TRUE(Bool("Should")) << name;
                // Not a number and infinity both survive any addition, so a bad duration copied
                // into an elapsed time could never be counted away again.
                for (const char* elapsed : {"FirstLaunchElapsed", "AdFreeElapsed", "AfterRVElapsed"})
                    EXPECT_TRUE(std::isfinite(Float(elapsed)) && Float(elapsed) >= 0.0f)
                        << name << " " << elapsed;
                variable->SetValue(d.corrected);
                Step(40);
                EXPECT_TRUE(Bool("Should")) << "counts with the corrected value: " << name;
                // The correction must not log anything, and the bad value must not be reported a
                // second time.
                EXPECT_EQ(log.Errors().size(), 1u) << name;
                rule->CheckoutExit();
            }
        }
    }
}

class InterstitialPlacementsTest : public testing::AdsFixture {
  protected:
    // Prepares the placements state with both signals, the request asset and a unit key, and
    // enters it last, when all of them are set. "FirstAd" starts as true, the case in which the
    // greet makes no request.
    InterstitialPlacementsTest() {
        placements =
            platform::SceneObject::Create("Placements")->AddComponent<InterstitialDefaultPlacementsState>();
        greet = Signal("Greet").Get();
        end = Signal("End").Get();
        placements->gameModeGreet.SetEvent(greet);
        placements->gameModeEnd.SetEvent(end);
        placements->interstitialRequest = AdRequest("Interstitial", &requests);
        placements->_adUnitKey =
            platform::DataAsset::Create<varnel::GenericKey>("Unit", [](auto& k) { k._id = "inter_unit"; });
        varnel::boolCVK* firstAd = Existing<varnel::boolCVK>("FirstAd");
        board->AddAndCreate(*firstAd, true);
        placements->_isFirstAdInSession.Key = firstAd;
        placements->CheckoutEnter(actor);
    }
    InterstitialDefaultPlacementsState* placements;
    varnel::EventSignalContainer* greet;
    varnel::EventSignalContainer* end;
    std::shared_ptr<std::vector<varnel::AdRequestArgs>> requests;
};

// The first greet is ignored, the end makes request one, and after "FirstAd" turns false the
// second greet makes request two. Both carry "level_start", also the one made at the end of a
// mode. Without an override the unit field holds the plain key id "inter_unit" and the override
// flag is false.
TEST_F(InterstitialPlacementsTest, TheGreetIsSkippedOnTheFirstAdAndBothRequestsCarryLevelStart) {
    greet->Raise();
    end->Raise();
    board->Get<bool>(*Existing<varnel::boolCVK>("FirstAd"), false)->SetValue(false);
    greet->Raise();
    ASSERT_EQ(requests->size(), 2u);
    for (const varnel::AdRequestArgs& args : *requests) {
        EXPECT_EQ(args.Placement, "level_start");
        EXPECT_FALSE(args.OverrideAdUnit);
        EXPECT_EQ(args.OverridingAdUnitID, "inter_unit");
        EXPECT_TRUE(args.RequestTag.empty());
    }
    // The order of the messages confirms it: the end comes first, as the earlier greet asked for
    // nothing and logged nothing.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "VARNEL-ADS DEFAULT PLACEMENTS : Requesting Interstitial on Game Mode End",
                  "VARNEL-ADS DEFAULT PLACEMENTS : Requesting Interstitial on Game Mode Greet"}));
    placements->CheckoutExit();
    end->Raise();
    EXPECT_EQ(requests->size(), 2u);
}

TEST_F(InterstitialPlacementsTest, AnOverridingRequestTakesTheUnitIdFromTheSettingsAndLogsNoId) {
    AdSettings::Current().adUnitIds["inter_unit"] = "ca-app-0001";
    // Set after entry, so the flag has to be read when the request is made. The key id
    // "inter_unit" is then replaced by the settings entry "ca-app-0001", while the log mentions
    // only the override and the placement.
    placements->_overrideAdUnit = true;
    end->Raise();
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_TRUE((*requests)[0].OverrideAdUnit);
    EXPECT_EQ((*requests)[0].OverridingAdUnitID, "ca-app-0001");
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"VARNEL-ADS DEFAULT PLACEMENTS : Requesting Interstitial "
                                        "on Game Mode End - Overriding Ad Unit, Placement = "
                                        "level_start"}));
}

TEST_F(InterstitialPlacementsTest, TheDelayedRequestWaitsAFifthOfASecond) {
    varnel::AdRequestArgs args;
    args.Placement = "later";
    placements->StartRoutine(placements->DelayedRequest(args));
    // Eleven updates of 0.016 make 0.176 seconds, still under 0.2; two more make 0.208, and the
    // request goes out with its placement unchanged.
    Step(11, 0.016f);
    EXPECT_TRUE(requests->empty());
    Step(2, 0.016f);
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ((*requests)[0].Placement, "later");
}

class InterstitialBackdropTest : public testing::AdsFixture {
  protected:
    // Both a canvas group and an image are attached in either mode, so only the flag decides which
    // of them the state works on. The event assets are set before the entry, which needs no actor
    // here.
    InterstitialPanelHandlingState* Backdrop(bool useCanvasGroup) {
        platform::SceneObject* object = platform::SceneObject::Create("Backdrop");
        auto* state = object->AddComponent<InterstitialPanelHandlingState>();
        state->_showEvent = show;
        state->_hideEvent = hide;
        state->_useCanvasGroup = useCanvasGroup;
        state->_canvasGroup = object->AddComponent<platform::CanvasGroup>();
        state->_image = object->AddComponent<platform::Image>();
        state->CheckoutEnter(nullptr);
        return state;
    }
    varnel::AdEventSignalContainer* show = AdEvent("Show");
    varnel::AdEventSignalContainer* hide = AdEvent("Hide");
};

TEST_F(InterstitialBackdropTest, AnImageFadesOutInHalfASecondWhileTheGameIsPaused) {
    InterstitialPanelHandlingState* state = Backdrop(false);
    platform::Image& image = *state->_image;
    // Entering hides the image before any event has been raised.
    EXPECT_EQ(image.color.a, 0.0f);
    show->Raise({});
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_EQ(image.RenderedAlpha(), 1.0f);
    // Time scale 0 stands for the paused game. The fade must still advance, so it cannot depend on
    // scaled time.
    platform::Time::SetTimeScale(0.0f);
    hide->Raise({});
    // 15 updates are 0.25 seconds, in the middle of the fade; 31 are about 0.517, just past its
    // end at 0.5.
    Step(15, 1.0f / 60.0f);
    EXPECT_GT(image.RenderedAlpha(), 0.0f);
    Step(16, 1.0f / 60.0f);
    EXPECT_EQ(image.RenderedAlpha(), 0.0f);
    // Showing again has to bring the rendered alpha back to 1 at once, not only the colour, which
    // the fade works apart from.
    show->Raise({});
    EXPECT_EQ(image.RenderedAlpha(), 1.0f);
    state->CheckoutExit();
    hide->Raise({});
    EXPECT_EQ(image.RenderedAlpha(), 1.0f);
}

TEST_F(InterstitialBackdropTest, ACanvasGroupShowsAndHidesAtOnce) {
    InterstitialPanelHandlingState* state = Backdrop(true);
    platform::CanvasGroup& group = *state->_canvasGroup;
    EXPECT_EQ(group.alpha, 0.0f);
    show->Raise({});
    EXPECT_EQ(group.alpha, 1.0f);
    // No time is stepped between the event and the check, so a fade would be noticed as an alpha
    // still above 0.
    hide->Raise({});
    EXPECT_EQ(group.alpha, 0.0f);
    // The image on the same object keeps its full alpha, since this mode leaves it alone.
    EXPECT_EQ(state->_image->color.a, 1.0f);
}

class GameModeStartBlockerTest : public testing::AdsFixture {};

// The listener added to the delegation has already run once when Start returns, with no update
// after it. The blocker must therefore let go within the same call when no interstitial is
// playing.
TEST_F(GameModeStartBlockerTest, WithNoInterstitialPlayingTheDelegationGoesOnAtOnce) {
    platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                  platform::DataAsset::Create<varnel::DebugSettings>());
    varnel::VDebug::EnsureInitialize();
    auto* delegation = platform::DataAsset::Create<varnel::EventDelegationContainer>("GameModeStart");
    auto* blocker =
        platform::SceneObject::Create("Blocker")->AddComponent<GameModeStartBlockerWhenDisplayingAd>();
    blocker->_gameModeStartDelegation = delegation;
    auto completed = Heard(*Signal("unused"));
    int done = 0;
    delegation->EventDelegation()->AddOnComplete(
        varnel::EventAction::FromLambda(this, ++lambdaKeys, [&done] { ++done; }));
    // Gives the new component an update before the delegation starts.
    Step();
    ASSERT_TRUE(delegation->Start());
    EXPECT_EQ(done, 1);
    // Also checks that nothing is left waiting: a delegation still open here would hold up the
    // game mode.
    EXPECT_FALSE(delegation->IsDelegating());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"BLOCKER = True"}));
    (void)completed;
}

}  // namespace
}  // namespace qv

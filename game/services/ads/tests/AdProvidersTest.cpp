/*
 * Checks the ad providers and the states that listen to ad events, by raising assets and reading
 * back what comes out at the other end. Requests go from a static call through the assets set on a
 * component into one list per asset. Events go the other way, from a raised asset to a static
 * event, an overridden method or a counter on the blackboard. Where a provider's object is created
 * inactive, its fields are filled before SetActive(true), so that they are in place when it
 * starts. Several tests end with a raise after exit or destruction to show that listening has
 * stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/ads/AdEventStates.h"
#include "game/services/ads/AdProviders.h"
#include "game/services/ads/tests/AdsFixture.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using varnel::AdEventArgs;
using varnel::AdRequestArgs;
using EventLog = std::shared_ptr<std::vector<AdEventArgs>>;
using Requests = std::shared_ptr<std::vector<AdRequestArgs>>;

// The tag is the only field set; it tells the raises apart in the journals, so each raise in a
// test uses its own.
AdEventArgs Event(const std::string& tag) {
    AdEventArgs args;
    args.RequestTag = tag;
    return args;
}

// A sender whose handlers say which ad event they heard.
class JournalSender final : public platform::Cloneable<JournalSender, AdEventState> {
  public:
    // The event name is written in front of the tag, so an event that arrives at the wrong method
    // shows up as a different entry.
    void OnRewardedDisplayed(const AdEventArgs& args) override {
        heard.push_back("displayed " + args.RequestTag);
    }
    void OnInterstitialHidden(const AdEventArgs& args) override {
        heard.push_back("hidden " + args.RequestTag);
    }
    std::vector<std::string> heard;
};

class AdProvidersTest : public testing::AdsFixture {};

TEST_F(AdProvidersTest, EachRequestEntryRaisesItsOwnAssetWithACopyOfTheArguments) {
    // One list per asset, so that a call sent to the wrong asset appears as a wrong count in two
    // of them.
    Requests show, hide, inter, rewarded;
    auto* provider = platform::SceneObject::Create("Requests")->AddComponent<AdRequestProvider>();
    provider->_tryShowBanner = AdRequest("ShowBanner", &show);
    provider->_tryHideBanner = AdRequest("HideBanner", &hide);
    provider->_tryShowInter = AdRequest("ShowInter", &inter);
    provider->_tryShowRewarded = AdRequest("ShowRewarded", &rewarded);
    AdRequestArgs args;
    args.Placement = "level_win";
    args.RequestTag = "tag";
    AdRequestProvider::TryShowBanner(args);
    AdRequestProvider::TryHideBanner(args);
    AdRequestProvider::TryShowInter(args);
    AdRequestProvider::TryShowRewarded(args);
    bool called = false;
    // This overload builds its arguments from the placement alone. The checks on the second entry
    // make sure that nothing from the earlier call, such as the tag "tag", is carried over.
    AdRequestProvider::TryShowRewarded("revive_mfzs", [&] { called = true; });
    ASSERT_EQ(show->size(), 1u);
    EXPECT_EQ((*show)[0].Placement, "level_win");
    EXPECT_EQ(hide->size(), 1u);
    EXPECT_EQ(inter->size(), 1u);
    ASSERT_EQ(rewarded->size(), 2u);
    EXPECT_EQ((*rewarded)[0].RequestTag, "tag");
    const AdRequestArgs& plain = (*rewarded)[1];
    EXPECT_EQ(plain.Placement, "revive_mfzs");
    EXPECT_FALSE(plain.OverrideAdUnit);
    EXPECT_TRUE(plain.OverridingAdUnitID.empty());
    EXPECT_TRUE(plain.RequestTag.empty());
    EXPECT_EQ(plain.ParameterDictionary, nullptr);
    // Asking for a rewarded video is not yet a reward, so the callback must not have run at this
    // point.
    EXPECT_FALSE(called);
}

TEST_F(AdProvidersTest, AnUnsetRequestAssetIsAConfigurationFailure) {
    platform::SceneObject::Create("Requests")->AddComponent<AdRequestProvider>();
    // None of the four assets is set. The call has to fail loudly, since a request dropped in
    // silence would look like an ad that was merely not ready.
    EXPECT_THROW(AdRequestProvider::TryShowInter({}), platform::NullReferenceError);
}

TEST_F(AdProvidersTest, TheEventRelayForwardsFromInitialisationToDestruction) {
    platform::SceneObject* object = platform::SceneObject::Create("Events");
    // Kept inactive while the assets are assigned; activating it is what starts the relay.
    object->SetActive(false);
    auto* provider = object->AddComponent<AdEventProvider>();
    auto* hidden = AdEvent("InterstitialHidden");
    auto* displayed = AdEvent("RewardedDisplayed");
    provider->_interstitialHidden = hidden;
    provider->_interstitialDisplayed = AdEvent("InterstitialDisplayed");
    provider->_rewardedHidden = AdEvent("RewardedHidden");
    provider->_rewardedDisplayed = displayed;
    hidden->Raise(Event("before"));
    object->SetActive(true);
    std::vector<std::string> heard;
    // The events are static and not tied to the provider instance, so listeners are added without
    // a pointer to it.
    AdEventProvider::onInterstitialHidden().Add(
        nullptr, "hidden", [&](const AdEventArgs& e) { heard.push_back("hidden " + e.RequestTag); });
    AdEventProvider::onRewardedDisplayed().Add(
        nullptr, "displayed", [&](const AdEventArgs& e) { heard.push_back("displayed " + e.RequestTag); });
    hidden->Raise(Event("a"));
    displayed->Raise(Event("b"));
    // Destroyed at once and not at the end of the frame, so that the next raise already meets a
    // relay that is gone. The test does not remove its own listeners, so the missing "after" is
    // due to the destruction.
    platform::DestroyImmediate(object);
    hidden->Raise(Event("after"));
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden a", "displayed b"}));
}

class AdStatusProviderTest : public testing::AdsFixture {
  protected:
    AdStatusProviderTest() {
        SetBool("Injected", true);
        platform::SceneObject* object = platform::SceneObject::Create("Status");
        object->SetActive(false);
        status = object->AddComponent<AdStatusProvider>();
        Hold(status->_isApplicationInjected, "Injected", true, true);
        // The playing and ready variables hold the opposite of what the queries are expected to
        // return: playing is true here and reported false, ready is false and reported true. A
        // query that read its variable would therefore fail. Only the injected flag agrees with
        // its query.
        Hold(status->_isInterstitialPlaying, "InterstitialPlaying", true, true);
        Hold(status->_isInterstitialReady, "InterstitialReady", false, true);
        Hold(status->_isRewardedReady, "RewardedReady", false, true);
        Hold(status->_isRewardedPlaying, "RewardedPlaying", true, true);
        object->SetActive(true);
        // Added after activation, so the journal starts with the first change a test makes and
        // holds nothing from the setup.
        AdStatusProvider::onIsRewardedReadyChanged().Add(
            nullptr, "journal", [this](bool from, bool to) { changes.emplace_back(from, to); });
    }
    AdStatusProvider* status = nullptr;
    std::vector<std::pair<bool, bool>> changes;
};

TEST_F(AdStatusProviderTest, TheQueriesAreConstantsWhateverTheVariablesHold) {
    EXPECT_TRUE(status->IsInjected());
    EXPECT_FALSE(AdStatusProvider::IsInterstitialPlaying());
    EXPECT_TRUE(AdStatusProvider::IsInterstitialReady());
    EXPECT_TRUE(AdStatusProvider::IsRewardedReady());
}

TEST_F(AdStatusProviderTest, EachRealChangeOfTheRewardedReadyVariableIsRelayedOnce) {
    SetBool("RewardedReady", true);
    // Writing the value already held is not a change. The four writes therefore give two entries,
    // false to true and true to false; the last one goes to another variable and adds none.
    SetBool("RewardedReady", true);
    SetBool("RewardedReady", false);
    SetBool("InterstitialReady", true);
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    platform::DestroyImmediate(status->GetSceneObject());
    // A real change from false to true, which would make a third entry if the destroyed provider
    // were still listening.
    SetBool("RewardedReady", true);
    EXPECT_EQ(changes.size(), 2u);
}

class AdEventStatesTest : public testing::AdsFixture {};

TEST_F(AdEventStatesTest, TheTrackerCountsRewardedDisplaysAndRewardsWhileEntered) {
    auto* tracker = platform::SceneObject::Create("Tracker")->AddComponent<AdEventTrackingState>();
    // Starts at 5 and not at 0, to show that the tracker adds to the stored count and does not
    // start its own.
    Hold(tracker->_rewardedDisplayedCount, "Displayed", 5);
    Hold(tracker->_rewardReceivedCount, "Received", 0);
    auto* displayed = AdEvent("RewardedDisplayed");
    auto* received = AdEvent("RewardReceived");
    tracker->_rewardedDisplayed.SetEvent(displayed);
    tracker->_rewardReceived.SetEvent(received);
    std::vector<int> seen;
    // Noting each written value shows that the variable moves one event at a time, 5 to 6 to 7,
    // and is not written once in total at exit.
    board->Get<int>(*Existing<varnel::intCVK>("Displayed"), false)
        ->onVariableValueChanged()
        .Add(nullptr, "seen", [&](const int& v) { seen.push_back(v); });
    tracker->CheckoutEnter(actor);
    displayed->Raise({});
    displayed->Raise({});
    received->Raise({});
    tracker->CheckoutExit();
    // Raised after exit: the count has to stay at 7.
    displayed->Raise({});
    EXPECT_EQ((Read<int, varnel::intCVK>("Displayed")), 7);
    EXPECT_EQ((Read<int, varnel::intCVK>("Received")), 1);
    EXPECT_EQ(seen, (std::vector<int>{6, 7}));
}

TEST_F(AdEventStatesTest, ASenderEnteredTwiceHearsEachEventOnceAndNothingAfterExit) {
    auto* sender = platform::SceneObject::Create("Sender")->AddComponent<JournalSender>();
    auto* displayed = AdEvent("RewardedDisplayed");
    auto* hidden = AdEvent("InterstitialHidden");
    sender->_rewardedDisplayed.SetEvent(displayed);
    sender->_interstitialHidden.SetEvent(hidden);
    sender->CheckoutEnter(actor);
    // Entered again without an exit between. A second registration of the same listener would put
    // "displayed a" into the journal twice.
    sender->CheckoutEnter(actor);
    displayed->Raise(Event("a"));
    hidden->Raise(Event("b"));
    // One exit must be enough to undo both entries, so the event tagged "c" goes unheard.
    sender->CheckoutExit();
    displayed->Raise(Event("c"));
    EXPECT_EQ(sender->heard, (std::vector<std::string>{"displayed a", "hidden b"}));
}

TEST_F(AdEventStatesTest, EveryUnsetListenerOfASenderReportsOnceAndTheSetOnesStillHear) {
    auto* sender = platform::SceneObject::Create("Sender")->AddComponent<BlazebaseAdEventSenderState>();
    auto* displayed = AdEvent("RewardedDisplayed");
    sender->_rewardedDisplayed.SetEvent(displayed);
    sender->CheckoutEnter(actor);
    // Only one listener has its asset set. Each of the ten others logs one error, and none of them
    // stops the entry, so the set listener is registered all the same.
    EXPECT_EQ(log.Errors().size(), 10u);
    EXPECT_EQ(log.Errors().front(),
              "Event is null, but to not break anything its handled, everything will work just fine.");
    EXPECT_TRUE(sender->_rewardedDisplayed.WasRegistered());
    // These are the values a newly added component starts with, as the test sets none of them.
    EXPECT_EQ(sender->_adSdkName, "Quen-Max");
    EXPECT_EQ(sender->_extraRewardedEventName, "watch_rewarded_3");
    EXPECT_EQ(sender->_description.Note(), "Extra might not be wanted. You can keep them empty");
}

TEST_F(AdEventStatesTest, TheAdRequestMainStateInitialisesOnceAndNeverRunsItsState) {
    auto* main = platform::SceneObject::Create("Main")->AddComponent<QuenAdRequestMainState>();
    auto* inner = platform::SceneObject::Create("Inner")->AddComponent<JournalSender>();
    main->_adRunningState.MonoState = inner;
    EXPECT_FALSE(main->IsInitialized());
    main->Initialize(nullptr);
    // A repeated call and a null argument are both accepted and leave the state initialised.
    main->Initialize(nullptr);
    EXPECT_TRUE(main->IsInitialized());
    main->CheckoutEnter(actor);
    main->CheckoutExit();
    EXPECT_FALSE(inner->IsRunning());
}

}  // namespace
}  // namespace qv

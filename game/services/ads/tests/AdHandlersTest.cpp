/*
 * Takes ad handlers through entry, requests and exit, and checks what reaches their operators, the
 * ready variable and the attempt event. Each test builds its handler with the Handler template,
 * which leaves entry to the test, so that further fields can be set first. Requests are raised on
 * the request asset; results are read from the attempts list, the fixture's log, the blackboard or
 * the static journal of the recording operator. That journal outlives a test, so the fixture's
 * constructor empties it each time.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/AdHandlers.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/tests/AdsFixture.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using varnel::AdEventArgs;
using varnel::AdRequestArgs;
using EventLog = std::shared_ptr<std::vector<AdEventArgs>>;

// An unloadable operator that notes each call it gets.
class RecordingOperator final : public AdOperatorBase, public IVarnelUnloadableAdOperator {
  public:
    // One list for all instances, because operators are built by the registered factory and a test
    // never holds the concrete type. It also keeps the order of calls between instances.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void ExecuteLoad() override { Journal().push_back("load"); }
    void RequestShow(const AdRequestArgs& args, const AdAdditionalData* data) override {
        // The value under "k" is appended, so placement "menu" with k = "v" is noted as "show menu
        // v". Null data leaves the placement alone at the end; data that is not null must hold a
        // string under "k".
        Journal().push_back("show " + args.Placement +
                            (data ? " " + data->at("k").Unbox<std::string>() : ""));
    }
    void RequestHide(const AdRequestArgs& args, const AdAdditionalData*) override {
        Journal().push_back("hide " + args.Placement);
    }
    void ExecuteUnload() override { Journal().push_back("unload"); }
};

class AdHandlersTest : public testing::AdsFixture {
  protected:
    AdHandlersTest() {
        RecordingOperator::Journal().clear();
        // The name must stay equal to the string the tests pass to Handler, since a handler finds
        // its operator by that name.
        AdOperatorRegistry::Register("RecordingOperator",
                                     [] { return std::make_unique<RecordingOperator>(); });
    }

    // A handler of the kind with its show request, attempt and ready variable, not yet entered.
    template <class THandler>
    THandler* Handler(const std::string& adOperator) {
        // A second call in one test replaces request and attempts, so from then on they belong to
        // the newest handler. All handlers of a test share the "Ready", "Displayed" and "Level"
        // variables.
        auto* handler = platform::SceneObject::Create("Handler")->AddComponent<THandler>();
        handler->_adOperator = adOperator;
        request = AdRequest("ShowRequest");
        handler->_requestShowAd.SetEvent(request);
        handler->_attempt = AdEvent("Attempt", &attempts);
        Hold(handler->_isReady, "Ready", false);
        Hold(handler->_isBeingDisplayed, "Displayed", false);
        Hold(handler->_currentLevelIndex, "Level", 4);
        return handler;
    }
    bool Ready() { return Read<bool, varnel::boolCVK>("Ready"); }
    void SetReady(bool value) {
        // Written through the blackboard, as a change from outside the handler would be.
        board->Get<bool>(*Existing<varnel::boolCVK>("Ready"), false)->SetValue(value);
    }

    varnel::AdRequestSignalContainer* request = nullptr;
    EventLog attempts;
};

TEST_F(AdHandlersTest, ARewardedPurchaseRequestGivesExactlyOneAttemptEvent) {
    auto* handler = Handler<BaseQuenRewardedVideoAdHandler>("DirectMediationRewardedOperator");
    EventLog others;
    handler->_receivedReward = AdEvent("Reward", &others);
    handler->_displayed = AdEvent("Shown", &others);
    handler->_hidden = AdEvent("Hidden", &others);
    handler->_failedToDisplay = AdEvent("Failed", &others);
    handler->_loaded = AdEvent("Loaded", &others);
    handler->CheckoutEnter(actor);
    AdRequestArgs args;
    args.OverridingAdUnitID = "unit";
    args.Placement = "shop_mfzs";
    args.RequestTag = "rocket_part_RVPurchase";
    request->Raise(args);
    // The extra updates give a late or repeated raise the chance to appear before the count is
    // taken.
    Step(3);
    ASSERT_EQ(attempts->size(), 1u);
    const AdEventArgs& attempt = (*attempts)[0];
    EXPECT_EQ(attempt.AdUnitID, "unit");
    EXPECT_EQ(attempt.Placement, "shop_mfzs");
    EXPECT_EQ(attempt.RequestTag, "rocket_part_RVPurchase");
    EXPECT_EQ(attempt.ErrorCode, 0);
    // No network is known at the time of an attempt, so the field has to be absent, not an empty
    // text.
    EXPECT_FALSE(attempt.Network.has_value());
    EXPECT_TRUE(others->empty());
    EXPECT_EQ(handler->LatestRequestedAdTag(), "rocket_part_RVPurchase");
    handler->CheckoutExit();
    // The same request after exit must leave the count at 1, which shows that the handler stopped
    // listening to the asset.
    request->Raise(args);
    EXPECT_EQ(attempts->size(), 1u);
}

TEST_F(AdHandlersTest, TheOperatorGetsTheUnitTheLevelAndTheReadyVariableAtEntry) {
    auto* handler = Handler<BaseQuenInterstitialVideoAdHandler>("RecordingOperator");
    handler->_androidAdUnit =
        platform::DataAsset::Create<varnel::GenericKey>("Unit", [](auto& k) { k._id = "inter_android"; });
    // The unit is found in two steps: the key's id "inter_android" leads to "id-42" in the
    // settings. The entry is made before the handler is entered, because the operator is expected
    // to have its unit after that.
    AdSettings::Current().adUnitIds["inter_android"] = "id-42";
    handler->CheckoutEnter(actor);
    IVarnelQuenAdOperator* adOperator = handler->AdOperator();
    ASSERT_NE(adOperator, nullptr);
    EXPECT_EQ(adOperator->AdUnit(), "id-42");
    EXPECT_EQ(adOperator->CurrentLevelIndex()->Value(), 4);
    // Both must return the same variable; with two separate ones, readiness set by the operator
    // would not be seen through the handler.
    EXPECT_EQ(adOperator->IsReady(), handler->IsReady());
}

TEST_F(AdHandlersTest, AHandlerWithoutAKnownOperatorCannotBeEntered) {
    auto* handler = Handler<BaseQuenRewardedVideoAdHandler>("NoSuchOperator");
    // An unknown name has two results, both checked: an error in the log that gives the name, and
    // an exception out of the entry itself.
    EXPECT_THROW(handler->CheckoutEnter(actor), platform::NullReferenceError);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"There is no ad operator named NoSuchOperator"}));
}

TEST_F(AdHandlersTest, TheBannerServesOnlyWhileEnabledAndItsSwitchLoadsShowsHidesAndUnloads) {
    auto* banner = Handler<BaseQuenBannerAdHandler>("RecordingOperator");
    Hold(banner->_mainBannerEnabled, "MainBanner", false);
    banner->CheckoutEnter(actor);
    // Raised while the switch is still false, so no attempt may follow; the same raise counts once
    // the switch is true.
    request->Raise({});
    EXPECT_TRUE(attempts->empty());
    auto* enabled = board->Get<bool>(*Existing<varnel::boolCVK>("MainBanner"), false);
    enabled->SetValue(true);
    request->Raise({});
    EXPECT_EQ(attempts->size(), 1u);
    enabled->SetValue(false);
    banner->CheckoutExit();
    // The handler has already exited, so switching on again must add neither a second "load" nor a
    // second "show" to the journal.
    enabled->SetValue(true);
    // The request raised while enabled gives an attempt event but no journal entry: the one "show"
    // carries the placement of the switch change. The journal is read after exit, so it fixes the
    // order of the calls but not which step made the last one.
    EXPECT_EQ(RecordingOperator::Journal(),
              (std::vector<std::string>{"load", "show MainBannerEnabledChange",
                                        "hide MainBannerEnabledChange", "unload"}));
}

TEST_F(AdHandlersTest, TheDirectBannerOperatorDoesNothingVisibleOnTheSwitch) {
    auto* banner = Handler<BaseQuenBannerAdHandler>("DirectMediationBannerOperator");
    Hold(banner->_mainBannerEnabled, "MainBanner", false);
    banner->CheckoutEnter(actor);
    auto* enabled = board->Get<bool>(*Existing<varnel::boolCVK>("MainBanner"), false);
    enabled->SetValue(true);
    enabled->SetValue(false);
    // No request is raised here, so this shows that the switch alone counts as no attempt.
    EXPECT_TRUE(attempts->empty());
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(AdHandlersTest, TheSuiteBannerOperatorRefreshesReadinessOnItsFirstLoadOnly) {
    auto* banner = Handler<BaseQuenBannerAdHandler>("QuenSuiteBannerOperator");
    Hold(banner->_mainBannerEnabled, "MainBanner", true);
    banner->CheckoutEnter(actor);
    banner->AdOperator()->ExecuteLoad();
    EXPECT_TRUE(Ready());
    // Readiness is put back to false by hand, so that a second load that refreshed it would be
    // noticed.
    SetReady(false);
    banner->AdOperator()->ExecuteLoad();
    EXPECT_FALSE(Ready());
    // A single message also shows that entering with the switch already on created no banner;
    // otherwise the first explicit load would have logged the same text.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"VARNEL-ADS : Trying to create banner that was already created!"}));
}

TEST_F(AdHandlersTest, ContinuousReadyChecksFollowTheFormat) {
    auto* rewarded = Handler<BaseQuenRewardedVideoAdHandler>("DirectMediationRewardedOperator");
    rewarded->_continuousReadyChecks = true;
    rewarded->CheckoutEnter(actor);
    Step();
    EXPECT_TRUE(Ready());
    // Exited before the next handler is built, as both use the "Ready" variable and this one would
    // go on setting it to true.
    rewarded->CheckoutExit();

    auto* kit = Handler<QuenKitRewardedAdHandler>("DirectMediationRewardedOperator");
    kit->_continuousReadyChecks = true;
    kit->CheckoutEnter(actor);
    Step(2);
    EXPECT_FALSE(Ready());
    // Two updates give two errors, so the check runs once per update and reaches the operator each
    // time, while readiness stays false.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"NOT IMPLEMENTED", "NOT IMPLEMENTED"}));
}

TEST_F(AdHandlersTest, AnArmedRetryLoadsOnceAfterItsTimer) {
    auto* kit = Handler<QuenKitInterstitialVideoAdHandler>("DirectMediationInterstitialOperator");
    kit->CheckoutEnter(actor);
    kit->SetShouldRetryLoading(true);
    // Three updates of 0.25 are 0.75 seconds, short of the timer; the fourth makes 1.0 and the
    // load goes through. The error "Not implemented!" is the sign that the operator was asked to
    // load.
    Step(3, 0.25f);
    EXPECT_TRUE(log.Errors().empty());
    Step(1, 0.25f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Not implemented!"}));
    EXPECT_FALSE(kit->ShouldRetryLoading());
    // Another 2.5 seconds would be enough for two more rounds, so the unchanged count shows that
    // the retry disarmed itself.
    Step(10, 0.25f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AdHandlersTest, TheCrossPromotionHandlerPassesEverythingToItsOperator) {
    auto* promo = Handler<BaseQuenCrossPromoAdHandler>("RecordingOperator");
    auto* hide = AdRequest("HideRequest");
    promo->_requestHideAd.SetEvent(hide);
    promo->_loadAtEnter = true;
    promo->CheckoutEnter(actor);
    AdRequestArgs args;
    args.Placement = "menu";
    // The dictionary is null by default and has to be created before a key is written to it.
    args.ParameterDictionary = std::make_shared<std::map<std::string, std::string>>();
    (*args.ParameterDictionary)["k"] = "v";
    request->Raise(args);
    hide->Raise(args);
    promo->TestHideAd();
    // "load" comes from _loadAtEnter, and the last entry has the placement that TestHideAd
    // supplies itself. The parameter "v" shows up only for the show, since the journal leaves it
    // out for a hide.
    EXPECT_EQ(RecordingOperator::Journal(),
              (std::vector<std::string>{"load", "show menu v", "hide menu", "hide TestHideAd"}));
}

TEST_F(AdHandlersTest, ACloneCarriesTheAuthoredFieldsAndNoneOfTheRunTimeState) {
    auto* handler = Handler<BaseQuenRewardedVideoAdHandler>("DirectMediationRewardedOperator");
    handler->_adDebugName = "Rewarded";
    handler->_loadAtEnter = true;
    handler->_loadRetryTimer.SetDuration(2.5f);
    // The original is entered, armed for a retry and asked to show before it is copied, so that
    // there is run-time state the clone could wrongly take over.
    handler->CheckoutEnter(actor);
    handler->SetShouldRetryLoading(true);
    handler->TestShowAd();
    platform::SceneObject* copy = platform::Instantiate(handler->GetSceneObject());
    auto* clone = copy->GetComponent<BaseQuenRewardedVideoAdHandler>();
    EXPECT_EQ(clone->_adDebugName, "Rewarded");
    EXPECT_TRUE(clone->_loadAtEnter);
    EXPECT_EQ(clone->_loadRetryTimer.Duration(), 2.5f);
    EXPECT_EQ(clone->_adOperator, "DirectMediationRewardedOperator");
    // The clone refers to the same request asset, not a copy of it, yet has no listener registered
    // there until it is entered itself.
    EXPECT_EQ(clone->_requestShowAd.Event(), request);
    EXPECT_FALSE(clone->ShouldRetryLoading());
    EXPECT_TRUE(clone->LatestRequestedAdPlacement().empty());
    EXPECT_FALSE(clone->_requestShowAd.WasRegistered());
    // Only sharing the original's operator is ruled out; a clone that has none yet passes too.
    EXPECT_NE(clone->AdOperator(), handler->AdOperator());
}

}  // namespace
}  // namespace qv

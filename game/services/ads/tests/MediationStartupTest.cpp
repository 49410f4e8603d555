/*
 * Exercises three parts of the ad start-up: the mediation step inside a start-up list, two states
 * that take the banner away while the consent screen is open, and the cross promotion with its
 * placeholder. The fixtures assign keys, requests and components by hand, then run, enter or
 * activate the object, and drive it through the consent screen, a blackboard value or a direct
 * call. That order matters, because the objects work with what they were given before they
 * started. Outcomes are read from recorded ad requests, a journal of show and hide events, the
 * captured log and the blackboard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/AdOperators.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/MediationStartup.h"
#include "game/services/ads/tests/AdsFixture.h"
#include "platform/bridge/ConsentScreen.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace qv {
namespace {

using varnel::AdRequestArgs;
using Requests = std::shared_ptr<std::vector<AdRequestArgs>>;

class MediationStartupTest : public testing::AdsFixture {
  protected:
    // The mediation step, then a step that raises `next`, run as one start-up list.
    void RunStartUp(bool mediationEnabled) {
        auto* mediation = platform::DataAsset::Create<InitializeMediationProcess>("Mediation");
        mediation->_isEnabled = mediationEnabled;
        mediation->_isGDPRDoneCVK = Existing<varnel::boolCVK>("GDPRDone");
        // The value is on the blackboard before the list runs, so an enabled step can resolve its
        // key to a variable that already reads true.
        SetBool("GDPRDone", true);
        auto* raise = platform::DataAsset::Create<RaiseEventProcess>("Next");
        raise->_event = next;
        auto* list = platform::DataAsset::Create<InitializeProcessList>("StartUp");
        list->_processes = {mediation, raise};
        list->SetBlackboard(board);
        list->Process();
        // Both start-up tests read nextRan straight after this call, so the list must have passed
        // its second step by then.
        Step(2);
        process = mediation;
    }
    // Has to stay declared above nextRan: members are initialized in declaration order, and the
    // next initializer dereferences this pointer.
    varnel::EventSignalContainer* next = Signal("NextProcess").Get();
    std::shared_ptr<int> nextRan = Heard(*next);
    // Null until RunStartUp has finished; tests may look into the step only after that call.
    InitializeMediationProcess* process = nullptr;
};

TEST_F(MediationStartupTest, TheMediationStepGoesOnAtOnceAfterSayingThereIsNothingToWaitFor) {
    RunStartUp(true);
    EXPECT_EQ(*nextRan, 1);
    EXPECT_TRUE(process->IsFinished());
    ASSERT_NE(process->IsGDPRDone(), nullptr);
    EXPECT_TRUE(process->IsGDPRDone()->Value());
    const std::vector<std::string> messages = log.Messages();
    // Stops the test before the two indexed reads below if fewer lines were logged. Further lines
    // after the second are accepted.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "VARNEL-ADS : QUEN CORE WAS INITIALIZED, DONT HAVE TO WAIT!");
    EXPECT_EQ(messages[1], "INIT PROCESS FINISH : Mediation");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MediationStartupTest, ADisabledMediationStepIsPassedAtOnce) {
    RunStartUp(false);
    EXPECT_EQ(*nextRan, 1);
    // A disabled step leaves its variable unresolved: the pointer is null even though GDPRDone is
    // on the blackboard with the value true. The list still moves on, so nextRan is 1 as in the
    // enabled case.
    EXPECT_EQ(process->IsGDPRDone(), nullptr);
    EXPECT_EQ(log.Messages()[1],
              "Mediation initialize process is not enabled. This is not an error. If its a SDK process, fill "
              "requirements and then enable when needed.");
}

TEST_F(MediationStartupTest, ThePrivacyLinksComeFromTheAdSettings) {
    AdSettings::Current().privacyLinks["network_a"] = "https://example.invalid/privacy";
    auto* mediation = platform::DataAsset::Create<InitializeMediationProcess>("Mediation");
    EXPECT_EQ(mediation->PrivacyLinks().at("network_a"), "https://example.invalid/privacy");
}

class ConsentStatesTest : public testing::AdsFixture {
  protected:
    // Builds the state and enters it with the banner variable at `bannerShown`. The requests and
    // the variable are set first, because from CheckoutEnter on the state answers to the consent
    // screen and uses them.
    PrivacySettingsButtonState* Privacy(bool bannerShown) {
        auto* state = platform::SceneObject::Create("Privacy")->AddComponent<PrivacySettingsButtonState>();
        state->_showBanner = AdRequest("ShowBanner", &shown);
        state->_hideBanner = AdRequest("HideBanner", &hidden);
        state->_hideCrossPromo = AdRequest("HideCrossPromo", &promoHidden);
        Hold(state->_isBannerShown, "BannerShown", bannerShown);
        board->Get<bool>(*Existing<varnel::boolCVK>("BannerShown"), false)->SetValue(bannerShown);
        state->CheckoutEnter(actor);
        return state;
    }
    bool BannerShown() { return Read<bool, varnel::boolCVK>("BannerShown"); }
    // Empty pointers until AdRequest fills them through their address, so a test must call
    // Privacy() before it dereferences one.
    Requests shown, hidden, promoHidden;
};

TEST_F(ConsentStatesTest, TheConsentScreenTakesTheBannerAwayAndGivesItBack) {
    Privacy(true);
    platform::ConsentScreen::SetShown(true);
    // Opening the screen sends one hide for the banner and one for the cross promotion, and turns
    // the variable from true to false. Closing it sends the show and turns the variable back to
    // true. The assertion guards the [0] read below.
    ASSERT_EQ(hidden->size(), 1u);
    EXPECT_EQ((*hidden)[0].Placement, "ReActivatePrivacySettingsButton");
    EXPECT_EQ(promoHidden->size(), 1u);
    EXPECT_FALSE(BannerShown());
    platform::ConsentScreen::SetShown(false);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ((*shown)[0].Placement, "ReActivatePrivacySettingsButton");
    EXPECT_TRUE(BannerShown());
}

TEST_F(ConsentStatesTest, AHideWithoutAShowThatSawTheBannerRaisesNothing) {
    PrivacySettingsButtonState* state = Privacy(false);
    // The hide handler is called with no earlier opening of the screen, so there is no banner to
    // give back. The opening that follows finds the banner off, and closing must not bring up one
    // that was not there.
    state->OnGDPRHidden();
    platform::ConsentScreen::SetShown(true);
    platform::ConsentScreen::SetShown(false);
    EXPECT_TRUE(shown->empty());
    EXPECT_FALSE(BannerShown());
    state->CheckoutExit();
    platform::ConsentScreen::SetShown(true);
    // The screen is opened twice, once before the exit and once after it, yet a single hide
    // request is recorded in total.
    EXPECT_EQ(hidden->size(), 1u);
}

TEST_F(ConsentStatesTest, TheBannerStateHidesWhileTheScreenIsOpen) {
    auto* state = platform::SceneObject::Create("Banner")->AddComponent<QuenGDPRBannerHideShowState>();
    Requests show, hide;
    state->_requestShow = AdRequest("Show", &show);
    state->_requestHide = AdRequest("Hide", &hide);
    // This state sends the placement it finds in _args, whereas the privacy state above sends a
    // fixed name without being given one.
    state->_args.Placement = "consent";
    state->CheckoutEnter(actor);
    platform::ConsentScreen::SetShown(true);
    EXPECT_EQ(hide->size(), 1u);
    EXPECT_TRUE(show->empty());
    platform::ConsentScreen::SetShown(false);
    ASSERT_EQ(show->size(), 1u);
    EXPECT_EQ((*show)[0].Placement, "consent");
}

class CrossPromoTest : public testing::AdsFixture {
  protected:
    // Builds a canvas with two children, the placeholder and a possible target, so that their
    // local positions are measured in the same space. The promotion is then wired and switched on
    // with no target set.
    CrossPromoTest() {
        SetBool("Injected", true);
        platform::SceneObject* canvasObject = platform::SceneObject::Create("Canvas");
        canvasObject->AddComponent<platform::Canvas>();
        canvasObject->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 1920};
        platform::SceneObject* placeholderObject =
            platform::SceneObject::Create("Placeholder", &canvasObject->GetTransform());
        placeholder = placeholderObject->AddComponent<platform::RectTransform>();
        placeholder->sizeDelta = {200, 100};
        // This position and the roll of 30 degrees are the resting pose that a show without a
        // target has to restore.
        placeholderObject->GetTransform().SetLocalPosition({10, 20, 0});
        placeholderObject->GetTransform().SetLocalEulerAngles({0, 0, 30});
        target = platform::SceneObject::Create("Target", &canvasObject->GetTransform())
                     ->AddComponent<platform::RectTransform>();
        target->GetTransform()->SetLocalPosition({-100, 300, 0});

        platform::SceneObject* object = platform::SceneObject::Create("Promo");
        // The object is inactive while the component is added and its fields are assigned.
        // Activating it earlier would start the promotion without its keys and its placeholder.
        object->SetActive(false);
        promo = object->AddComponent<VarnelCrossPromo>();
        Hold(promo->_isApplicationInjected, "Injected", true, true);
        Hold(promo->_crossPromoSimulator, "PromoTarget", platform::Ref<platform::RectTransform>(), true);
        promo->_crossPromoRect = placeholder;
        promo->_placeholderImage = placeholderObject->AddComponent<platform::Image>();
        promo->_placeholderOutline = placeholderObject->AddComponent<platform::Outline>();
        object->SetActive(true);
        // The handlers are added after activation, so the journal starts empty whatever activation
        // itself raises. The events are reached through the class, not through `promo`.
        VarnelCrossPromo::onShow().Add(nullptr, "show", [this] { journal.push_back("show"); });
        VarnelCrossPromo::onHide().Add(nullptr, "hide", [this] { journal.push_back("hide"); });
    }
    // Writes the target variable on the blackboard, which is how the promotion learns of a new
    // target. Null clears the target.
    void Aim(platform::RectTransform* at) {
        board
            ->Get<platform::Ref<platform::RectTransform>>(*Existing<varnel::RectTransformCVK>("PromoTarget"),
                                                          false)
            ->SetValue(at);
    }
    platform::Transform& Placeholder() { return *placeholder->GetTransform(); }

    platform::RectTransform* placeholder = nullptr;
    platform::RectTransform* target = nullptr;
    VarnelCrossPromo* promo = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CrossPromoTest, ShowingPlacesThePlaceholderAndKeepsItsRoll) {
    EXPECT_FALSE(promo->_placeholderImage->GetSceneObject()->ActiveSelf());
    // Moved away first, so that finding it at (10, 20) again proves that showing placed it.
    Placeholder().SetLocalPosition({500, 500, 0});
    VarnelCrossPromo::ShowCrossPromoStatic();
    EXPECT_EQ(Placeholder().LocalPosition(), (platform::Vector3{10, 20, 0}));
    EXPECT_NEAR(Placeholder().LocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_TRUE(promo->IsShowing());
    target->GetTransform()->SetLocalEulerAngles({0, 0, 15});
    // A new target during a show moves the placeholder at once, here to (-100, 300) with a roll of
    // 15. The journal reports it as a hide followed by a second show.
    Aim(target);
    EXPECT_EQ(Placeholder().LocalPosition(), (platform::Vector3{-100, 300, 0}));
    EXPECT_NEAR(Placeholder().LocalEulerAngles().z, 15.0f, 1e-3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide", "show"}));
}

TEST_F(CrossPromoTest, ATargetChangeWhileHiddenDoesNothing) {
    Aim(target);
    VarnelCrossPromo::ShowCrossPromoStatic();
    VarnelCrossPromo::HideCrossPromoStatic();
    // The target really changes here, from `target` to null, but the promotion is hidden by now,
    // so no further hide or show is added to the journal.
    Aim(nullptr);
    EXPECT_FALSE(promo->IsShowing());
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(CrossPromoTest, TheConsentScreenRefusesTheShowButTheStaticShowStillCounts) {
    platform::ConsentScreen::SetShown(true);
    VarnelCrossPromo::ShowCrossPromoStatic();
    EXPECT_TRUE(journal.empty());
    // IsShowing() tells that a show was asked for, not that one took place: the consent screen
    // blocked it, no event was raised and one error was logged.
    EXPECT_TRUE(promo->IsShowing());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GDPR is active, show cross promo won't continue!"}));
}

TEST_F(CrossPromoTest, TheDirectOperatorCreatesNothingNewAndIsReadyAfterItsLoad) {
    DirectMediationCrossPromoOperator adOperator;
    // The promotion already exists at this point, but the operator reports ready only once
    // ExecuteLoad has run. The load keeps the existing instance instead of replacing it.
    EXPECT_FALSE(adOperator.GetIsReadyFromSDK());
    adOperator.ExecuteLoad();
    EXPECT_TRUE(adOperator.GetIsReadyFromSDK());
    EXPECT_EQ(VarnelCrossPromo::Instance(), promo);
    adOperator.RequestShow({}, nullptr);
    adOperator.RequestHide({}, nullptr);
    EXPECT_FALSE(promo->IsShowing());
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(CrossPromoTest, ThePlaceholderMarkIsACyanImageWithABlackLabel) {
    // Switched on beforehand, so that the inactive state checked at the end must come from
    // CreatePlaceholderImage.
    promo->_placeholderImage->GetSceneObject()->SetActive(true);
    promo->CreatePlaceholderImage();
    EXPECT_EQ(promo->_placeholderImage->color, platform::Color::cyan);
    EXPECT_EQ(promo->_placeholderOutline->effectDistance, (platform::Vector2{3, 3}));
    platform::Transform* label = Placeholder().Find("crossPromoText");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetSceneObject()->GetComponent<platform::Text>();
    EXPECT_EQ(text->GetText(), "Cross Promo Target");
    EXPECT_EQ(text->font.Get(), platform::Font::GetBuiltin("Arial.ttf"));
    EXPECT_TRUE(text->resizeTextForBestFit);
    EXPECT_EQ(text->color, platform::Color::black);
    EXPECT_FALSE(promo->_placeholderImage->GetSceneObject()->ActiveSelf());
}

TEST_F(CrossPromoTest, DestroyingThePromotionHidesIt) {
    // Nothing was shown before, and still the destruction raises one hide. Listeners must
    // therefore cope with a hide that has no matching show.
    platform::DestroyImmediate(promo->GetSceneObject());
    EXPECT_EQ(journal, (std::vector<std::string>{"hide"}));
}

}  // namespace
}  // namespace qv

/*
 * Drives the start page's button handlers by raising clicks and signals by hand, then reads signal
 * counters, the load count and the active flags of scene objects. The skip and revive handlers are
 * entered with CheckoutEnter before their clicks count, while the page handler listens from
 * OnGameModeInitialize until OnGameModeFinalize. Tests that loop over a flag reuse one board
 * variable, so they write its value again on each pass.
 */
#include <gtest/gtest.h>

#include "game/meta/levelend/StartPageHandlers.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

class StartPageTest : public testing::MetaWorld {};

TEST_F(StartPageTest, ASkippedLevelShowsAPendingAbilityOfferInsteadOfMovingOn) {
    // With a pending offer the click raises the offer signal and loads nothing; without one it
    // raises no offer and a load follows. The increment is raised once in either case.
    for (bool offer : {true, false}) {
        auto* skip = actor->GetSceneObject()->AddComponent<SkipLvlRVHandle>();
        skip->_skipButton = SceneObject::Create("Skip")->AddComponent<platform::Button>();
        skip->_incrementLevel = Signal("Increment");
        skip->_abilityOffer = Signal("Offer");
        Hold(skip->_hasAbilityOffer, "HasOffer", offer, true);
        auto increments = Heard(*skip->_incrementLevel);
        auto offers = Heard(*skip->_abilityOffer);
        // Taken afresh on each pass, because only a change from this number shows that this click
        // led to a load.
        const int loaded = Loaded();
        skip->_skipButton->onClick().Raise();
        // Stepped although nothing should happen, so that a delayed reaction would still show up
        // in the counter.
        Step(2);
        EXPECT_EQ(*increments, 0) << "not entered: the button does nothing";
        skip->CheckoutEnter(actor);
        // Both passes use the variable named HasOffer, so the value is written outright and does
        // not depend on what the first pass left there.
        board->Get<bool>(*Existing<varnel::boolCVK>("HasOffer"), false)->SetValue(offer);
        skip->_skipButton->onClick().Raise();
        Step(2);
        EXPECT_EQ(*increments, 1) << offer;
        EXPECT_EQ(*offers, offer ? 1 : 0) << offer;
        EXPECT_EQ(Loaded() != loaded, !offer) << offer;
        // Each pass adds another handler to the same actor's object, so this one leaves its state
        // before the next is entered.
        skip->CheckoutExit();
    }
}

TEST_F(StartPageTest, AReviveAsksToCloseItsPanelOnlyAfterASuccessfulVideo) {
    auto* revive = actor->GetSceneObject()->AddComponent<ReviveRVHandle>();
    revive->_reviveButton = SceneObject::Create("Revive")->AddComponent<platform::Button>();
    revive->_reviveRequest = Signal("Revive");
    auto* close = platform::DataAsset::Create<varnel::PanelRequestSignalContainer>("Close");
    revive->_panelCloseRequest = close;
    revive->_closedPanelKey = platform::DataAsset::Create<varnel::UIPanelKey>("Fail");
    int closes = 0;
    // The sum grows by 1 only for a request that names the authored panel key and also waits for
    // the other panel to disappear. A request that misses either condition adds 0.
    close->Register(varnel::PanelRequestSignalContainer::Action::FromLambda(
        this, 1, [&closes, revive](const varnel::PanelRequestArg& arg) {
            closes += arg.PanelKey.Get() == revive->_closedPanelKey.Get() && arg.WaitForOtherPanelDisappear;
        }));
    auto revived = Heard(*revive->_reviveRequest);
    revive->CheckoutEnter(actor);
    // The failed video comes first, on the same button and in the same entered state. The totals
    // are read after both passes, and 1 stands for nothing from the failure and one from the
    // success.
    for (bool succeed : {false, true}) {
        Videos(succeed);
        revive->_reviveButton->onClick().Raise();
        Step(2);
    }
    EXPECT_EQ(*revived, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(StartPageTest, ClosingTheShopShowsTheAbilityAndCoinLevelButtonsAndTheShopButtonOnceEverShown) {
    for (bool everShown : {false, true}) {
        auto* page = SceneObject::Create("Page")->AddComponent<QVStartPageHandler>();
        page->_rocketShopButton = SceneObject::Create("Shop");
        page->_abilityButton = SceneObject::Create("Ability");
        page->_coniLevelButton = SceneObject::Create("CoinLevel");
        page->_rocketShopOpened = Signal("Opened");
        page->_rocketShopClosed = Signal("Closed");
        Hold(page->_isEverShownRocketShop, "EverShown", everShown, true);
        // Written before OnGameModeInitialize, because the shop button's state is checked straight
        // after that call.
        board->Get<bool>(*Existing<varnel::boolCVK>("EverShown"), false)->SetValue(everShown);
        page->OnGameModeInitialize(false);
        EXPECT_EQ(page->_rocketShopButton->ActiveSelf(), everShown);
        // Hidden by hand, since a button that was already active would let the check after closing
        // pass without the close signal doing anything.
        page->_abilityButton->SetActive(false);
        page->_rocketShopOpened->Raise();
        EXPECT_FALSE(page->_rocketShopButton->ActiveSelf());
        EXPECT_FALSE(page->_coniLevelButton->ActiveSelf());
        page->_rocketShopClosed->Raise();
        EXPECT_EQ(page->_rocketShopButton->ActiveSelf(), everShown) << everShown;
        EXPECT_TRUE(page->_abilityButton->ActiveSelf());
        EXPECT_TRUE(page->_coniLevelButton->ActiveSelf());
        page->OnGameModeFinalize(false);
        // Switched on by hand so that a handler still listening would give itself away by hiding
        // the button on the next opened signal, as it did above.
        page->_rocketShopButton->SetActive(true);
        page->_rocketShopOpened->Raise();
        EXPECT_TRUE(page->_rocketShopButton->ActiveSelf()) << "finalised: no longer listening";
    }
}

TEST_F(StartPageTest, OnTheCommonChannelTheShopButtonShowsFromTheFirstLevel) {
    // Set before the page initialises. The button starts hidden and EverShown is false, so the
    // channel is what must make it appear.
    device.script.channel = "common";
    auto* page = SceneObject::Create("Page")->AddComponent<QVStartPageHandler>();
    page->_rocketShopButton = SceneObject::Create("Shop");
    page->_rocketShopButton->SetActive(false);
    Hold(page->_isEverShownRocketShop, "EverShown", false, true);
    page->OnGameModeInitialize(false);
    EXPECT_TRUE(page->_rocketShopButton->ActiveSelf());
}

}  // namespace
}  // namespace qv

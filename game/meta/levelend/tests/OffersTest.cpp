/*
 * Checks the ability offer from the moment a level raises its flag to the button that closes it,
 * together with the deck, ability-choice and skill-order components around it. Most tests build
 * their components by hand, wire them while inactive where activation matters, and call the
 * game-mode or application methods directly. Components meet through shared blackboard ids such as
 * HasAbilityOffer and through events assigned to two of them, so an event raised by one is heard
 * by the next. The inherited flow takes part where a closed offer has to lead on to the cave shop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/LevelCompleteHandle.h"
#include "game/meta/levelend/OfferButtons.h"
#include "game/meta/levelend/OfferComponents.h"
#include "game/meta/levelend/tests/LevelEndWorld.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;

// Adds the sword ability and builders for offers and buttons to the level-end scene. No count of
// the sword is written here, so a test starts with the ability absent from the inventory.
class OffersTest : public testing::LevelEndWorld {
  protected:
    OffersTest() {
        sword = platform::DataAsset::Create<varnel::ItemKeyProvider>("Sword");
        sword->SetKey("sword");
    }
    // The level's ability offer of the sword, its two objects hidden.
    EnableOfferOnEvent* Offer() {
        auto* offer = SceneObject::Create("Offer")->AddComponent<EnableOfferOnEvent>();
        offer->_showOfferEvent = Signal("ShowOffer");
        offer->AbilityKey = sword;
        // Uses the id the flow also holds, so the flag this offer raises is the one FlagOf reads
        // and the flow sees.
        Hold(offer->_hasAbilityOffer, "HasAbilityOffer", false, true);
        for (const char* name : {"Card", "NoThanks"}) offer->EnableObjects.push_back(Panel(name));
        return offer;
    }
    // Both objects must be active, so a half-shown offer counts as hidden. It reads two entries
    // without checking the size and must not be used on an offer whose list was swapped for a
    // shorter one.
    bool Shown(EnableOfferOnEvent* offer) {
        return offer->EnableObjects[0]->ActiveSelf() && offer->EnableObjects[1]->ActiveSelf();
    }
    // A button on an inactive object two levels below `panel`, or on its own object without one;
    // the caller wires it and activates it.
    template <class T>
    T* ButtonBelow(SceneObject* panel) {
        // The row between button and panel makes a handler prove that it finds the panel itself:
        // one that merely closed its direct parent would hide the row and leave the panel active.
        SceneObject* parent = panel ? SceneObject::Create("Row", &panel->GetTransform()) : nullptr;
        auto* object = SceneObject::Create("Button", parent ? &parent->GetTransform() : nullptr);
        object->SetActive(false);
        object->AddComponent<platform::Button>();
        return object->AddComponent<T>();
    }
    // Finds the button beside the component but does not press it; the caller raises onClick.
    static platform::Button* Click(platform::Component* component) {
        return component->GetComponent<platform::Button>();
    }

    varnel::ItemKeyProvider* sword;
};

TEST_F(OffersTest, TheOfferIsFlaggedWhenTheKeyIsMissingAndShownWhileNoneIsOwned) {
    struct Case {
        const char* held;
        bool flagged;
        bool shown;
    };
    // Presence and ownership are separate. A missing key raises the flag and shows the offer, a
    // key present with count 0 only shows it, and a count of 1 does neither.
    const Case cases[] = {{"absent", true, true}, {"achieved", false, true}, {"owned", false, false}};
    for (const Case& c : cases) {
        auto* ability = platform::DataAsset::Create<varnel::ItemKeyProvider>(c.held);
        ability->SetKey(c.held);
        // The absent key is never written, because even a count of 0 would make it present and
        // turn this case into the achieved one.
        if (std::string(c.held) != "absent")
            varnel::DefaultPlayerInventory::SetItemCount(ability, std::string(c.held) == "owned" ? 1 : 0);
        Flag("HasAbilityOffer", false);
        // Undoes the scaling away from the round before, so that IsHiding below reflects this
        // round's offer only.
        view->ScaleShow();
        EnableOfferOnEvent* offer = Offer();
        offer->AbilityKey = ability;
        offer->OnGameModeInitialize(false);
        offer->OnGameModeStart(false);
        EXPECT_EQ(FlagOf("HasAbilityOffer"), c.flagged) << c.held;
        offer->_showOfferEvent->Raise();
        EXPECT_EQ(Shown(offer), c.shown) << c.held;
        EXPECT_EQ(view->IsHiding(), c.shown) << "the win view makes room for the offer";
        // Hidden by hand so that a second reaction to the event would be visible; the offer must
        // stay hidden when the event is raised again.
        for (const auto& object : offer->EnableObjects) object->SetActive(false);
        offer->_showOfferEvent->Raise();
        EXPECT_FALSE(Shown(offer)) << "the offer reacts once";
        offer->OnGameModeFinalize(false);
        EXPECT_FALSE(FlagOf("HasAbilityOffer"));
    }
}

TEST_F(OffersTest, AWonLevelWithAPendingOfferShowsTheOfferThroughTheWinRelay) {
    EnableOfferOnEvent* offer = Offer();
    auto* relay = SceneObject::Create("Relay")->AddComponent<OnWinEnableOffer>();
    // One event serves as the handler's output and the relay's input, which forms the chain: game
    // mode end, level-complete handler, relay, show-offer event, offer. The handler takes it only
    // because the outcome equals its win key and the flag is set.
    relay->_winEvent = Signal("OfferPending");
    relay->_raisedShowOffer = offer->_showOfferEvent;
    auto* handle = SceneObject::Create("LevelComplete")->AddComponent<LevelCompleteHandle>();
    handle->_gameModeEnd = Signal("GameModeEnd");
    handle->_abilityOffer = relay->_winEvent;
    handle->_winKey = platform::DataAsset::Create<varnel::GenericKey>("Won");
    Hold(handle->_outCome, "Outcome", platform::Ref<varnel::GenericKey>(handle->_winKey), true);
    Hold(handle->_hasAbilityOffer, "HasAbilityOffer", false, true);
    Hold(handle->_hasCaveShopOffer, "HasCaveShopOffer", false, true);
    Step();
    handle->OnApplicationPrepare(false);
    // These calls have to precede the end of the game mode, since they raise HasAbilityOffer for
    // the missing sword, and without the flag the handler would not turn to the offer.
    offer->OnGameModeInitialize(false);
    offer->OnGameModeStart(false);

    handle->_gameModeEnd->Raise();
    EXPECT_TRUE(Shown(offer));
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0) << "the offer's buttons move on";

    WinView::OnShow().Raise();
    EXPECT_EQ(relay->GetSceneObject()->GetTransform().LocalScale(), platform::Vector3::zero);
    relay->GetSceneObject()->GetTransform().SetLocalScale(platform::Vector3::one);
    // Kept here because destroying the relay takes its own reference along, while the event must
    // still be raised to show that nobody passes it on.
    platform::Ref<varnel::EventSignalContainer> pending = relay->_winEvent;
    // Registered only now, so the show event from the win above is not counted and the expected
    // number is 0.
    auto shows = Heard(*offer->_showOfferEvent);
    platform::DestroyImmediate(relay->GetSceneObject());
    pending->Raise();
    WinView::OnShow().Raise();
    EXPECT_EQ(*shows, 0) << "the relay leaves both when destroyed";
}

TEST_F(OffersTest, TheSkillOrderVariantSwapsTheOfferAndTheAchievementOnlyInOrderOneWhenActivated) {
    struct Case {
        bool activated;
        int order;
        bool swapped;
    };
    auto* gun = platform::DataAsset::Create<varnel::ItemKeyProvider>("Gun");
    // Each condition fails once by itself, order 1 without activation and activation with order 0,
    // before both hold together.
    for (const Case& c : {Case{false, 1, false}, Case{true, 0, false}, Case{true, 1, true}}) {
        EnableOfferOnEvent* offer = Offer();
        auto* panel = SceneObject::Create("Variant")->AddComponent<QVSkillOrderAbTestSetAbilityOfferPanel>();
        panel->_enableOfferOnEvent = offer;
        panel->_abilityKey = gun;
        // One object here against the two that Offer makes, so the size of the list alone tells
        // whether the swap took place.
        panel->EnableObjects = {Panel("Other")};
        panel->_activated = c.activated;
        Hold(panel->_skillOrder, "SkillOrder", 0, true);
        auto* card = SceneObject::Create("Card")->AddComponent<CardAchieved>();
        card->AbilityKey = sword;
        auto* achievement =
            SceneObject::Create("Variant")->AddComponent<QVSkillOrderAbTestSetCardAchievement>();
        achievement->CardAchieved = card;
        achievement->_abilityKey = gun;
        achievement->_activated = c.activated;
        Hold(achievement->_skillOrder, "SkillOrder", 0, true);
        // Set after both Holds, because Existing needs the id to be there, and before the start
        // calls, which read the order.
        board->Get<int>(*Existing<varnel::intCVK>("SkillOrder"), false)->SetValue(c.order);
        panel->OnGameModeStart(false);
        achievement->OnGameModeStart(false);
        EXPECT_EQ(offer->AbilityKey.Get() == gun, c.swapped) << c.activated << c.order;
        EXPECT_EQ(offer->EnableObjects.size() == 1, c.swapped);
        EXPECT_EQ(card->AbilityKey.Get() == gun, c.swapped);
    }
}

// This produces the state called achieved in the first test: the key is present with count 0, so
// the ability is no longer flagged as missing but can still be offered.
TEST_F(OffersTest, AnAchievementMakesTheAbilityPresentAtZeroOnceAtTheWin) {
    auto* card = SceneObject::Create("Card")->AddComponent<CardAchieved>();
    card->AbilityKey = sword;
    card->_winEvent = Signal("Won");
    Step();
    int added = 0;
    varnel::DefaultPlayerInventory::onItemAdded().Add(this, 9,
                                                      [&added](const std::string&, int) { ++added; });
    card->_winEvent->Raise();
    EXPECT_TRUE(varnel::DefaultPlayerInventory::Data().ContainsKey("sword"));
    EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(sword), 0);
    // The second win finds the key present and must not add it again, so the listener's count
    // stays at 1.
    card->_winEvent->Raise();
    EXPECT_EQ(added, 1);
}

TEST_F(OffersTest, NoThanksWaitsForTheClosedWinViewThenMovesOnOrHandsOverToTheCaveShop) {
    struct Case {
        bool caveShop;
        int event;
        int level;
        int fadeOuts;
    };
    Prepare(500);
    // Exactly one side acts in each round. Without a cave shop offer the button raises its own
    // event and moves to level 1; with one it leaves both alone, and the flow, hearing the closed
    // event, starts the shop's fade.
    for (const Case& c : {Case{false, 1, 1, 0}, Case{true, 0, 0, 1}}) {
        // The current level and the fade counter carry over between rounds, so both are reset
        // before the next one.
        CoinLevelButton::SetCurrentLevel(0);
        *fadeOuts = 0;
        Flag("HasCaveShopOffer", c.caveShop);
        // The panel is inactive while the button is wired. Activating the button's object
        // afterwards is not enough, since it sits below the panel; it goes live when the panel
        // does.
        abilityPanel->SetActive(false);
        auto* button = ButtonBelow<AbilityNoThanksButton>(abilityPanel);
        button->_event = Signal("NoThanks");
        // Shares the flow's event, so pressing this button runs the flow's real handling of a
        // closed offer instead of a stand-alone signal.
        button->_abilityOfferPanelClosed = flow->_abilityOfferPanelClosed;
        Hold(button->_hasCaveShopOffer, "HasCaveShopOffer", false, true);
        button->GetSceneObject()->SetActive(true);
        abilityPanel->SetActive(true);
        auto declined = Heard(*button->_event);
        auto closed = Heard(*button->_abilityOfferPanelClosed);
        // Sets up the situation during an offer: the win view is shown but scaled away. The click
        // has to bring it back, and its return stops time.
        hub->ShowWinView();
        view->ScaleHide();

        Click(button)->onClick().Raise();
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "the win view is back";
        // Ten frames go by with the view open to show that the wait depends on its closing and not
        // on a delay; after Hide a single frame is enough.
        Step(10);
        EXPECT_EQ(*closed, 0);
        view->Hide();
        Step();
        EXPECT_EQ(*declined, c.event) << c.caveShop;
        EXPECT_EQ(*closed, 1);
        EXPECT_FALSE(abilityPanel->ActiveSelf());
        EXPECT_EQ(CoinLevelButton::CurrentLevel(), c.level) << c.caveShop;
        EXPECT_EQ(*fadeOuts, c.fadeOuts) << c.caveShop;
        // Destroys the row, and the button with it, so the next round's panel does not hold an old
        // button that would answer the closed view as well.
        platform::DestroyImmediate(button->GetSceneObject()->GetTransform().Parent()->GetSceneObject());
    }
}

TEST_F(OffersTest, TheDeckButtonShowsFromRealLevelEightWithThreeAbilitiesAndOpensTheBuilder) {
    struct Case {
        int index;
        int abilities;
        bool shown;
    };
    auto* deck = SceneObject::Create("Deck");
    deck->SetActive(false);
    auto* manager = deck->AddComponent<DeckManager>();
    // Index 7 is real level eight. Each of the first two cases misses one condition by one: index
    // 6 with enough abilities, then index 7 with two of them.
    for (const Case& c : {Case{6, 3, false}, Case{7, 2, false}, Case{7, 3, true}}) {
        auto* button = SceneObject::Create("DeckButton")->AddComponent<AbilityButton>();
        button->GetSceneObject()->AddComponent<platform::Button>();
        manager->AbilityCount = c.abilities;
        Play(c.index);
        button->OnGameModeInitialize(false);
        Step(3);
        // Taken in the first round only, as the deck stays active afterwards. The button must
        // remain visible until the manager exists, although this round ends with it hidden.
        if (!deck->ActiveSelf()) {
            EXPECT_TRUE(button->GetSceneObject()->ActiveSelf()) << "waits for the deck manager";
            deck->SetActive(true);
            Step();
        }
        EXPECT_EQ(button->GetSceneObject()->ActiveSelf(), c.shown) << c.index << " " << c.abilities;
        platform::DestroyImmediate(button->GetSceneObject());
    }

    auto* builderObject = SceneObject::Create("Builder");
    auto* builder = builderObject->AddComponent<CreateDeck>();
    auto* group = builderObject->AddComponent<platform::CanvasGroup>();
    // Starts transparent so that the alpha of 1 checked later can only come from opening the
    // builder.
    group->alpha = 0.0f;
    builder->_createDeckOpened = Signal("DeckOpened");
    auto opened = Heard(*builder->_createDeckOpened);
    auto* button = SceneObject::Create("DeckButton")->AddComponent<AbilityButton>();
    button->GetSceneObject()->AddComponent<platform::Button>();
    auto* changeObject = SceneObject::Create("ChangeSkills");
    // Inactive until its button reference is set, so activation does not find the field empty.
    changeObject->SetActive(false);
    auto* change = changeObject->AddComponent<ChangeSkillsRVButton>();
    change->_button = changeObject->AddComponent<platform::Button>();
    changeObject->SetActive(true);
    int deckViews = 0;
    AbilityButton::ShowDeckView().Add(this, 7, [&deckViews] { ++deckViews; });
    Step();
    // An assertion that stops the test, because both clicks below act on this shared instance and
    // the later checks would mean nothing for another one.
    ASSERT_EQ(CreateDeck::instance(), builder);

    // The two ways in differ in RVSuccess: this button opens the builder with it set and the deck
    // button clears it again. Both raise the opened event, so the counters below reach 2.
    change->_button->onClick().Raise();
    EXPECT_TRUE(builder->RVSuccess);
    EXPECT_FALSE(change->GetSceneObject()->ActiveSelf());
    button->btn->onClick().Raise();
    EXPECT_FALSE(builder->RVSuccess);
    EXPECT_EQ(*opened, 2);
    EXPECT_EQ(deckViews, 2);
    Step(2);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "the level stands still under the builder";
    EXPECT_EQ(*bannerHides, 2) << "each opening hides the banner";
    EXPECT_EQ(builder->CreateDeckList, (std::vector<std::string>{"Empty", "Empty", "Empty"}));
    EXPECT_EQ(group->alpha, 1.0f);

    // The failed video runs while the builder is open: its end must not restart time, which the
    // builder stopped.
    Videos(false);
    bool answered = false;
    PZAdsManager::showRewarded("add_energy_mfzs", [&answered](bool, bool) { answered = true; });
    Step(10);
    // Makes sure the callback has run, since a time scale of 0 would also be read while the video
    // was still pending.
    ASSERT_TRUE(answered);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "a failed video leaves the builder paused";
}

TEST_F(OffersTest, TheAbilityChoiceRaisesThePowerAndItsPermitClosesThePanelAndRestoresTime) {
    auto* choice = SceneObject::Create("Choice");
    auto* select = ButtonBelow<SelectAbilityButton>(choice);
    select->_button = Click(select);
    select->_selectedPower = sword;
    select->_event = platform::DataAsset::Create<varnel::ItemKeyEventSignalContainer>("PowerSelected");
    varnel::ItemKeyProvider* picked = nullptr;
    select->_event->Register(varnel::ItemKeyEventSignalContainer::Action::FromLambda(
        this, 8, [&picked](varnel::ItemKeyProvider* power) { picked = power; }));
    auto* permit = ButtonBelow<SelectAbilityButtonPermit>(choice);
    permit->_button = Click(permit);
    select->GetSceneObject()->SetActive(true);
    permit->GetSceneObject()->SetActive(true);
    Step();
    select->_button->onClick().Raise();
    EXPECT_EQ(picked, sword);

    // Time is stopped by hand so that the scale of 1 after the click can be credited to the
    // permit.
    platform::Time::SetTimeScale(0.0f);
    permit->_button->onClick().Raise();
    EXPECT_FALSE(choice->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);

    platform::Time::SetTimeScale(0.0f);
    // Built without a panel, the button has no parent to search. The click must log the one error
    // and change nothing, so the object stays active and time stays stopped.
    auto* lone = ButtonBelow<SelectAbilityButtonPermit>(nullptr);
    lone->_button = Click(lone);
    lone->GetSceneObject()->SetActive(true);
    // Cleared just before the click because the check below compares the whole list of errors.
    log.Clear();
    lone->_button->onClick().Raise();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{SelectAbilityButtonPermit::kNoChoicePanel}));
    EXPECT_TRUE(lone->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "does nothing";
}

TEST_F(OffersTest, CopiesCarryTheAuthoredWiringButNotWhatTheButtonsAndTheBuilderTookAtRunTime) {
    auto* builder = SceneObject::Create("Builder")->AddComponent<CreateDeck>();
    builder->CreateDeckList = {"a", "b"};
    builder->CreateDeckInGame = true;
    // Set only at run time, so it must not follow into the copy, unlike the list and the in-game
    // flag above, which do.
    builder->RVSuccess = true;
    CreateDeck* builderCopy = platform::Instantiate(builder);
    EXPECT_EQ(builderCopy->CreateDeckList, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(builderCopy->CreateDeckInGame);
    EXPECT_FALSE(builderCopy->RVSuccess);

    EnableOfferOnEvent* offer = Offer();
    // The comparisons below are by pointer: the copy refers to the same key and the same event as
    // the original and does not get duplicates of them.
    EnableOfferOnEvent* offerCopy = platform::Instantiate(offer);
    EXPECT_EQ(offerCopy->AbilityKey.Get(), sword);
    EXPECT_EQ(offerCopy->_showOfferEvent.Get(), offer->_showOfferEvent.Get());
    EXPECT_EQ(offerCopy->EnableObjects.size(), 2u);
}

}  // namespace
}  // namespace qv

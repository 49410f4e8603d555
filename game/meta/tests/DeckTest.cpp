/*
 * Checks both sides of the three-card deck: the builder that fills, empties and saves the slots,
 * and the manager that shows the saved deck as cards with prices. The two meet in the blackboard
 * variable "Deck", a list of ability keys that the builder writes on leaving and the manager reads
 * in UpdateDeck. Ability keys are texts such as "name=D,number=9", and the number orders the
 * builder's report. Winning a level can also append to that list, and the card overview offers an
 * unlock depending on the builder's state.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/tests/AbilityWorld.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using platform::SceneObject;

// Sets up a builder with three empty slots and one card for each of the three test abilities.
class DeckTest : public testing::AbilityWorld {
  protected:
    DeckTest() {
        auto* object = SceneObject::Create("Builder");
        // The object stays inactive until its slots, buttons and the held deck are in place, so
        // the builder does not wake up half wired.
        object->SetActive(false);
        // This has to stay the first child: the tests find the placed copies through GetChild(0).
        SceneObject::Create("Cards", &object->GetTransform());
        builder = object->AddComponent<CreateDeck>();
        object->AddComponent<platform::CanvasGroup>();
        builder->EmptySlot1 = SceneObject::Create("Slot1")->AddComponent<platform::RectTransform>();
        builder->EmptySlot2 = SceneObject::Create("Slot2")->AddComponent<platform::RectTransform>();
        builder->EmptySlot3 = SceneObject::Create("Slot3")->AddComponent<platform::RectTransform>();
        builder->ExitButtonDisabled = SceneObject::Create("ExitOff");
        builder->ExitButtonEnabled = SceneObject::Create("ExitOn");
        auto* exit = SceneObject::Create("Exit");
        builder->ExitButton = exit->AddComponent<ChangeDeckExitButton>();
        builder->ExitButton->Animator = exit->AddComponent<platform::Animator>();
        builder->_createDeckClosed = Signal("DeckClosed");
        Hold(builder->_abilities, "Deck", std::vector<std::string>{}, true);
        object->SetActive(true);
        builder->OnGameModeInitialize(false);
        for (int i = 0; i < 3; ++i) card[i] = Card(i);
    }
    SceneObject* Card(int i) {
        auto* object = SceneObject::Create("Card" + std::to_string(i));
        object->AddComponent<CreateDeckAbilityCard>()->AbilityKey = ability[i];
        return object;
    }
    // Passes the card's own key along with its object. AddToDeck takes the two separately, which
    // lets other tests pair a card with a foreign key.
    void Add(int i) { builder->AddToDeck(ability[i]->Key(), *card[i]); }
    std::vector<std::string> Deck() { return Read<std::vector<std::string>, varnel::ListstringCVK>("Deck"); }
    // The exit button's animation flag, expected to be on just while the deck is complete.
    bool Scaling() { return builder->ExitButton->Animator->GetBool("DoScale"); }

    CreateDeck* builder;
    SceneObject* card[3];
    SceneObject* fourth = nullptr;
};

TEST_F(DeckTest, TheThirdCardCompletesTheDeckAndAFourthOrARepeatedOneChangesNoSlot) {
    Add(0);
    // Adding the same ability again must not take a second slot.
    Add(0);
    // Free slots hold the text "Empty", so the list keeps its length of three. The extra
    // parentheses stop the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(builder->CreateDeckList, (std::vector<std::string>{ability[0]->Key(), "Empty", "Empty"}));
    EXPECT_FALSE(builder->DeckCompleted());
    EXPECT_TRUE(builder->ExitButtonDisabled->ActiveSelf());
    Add(1);
    Add(2);
    EXPECT_TRUE(builder->DeckCompleted());
    EXPECT_FALSE(builder->ExitButtonDisabled->ActiveSelf());
    EXPECT_TRUE(builder->ExitButtonEnabled->ActiveSelf());
    EXPECT_TRUE(Scaling());
    const std::vector<std::string> full = builder->CreateDeckList;
    // A fourth ability with a key of its own, so it is refused because the deck is full and not
    // because it repeats a card.
    auto* extra = platform::DataAsset::Create<varnel::ItemKeyProvider>("D");
    extra->SetKey("name=D,number=9");
    builder->AddToDeck(extra->Key(), *card[0]);
    EXPECT_EQ(builder->CreateDeckList, full);
    EXPECT_TRUE(builder->DeckCompleted());
    // Neither the repeated card nor the fourth may leave a copy behind; five calls to AddToDeck
    // give three children.
    EXPECT_EQ(builder->GetTransform()->GetChild(0)->ChildCount(), 3) << "one copy per filled slot";
}

TEST_F(DeckTest, RemovingTheCardOfSlotTwoDisablesTheExitAgainAndStopsItsScaling) {
    for (int i = 0; i < 3; ++i) Add(i);
    // Copies follow the order of the slots, so child 1 is the card in slot two.
    SceneObject* copy = builder->GetTransform()->GetChild(0)->GetChild(1)->GetSceneObject();
    EXPECT_TRUE(copy->GetComponent<CreateDeckAbilityCard>()->Selected);
    EXPECT_EQ(copy->GetComponent<CreateDeckAbilityCard>()->AbilityKey.Get(), ability[1]);
    // AddToDeck places a copy and marks only that one as selected.
    EXPECT_FALSE(card[1]->GetComponent<CreateDeckAbilityCard>()->Selected)
        << "the card itself stays unplaced";
    builder->RemoveFromDeck(ability[1]->Key(), copy);
    // The slot is emptied where it stands; the third card does not move up.
    EXPECT_EQ(builder->CreateDeckList,
              (std::vector<std::string>{ability[0]->Key(), "Empty", ability[2]->Key()}));
    EXPECT_FALSE(builder->DeckCompleted());
    EXPECT_TRUE(builder->ExitButtonDisabled->ActiveSelf());
    EXPECT_FALSE(builder->ExitButtonEnabled->ActiveSelf());
    EXPECT_FALSE(Scaling());
    builder->CreateDeckExitButton();
    // The saved list is still the empty one from the fixture, so the exit call wrote nothing.
    EXPECT_TRUE(Deck().empty()) << "an incomplete deck does not leave";
}

TEST_F(DeckTest, LeavingSavesTheSlotsAndReportsTheAbilitiesSortedByNumber) {
    for (int i = 0; i < 3; ++i) Add(i);
    // The report maps each ability's number to its name and number, so number 1 of B becomes 1 ->
    // "B_1". The map sorts by number, whatever slots the cards lie in.
    std::map<int, std::string> reported;
    builder->onCreateDeckCompleted().Add(
        this, 1, [&reported](const CreateDeckEventArg& arg) { reported = arg.SortedChangedDeckAbilityIDs; });
    auto closed = Heard(*builder->_createDeckClosed);
    // Set beforehand so that the check below can see the exit clear it.
    builder->CreateDeckInGame = true;
    builder->CreateDeckExitButton();
    // The saved list keeps the order of the slots, unlike the sorted report.
    EXPECT_EQ(Deck(), builder->CreateDeckList);
    EXPECT_EQ(reported, (std::map<int, std::string>{{1, "B_1"}, {3, "A_3"}, {7, "C_7"}}));
    EXPECT_EQ(builder->GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(builder->CreateDeckInGame);
    EXPECT_EQ(*closed, 1);
}

TEST_F(DeckTest, AMalformedKeyIsLoggedLeftOutOfTheReportAndTheBuilderStillCloses) {
    // The first key has no fields, the second has a number that is no integer, and the third is
    // well formed but repeats the number 1 that B already holds. Each costs one logged error and
    // its place in the report.
    for (const char* bad : {"plain", "name=X,number=two", "name=Q,number=1"}) {
        // Each round depends on this emptying the slots: otherwise the deck would still be full
        // and the next bad key would be refused.
        builder->OnGameModeInitialize(false);
        Add(0);
        Add(1);
        builder->AddToDeck(bad, *card[2]);
        std::map<int, std::string> reported;
        builder->onCreateDeckCompleted().Add(this, 2, [&reported](const CreateDeckEventArg& arg) {
            reported = arg.SortedChangedDeckAbilityIDs;
        });
        auto closed = Heard(*builder->_createDeckClosed);
        log.Clear();
        builder->CreateDeckExitButton();
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
        EXPECT_EQ(reported, (std::map<int, std::string>{{1, "B_1"}, {3, "A_3"}})) << bad;
        // The bad key is left out of the report alone; the saved deck still contains it.
        EXPECT_EQ(Deck()[2], bad);
        EXPECT_EQ(*closed, 1) << bad;
        // The handler writes to this round's `reported` by reference, so it must be gone before
        // that variable is; the next exit would otherwise write to a dead object.
        builder->onCreateDeckCompleted().Remove(this, 2);
    }
}

// Sets up a manager that knows three skills, each with its own card template at a base price of
// 300, and starts with an empty deck.
class DeckDisplayTest : public testing::AbilityWorld {
  protected:
    DeckDisplayTest() {
        auto* object = SceneObject::Create("Deck");
        object->SetActive(false);
        deck = object->AddComponent<DeckManager>();
        layout = object->AddComponent<platform::HorizontalLayoutGroup>();
        // A value that none of the spacing rules produces, so an untouched spacing can be
        // recognised.
        layout->spacing = 7.0f;
        for (int i = 0; i < 3; ++i)
            deck->AllSkillsGeneral.push_back({Template(), "Skill" + std::to_string(i), ability[i]});
        Hold(deck->_abilities, "Deck", std::vector<std::string>{}, true);
        object->SetActive(true);
        deck->OnGameModeInitialize(false);
    }
    // Builds a card with a coin button, a video button and a discount mark. They are children of
    // the root, so each card made from the template can show its own combination.
    static platform::Template* Template() {
        platform::Template* made = platform::Template::Create("SkillCard");
        SceneObject* root = made->Root();
        auto* card = root->AddComponent<SkillCard>();
        card->coinItem = root->AddComponent<SkillCardCoinItem>();
        card->coinItem->useBtn =
            SceneObject::Create("Use", &root->GetTransform())->AddComponent<platform::Button>();
        card->coinItem->rvUseBtn =
            SceneObject::Create("Rv", &root->GetTransform())->AddComponent<platform::Button>();
        card->coinItem->discount = SceneObject::Create("Discount", &root->GetTransform());
        card->coinItem->needCoin = 300;
        return made;
    }
    // Writes the keys straight into the blackboard variable, repeats included. Tests that look at
    // the cards call UpdateDeck afterwards.
    void SetDeck(const std::vector<int>& indices) {
        std::vector<std::string> keys;
        for (int i : indices) keys.push_back(ability[i]->Key());
        board->Get<std::vector<std::string>>(*Existing<varnel::ListstringCVK>("Deck"), false)->SetValue(keys);
    }
    // `slot` must be below the size of CurrentDeck. Going through that list rather than the child
    // objects keeps cards from an earlier update out of the way.
    SkillCardCoinItem* Price(int slot) {
        return deck->CurrentDeck()[static_cast<size_t>(slot)]->GetComponent<SkillCard>()->coinItem.Get();
    }

    DeckManager* deck;
    platform::HorizontalLayoutGroup* layout;
};

TEST_F(DeckDisplayTest, TheSpacingTightensForTwoAndThreeCardsAndStaysOtherwise) {
    struct Case {
        std::vector<int> deck;
        float spacing;
    };
    // The order matters, as the spacing is not reset between cases: one card leaves the initial 7,
    // and four cards leave the -5 set for three.
    const Case cases[] = {{{0}, 7.0f}, {{0, 1}, -300.0f}, {{0, 1, 2}, -5.0f}, {{0, 1, 2, 0}, -5.0f}};
    for (const Case& c : cases) {
        SetDeck(c.deck);
        deck->UpdateDeck(false);
        // The replaced cards are counted out only after a frame has passed.
        Step();
        EXPECT_EQ(deck->CurrentDeck().size(), c.deck.size());
        EXPECT_EQ(layout->spacing, c.spacing) << c.deck.size();
        EXPECT_EQ(deck->GetTransform()->ChildCount(), static_cast<int>(c.deck.size()))
            << "the old cards are gone";
    }
    // The last case is still shown, so index 1 holds the second ability.
    EXPECT_EQ(deck->CurrentDeck()[1]->GetComponent<SkillCard>()->itemKeyProvider.Get(), ability[1]);
}

TEST_F(DeckDisplayTest, TheCheapestUnaffordableCardIsDiscountedToTheCoinsHeldButNeverToNothing) {
    struct Case {
        int coins;
        std::vector<bool> discounted, coinButton;
        std::vector<int> toPay;
    };
    // With 200 coins no card is affordable, so the cheapest drops from 300 to 200 and gets the
    // coin button. With 0 coins that price would be nothing, so all three stay on video. With 320
    // the first two are affordable, and the third keeps its 330 without a discount.
    const Case cases[] = {
        {200, {true, false, false}, {true, false, false}, {200, 314, 330}},
        {0, {false, false, false}, {false, false, false}, {300, 314, 330}},
        {320, {false, false, false}, {true, true, false}, {300, 314, 330}},
    };
    // The levels are what separates the prices: all cards start from 300, and these two rise to
    // 314 and 330.
    QRBAbilityManager::SetAbilityLevel(1, 1);
    QRBAbilityManager::SetAbilityLevel(2, 2);
    SetDeck({0, 1, 2});
    for (const Case& c : cases) {
        varnel::DefaultPlayerInventory::SetItemCount(coin, c.coins);
        deck->UpdateDeck(false);
        for (int slot = 0; slot < 3; ++slot) {
            SkillCardCoinItem* price = Price(slot);
            EXPECT_EQ(price->Discounted(), c.discounted[slot]) << c.coins << " slot " << slot;
            EXPECT_EQ(price->actualNeededCoin, c.toPay[slot]) << c.coins << " slot " << slot;
            EXPECT_EQ(price->useBtn->GetSceneObject()->ActiveSelf(), c.coinButton[slot]) << c.coins;
            EXPECT_EQ(price->rvUseBtn->GetSceneObject()->ActiveSelf(), !c.coinButton[slot]) << c.coins;
            EXPECT_EQ(price->discount->ActiveSelf(), c.discounted[slot]);
        }
    }
}

TEST_F(DeckDisplayTest, AnUnknownDeckEntryIsLoggedAndSkippedAndTheCountIsRecountedAtEachInitialise) {
    // The unknown key comes first, which shows that the entries after it are still handled.
    board->Get<std::vector<std::string>>(*Existing<varnel::ListstringCVK>("Deck"), false)
        ->SetValue({"name=Z,number=0", ability[0]->Key()});
    log.Clear();
    deck->UpdateDeck(false);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"The deck holds the unknown ability name=Z,number=0"}));
    EXPECT_EQ(deck->CurrentDeck().size(), 1u);

    // Two of the three abilities are owned. The count is of abilities, not of items, so it is 2
    // and not 4, and three initialisations must not add it up to 6.
    varnel::DefaultPlayerInventory::SetItemCount(ability[0], 1);
    varnel::DefaultPlayerInventory::SetItemCount(ability[2], 3);
    varnel::DefaultPlayerInventory::SetItemCount(ability[1], 0);
    for (int i = 0; i < 3; ++i) deck->OnGameModeInitialize(false);
    EXPECT_EQ(deck->AbilityCount, 2);
    EXPECT_EQ(DeckManager::instance(), deck);
}

TEST_F(DeckDisplayTest, UnlockingOnCompletionAddsToADeckUnderThreeOnlyOnTheFirstWin) {
    struct Case {
        std::vector<int> deck;
        size_t after;
    };
    MakeWinView();
    int made = 0;
    for (const Case& c : {Case{{0, 1}, 3u}, Case{{0, 1, 2}, 3u}}) {
        auto* key = platform::DataAsset::Create<varnel::ItemKeyProvider>("New");
        // Numbers 20 and 21 give each case a new key, so the second case does not start with an
        // ability already owned.
        key->SetKey("name=N,number=" + std::to_string(20 + made++));
        SetDeck(c.deck);
        auto* unlock = SceneObject::Create("Unlock")->AddComponent<CardUnlockedLevelComplete>();
        unlock->AbilityKey = key;
        unlock->_winEvent = Signal("Win");
        Hold(unlock->_abilities, "Deck", std::vector<std::string>{}, true);
        // The second win finds the ability owned: the item count stays at 1 and the deck keeps its
        // size.
        for (int win = 0; win < 2; ++win) {
            unlock->OnGameModeStart(false);
            unlock->_winEvent->Raise();
            EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(key), 1) << "win " << win;
            EXPECT_EQ((Read<std::vector<std::string>, varnel::ListstringCVK>("Deck").size()), c.after)
                << c.deck.size() << " win " << win;
        }
    }
}

TEST_F(DeckDisplayTest, AnAchievedAbilityOffersItsRewardedUnlockOnlyOutsideTheInGameBuilder) {
    auto* builder = SceneObject::Create("Builder")->AddComponent<CreateDeck>();
    Step();
    // An entry with a count of 0 marks the ability as achieved but not yet owned, which is the
    // state that can offer the video.
    varnel::DefaultPlayerInventory::AddItem(ability[1], 0);
    for (bool inGame : {true, false}) {
        // The card is handed no reference to the builder, yet its video button has to follow this
        // flag.
        builder->CreateDeckInGame = inGame;
        auto* object = SceneObject::Create("Overview");
        object->SetActive(false);
        auto* card = object->AddComponent<CardObject>();
        card->AbilityKey = ability[1];
        card->ButtonDisabled = SceneObject::Create("Disabled");
        card->ButtonSelectable = SceneObject::Create("Selectable");
        card->RVButton = SceneObject::Create("Rv");
        card->RVButton->AddComponent<platform::Button>();
        card->NotReadyButton = SceneObject::Create("NotReady");
        card->levelText = Text("Level");
        object->SetActive(true);
        card->OnGameModeInitialize(false);
        EXPECT_EQ(card->RVButton->ActiveSelf(), !inGame) << inGame;
        EXPECT_TRUE(card->ButtonDisabled->ActiveSelf());
        EXPECT_FALSE(card->ButtonSelectable->ActiveSelf());
        EXPECT_EQ(card->levelText->GetText(), "等级:0");
        // Inside the in-game builder the video button is hidden, so there is nothing to press.
        if (inGame) continue;
        Videos(true);
        card->RVButton->GetComponent<platform::Button>()->onClick().Raise();
        Step(2);
        EXPECT_EQ(varnel::DefaultPlayerInventory::GetItemCount(ability[1]), 1);
        EXPECT_TRUE(card->ButtonSelectable->ActiveSelf());
        EXPECT_FALSE(card->RVButton->ActiveSelf());
    }
}

}  // namespace
}  // namespace qv

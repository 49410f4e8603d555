/*
 * Runs a whole store tile, with its blackboard, actor and look states, and checks which look it
 * settles in as the balance, ownership, hover and activation change. Tile wires everything up,
 * Running also initializes and begins it, and Keepers adds the two states that write the
 * obtainable flag and sell the item. The tests then act through the inventory, the purchase button
 * or the actor, and read flags and the name of the current look. Step lets the machines advance
 * between an action and its check, and where a test leaves it out, the effect has to be immediate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/tests/StateTestSupport.h"
#include "framework/ui/store/DisplayerBlackboards.h"
#include "framework/ui/store/StoreDisplayerHandlers.h"
#include "framework/ui/store/StoreDisplayerStates.h"
#include "framework/ui/store/StoreItemDisplayerActor.h"
#include "framework/ui/store/StorePurchases.h"
#include "framework/ui/store/tests/StoreFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::NewKey;

// A tile whose item machine starts in the not-obtainable look; its obtainable keeper and seller
// run beside it, entered by the test.
class DisplayerTest : public testing::StoreFixture {
  protected:
    StoreItemDisplayerActor* Tile(float itemCost) {
        auto* object = SceneObject::Create("Tile");
        // Kept inactive until the keys, pool and states are assigned, so activation finds the
        // components fully wired.
        object->SetActive(false);
        auto* board = object->AddComponent<StoreItemDisplayerBlackboard>();
        board->_canvasGroupCVK = canvasGroupKey;
        // The group is also kept in the fixture, where a test reads whether the tile takes
        // presses.
        board->_canvasGroup = group = object->AddComponent<platform::CanvasGroup>();
        board->_isObtainableCVK = obtainable;
        board->_isObtainedCVK = obtained;
        board->_isSelectedCVK = selected;
        board->_isActivatedCVK = activated;
        board->_itemBlackboardCVK = itemBoard;
        board->_itemKeyCVK = itemKey;
        board->_isHoveredCVK = hovered;
        auto* actor = object->AddComponent<StoreItemDisplayerActor>();
        actor->_varnelVariableBlackboard = board;
        actor->_overridePools = true;
        actor->_soPool = pool;
        actor->_isObtainableCVK = obtainable;
        actor->_isObtainedCVK = obtained;
        actor->_isActivatedCVK = activated;
        actor->_isSelectedCVK = selected;
        actor->_isHoveredCVK = hovered;
        auto* init = State<InitializeStoreDisplayerState>("Initialize");
        init->_itemBlackboardCVK = itemBoard;
        init->_costCVK = cost;
        init->_costText = costText = SceneObject::Create("Cost")->AddComponent<platform::Text>();
        actor->_initializeState.MonoState = init;
        auto* disabled = State<DisabledStoreDisplayerState>("Disabled");
        disabled->_canvasGroupCVK = canvasGroupKey;
        actor->_disabledState.MonoState = disabled;
        auto* notObtainable = State<StoreItemNotObtainableState>("NotObtainable");
        // The same state serves as the first look and as the not-obtainable one, so a tile that
        // has just begun already reports "NotObtainable".
        actor->_activateState.MonoState = notObtainable;
        actor->_notObtainableState.MonoState = notObtainable;
        auto* obtainableLook = State<StoreItemObtainableState>("Obtainable");
        obtainableLook->_purchaseButtonParent = purchaseParent = SceneObject::Create("Purchase");
        actor->_obtainableState.MonoState = obtainableLook;
        actor->_obtainedState.MonoState = State<StoreItemObtainedState>("Obtained");
        actor->_selectedState.MonoState = State<StoreItemSelectedState>("Selected");
        object->SetActive(true);
        // The fixture's stub now refers to this tile's blackboard, and the hover test reaches the
        // hovered flag through it.
        tile.board = board;
        ShowItem("sword", ItemData("Sword", itemCost));
        return actor;
    }
    // The obtainable keeper and the seller, entered with the tile.
    StoreItemPurchaseHandlerState* Keepers(StoreItemDisplayerActor& actor) {
        // The keeper and the seller are entered by hand on the tile's actor and so find the same
        // variables as its looks. The keeper goes first, which means the obtainable flag is
        // already worked out when the seller starts.
        auto* keeper = State<StoreItemObtainableHandlerState>("Keeper");
        keeper->_itemBlackboardCVK = itemBoard;
        keeper->_playerInventoryKey = playerKey;
        keeper->_playerInventoryCVK = inventoryKey;
        keeper->_currencyKey = coin;
        keeper->_costCVK = cost;
        keeper->_isObtainableCVK = obtainable;
        keeper->CheckoutEnter(&actor);
        StoreItemPurchaseHandlerState* seller = Seller();
        seller->CheckoutEnter(&actor);
        return seller;
    }
    static std::string Look(StoreItemDisplayerActor& actor) {
        // The looks run in a machine nested inside the active state. That machine has no current
        // state once it is finished, which is reported as "none".
        IActorState* state = actor.ActiveSubState().StateMachine().CurrentState();
        return state ? state->Name() : "none";
    }
    StoreItemDisplayerActor* Running(float itemCost) {
        StoreItemDisplayerActor* actor = Tile(itemCost);
        // Initializing alone leaves the tile disabled, and Begin is what starts the item machine.
        // A test that needs the time before either call uses Tile instead.
        actor->InitializeIfNot();
        actor->Begin();
        return actor;
    }

    GeneralScriptableObjectPool* pool =
        SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    CanvasGroupCVK* canvasGroupKey = NewKey<CanvasGroupCVK>("CanvasGroup");
    boolCVK* selected = NewKey<boolCVK>("Selected");
    boolCVK* activated = NewKey<boolCVK>("Activated");
    boolCVK* hovered = NewKey<boolCVK>("Hovered");
    // These three are filled in by Tile and are null before it. A second call makes them refer to
    // the newer tile.
    platform::CanvasGroup* group = nullptr;
    platform::Text* costText = nullptr;
    SceneObject* purchaseParent = nullptr;
};

// The balance equals the price, so one purchase empties it. That makes the tile obtained and not
// obtainable at once, the combination under test.
TEST_F(DisplayerTest, ABoughtTileKeepsItsObtainableLookUntilTheBalanceCoversThePriceAgain) {
    inventory->SetItemCount("coin", 10);
    StoreItemDisplayerActor* actor = Running(10);
    StoreItemPurchaseHandlerState* seller = Keepers(*actor);
    Step(3);
    EXPECT_EQ(costText->GetText(), "10");
    EXPECT_EQ(Look(*actor), "Obtainable");
    EXPECT_TRUE(purchaseParent->ActiveSelf());

    seller->_purchasingButton->onClick().Raise();
    Step(2);
    EXPECT_EQ(inventory->GetItemCount("coin"), 0);
    // Paying leaves 0 coins against a price of 10, so the keeper clears the obtainable flag, while
    // the sword's count of 1 sets the obtained flag.
    EXPECT_FALSE(Flag(obtainable));
    EXPECT_TRUE(Flag(obtained));
    EXPECT_EQ(Look(*actor), "Obtainable")
        << "no transition leaves the look while not obtainable but obtained";
    // With 10 coins the price is covered again. Obtainable and obtained are then both true, and
    // the tile can move on to the obtained look.
    inventory->AddItem("coin", 10);
    Step(2);
    EXPECT_EQ(Look(*actor), "Obtained");
}

TEST_F(DisplayerTest, TheShownPriceAndTheObtainableTestUseTheRoundedCost) {
    struct Case {
        float cost;
        int balance;
        std::string shown;
        bool obtainableFlag;
    };
    // A cost of 9.6 becomes 10, so 9 coins fall short although they would cover a price cut down
    // to 9. A cost of 2.5 becomes 2, the even neighbour, so 2 coins are enough.
    for (const Case& c : {Case{9.6f, 9, "10", false}, Case{9.6f, 10, "10", true}, Case{2.5f, 2, "2", true}}) {
        SCOPED_TRACE(c.cost);
        inventory->SetItemCount("coin", c.balance);
        // Each case builds a new tile, so no look or flag carries over from the case before. The
        // balance is set first because the checks follow entry without a step.
        StoreItemDisplayerActor* actor = Running(c.cost);
        Keepers(*actor);
        EXPECT_EQ(costText->GetText(), c.shown);
        EXPECT_EQ(Flag(obtainable), c.obtainableFlag);
    }
}

TEST_F(DisplayerTest, AnOwnedItemThatIsNotAffordableStaysInTheNotObtainableLook) {
    // The sword is owned from the start but no coins are given, so the obtained flag is true while
    // the price of 10 is not covered.
    inventory->SetItemCount("sword", 1);
    StoreItemDisplayerActor* actor = Running(10);
    Keepers(*actor);
    Step(3);
    EXPECT_TRUE(Flag(obtained));
    EXPECT_EQ(Look(*actor), "NotObtainable");
}

// A balance of 0 would cover a price of 0 by comparison alone. The flag must still stay false
// until the inventory has received the currency.
TEST_F(DisplayerTest, AFreeItemIsObtainableOnlyOnceTheCurrencyHasBeenHeld) {
    StoreItemDisplayerActor* actor = Running(0);
    Keepers(*actor);
    EXPECT_FALSE(Flag(obtainable));
    inventory->AddItem("coin", 1);
    EXPECT_TRUE(Flag(obtainable));
}

TEST_F(DisplayerTest, LeavingTheDisabledStateMakesTheTileTakePressesAgain) {
    StoreItemDisplayerActor* actor = Tile(1);
    actor->InitializeIfNot();
    // Begin has not been called yet, so these steps only bring the tile into its disabled state,
    // which blocks presses.
    Step(2);
    EXPECT_FALSE(group->interactable);
    actor->Begin();
    Step(2);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(Look(*actor), "NotObtainable");
    // Stopping must undo all that Begin brought about: presses are blocked again, the item machine
    // ends and the activated flag is cleared.
    actor->Stop();
    Step(2);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(Look(*actor), "none") << "the item machine is finished";
    EXPECT_FALSE(Flag(activated));
}

TEST_F(DisplayerTest, TheSetOperationsReachAnyLookAtOnce) {
    StoreItemDisplayerActor* actor = Running(1);
    Step(2);
    // No step follows either call, so the look has to change inside the call. The second call also
    // shows that a selected tile can go straight back to not obtainable.
    actor->SetSelected();
    EXPECT_EQ(Look(*actor), "Selected");
    actor->SetNotObtainable();
    EXPECT_EQ(Look(*actor), "NotObtainable");
}

TEST_F(DisplayerTest, AHoverTurnedBackFromTheLookBeingSwitchedLeavesTheLookTheFlagNames) {
    using testing::HookComponent;
    // The hovered flag turns true; the not-hover look's exit or the hover look's entry turns it
    // back at once.
    for (bool fromExit : {true, false}) {
        SCOPED_TRACE(fromExit ? "from the not-hover look's exit" : "from the hover look's entry");
        log.Clear();
        auto journal = std::make_shared<std::vector<std::string>>();
        // Tile is used instead of Running because the hook states have to be in place before the
        // actor is initialized.
        StoreItemDisplayerActor* actor = Tile(1);
        HookComponent* hover = HookComponent::Make("Hover", journal);
        HookComponent* notHover = HookComponent::Make("NotHover", journal);
        actor->_parallelHoverState.MonoState = hover;
        actor->_parallelNotHoverState.MonoState = notHover;
        actor->InitializeIfNot();
        actor->Begin();
        ASSERT_TRUE(notHover->IsRunning());
        IVariable<bool>* flag = hovered->Get(*tile.board);
        (fromExit ? notHover->exitHook : hover->enterHook) = [flag] { flag->SetValue(false); };
        // Drops the entries made while starting, so the journal holds only what the one change of
        // the flag causes.
        journal->clear();
        // The hook sets the flag back while this call is still switching looks, so the second
        // change arrives nested inside the first.
        flag->SetValue(true);
        EXPECT_FALSE(flag->Value());
        EXPECT_TRUE(notHover->IsRunning());
        EXPECT_FALSE(hover->IsRunning());
        // Turned back during the exit, the hover look is never entered and the not-hover look
        // simply returns. Turned back during the entry, the hover look has begun and must be left
        // properly before the not-hover look returns.
        EXPECT_EQ(*journal, fromExit ? (std::vector<std::string>{"exit NotHover", "enter NotHover"})
                                     : (std::vector<std::string>{"exit NotHover", "enter Hover", "exit Hover",
                                                                 "enter NotHover"}));
        // The nested change must be handled as a normal case, without any error being logged.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
        actor->Stop();
    }
}

}  // namespace
}  // namespace varnel

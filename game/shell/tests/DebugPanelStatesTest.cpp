/*
 * Checks the states that open the debug panel to a tester and those that register options on it.
 * Pointer-enter events sent to two button objects play the secret gesture, whose outcome is read
 * back as a flag on the application actor's blackboard. The option tests go through the panel by
 * name, as its user would, and then look at the variable or inventory behind the option. States
 * are filled in first and entered afterwards with the shared actor. The panel, the board and the
 * log belong to the surroundings and not to a state, so some tests also check what remains after a
 * state is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/DebugPanelStates.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;
using platform::UIPointer::SendPointerEnter;

// Fixture for the gesture and option states. Gesture must run before Press, since it creates the
// two objects that Press sends events to.
class DebugPanelStatesTest : public varnel::testing::ApplicationFixture {
  protected:
    // The gesture's state with its two buttons, entered with the application actor.
    DebugPanelActivationState* Gesture() {
        // Each call builds a new state and new buttons and overwrites toggle and close, so Press
        // then reaches only the latest gesture.
        auto* state = platform::SceneObject::Create("Gesture")->AddComponent<DebugPanelActivationState>();
        toggle = platform::SceneObject::Create("Toggle");
        close = platform::SceneObject::Create("Close");
        state->_toggle = toggle->AddComponent<PointerEnterExitBehaviour>();
        state->_closeButton = close->AddComponent<PointerEnterExitBehaviour>();
        // The flag is bound before the state is entered, so the state has a variable to set once
        // the gesture is complete.
        Hold(state->_isDebuggerValidated, "DebuggerValidated", false);
        state->CheckoutEnter(actor);
        return state;
    }
    // Turns a string into button events: 'c' goes to the close button and any other character to
    // the toggle. "ccttt" is thus two closes followed by three toggles.
    void Press(const std::string& presses) {
        for (char c : presses) SendPointerEnter(c == 'c' ? *close : *toggle, {});
    }
    bool Validated() { return Read<bool, varnel::boolCVK>("DebuggerValidated"); }

    platform::SceneObject* toggle = nullptr;
    platform::SceneObject* close = nullptr;
};

// The required counts are not set here, so the cases rest on the state's defaults of 2 and 3.
TEST_F(DebugPanelStatesTest, TheGestureIsExactlyTheCloseCountThenTheToggleCount) {
    struct Case {
        const char* presses;
        bool validated;
        int closes;
        int toggles;
    };
    // Two close presses, then three toggle presses.
    const Case cases[] = {{"ccttt", true, 2, 3}, {"cctt", false, 2, 2},  {"t", false, 0, 0},
                          {"ccct", false, 0, 0}, {"cctct", false, 0, 0}, {"ccttc", false, 3, 2},
                          {"tccttt", true, 2, 3}};
    for (const Case& c : cases) {
        DebugPanelActivationState* state = Gesture();
        // Put back to false for each case, so that the success of "ccttt" cannot show up in the
        // result of "cctt".
        board->Get<bool>(*Existing<varnel::boolCVK>("DebuggerValidated"), false)->SetValue(false);
        Press(c.presses);
        EXPECT_EQ(Validated(), c.validated) << c.presses;
        EXPECT_EQ(state->CloseButtonCount(), c.closes) << c.presses;
        EXPECT_EQ(state->ToggleButtonClicked(), c.toggles) << c.presses;
        state->CheckoutExit();
    }
}

// The two closes made before leaving must still count on return, so three toggles are then enough
// to validate.
TEST_F(DebugPanelStatesTest, LeavingStopsTheCountButKeepsItAndTheFlagStaysSet) {
    DebugPanelActivationState* state = Gesture();
    Press("cc");
    state->CheckoutExit();
    // Sent while the state is left. Had these toggles been heard, the count would be 3 and not 0.
    Press("ttt");
    EXPECT_EQ(state->ToggleButtonClicked(), 0);
    state->CheckoutEnter(actor);
    Press("ttt");
    EXPECT_TRUE(Validated());
    // A fourth toggle goes past the required three and must not take the flag back.
    Press("t");
    EXPECT_TRUE(Validated());
}

TEST_F(DebugPanelStatesTest, AReleaseBuildHasNoGestureAndRegistersNoOption) {
    // Switched off before any state is entered, because both the gesture and the registration of
    // options depend on it.
    platform::DebugPanel::SetEnabled(false);
    DebugPanelActivationState* state = Gesture();
    Press("ccttt");
    EXPECT_FALSE(Validated());
    EXPECT_EQ(state->CloseButtonCount(), 0);

    auto* buttons = platform::SceneObject::Create("Buttons")->AddComponent<StandardDebugPanelButtonsState>();
    Hold(buttons->_interstitialsEnabled, "Interstitials", true, true);
    buttons->CheckoutEnter(actor);
    auto* items =
        platform::SceneObject::Create("Items")->AddComponent<AddRemoveItemDebugPanelOptionsHandlerState>();
    items->CheckoutEnter(actor);
    EXPECT_EQ(platform::DebugPanel::FindByName(StandardDebugPanelButtons::kName), nullptr);
    EXPECT_EQ(platform::DebugPanel::FindByName(DPItemCommands::kName), nullptr);
    EXPECT_EQ(platform::DebugPanel::FindByName(DPGenericItemCommands::kName), nullptr);
    // Beyond not being registered, the option object is not even created.
    EXPECT_EQ(items->ItemCommands(), nullptr);
}

TEST_F(DebugPanelStatesTest, TheValidatedUserButtonShowsWithTheFlag) {
    DebugPanelActivationState* state = Gesture();
    platform::SceneObject* validated = platform::SceneObject::Create("Validated");
    // Assigned after the state was entered, so the handler must look the button up when it is
    // called. The handler is called directly here, without playing the gesture.
    state->_validatedUserButton = validated->AddComponent<PointerEnterExitBehaviour>();
    state->OnDebuggerUserValidated(false);
    EXPECT_FALSE(validated->ActiveSelf());
    state->OnDebuggerUserValidated(true);
    EXPECT_TRUE(validated->ActiveSelf());
}

TEST_F(DebugPanelStatesTest, TheInterstitialSwitchEditsTheGlobalVariable) {
    auto* buttons = platform::SceneObject::Create("Buttons")->AddComponent<StandardDebugPanelButtonsState>();
    Hold(buttons->_interstitialsEnabled, "Interstitials", true, true);
    buttons->CheckoutEnter(actor);
    // The option is reached by its container name and option name, with the new value boxed. The
    // variable was set up as true, so the false read below comes from this call.
    EXPECT_TRUE(platform::DebugPanel::SetOption(StandardDebugPanelButtons::kName,
                                                StandardDebugPanelButtons::kInterstitialEnabled,
                                                platform::Boxed(false)));
    EXPECT_FALSE((Read<bool, varnel::boolCVK>("Interstitials")));
    buttons->CheckoutExit();
    // Leaving the state does not unregister the options: they can still be found afterwards.
    EXPECT_NE(platform::DebugPanel::FindByName(StandardDebugPanelButtons::kName), nullptr);
}

// Adds an inventory of 250 coins, two item keys and an entered option state, so each test starts
// with the commands already on the panel.
class ItemCommandsTest : public DebugPanelStatesTest {
  protected:
    ItemCommandsTest() {
        inventory = std::make_shared<varnel::InventoryData>();
        // Set before the listeners are added, so the journal starts empty and holds only what a
        // test causes.
        inventory->SetItemCount("coin", 250);
        inventory->onItemAdded().Add(nullptr, "added", [this](const std::string& key, int change) {
            journal.push_back("added " + key + " " + std::to_string(change));
        });
        inventory->onItemRemoved().Add(nullptr, "removed", [this](const std::string& key, int change) {
            journal.push_back("removed " + key + " " + std::to_string(change));
        });
        coin =
            platform::DataAsset::Create<varnel::ItemKeyProvider>("Coin", [](auto& k) { k.SetKey("coin"); });
        gem = platform::DataAsset::Create<varnel::ItemKeyProvider>("Gem", [](auto& k) { k.SetKey("gem"); });
        state = platform::SceneObject::Create("Items")
                    ->AddComponent<AddRemoveItemDebugPanelOptionsHandlerState>();
        Hold(state->_inventoryData, "Inventory", inventory);
        state->_mainCurrencyKey = coin;
        // "Coins" appears twice, with different items, to exercise the rule for repeated names:
        // three entries make two commands.
        state->_commands = {{"Coins", coin}, {"Gems", gem}, {"Coins", gem}};
        // Entered last, when the inventory, the currency key and the command list are all in
        // place.
        state->CheckoutEnter(actor);
    }
    std::shared_ptr<varnel::InventoryData> inventory;
    varnel::ItemKeyProvider* coin = nullptr;
    varnel::ItemKeyProvider* gem = nullptr;
    AddRemoveItemDebugPanelOptionsHandlerState* state = nullptr;
    // One line per inventory change, such as "removed coin 250"; the number is the size of the
    // change and not the new count.
    Lines journal;
};

TEST_F(ItemCommandsTest, TheMegaCommandSetsTheMainCurrencyToAMillion) {
    EXPECT_TRUE(platform::DebugPanel::Press(DPItemCommands::kName, "AddMegaOfMainCurrency"));
    EXPECT_EQ(inventory->GetItemCount("coin"), 1000000);
    // The command sets a total and does not add a million: from 250 the reported change is 1000000
    // - 250 = 999750.
    EXPECT_EQ(journal, (Lines{"added coin 999750"}));
}

TEST_F(ItemCommandsTest, SettingTheMainCurrencyToZeroReportsTheRemoval) {
    // Setting the option only stores the wanted count; the inventory changes when SetMainCurrency
    // is pressed, so both calls are needed, in this order.
    EXPECT_TRUE(
        platform::DebugPanel::SetOption(DPItemCommands::kName, "MainCurrencyCount", platform::Boxed(0)));
    EXPECT_TRUE(platform::DebugPanel::Press(DPItemCommands::kName, "SetMainCurrency"));
    EXPECT_EQ(inventory->GetItemCount("coin"), 0);
    EXPECT_EQ(journal, (Lines{"removed coin 250"}));
}

TEST_F(ItemCommandsTest, BothOptionObjectsCarryTheInventoryAndARepeatedCommandKeepsTheFirst) {
    const std::shared_ptr<DPItemCommands>& commands = state->ItemCommands();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->MainCurrencyID, "coin");
    EXPECT_EQ(commands->InventoryData, inventory);
    EXPECT_EQ(commands->Dictionary.size(), 2u);
    // The first "Coins" entry wins, so the name still leads to coin and not to gem, and the
    // dropped entry leaves one warning.
    EXPECT_EQ(commands->Dictionary.at("Coins").Get(), coin);
    EXPECT_EQ(state->GenericItemCommands()->InventoryData, inventory);
    EXPECT_NE(platform::DebugPanel::FindByName(DPGenericItemCommands::kName), nullptr);
    EXPECT_EQ(log.Warnings(),
              (Lines{std::string(AddRemoveItemDebugPanelOptionsHandlerState::kRepeatedCommand) + "Coins"}));
}

TEST_F(DebugPanelStatesTest, TheUIOptionsShowAndHideWithTheirEvents) {
    DebugPanelUIOptionsContainer options;
    options.ShowUIEvent = Signal("Show");
    options.HideUIEvent = Signal("Hide");
    // The counters are attached before the events are raised, as they can count only what follows.
    std::shared_ptr<int> shown = Heard(*options.ShowUIEvent);
    std::shared_ptr<int> hidden = Heard(*options.HideUIEvent);
    options.ShowUI();
    options.HideUI();
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(*hidden, 1);
    EXPECT_EQ(log.Messages(),
              (Lines{DebugPanelUIOptionsContainer::kShow, DebugPanelUIOptionsContainer::kHide}));
}

TEST_F(DebugPanelStatesTest, ACopyOfTheGestureCarriesItsCountsSettingsButNotItsProgress) {
    DebugPanelActivationState* state = Gesture();
    state->_requiredCloseCount = 4;
    state->_requiredToggleCountAfterClosesComplete = 5;
    // Gives the original some progress, so that the zeros expected of the copy prove that progress
    // is left behind.
    Press("cc");
    DebugPanelActivationState* copy = platform::Instantiate(state);
    EXPECT_EQ(copy->_requiredCloseCount, 4);
    EXPECT_EQ(copy->_requiredToggleCountAfterClosesComplete, 5);
    // The toggle sits on a separate object, so the copy refers to the same button and does not get
    // one of its own.
    EXPECT_EQ(copy->_toggle.Get(), state->_toggle.Get());
    EXPECT_EQ(copy->CloseButtonCount(), 0);
    EXPECT_EQ(copy->ToggleButtonClicked(), 0);
}

}  // namespace
}  // namespace qv

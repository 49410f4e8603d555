#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "game/common/ButtonWidgets.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct DebugPanelActivationStateAuthored {
    // Set once the developer has performed the unlock gesture.
    varnel::VarField<varnel::boolCVK, bool> _isDebuggerValidated;
    platform::Ref<PointerEnterExitBehaviour> _validatedUserButton;
    platform::Ref<PointerEnterExitBehaviour> _toggle;
    platform::Ref<PointerEnterExitBehaviour> _closeButton;
    // The gesture: exactly this many close presses, then this many toggle presses.
    int _requiredToggleCountAfterClosesComplete = 3;
    int _requiredCloseCount = 2;
};

// Unlocks the debug panel with a hidden gesture on two buttons. Only where the debug panel is on:
// a release build counts nothing.
class DebugPanelActivationState final
    : public platform::Cloneable<DebugPanelActivationState, varnel::MonoStateComponent>,
      public DebugPanelActivationStateAuthored {
  public:
    DebugPanelActivationState() = default;
    DebugPanelActivationState(const DebugPanelActivationState& o)
        : Cloneable(o), DebugPanelActivationStateAuthored(o) {}

    // Shows the validated-user button while the flag is true; for authored bindings.
    void OnDebuggerUserValidated(bool value);
    void OnValidatedUserButtonClicked(const platform::PointerEventData&) {}
    void RemapRefs(const platform::RefMap& map) override;
    int CloseButtonCount() const { return _closeButtonCount; }
    int ToggleButtonClicked() const { return _toggleButtonClicked; }

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnToggleClicked(const platform::PointerEventData& eventData);
    void OnCloseClicked(const platform::PointerEventData& eventData);

    int _closeButtonCount = 0;
    int _toggleButtonClicked = 0;
    bool _listening = false;
};

struct DebugPanelUIButtonsStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _showUI;
    platform::Ref<varnel::EventSignalContainer> _hideUI;
};

// Holds the show and hide events of the debug panel's own UI; entering does nothing more.
class DebugPanelUIButtonsState final
    : public platform::Cloneable<DebugPanelUIButtonsState, varnel::MonoStateComponent>,
      public DebugPanelUIButtonsStateAuthored {
  public:
    DebugPanelUIButtonsState() = default;
    DebugPanelUIButtonsState(const DebugPanelUIButtonsState& o)
        : Cloneable(o), DebugPanelUIButtonsStateAuthored(o) {}
};

// The option object that shows and hides the debug panel's own UI.
class DebugPanelUIOptionsContainer {
  public:
    static constexpr const char* kShow = "Debugger: Show UI";
    static constexpr const char* kHide = "Debugger: Hide UI";

    void ShowUI();
    void HideUI();

    platform::Ref<varnel::EventSignalContainer> ShowUIEvent;
    platform::Ref<varnel::EventSignalContainer> HideUIEvent;
    bool MyUI = false;
};

// The interstitial switch as a debug option: "InterstitialEnabled" reads and writes the variable the
// state resolved, through the state, so the option reads false once the state is gone.
struct StandardDebugPanelButtons {
    static constexpr const char* kName = "StandardDebugPanelButtons";
    static constexpr const char* kInterstitialEnabled = "InterstitialEnabled";
};

struct StandardDebugPanelButtonsStateAuthored {
    // Resolved globally.
    varnel::VarField<varnel::boolCVK, bool> _interstitialsEnabled;
};

// Puts the interstitial switch on the debug panel when entered (where the panel is on); it stays.
class StandardDebugPanelButtonsState final
    : public platform::Cloneable<StandardDebugPanelButtonsState, varnel::MonoStateComponent>,
      public StandardDebugPanelButtonsStateAuthored {
  public:
    StandardDebugPanelButtonsState() = default;
    StandardDebugPanelButtonsState(const StandardDebugPanelButtonsState& o)
        : Cloneable(o), StandardDebugPanelButtonsStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
};

// The main-currency commands of the debug panel.
class DPItemCommands {
  public:
    static constexpr const char* kName = "DPItemCommands";
    static constexpr int kMega = 1000000;

    // Sets the main currency's count to MainCurrencyCount.
    void SetMainCurrency();
    // Sets (not adds) the main currency's count to a million.
    void AddMegaOfMainCurrency();

    std::unordered_map<std::string, platform::Ref<varnel::ItemKeyProvider>> Dictionary;
    std::shared_ptr<varnel::InventoryData> InventoryData;
    std::string MainCurrencyID;
    int MainCurrencyCount = 0;
};

// The inventory as a whole, for the debug panel.
class DPGenericItemCommands {
  public:
    static constexpr const char* kName = "DPGenericItemCommands";

    std::shared_ptr<varnel::InventoryRepresentationKeeper> InventoryRepresentationKeeper;
    std::shared_ptr<varnel::InventoryData> InventoryData;
};

struct CommandSetup {
    std::string Command;
    platform::Ref<varnel::ItemKeyProvider> ItemKeyProvider;
};

struct AddRemoveItemDebugPanelOptionsHandlerStateAuthored {
    varnel::VarField<varnel::InventoryRepresentationKeeperCVK,
                     std::shared_ptr<varnel::InventoryRepresentationKeeper>>
        _repKeeper;
    varnel::VarField<varnel::InventoryDataCVK, std::shared_ptr<varnel::InventoryData>> _inventoryData;
    platform::Ref<varnel::ItemKeyProvider> _mainCurrencyKey;
    std::vector<CommandSetup> _commands;
};

// Puts the item commands on the debug panel when entered (where the panel is on); they stay.
class AddRemoveItemDebugPanelOptionsHandlerState final
    : public platform::Cloneable<AddRemoveItemDebugPanelOptionsHandlerState, varnel::MonoStateComponent>,
      public AddRemoveItemDebugPanelOptionsHandlerStateAuthored {
  public:
    static constexpr const char* kRepeatedCommand =
        "Debug item command listed twice, the first one is kept: ";

    AddRemoveItemDebugPanelOptionsHandlerState() = default;
    AddRemoveItemDebugPanelOptionsHandlerState(const AddRemoveItemDebugPanelOptionsHandlerState& o)
        : Cloneable(o), AddRemoveItemDebugPanelOptionsHandlerStateAuthored(o) {}

    const std::shared_ptr<DPItemCommands>& ItemCommands() const { return _itemCommands; }
    const std::shared_ptr<DPGenericItemCommands>& GenericItemCommands() const { return _genericItemCommands; }

  protected:
    void OnAnyEnter() override;

  private:
    std::unordered_map<std::string, platform::Ref<varnel::ItemKeyProvider>> _commandDictionary;
    // Shared with the panel, which keeps them for the rest of the process.
    std::shared_ptr<DPItemCommands> _itemCommands;
    std::shared_ptr<DPGenericItemCommands> _genericItemCommands;
};

}  // namespace qv

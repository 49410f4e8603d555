/*
 * Fills the debug panel and guards the way into it. One state turns a sequence of pointer entries
 * on two buttons into a validated flag; others register options and commands that the panel calls
 * later, long after OnAnyEnter has returned. The registered callbacks therefore hold either a
 * weak-style reference that is tested on use or shared ownership of the command object. The states
 * that register listeners or options do nothing on entry when the panel is disabled.
 */
#include "game/shell/DebugPanelStates.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/SceneObject.h"

namespace qv {

void DebugPanelActivationState::OnAnyEnter() {
    // A release build carries no unlock gesture.
    if (!platform::DebugPanel::IsEnabled()) return;
    _isDebuggerValidated.Get(VariableBlackboard());
    if (PointerEnterExitBehaviour* toggle = _toggle.Get())
        toggle->onPointerEnter().Add<&DebugPanelActivationState::OnToggleClicked>(*this);
    if (PointerEnterExitBehaviour* close = _closeButton.Get())
        close->onPointerEnter().Add<&DebugPanelActivationState::OnCloseClicked>(*this);
    _listening = true;
}

// OnAnyEnter may have left without subscribing, so the flag decides whether there is anything to
// remove. The two counters are not reset here, so a half-finished sequence survives leaving the
// state.
void DebugPanelActivationState::OnAnyExit() {
    if (!_listening) return;
    _listening = false;
    if (PointerEnterExitBehaviour* toggle = _toggle.Get())
        toggle->onPointerEnter().Remove<&DebugPanelActivationState::OnToggleClicked>(*this);
    if (PointerEnterExitBehaviour* close = _closeButton.Get())
        close->onPointerEnter().Remove<&DebugPanelActivationState::OnCloseClicked>(*this);
}

void DebugPanelActivationState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_validatedUserButton);
    map.RemapInPlace(_toggle);
    map.RemapInPlace(_closeButton);
}

void DebugPanelActivationState::OnCloseClicked(const platform::PointerEventData&) { ++_closeButtonCount; }

// The close count must match exactly when the toggle is entered. With 3 closes and 2 toggles
// required, three closes and two toggles validate; a fourth close makes the next toggle reset both
// counters. Toggles beyond the required number no longer equal it, so the flag is set once per
// sequence.
void DebugPanelActivationState::OnToggleClicked(const platform::PointerEventData&) {
    if (_closeButtonCount != _requiredCloseCount) {
        _closeButtonCount = 0;
        _toggleButtonClicked = 0;
        return;
    }
    if (++_toggleButtonClicked == _requiredToggleCountAfterClosesComplete)
        _isDebuggerValidated.SetValue(true);
}

void DebugPanelActivationState::OnDebuggerUserValidated(bool value) {
    if (PointerEnterExitBehaviour* button = _validatedUserButton.Get())
        button->GetSceneObject()->SetActive(value);
}

void DebugPanelUIOptionsContainer::ShowUI() {
    if (varnel::EventSignalContainer* event = ShowUIEvent.Get()) event->Raise();
    platform::Log::Message(kShow);
}

void DebugPanelUIOptionsContainer::HideUI() {
    if (varnel::EventSignalContainer* event = HideUIEvent.Get()) event->Raise();
    platform::Log::Message(kHide);
}

void StandardDebugPanelButtonsState::OnGetVariablesFromAny() {
    // The variable is optional, and the lookup is skipped when no key is assigned.
    if (!_interstitialsEnabled.IsKeyFieldNull()) _interstitialsEnabled.GetGlobal(this);
}

void StandardDebugPanelButtonsState::OnAnyEnter() {
    if (!platform::DebugPanel::IsEnabled()) return;
    // The panel keeps the two lambdas and may call them after this state is gone; the getter then
    // yields false and the setter does nothing.
    platform::Ref<StandardDebugPanelButtonsState> self(this);
    platform::DebugOptionContainer container{StandardDebugPanelButtons::kName, {}, {}, {}, {}};
    container.Options.push_back(
        {StandardDebugPanelButtons::kInterstitialEnabled, StandardDebugPanelButtons::kName, 0,
         [self] { return platform::Boxed(self ? self->_interstitialsEnabled.Value() : false); },
         [self](const platform::Boxed& value) {
             if (self) self->_interstitialsEnabled.SetValue(value.Unbox<bool>());
         }});
    platform::DebugPanel::AddOptionContainer(this, std::move(container));
}

void DPItemCommands::SetMainCurrency() {
    if (InventoryData) InventoryData->SetItemCount(MainCurrencyID, MainCurrencyCount);
}

void DPItemCommands::AddMegaOfMainCurrency() {
    if (InventoryData) InventoryData->SetItemCount(MainCurrencyID, kMega);
}

namespace {
// Each lambda holds a copy of the shared pointer, so the command object lives as long as the panel
// keeps the container, even after the state has replaced its own copy.
platform::DebugOptionContainer ItemCommandOptions(const std::shared_ptr<DPItemCommands>& commands) {
    const char* name = DPItemCommands::kName;
    platform::DebugOptionContainer container{name, {}, {}, {}, {}};
    container.Options.push_back({"MainCurrencyID", name, 0,
                                 [commands] { return platform::Boxed(commands->MainCurrencyID); },
                                 [commands](const platform::Boxed& value) {
                                     commands->MainCurrencyID = value.Unbox<std::string>();
                                 }});
    container.Options.push_back(
        {"MainCurrencyCount", name, 1, [commands] { return platform::Boxed(commands->MainCurrencyCount); },
         [commands](const platform::Boxed& value) { commands->MainCurrencyCount = value.Unbox<int>(); }});
    container.Actions.push_back({"SetMainCurrency", name, [commands] { commands->SetMainCurrency(); }});
    container.Actions.push_back(
        {"AddMegaOfMainCurrency", name, [commands] { commands->AddMegaOfMainCurrency(); }});
    return container;
}
}  // namespace

void AddRemoveItemDebugPanelOptionsHandlerState::OnAnyEnter() {
    // A release build registers no option object at all.
    if (!platform::DebugPanel::IsEnabled()) return;
    _inventoryData.Get(VariableBlackboard());
    _repKeeper.Get(VariableBlackboard());
    // The state can be entered again, and leftovers would make every command look repeated.
    _commandDictionary.clear();
    for (const CommandSetup& setup : _commands) {
        // emplace keeps the existing entry, so for a repeated command the first provider wins and
        // the later one is only reported.
        if (!_commandDictionary.emplace(setup.Command, setup.ItemKeyProvider).second)
            platform::Log::Warning(kRepeatedCommand + setup.Command, this);
    }
    _genericItemCommands = std::make_shared<DPGenericItemCommands>();
    _genericItemCommands->InventoryRepresentationKeeper = _repKeeper.Value();
    _genericItemCommands->InventoryData = _inventoryData.Value();
    _itemCommands = std::make_shared<DPItemCommands>();
    _itemCommands->Dictionary = _commandDictionary;
    _itemCommands->InventoryData = _inventoryData.Value();
    // Without a currency key the id starts empty and can still be typed in through the panel
    // option.
    _itemCommands->MainCurrencyID = _mainCurrencyKey ? _mainCurrencyKey->Key() : std::string();
    platform::DebugPanel::AddOptionContainer(_itemCommands.get(), ItemCommandOptions(_itemCommands));
    // Registered under its name only, with no options or actions in the container.
    platform::DebugPanel::AddOptionContainer(_genericItemCommands.get(),
                                             {DPGenericItemCommands::kName, {}, {}, {}, {}});
}

}  // namespace qv

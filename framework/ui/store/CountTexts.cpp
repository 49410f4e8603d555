/*
 * Keeps on-screen texts in step with inventory counts and a string variable. Each of the three
 * components subscribes to a source, remembers which one it was, and unsubscribes through that
 * memory and not through its authored fields. The change callbacks carry a new value, but the
 * handlers ignore it and read the current one again, so the first display and later updates show
 * the value from the same source.
 */
#include "framework/ui/store/CountTexts.h"

#include "framework/ui/DefaultPlayerInventory.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/store/StoreLookups.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

void CoinText::Start() {
    // Kept apart from the authored field, so OnDestroy unregisters from the event used here even
    // if the field has changed by then.
    _listened = InitializeEvent;
    if (EventSignalContainer* event = _listened.Get()) {
        event->Register<&CoinText::Initialize>(*this);
        platform::Log::Message("Initialize event : " + event->Name());
    }
}

void CoinText::OnDestroy() {
    if (EventSignalContainer* event = _listened.Get()) event->Unregister<&CoinText::Initialize>(*this);
    _listened = nullptr;
    if (_inventory) _inventory->onItemChanged().Remove<&CoinText::OnItemChanged>(*this);
    _inventory = nullptr;
}

int CoinText::CurrencyCount() const {
    return _inventory && _currencyKey ? _inventory->GetItemCount(_currencyKey->Key()) : 0;
}

// May run on every raise. If the raises find inventory A, A, then B, the first adds the handler to
// A, the second only rewrites the text, and the third moves the handler from A to B. Without the
// comparison, the second would add the handler to A again. When no inventory is found, the old one
// is released and the text shows 0.
void CoinText::Initialize() {
    auto* variable = StoreLookups::Global(_playerInventoryKey, _playerInventoryCVK);
    std::shared_ptr<InventoryData> inventory = variable ? variable->Value() : nullptr;
    if (inventory != _inventory) {
        if (_inventory) _inventory->onItemChanged().Remove<&CoinText::OnItemChanged>(*this);
        _inventory = inventory;
        if (_inventory) _inventory->onItemChanged().Add<&CoinText::OnItemChanged>(*this);
    }
    SetText(CurrencyCount());
}

void CoinText::OnItemChanged(const std::string& key, int) {
    if (_currencyKey && key == _currencyKey->Key()) SetText(CurrencyCount());
}

void CoinText::SetText(int count) {
    if (platform::Text* text = textMesh.Get()) text->SetText(std::to_string(count));
}

void CoinText::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(textMesh);
}

void DefaultPlayerItemCountTextDisplay::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    Show(DefaultPlayerInventory::GetItemCount(_key.Get()));
    // The guard keeps a repeated prepare from registering twice; such a call only refreshes the
    // text.
    if (_key && !_registered) {
        _registered = _key;
        DefaultPlayerInventory::RegisterChangeEvent(*_registered,
                                                    DefaultPlayerInventory::ChangeAction::DelegateType::Bind<
                                                        &DefaultPlayerItemCountTextDisplay::Show>(*this));
    }
}

void DefaultPlayerItemCountTextDisplay::OnValidDestroy() {
    // The delegate is built again from the same method and object as at registration, which is how
    // it names the entry to remove.
    if (ItemKeyProvider* key = _registered.Get())
        DefaultPlayerInventory::UnregisterChangeEvent(
            *key, DefaultPlayerInventory::ChangeAction::DelegateType::Bind<
                      &DefaultPlayerItemCountTextDisplay::Show>(*this));
    _registered = nullptr;
}

void DefaultPlayerItemCountTextDisplay::Show(int) {
    // The count is read anew: the event's value may be of an inventory installed since.
    if (platform::Text* text = _text.Get())
        text->SetText(std::to_string(DefaultPlayerInventory::GetItemCount(_key.Get())));
}

void DefaultPlayerItemCountTextDisplay::RemapRefs(const platform::RefMap& map) {
    VizizozApplicationBehaviour::RemapRefs(map);
    map.RemapInPlace(_text);
}

void OnChangeStringSetText::OnAnyEnter() {
    _subscribed = _textString.Get(VariableBlackboard());
    if (_subscribed) _subscribed->onVariableValueChanged().Add<&OnChangeStringSetText::Show>(*this);
    Show(_textString.Value());
}

void OnChangeStringSetText::OnAnyExit() {
    // Goes through the pointer stored on entry, so the variable must still exist here. The text
    // keeps its last string.
    if (_subscribed) _subscribed->onVariableValueChanged().Remove<&OnChangeStringSetText::Show>(*this);
    _subscribed = nullptr;
}

void OnChangeStringSetText::Show(const std::string&) {
    if (platform::Text* text = _text.Get()) text->SetText(_textString.Value());
}

void OnChangeStringSetText::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_text);
}

}  // namespace varnel

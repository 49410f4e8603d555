/*
 * Keeps blackboard flags, texts, an icon and a model in step with shared data for as long as a
 * store tile state is entered. On entry each handler resolves its variables, subscribes to a
 * change event and pushes the current value through the same update path that the event uses, so
 * the tile is right before the first change. On exit it unsubscribes and then clears the pointer
 * it subscribed through. For selection and hover, a press writes one variable, and the listening
 * handlers work out their own flags from it.
 */
#include "framework/ui/store/StoreDisplayerHandlers.h"

#include <algorithm>

#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/store/StoreLookups.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace varnel {

using StoreLookups::Local;

// Obtainable flag.

void StoreItemObtainableHandlerState::OnActorEnter() {
    // The shared pointer taken from this variable keeps the inventory alive until exit, so the
    // handler is removed from the same object it was added to.
    auto* inventory = StoreLookups::Global(_playerInventoryKey, _playerInventoryCVK);
    _inventory = inventory ? inventory->Value() : nullptr;
    // Must be set before OnCostChanged runs below, since that call asks the inventory about
    // _currency.
    _currency = _currencyKey ? _currencyKey->Key() : std::string();
    IVariableBlackboard* own = VariableBlackboard();
    auto* item = Local(_itemBlackboardCVK, own);
    _isObtainable = Local(_isObtainableCVK, own);
    // The cost is looked up on the item's blackboard, which the tile's item variable leads to,
    // while the flag is looked up on the tile's own.
    _cost = item ? Local(_costCVK, item->Value().Get()) : nullptr;
    if (_cost) _cost->onVariableValueChanged().Add<&StoreItemObtainableHandlerState::OnCostChanged>(*this);
    if (_inventory) _inventory->onItemChanged().Add<&StoreItemObtainableHandlerState::OnItemChanged>(*this);
    // Sets the price and the flag at once instead of waiting for the first event. Without a cost
    // variable the price is worked out from 0.
    OnCostChanged(_cost ? _cost->Value() : 0.0f);
}

void StoreItemObtainableHandlerState::OnActorExit() {
    if (_cost) _cost->onVariableValueChanged().Remove<&StoreItemObtainableHandlerState::OnCostChanged>(*this);
    if (_inventory)
        _inventory->onItemChanged().Remove<&StoreItemObtainableHandlerState::OnItemChanged>(*this);
    // Both pointers are cleared only after the removals above, which go through them.
    _cost = nullptr;
    _inventory = nullptr;
}

// Stores the price even when there is no flag or inventory, because OnItemChanged compares with it
// later. The flag keeps its value when either is missing.
void StoreItemObtainableHandlerState::OnCostChanged(const float& cost) {
    _price = StoreLookups::Price(cost);
    if (_isObtainable && _inventory) _isObtainable->SetValue(_inventory->CanRemoveItem(_currency, _price));
}

// Uses the total carried by the event rather than asking the inventory again. With a price of 150,
// a total of 150 sets the flag and 149 clears it.
void StoreItemObtainableHandlerState::OnItemChanged(const std::string& key, int total) {
    if (key != _currency || !_isObtainable) return;
    _isObtainable->SetValue(total >= _price);
}

// Selected flag.

void StoreItemSelectedHandlerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _isObtained = Local(_isObtainedCVK, own);
    _isSelected = Local(_isSelectedCVK, own);
    _itemKey = Local(_itemKeyCVK, own);
    // Looked up through the global key, so tiles with the same keys compare against one variable,
    // whereas the flags and the item key come from the tile's blackboard.
    _selectedItemKey = StoreLookups::Global(_playerInventoryKey, _selectedItemKeyCVK);
    if (_selectedItemKey)
        _selectedItemKey->onVariableValueChanged().Add<&StoreItemSelectedHandlerState::OnSelectedKeyChanged>(
            *this);
    // _itemKey and _isSelected must be resolved by now, as the handler reads both.
    OnSelectedKeyChanged(_selectedItemKey ? _selectedItemKey->Value() : std::string());
    // Remembers the button that was subscribed to, so exit removes the handler from that one even
    // if _selectionButton has been pointed elsewhere in between.
    _subscribedButton = _selectionButton;
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Add<&StoreItemSelectedHandlerState::OnSelect>(*this);
}

void StoreItemSelectedHandlerState::OnActorExit() {
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Remove<&StoreItemSelectedHandlerState::OnSelect>(*this);
    _subscribedButton = nullptr;
    if (_selectedItemKey)
        _selectedItemKey->onVariableValueChanged()
            .Remove<&StoreItemSelectedHandlerState::OnSelectedKeyChanged>(*this);
    _selectedItemKey = nullptr;
}

// Reads the item key anew on each call, so the tile compares with its present key. When the shared
// key moves from sword to bow, the sword tile writes false and the bow tile writes true.
void StoreItemSelectedHandlerState::OnSelectedKeyChanged(const std::string& key) {
    if (_isSelected) _isSelected->SetValue(key == ItemKey());
}

// A missing obtained flag counts as not obtained and blocks the press. Just the shared key is
// written here; the selected flags, on this tile and on the one losing the selection, are left to
// OnSelectedKeyChanged.
void StoreItemSelectedHandlerState::OnSelect() {
    const bool obtained = _isObtained && _isObtained->Value();
    const bool selected = _isSelected && _isSelected->Value();
    if (obtained && !selected && _selectedItemKey) _selectedItemKey->SetValue(ItemKey());
}

void StoreItemSelectedHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // _subscribedButton is not remapped, as it is filled from this reference on entry.
    map.RemapInPlace(_selectionButton);
}

// Hovered flag.

platform::SceneObject* StoreItemHoverHandlerState::Tile() const {
    // The main component's object stands for the whole tile, so this state can sit on another
    // object and still compare as that tile. Its own object is the fallback when there is no main
    // or the cast fails.
    IMainBehaviour* main = Main();
    auto* component = main ? platform::InterfaceCast<platform::Component>(main) : nullptr;
    return component ? component->GetSceneObject() : GetSceneObject();
}

void StoreItemHoverHandlerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _isHovered = Local(_isHoveredCVK, own);
    _hovered = Local(_hoveredButtonCVK, own);
    if (_hovered)
        _hovered->onVariableValueChanged().Add<&StoreItemHoverHandlerState::OnHoveredChanged>(*this);
    // An unresolved variable is treated as an empty reference, which differs from a live tile
    // object, so the flag starts as false.
    OnHoveredChanged(_hovered ? _hovered->Value() : platform::Ref<platform::SceneObject>());
    _subscribedButton = _hoverButton;
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Add<&StoreItemHoverHandlerState::OnHover>(*this);
}

void StoreItemHoverHandlerState::OnActorExit() {
    if (platform::Button* button = _subscribedButton.Get())
        button->onClick().Remove<&StoreItemHoverHandlerState::OnHover>(*this);
    _subscribedButton = nullptr;
    if (_hovered)
        _hovered->onVariableValueChanged().Remove<&StoreItemHoverHandlerState::OnHoveredChanged>(*this);
    _hovered = nullptr;
}

// Compares object identity, so two tiles that show the same item are still told apart.
void StoreItemHoverHandlerState::OnHoveredChanged(const platform::Ref<platform::SceneObject>& hovered) {
    if (_isHovered) _isHovered->SetValue(hovered.Get() == Tile());
}

void StoreItemHoverHandlerState::OnHover() {
    if (_isHovered && _isHovered->Value()) return;
    // Leaves _isHovered alone: OnHoveredChanged writes it, and the same event lets the previously
    // hovered tile clear its own flag.
    if (_hovered) _hovered->SetValue(platform::Ref<platform::SceneObject>(Tile()));
}

void StoreItemHoverHandlerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_hoverButton);
}

// Level gate.

void StoreItemLevelDisablerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _inventory.Get(own);
    _itemKey.Get(own);
    _itemLevel.Get(own);
    _isActive.Get(own);
    // The result of Get is kept as the variable to listen to. When it is null, no subscription is
    // made and the gate is evaluated on entry alone.
    _subscribed = _levelIndex.Get(own);
    Evaluate();
    if (_subscribed)
        _subscribed->onVariableValueChanged().Add<&StoreItemLevelDisablerState::OnLevelIndexChanged>(*this);
}

void StoreItemLevelDisablerState::OnActorExit() {
    if (_subscribed)
        _subscribed->onVariableValueChanged().Remove<&StoreItemLevelDisablerState::OnLevelIndexChanged>(
            *this);
    _subscribed = nullptr;
}

// Ownership wins over level. With an item level of 5 and a level index of 3, a count of 0 gives
// inactive and a count of 1 gives active; at index 5 the item is active either way. A missing
// inventory counts as not owned.
void StoreItemLevelDisablerState::Evaluate() {
    std::shared_ptr<InventoryData> inventory = _inventory.Value();
    const bool owned = inventory && inventory->GetItemCount(_itemKey.Value()) >= 1;
    _isActive.SetValue(owned || _levelIndex.Value() >= _itemLevel.Value());
}

// Level text.

void SetStoreItemLevelTextState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _inventory.Get(own);
    _itemKey.Get(own);
    _subscribed = _itemLevel.Get(own);
    // Takes the value from the field, not from _subscribed, so the text is filled even when there
    // is no variable to follow.
    OnItemLevelChanged(_itemLevel.Value());
    if (_subscribed)
        _subscribed->onVariableValueChanged().Add<&SetStoreItemLevelTextState::OnItemLevelChanged>(*this);
}

void SetStoreItemLevelTextState::OnActorExit() {
    if (_subscribed)
        _subscribed->onVariableValueChanged().Remove<&SetStoreItemLevelTextState::OnItemLevelChanged>(*this);
    _subscribed = nullptr;
}

void SetStoreItemLevelTextState::OnItemLevelChanged(const int& level) {
    if (platform::Text* text = _unlockedLevelText.Get()) text->SetText(std::to_string(level));
}

void SetStoreItemLevelTextState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_unlockedLevelText);
}

// Upgradable tile.

void ActiveUpgradableDisplayerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    // The pointer is kept so that exit unsubscribes from this inventory even if the variable holds
    // another one by then.
    _inventory = _inventoryData.Get(own) ? _inventoryData.Value() : nullptr;
    _costList.Get(own);
    _spriteList.Get(own);
    _itemKey.Get(own);
    _maxSprite.Get(own);
    _isMaxReached.Get(own);
    const std::string item = _itemKey.Value();
    // Passing the tile's own key gets the call past the key test in OnItemChanged. Without an
    // inventory the item is drawn with a count of 0.
    OnItemChanged(item, _inventory ? _inventory->GetItemCount(item) : 0);
    if (_inventory) _inventory->onItemChanged().Add<&ActiveUpgradableDisplayerState::OnItemChanged>(*this);
}

void ActiveUpgradableDisplayerState::OnActorExit() {
    if (_inventory) _inventory->onItemChanged().Remove<&ActiveUpgradableDisplayerState::OnItemChanged>(*this);
    _inventory = nullptr;
}

namespace {
// Skips empty references, so a gap in a list does not stop the objects after it.
void ShowAll(const std::vector<platform::Ref<platform::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (platform::SceneObject* live = object.Get()) live->SetActive(shown);
}
}  // namespace

// Treats the owned count as the level reached and uses it as the index of the next sprite and the
// next cost. With costs {100, 250} and three sprites, a total of 1 shows sprite 1 and the text
// 250, while a total of 2 shows sprite 2 and already counts as max.
void ActiveUpgradableDisplayerState::OnItemChanged(const std::string& key, int total) {
    if (key != _itemKey.Value()) return;
    const ListSpriteCVK::TList sprites = _spriteList.Value();
    // A null list counts as empty. The index then equals the count, which picks the max sprite and
    // never dereferences the list.
    const int spriteCount = sprites ? static_cast<int>(sprites->size()) : 0;
    const int i = std::clamp(total, 0, spriteCount);
    if (platform::Image* icon = _icon.Get())
        icon->sprite = i >= spriteCount ? _maxSprite.Value() : (*sprites)[static_cast<size_t>(i)];
    const std::vector<int> costs = _costList.Value();
    // The clamp turns a negative total into 0 and a surplus into the list size, so c is a valid
    // index exactly when atMax is false. An empty list gives 0 >= 0, so such an item starts at
    // max.
    const int c = std::clamp(total, 0, static_cast<int>(costs.size()));
    const bool atMax = c >= static_cast<int>(costs.size());
    _isMaxReached.SetValue(atMax);
    // The two lists get opposite states on each call, so the look also switches back if the count
    // drops below the max.
    ShowAll(_activatedOnMax, atMax);
    ShowAll(_deactivatedOnMax, !atMax);
    // At max there is no next cost to index, so the text keeps its last number.
    if (!atMax)
        if (platform::Text* text = _costText.Get())
            text->SetText(std::to_string(costs[static_cast<size_t>(c)]));
}

void ActiveUpgradableDisplayerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_icon);
    map.RemapInPlace(_costText);
    for (auto& object : _activatedOnMax) map.RemapInPlace(object);
    for (auto& object : _deactivatedOnMax) map.RemapInPlace(object);
}

// Hovered model.

void OnChangeHoveredDisplayerSetDisplayedPrefabState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _subscribed = _hoveringObject.Get(own);
    // The item's own fields are not resolved here, because they depend on which tile is hovered;
    // Refresh resolves them each time.
    _displayPoint.Get(own);
    _itemNameVariableForSetting.Get(own);
    Refresh();
    if (_subscribed)
        _subscribed->onVariableValueChanged()
            .Add<&OnChangeHoveredDisplayerSetDisplayedPrefabState::OnHoveredChanged>(*this);
}

void OnChangeHoveredDisplayerSetDisplayedPrefabState::OnActorExit() {
    if (_subscribed)
        _subscribed->onVariableValueChanged()
            .Remove<&OnChangeHoveredDisplayerSetDisplayedPrefabState::OnHoveredChanged>(*this);
    // The model stays where it is on exit. _currentInstance still refers to it, so the Refresh of
    // the next entry can destroy it.
    _subscribed = nullptr;
}

// Follows a chain from the hovered object to its blackboard, then to the item's blackboard, then
// to the name and prefab. A break before the item is reached leaves no model and the displayed
// name unchanged.
void OnChangeHoveredDisplayerSetDisplayedPrefabState::Refresh() {
    if (platform::SceneObject* shown = _currentInstance.Get()) platform::Destroy(shown);
    // Cleared before the early returns, so CurrentInstance does not go on referring to the
    // destroyed model.
    _currentInstance = nullptr;
    platform::SceneObject* hovered = _hoveringObject.Value().Get();
    if (!hovered) return;
    auto* owner = hovered->GetComponent<IVariableBlackboardOwner>();
    IVariableBlackboard* tile = owner ? owner->VariableBlackboardOrNone() : nullptr;
    if (!tile) return;
    _itemBlackboard.Get(tile);
    IVariableBlackboard* item = _itemBlackboard.Value().Get();
    if (!item) return;
    _displayPrefab.Get(item, nullptr, false, true);
    _itemNameInRepresentation.Get(item);
    // Written before the prefab check, so an item without a model still updates the name.
    _itemNameVariableForSetting.SetValue(_itemNameInRepresentation.Value());
    platform::SceneObject* prefab = _displayPrefab.Value().Get();
    platform::Transform* point = _displayPoint.Value().Get();
    if (!prefab) return;
    // With a display point the copy takes its position and rotation; without one, no placement is
    // passed.
    _currentInstance = point ? platform::Instantiate(prefab, point->Position(), point->Rotation())
                             : platform::Instantiate(prefab);
}

}  // namespace varnel

/*
 * Sets the look of a store tile at the moment a state is entered: icon and price, interactability,
 * buttons and labels, or background colour. Nothing here subscribes to changes, so a tile shows
 * what held at entry until another state is entered. States that do one piece of work call
 * FinishIfNot at the end of it. The RemapRefs overrides call the base first and then rewrite the
 * state's own scene references.
 */
#include "framework/ui/store/StoreDisplayerStates.h"

#include <string>

#include "framework/ui/store/StoreLookups.h"
#include "platform/core/RefMap.h"

namespace varnel {

using StoreLookups::Local;

void InitializeStoreDisplayerState::OnActorEnter() {
    // The lookup takes two steps: the tile's variable holds the item's blackboard, and the icon
    // and cost are looked up there.
    auto* itemVariable = Local(_itemBlackboardCVK, VariableBlackboard());
    IVariableBlackboard* item = itemVariable ? itemVariable->Value().Get() : nullptr;
    if (platform::Image* image = _iconImage.Get())
        if (auto* icon = Local(_iconCVK, item)) image->sprite = icon->Value();
    // Uses the same Price conversion as the obtainable handler, so the number shown is the one the
    // balance is tested against.
    if (platform::Text* text = _costText.Get())
        if (auto* cost = Local(_costCVK, item))
            text->SetText(std::to_string(StoreLookups::Price(cost->Value())));
    // Reached even when nothing could be shown, so a missing reference does not keep the state
    // from finishing.
    FinishIfNot();
}

void InitializeStoreDisplayerState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_iconImage);
    map.RemapInPlace(_costText);
}

// Looks the group up on each call, so nothing has to be stored between entry and exit. A missing
// variable or group makes the call do nothing.
void DisabledStoreDisplayerState::SetInteractable(bool interactable) {
    if (auto* variable = Local(_canvasGroupCVK, VariableBlackboard()))
        if (platform::CanvasGroup* group = variable->Value().Get()) group->interactable = interactable;
}

void DisabledStoreDisplayerState::OnActorEnter() { SetInteractable(false); }

// Sets true outright; the value found on entry is not remembered or restored.
void DisabledStoreDisplayerState::OnActorExit() { SetInteractable(true); }

void ActivateStoreDisplayerState::OnActorEnter() {
    _inventory = StoreLookups::Global(_playerInventoryKey, _playerInventoryCVK);
    _isObtainable = Local(_isObtainableCVK, VariableBlackboard());
    _cost = Local(_costCVK, VariableBlackboard());
    FinishIfNot();
}

namespace detail {

namespace {
// An empty reference is skipped, so a tile may leave out parts of a look.
void Show(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* live = object.Get()) live->SetActive(shown);
}
}  // namespace

// Writes all three parents on each call, so the result does not depend on which look came before.
void ShowLook(const StoreItemLookAuthored& look, bool purchase, bool rewarded, bool select) {
    Show(look._purchaseButtonParent, purchase);
    Show(look._rewardedButtonParent, rewarded);
    Show(look._selectButtonParent, select);
}

void ShowLabels(const StoreItemOwnedLookAuthored& look, bool select, bool selected) {
    Show(look._selectLabelParent, select);
    Show(look._selectedLabelParent, selected);
}

void RemapLook(const platform::RefMap& map, StoreItemLookAuthored& look) {
    map.RemapInPlace(look._purchaseButtonParent);
    map.RemapInPlace(look._rewardedButtonParent);
    map.RemapInPlace(look._selectButtonParent);
}

// Covers the three button parents through RemapLook, so an owned state needs just this one call.
void RemapLabels(const platform::RefMap& map, StoreItemOwnedLookAuthored& look) {
    RemapLook(map, look);
    map.RemapInPlace(look._selectLabelParent);
    map.RemapInPlace(look._selectedLabelParent);
}

}  // namespace detail

void StoreItemNotObtainableState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // The state derives from the authored struct, so passing *this rewrites its own references in
    // place.
    detail::RemapLook(map, *this);
}

void StoreItemObtainableState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    detail::RemapLook(map, *this);
}

void StoreItemObtainedState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    detail::RemapLabels(map, *this);
}

void StoreItemSelectedState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    detail::RemapLabels(map, *this);
}

void StoreItemDisplayHoveredState::OnActorEnter() {
    // The colour stays on the image after the state finishes, until something else writes it.
    if (platform::Image* image = _backgroundImage.Get()) image->color = _hoveredColor;
    FinishIfNot();
}

void StoreItemDisplayHoveredState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_backgroundImage);
}

void StoreItemDisplayNotHoveredState::OnActorEnter() {
    if (platform::Image* image = _backgroundImage.Get()) image->color = _notHoveredColor;
    FinishIfNot();
}

void StoreItemDisplayNotHoveredState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_backgroundImage);
}

}  // namespace varnel

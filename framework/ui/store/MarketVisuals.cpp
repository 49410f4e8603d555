/*
 * Chooses which model each store receiver shows and swaps it in the scene. A DynamicMarketVisual
 * finds the StoreItemsHelper through a global blackboard and registers itself. The helper turns
 * the receiver's reference item into a category, looks for the selected item of that category, and
 * falls back to a random owned one. The chosen template goes back through RefreshVisual, which
 * replaces the shown instance. Initialize has to run on the helper before a receiver is assigned,
 * because the choice reads the inventory, the keeper and the category table it sets up.
 */
#include "framework/ui/store/MarketVisuals.h"

#include <algorithm>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"

namespace varnel {

void StoreItemsHelper::Initialize() {
    IVariableBlackboard* own = VariableBlackboard();
    inventoryData.Get(own);
    inventoryRepKeeper.Get(own);
    // Initialize runs again on each OnAnyEnter. Without the clear, try_emplace would keep the
    // entries of the earlier run and ignore changed fields.
    categorySelectedItemKeyDictionary.clear();
    for (const CategorySelectedKeyField& field : categorySelectedKeyFields)
        categorySelectedItemKeyDictionary.try_emplace(field.CategoryName, field.SelectedItemCVK);
}

// Gives null without a keeper, so the callers test the result before reading a variable from it.
// The local shared_ptr holds the keeper during the lookup, but the returned pointer carries no
// ownership.
IVariableBlackboard* StoreItemsHelper::ItemBlackboard(const std::string& itemKey) {
    std::shared_ptr<InventoryRepresentationKeeper> keeper = inventoryRepKeeper.Value();
    return keeper ? (*keeper)[itemKey] : nullptr;
}

// A missing item, an unset category key and a missing variable all end in the empty string, so a
// caller cannot tell these cases apart.
std::string StoreItemsHelper::GetCategory(const std::string& itemKey) {
    IVariableBlackboard* item = ItemBlackboard(itemKey);
    auto* category = item && itemCategoryCVK ? itemCategoryCVK->Get(*item) : nullptr;
    return category ? category->Value() : std::string();
}

const platform::SceneObject* StoreItemsHelper::GetUsablePrefab(const std::string& itemKey) {
    IVariableBlackboard* item = ItemBlackboard(itemKey);
    auto* prefab = item && itemUsablePrefabCVK ? itemUsablePrefabCVK->Get(*item) : nullptr;
    return prefab ? prefab->Value().Get() : nullptr;
}

const platform::SceneObject* StoreItemsHelper::GetDynamicUsablePrefab(ItemKeyProvider* referenceKeyProvider) {
    const std::string reference = referenceKeyProvider ? referenceKeyProvider->Key() : std::string();
    const std::string category = GetCategory(reference);
    std::shared_ptr<InventoryData> inventory = inventoryData.Value();
    // Must come before the category list is built, since that list skips items with a count of 0.
    // If the player owns nothing in the category, the count of the reference goes from 0 to 1 and
    // its own template becomes a candidate.
    if (inventory && inventory->GetItemCount(reference) == 0) inventory->AddItem(reference, 1);
    auto found = categorySelectedItemKeyDictionary.find(category);
    // A category may be absent from the table or be listed with an unset variable. Both cases,
    // like a global blackboard that is not registered, lead to the random pick below.
    if (found != categorySelectedItemKeyDictionary.end() && found->second && inventoryData.BlackboardKey &&
        GlobalBlackboardKeeper::Contains(*inventoryData.BlackboardKey)) {
        auto* selected = GlobalBlackboardKeeper::GetVariable(*inventoryData.BlackboardKey, *found->second);
        // A selection counts while the inventory contains its key; otherwise the random pick
        // decides. Once it counts, its template is returned even if null, without falling back.
        if (selected && inventory && inventory->ContainsKey(selected->Value()))
            return GetUsablePrefab(selected->Value());
    }
    platform::Log::Message("Category : " + category);
    return GetUsablePrefabFromList(GetUsablePrefabsByCategory(category), category, referenceKeyProvider);
}

std::vector<const platform::SceneObject*> StoreItemsHelper::GetUsablePrefabsByCategory(
    const std::string& category) {
    std::vector<const platform::SceneObject*> prefabs;
    std::shared_ptr<InventoryRepresentationKeeper> keeper = inventoryRepKeeper.Value();
    std::shared_ptr<InventoryData> inventory = inventoryData.Value();
    // With one of the three missing the list stays empty, which GetUsablePrefabFromList turns into
    // a null template.
    if (!keeper || !inventory || !itemUsablePrefabCVK) return prefabs;
    for (const auto& [key, blackboard] : keeper->GetDictionary()) {
        IVariableBlackboard* item = blackboard.Get();
        if (!item || inventory->GetItemCount(key) == 0 || !item->HasKey(*itemUsablePrefabCVK, true)) continue;
        if (GetCategory(key) == category) prefabs.push_back(GetUsablePrefab(key));
    }
    return prefabs;
}

const platform::SceneObject* StoreItemsHelper::GetUsablePrefabFromList(
    const std::vector<const platform::SceneObject*>& list, const std::string&, ItemKeyProvider*) {
    // Keeps the index below from reaching into an empty list.
    if (list.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: for three templates it must be 0, 1
    // or 2. This version ignores the category and the provider, which an override still receives.
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(list.size())))];
}

// Adds an entry without looking for an earlier one, so each call should be paired with one
// UnassignVisualReciever. The receiver gets its model before this returns, and that model may be
// null.
void StoreItemsHelper::AssignVisualReciever(IMarketVisualReciever& receiver) {
    visualRecievers.emplace_back(&receiver);
    receiver.RefreshVisual(GetDynamicUsablePrefab(receiver.DefaultVisual()));
}

void StoreItemsHelper::UnassignVisualReciever(IMarketVisualReciever& receiver) {
    // Matches by address and erases the first entry found. A receiver that was not assigned is
    // ignored.
    auto it = std::find(visualRecievers.begin(), visualRecievers.end(), &receiver);
    if (it != visualRecievers.end()) visualRecievers.erase(it);
}

bool StoreItemsHelper::RepresentationExists(const std::string& itemKey) {
    std::shared_ptr<InventoryRepresentationKeeper> keeper = inventoryRepKeeper.Value();
    return keeper && keeper->Contains(itemKey);
}

bool StoreItemsHelper::HasItem(const std::string& itemKey) {
    std::shared_ptr<InventoryData> inventory = inventoryData.Value();
    return inventory && inventory->GetItemCount(itemKey) != 0;
}

// The scene visual.

void DynamicMarketVisual::Awake() { visualInstance = DefaultModel; }

// Without a default key nothing is registered, and the DefaultModel taken over in Awake stays on
// show.
void DynamicMarketVisual::Start() {
    if (DefaultVisualKey) Assign();
}

void DynamicMarketVisual::OnDestroy() {
    if (DefaultVisualKey) UnAssign();
}

// Looks the helper up afresh on each call instead of keeping a pointer. A missing link gives null,
// which makes Assign and UnAssign do nothing, for example when the global blackboard is already
// gone at OnDestroy.
StoreItemsHelper* DynamicMarketVisual::Helper() const {
    if (!StoreItemsBlackboardKey || !StoreItemsManagerCVK ||
        !GlobalBlackboardKeeper::Contains(*StoreItemsBlackboardKey))
        return nullptr;
    IVariableBlackboard& global = GlobalBlackboardKeeper::Get(*StoreItemsBlackboardKey);
    if (!global.HasKey(*StoreItemsManagerCVK, true)) return nullptr;
    auto* holder = StoreItemsManagerCVK->Get(global);
    platform::SceneObject* object = holder ? holder->Value().Get() : nullptr;
    return object ? object->GetComponent<StoreItemsHelper>() : nullptr;
}

void DynamicMarketVisual::Assign() {
    if (StoreItemsHelper* helper = Helper()) helper->AssignVisualReciever(*this);
}

void DynamicMarketVisual::UnAssign() {
    if (StoreItemsHelper* helper = Helper()) helper->UnassignVisualReciever(*this);
}

platform::SceneObject* DynamicMarketVisual::InstantiateVisual(const platform::SceneObject* objectTemplate) {
    return objectTemplate ? platform::Instantiate(objectTemplate, GetTransform()) : nullptr;
}

void DynamicMarketVisual::RefreshVisual(const platform::SceneObject* objectTemplate) {
    // On the first refresh this is the DefaultModel that Awake stored, so the placeholder goes
    // away with the first assignment.
    if (platform::SceneObject* shown = visualInstance.Get()) platform::Destroy(shown);
    // A null template leaves no instance on show, and subscribers are then told null.
    visualInstance = InstantiateVisual(objectTemplate);
    if (_onMarketVisualRecieved.HasSubscribers()) _onMarketVisualRecieved.Raise(visualInstance.Get());
    platform::Log::Message("Market visual changed to " + GetSceneObject()->ToString());
}

void DynamicMarketVisual::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    // A copy starts with the DefaultModel reference of its source. Left unmapped, Awake would take
    // over that model and the first RefreshVisual would destroy it for both.
    map.RemapInPlace(DefaultModel);
}

}  // namespace varnel

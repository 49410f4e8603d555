/*
 * Builds the small world the store tests share: a player blackboard that is found globally and a
 * tile blackboard that holds the shown item. The constructor creates every variable first, then
 * ShowItem fills in the item's key and data, and a Seller reads them through the same key assets.
 */
#include "framework/ui/store/tests/StoreFixture.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Boxed.h"

namespace varnel::testing {

// The other keys and the inventory come from member initializers, which run before this body and
// so can be used here.
StoreFixture::StoreFixture() {
    playerKey = platform::DataAsset::Create<BlackboardKey>("Player");
    playerKey->SetVariableConfigKeyID("Player");
    player = platform::SceneObject::Create("Player")->AddComponent<ConfigurableBlackboard>();
    // The board shares the fixture's InventoryData, so a test can change or check it directly
    // through inventory.
    player->AddAndCreate<std::shared_ptr<InventoryData>>(*inventoryKey, inventory);
    GlobalBlackboardKeeper::Add(*playerKey, *player);
    tileBoard = platform::SceneObject::Create("Tile")->AddComponent<ConfigurableBlackboard>();
    tileBoard->AddAndCreate<bool>(*obtainable, false);
    tileBoard->AddAndCreate<bool>(*obtained, false);
    tileBoard->AddAndCreate<std::string>(*itemKey, "");
    tileBoard->AddAndCreate<platform::InterfaceRef<IVariableBlackboard>>(*itemBoard, nullptr);
    tile.board = tileBoard;
}

ItemKeyProvider* StoreFixture::Item(const std::string& key) {
    return platform::DataAsset::Create<ItemKeyProvider>(key, [&](ItemKeyProvider& p) { p.SetKey(key); });
}

ScriptableVariableBlackboard* StoreFixture::ItemData(const std::string& name, float itemCost) {
    auto* data = platform::DataAsset::Create<ScriptableVariableBlackboard>(name);
    // Stored under the key that Seller uses as _costCVK, so ItemData("Hat", 5) is an item costing
    // 5 to that seller.
    data->SetValueOrCreateNewAndSet(*cost, platform::Boxed(itemCost));
    return data;
}

StoreItemPurchaseHandlerState* StoreFixture::Seller() {
    auto* seller = State<StoreItemPurchaseHandlerState>("Seller");
    seller->_itemBlackboardCVK = itemBoard;
    // The inventory is reached in two steps: this key names the global blackboard, the next one
    // the variable on it.
    seller->_playerInventoryKey = playerKey;
    seller->_playerInventoryCVK = inventoryKey;
    seller->_currencyKey = coin;
    seller->_costCVK = cost;
    seller->_isObtainableCVK = obtainable;
    seller->_isObtainedCVK = obtained;
    seller->_itemKeyCVK = itemKey;
    seller->_purchasingButton = platform::SceneObject::Create("Buy")->AddComponent<platform::Button>();
    return seller;
}

void StoreFixture::ShowItem(const std::string& key, IVariableBlackboard* data) {
    // Writes through tile.board, so a test that swaps the board must first create both variables
    // on the new one. The key goes in before the data, so code reacting to the data already finds
    // the matching key.
    itemKey->Get(*tile.board)->SetValue(key);
    itemBoard->Get(*tile.board)->SetValue(platform::InterfaceRef<IVariableBlackboard>(data));
}

}  // namespace varnel::testing

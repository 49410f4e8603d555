#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/ScriptableVariableBlackboard.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/ui/store/StorePurchases.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

template <class K>
K* NewKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

// An actor that is only its identity and its blackboard.
class StoreActorStub : public ActorStub {
  public:
    void Begin() override {}
    IVariableBlackboard& VariableBlackboard() override { return *board; }
    platform::Transform* MovementTransform() const override { return nullptr; }

    IVariableBlackboard* board = nullptr;
};

// A world with the player inventory in the global blackboard "Player", its currency "coin", and
// one tile: a blackboard with the tile's flags, its item key and its item's data.
class StoreFixture : public platform::testing::WorldFixture {
  protected:
    StoreFixture();

    static ItemKeyProvider* Item(const std::string& key);
    // An item's data with its cost.
    ScriptableVariableBlackboard* ItemData(const std::string& name, float itemCost);
    // A seller of the tile's item for the currency, wired to the fixture's keys.
    StoreItemPurchaseHandlerState* Seller();
    // Gives the tile (its present blackboard) the item and its data.
    void ShowItem(const std::string& key, IVariableBlackboard* data);
    template <class T>
    static T* State(const std::string& name = "State") {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }
    bool Flag(boolCVK* key) { return key->Get(*tile.board)->Value(); }

    BlackboardKey* playerKey = nullptr;
    ConfigurableBlackboard* player = nullptr;
    InventoryDataCVK* inventoryKey = NewKey<InventoryDataCVK>("Inventory");
    std::shared_ptr<InventoryData> inventory = std::make_shared<InventoryData>();
    ItemKeyProvider* coin = Item("coin");
    floatCVK* cost = NewKey<floatCVK>("Cost");
    boolCVK* obtainable = NewKey<boolCVK>("Obtainable");
    boolCVK* obtained = NewKey<boolCVK>("Obtained");
    stringCVK* itemKey = NewKey<stringCVK>("ItemKey");
    IVariableBlackboardCVK* itemBoard = NewKey<IVariableBlackboardCVK>("ItemBoard");
    ConfigurableBlackboard* tileBoard = nullptr;
    StoreActorStub tile;
};

}  // namespace varnel::testing

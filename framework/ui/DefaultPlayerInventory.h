#pragma once

#include <memory>
#include <string>

#include "framework/fields/VarField.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct DefaultPlayerInventoryAuthored {
    // Global fields: the player inventory and its representation keeper.
    VarField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
    VarField<InventoryRepresentationKeeperCVK, std::shared_ptr<InventoryRepresentationKeeper>>
        _representationKeeper;
};

// The process-wide access point to the player inventory. Once the application is injected the
// instance installs the inventory of its global field; until then an empty inventory stands in.
// Its events forward those of whichever inventory is installed.
class DefaultPlayerInventory
    : public platform::Cloneable<DefaultPlayerInventory,
                                 InjectionPersistentSingleton<DefaultPlayerInventory>>,
      public DefaultPlayerInventoryAuthored {
  public:
    using ChangeAction = platform::Event<int>;

    DefaultPlayerInventory() = default;
    DefaultPlayerInventory(const DefaultPlayerInventory& o)
        : Cloneable(o), DefaultPlayerInventoryAuthored(o) {}

    static DefaultPlayerInventory* Instance() { return instance(); }

    // The installed inventory.
    static InventoryData& Data();
    static void SetInventory(std::shared_ptr<InventoryData> inventory);
    static InventoryRepresentationKeeper* RepresentationKeeper();

    // 0 without a key or for an absent item.
    static int GetItemCount(const ItemKeyProvider* key);
    // Each returns the new count (0 without a key).
    static int AddItem(const ItemKeyProvider* key, int amount);
    static int RemoveItem(const ItemKeyProvider* key, int amount);
    static int SetItemCount(const ItemKeyProvider* key, int count);
    static InventoryData::CountEvent& onItemAdded();
    static InventoryData::CountEvent& onItemRemoved();
    static InventoryData::CountEvent& onItemChanged();
    // The change event of one item (its new count); entries left empty are skipped.
    static void RegisterChangeEvent(const ItemKeyProvider& key, const ChangeAction::DelegateType& action);
    static void UnregisterChangeEvent(const ItemKeyProvider& key, const ChangeAction::DelegateType& action);

  protected:
    // Installs the inventory of the global field; it stays installed past the instance.
    void OnInitializeInjected() override;
};

}  // namespace varnel

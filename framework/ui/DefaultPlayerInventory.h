#pragma once

#include <memory>
#include <string>

#include "framework/ui/InventoryData.h"
#include "framework/ui/ItemKeyProvider.h"

namespace varnel {

// The process-wide access point to the player inventory.
class DefaultPlayerInventory {
  public:
    // The inventory in use; an empty one until the game installs the player's.
    static InventoryData& Inventory();
    static void SetInventory(std::shared_ptr<InventoryData> inventory);

    // 0 without a key or for an absent item.
    static int GetItemCount(const ItemKeyProvider* key);
    static void AddItem(const ItemKeyProvider* key, int amount);
    static void RemoveItem(const ItemKeyProvider* key, int amount);
    // The player inventory's change event (item key text, new total), whichever inventory is installed.
    static InventoryData::CountEvent& onItemChanged();
};

}  // namespace varnel

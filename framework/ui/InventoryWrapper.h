#pragma once

#include <memory>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct InventoryWrapperAuthored {
    VarField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
    platform::Ref<EventSignalContainer> _applicationPreparedSignal;
};

// The player inventory by key text or provider, usable once the application is prepared: the
// first raise of the prepared event resolves the global inventory field. Before that every
// operation reads the field's fallback (none: counts are 0, changes go nowhere).
class InventoryWrapper : public platform::Cloneable<InventoryWrapper, PersistentSingleton<InventoryWrapper>>,
                         public InventoryWrapperAuthored {
  public:
    InventoryWrapper() = default;
    InventoryWrapper(const InventoryWrapper& o) : Cloneable(o), InventoryWrapperAuthored(o) {}

    static InventoryWrapper* Instance() { return instance(); }

    int GetItemCount(const std::string& key);
    int GetItemCount(const ItemKeyProvider& key) { return GetItemCount(key.Key()); }
    bool DoesItemExistInInventory(const std::string& key);
    bool DoesItemExistInInventory(const ItemKeyProvider& key) { return DoesItemExistInInventory(key.Key()); }
    // A provider's key counts when present, even at 0; a key text only with a count above 0.
    bool HasItem(const ItemKeyProvider& key) { return DoesItemExistInInventory(key); }
    bool HasItem(const std::string& key) { return GetItemCount(key) > 0; }
    void AddItem(const std::string& key, int count);
    void AddItem(const ItemKeyProvider& key, int count) { AddItem(key.Key(), count); }
    void RemoveItem(const std::string& key, int count);
    void RemoveItem(const ItemKeyProvider& key, int count) { RemoveItem(key.Key(), count); }
    void SetItem(const std::string& key, int count);
    void SetItem(const ItemKeyProvider& key, int count) { SetItem(key.Key(), count); }

  protected:
    void OnInitialize() override;

  private:
    void OnApplicationPrepared();
    std::shared_ptr<InventoryData> Inventory() { return _inventoryData.Value(); }
};

}  // namespace varnel

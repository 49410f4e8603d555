/*
 * Connects the inventory field to the prepared signal and forwards item operations to the
 * inventory it yields. Each operation fetches the shared pointer anew, and with a null one reads
 * give 0 or false and changes do nothing.
 */
#include "framework/ui/InventoryWrapper.h"

namespace varnel {

void InventoryWrapper::OnInitialize() {
    PersistentSingleton::OnInitialize();
    if (EventSignalContainer* signal = _applicationPreparedSignal.Get())
        signal->Register<&InventoryWrapper::OnApplicationPrepared>(*this);
}

void InventoryWrapper::OnApplicationPrepared() {
    // Unregistering first makes this a one-time step: later raises no longer reach the wrapper.
    if (EventSignalContainer* signal = _applicationPreparedSignal.Get())
        signal->Unregister<&InventoryWrapper::OnApplicationPrepared>(*this);
    _inventoryData.Get(nullptr);
}

int InventoryWrapper::GetItemCount(const std::string& key) {
    std::shared_ptr<InventoryData> inventory = Inventory();
    return inventory ? inventory->GetItemCount(key) : 0;
}

bool InventoryWrapper::DoesItemExistInInventory(const std::string& key) {
    std::shared_ptr<InventoryData> inventory = Inventory();
    return inventory && inventory->ContainsKey(key);
}

void InventoryWrapper::AddItem(const std::string& key, int count) {
    // The local pointer keeps the inventory alive while its listeners run, even if one replaces
    // the field's value.
    if (std::shared_ptr<InventoryData> inventory = Inventory()) inventory->AddItem(key, count);
}

void InventoryWrapper::RemoveItem(const std::string& key, int count) {
    // The amount really removed is not passed on: asked for 5 with 3 held, 3 go and the caller is
    // not told.
    if (std::shared_ptr<InventoryData> inventory = Inventory()) inventory->RemoveItem(key, count);
}

void InventoryWrapper::SetItem(const std::string& key, int count) {
    if (std::shared_ptr<InventoryData> inventory = Inventory()) inventory->SetItemCount(key, count);
}

}  // namespace varnel

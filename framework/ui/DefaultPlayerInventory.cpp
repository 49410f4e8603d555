#include "framework/ui/DefaultPlayerInventory.h"

#include "platform/core/StaticReset.h"

namespace varnel {

namespace {
struct Player {
    std::shared_ptr<InventoryData> inventory;
    InventoryData::CountEvent changed;
};
Player& ThePlayer() {
    static Player player;
    static platform::StaticReset::Registration reset([] {
        player.inventory.reset();
        player.changed.Clear();
    });
    return player;
}
// The access point outlives every inventory it forwards from.
struct Forwarder {
    void OnChanged(const std::string& key, int count) { ThePlayer().changed.Raise(key, count); }
};
Forwarder& TheForwarder() {
    static Forwarder forwarder;
    return forwarder;
}
}  // namespace

InventoryData& DefaultPlayerInventory::Inventory() {
    Player& player = ThePlayer();
    if (!player.inventory) SetInventory(std::make_shared<InventoryData>());
    return *player.inventory;
}

void DefaultPlayerInventory::SetInventory(std::shared_ptr<InventoryData> inventory) {
    Player& player = ThePlayer();
    auto forward = InventoryData::CountEvent::DelegateType::Bind<&Forwarder::OnChanged>(
        platform::OutlivesCallee(TheForwarder()));
    if (player.inventory) player.inventory->onItemChanged().Remove(forward);
    player.inventory = std::move(inventory);
    if (player.inventory) player.inventory->onItemChanged().Add(forward);
}

int DefaultPlayerInventory::GetItemCount(const ItemKeyProvider* key) {
    return key ? Inventory().GetItemCount(key->Key()) : 0;
}

void DefaultPlayerInventory::AddItem(const ItemKeyProvider* key, int amount) {
    if (key) Inventory().AddItem(key->Key(), amount);
}

void DefaultPlayerInventory::RemoveItem(const ItemKeyProvider* key, int amount) {
    if (key) Inventory().RemoveItem(key->Key(), amount);
}

InventoryData::CountEvent& DefaultPlayerInventory::onItemChanged() { return ThePlayer().changed; }

}  // namespace varnel

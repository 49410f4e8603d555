/*
 * Keeps the player's inventory in one static record and passes its item events on to listeners
 * held in that same record. Listeners subscribe here and not on the inventory, so they stay
 * registered when SetInventory swaps it; the swap only moves three forwarding links. A count
 * change travels from the inventory through the Forwarder to the general event and then to the
 * actions of that key. Item calls go through Data, which installs an empty inventory when there is
 * none.
 */
#include "framework/ui/DefaultPlayerInventory.h"

#include <unordered_map>

#include "platform/core/StaticReset.h"

namespace varnel {

namespace {

struct Player {
    std::shared_ptr<InventoryData> inventory;
    std::shared_ptr<InventoryRepresentationKeeper> representationKeeper;
    InventoryData::CountEvent added;
    InventoryData::CountEvent removed;
    InventoryData::CountEvent changed;
    // Keyed by the provider's key text, so two providers with equal text share one event.
    std::unordered_map<std::string, DefaultPlayerInventory::ChangeAction> changeEvents;
};
Player& ThePlayer() {
    static Player player;
    // Registered once, on first use. The reset empties the record in place, so references to it
    // stay valid.
    static platform::StaticReset::Registration reset([] {
        player.inventory.reset();
        player.representationKeeper.reset();
        player.added.Clear();
        player.removed.Clear();
        player.changed.Clear();
        player.changeEvents.clear();
    });
    return player;
}

// The access point outlives every inventory it forwards from.
struct Forwarder {
    void OnAdded(const std::string& key, int count) { ThePlayer().added.Raise(key, count); }
    void OnRemoved(const std::string& key, int count) { ThePlayer().removed.Raise(key, count); }
    void OnChanged(const std::string& key, int count) {
        Player& player = ThePlayer();
        player.changed.Raise(key, count);
        // A changed listener may have changed the count again: the key's actions hear the total that
        // stands now, not the one this raise began with.
        auto entry = player.changeEvents.find(key);
        // Looked up after the general event, so an action registered by one of its listeners is
        // found too. If the raise began with 5 and a listener set the count to 3, the actions hear
        // 3.
        if (entry != player.changeEvents.end())
            entry->second.Raise(player.inventory ? player.inventory->GetItemCount(key) : count);
    }
};
Forwarder& TheForwarder() {
    static Forwarder forwarder;
    return forwarder;
}

// Adding and removing build the same delegates from one table, because Remove has to match what
// Add was given.
void Forward(InventoryData& inventory, bool add) {
    using Delegate = InventoryData::CountEvent::DelegateType;
    const platform::OutlivesCallee owner(TheForwarder());
    const std::pair<InventoryData::CountEvent*, Delegate> links[] = {
        {&inventory.onItemAdded(), Delegate::Bind<&Forwarder::OnAdded>(owner)},
        {&inventory.onItemRemoved(), Delegate::Bind<&Forwarder::OnRemoved>(owner)},
        {&inventory.onItemChanged(), Delegate::Bind<&Forwarder::OnChanged>(owner)}};
    for (const auto& [event, delegate] : links) {
        if (add) {
            event->Add(delegate);
        } else {
            event->Remove(delegate);
        }
    }
}

}  // namespace

InventoryData& DefaultPlayerInventory::Data() {
    Player& player = ThePlayer();
    // Goes through SetInventory so that the new inventory is also linked to the events.
    if (!player.inventory) SetInventory(std::make_shared<InventoryData>());
    return *player.inventory;
}

void DefaultPlayerInventory::SetInventory(std::shared_ptr<InventoryData> inventory) {
    Player& player = ThePlayer();
    if (player.inventory == inventory) return;
    // Unlinked before it is replaced: the old inventory may live on elsewhere and would otherwise
    // keep raising the player's events. The swap itself raises nothing, even if the counts differ.
    if (player.inventory) Forward(*player.inventory, false);
    player.inventory = std::move(inventory);
    if (player.inventory) Forward(*player.inventory, true);
}

InventoryRepresentationKeeper* DefaultPlayerInventory::RepresentationKeeper() {
    return ThePlayer().representationKeeper.get();
}

void DefaultPlayerInventory::OnInitializeInjected() {
    _inventoryData.Get(nullptr);
    _representationKeeper.Get(nullptr);
    // An empty field leaves the current inventory in place, while the keeper below is replaced
    // even by null.
    if (std::shared_ptr<InventoryData> inventory = _inventoryData.Value()) SetInventory(std::move(inventory));
    ThePlayer().representationKeeper = _representationKeeper.Value();
}

int DefaultPlayerInventory::GetItemCount(const ItemKeyProvider* key) {
    return key ? Data().GetItemCount(key->Key()) : 0;
}

int DefaultPlayerInventory::AddItem(const ItemKeyProvider* key, int amount) {
    if (!key) return 0;
    Data().AddItem(key->Key(), amount);
    // Reads the count again after the change, so changes made by listeners meanwhile are included.
    return GetItemCount(key);
}

int DefaultPlayerInventory::RemoveItem(const ItemKeyProvider* key, int amount) {
    if (!key) return 0;
    Data().RemoveItem(key->Key(), amount);
    return GetItemCount(key);
}

int DefaultPlayerInventory::SetItemCount(const ItemKeyProvider* key, int count) {
    if (!key) return 0;
    Data().SetItemCount(key->Key(), count);
    return GetItemCount(key);
}

InventoryData::CountEvent& DefaultPlayerInventory::onItemAdded() { return ThePlayer().added; }
InventoryData::CountEvent& DefaultPlayerInventory::onItemRemoved() { return ThePlayer().removed; }
InventoryData::CountEvent& DefaultPlayerInventory::onItemChanged() { return ThePlayer().changed; }

void DefaultPlayerInventory::RegisterChangeEvent(const ItemKeyProvider& key,
                                                 const ChangeAction::DelegateType& action) {
    ThePlayer().changeEvents[key.Key()].Add(action);
}

void DefaultPlayerInventory::UnregisterChangeEvent(const ItemKeyProvider& key,
                                                   const ChangeAction::DelegateType& action) {
    Player& player = ThePlayer();
    auto entry = player.changeEvents.find(key.Key());
    // The entry stays in the map even when its last action goes, so an action may unregister
    // itself without destroying the event being raised.
    if (entry != player.changeEvents.end()) entry->second.Remove(action);
}

}  // namespace varnel

#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// Counts items by key: the player's coins, bought items and unlocked abilities are all entries of
// one inventory.
class InventoryData {
  public:
    using CountEvent = platform::Event<const std::string&, int>;

    int GetItemCount(const std::string& key) const {
        const int* count = _itemDictionary.Find(key);
        return count ? *count : 0;
    }
    bool ContainsKey(const std::string& key) const { return _itemDictionary.Find(key) != nullptr; }
    // Adds `amount` (any sign) to the count.
    void AddItem(const std::string& key, int amount) { SetItemCount(key, GetItemCount(key) + amount); }
    // Takes away at most the count held: the count never falls below 0.
    void RemoveItem(const std::string& key, int amount);
    // Sets the count (adding the key when new); raises added with the increase or removed with the
    // (negative) change, then changed with the new count when it changed. Returns `count`.
    int SetItemCount(const std::string& key, int count);

    CountEvent& onItemAdded() { return _onItemAdded; }
    CountEvent& onItemRemoved() { return _onItemRemoved; }
    CountEvent& onItemChanged() { return _onItemChanged; }

    bool _autoRemoveKeysOnZeroAmount = false;
    std::string _displayName;

  private:
    platform::OrderedMap<std::string, int> _itemDictionary;
    CountEvent _onItemAdded;
    CountEvent _onItemRemoved;
    CountEvent _onItemChanged;
};

}  // namespace varnel

#include "framework/ui/InventoryData.h"

#include <algorithm>

namespace varnel {

void InventoryData::RemoveItem(const std::string& key, int amount) {
    const int held = GetItemCount(key);
    const int removed = std::clamp(amount, 0, held);
    const int left = held - removed;
    _itemDictionary.Set(key, left);
    if (removed > 0) _onItemRemoved.Raise(key, removed);
    if (removed > 0) _onItemChanged.Raise(key, left);
    if (left == 0 && _autoRemoveKeysOnZeroAmount) _itemDictionary.Remove(key);
}

int InventoryData::SetItemCount(const std::string& key, int count) {
    const int held = GetItemCount(key);
    _itemDictionary.Set(key, count);
    const int change = count - held;
    if (change > 0) _onItemAdded.Raise(key, change);
    if (change < 0) _onItemRemoved.Raise(key, change);
    if (change != 0) _onItemChanged.Raise(key, count);
    return count;
}

}  // namespace varnel

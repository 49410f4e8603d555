#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace varnel {

class ItemRepresentationList;

// The store's table from item keys to the blackboards that hold each item's data, built from the
// authored representation lists in their order.
class InventoryRepresentationKeeper {
  public:
    using Dictionary = platform::OrderedMap<std::string, platform::InterfaceRef<IVariableBlackboard>>;

    // Rebuilds the table: every list's pairs with their sub-lists, depth first; pairs without a
    // key or a blackboard are skipped, and a key met again is logged and keeps its first blackboard.
    void Initialize();
    bool Contains(const std::string& key) const { return _dictionary.ContainsKey(key); }
    const Dictionary& GetDictionary() const { return _dictionary; }
    // A missing key is the map's lookup failure.
    IVariableBlackboard* operator[](const std::string& key) const { return _dictionary.Get(key).Get(); }
    void Set(const std::string& key, IVariableBlackboard* blackboard) { _dictionary.Set(key, blackboard); }

    std::vector<platform::Ref<ItemRepresentationList>> _itemRepresentationLists;

  private:
    Dictionary _dictionary;
};

}  // namespace varnel

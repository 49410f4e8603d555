/*
 * Declares blackboard overriders that supply the store's keeper and item lists. Two of them
 * publish a single value under a key they hold, and the third installs a keeper and three lists
 * through create fields. Settings live in the Authored structs, which the copy constructors pass
 * on whole. The work happens in ApplyOverrides, on the blackboard it is given.
 */
#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/store/StoreKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct InventoryRepresentationKeeperVBOAuthored {
    // If unset, the keeper is still initialized but not published.
    platform::Ref<InventoryRepresentationKeeperCVK> _representationKeeperCVK;
    // Copying the struct copies the pointer, so copies of the overrider share one keeper, and each
    // ApplyOverrides initializes that same object again.
    std::shared_ptr<InventoryRepresentationKeeper> _representationKeeper;
};

// Builds its keeper's table and puts the keeper into the blackboard.
class InventoryRepresentationKeeperVBO
    : public platform::Cloneable<InventoryRepresentationKeeperVBO, VariableBlackboardOverrider>,
      public InventoryRepresentationKeeperVBOAuthored {
  public:
    InventoryRepresentationKeeperVBO() = default;
    InventoryRepresentationKeeperVBO(const InventoryRepresentationKeeperVBO& o)
        : Cloneable(o), InventoryRepresentationKeeperVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
};

struct ItemRepresentationListVBOAuthored {
    platform::Ref<ItemRepresentationListCVK> _key;
    // May be unset; the variable is then still created, holding an empty reference.
    platform::Ref<ItemRepresentationList> _list;
};

// Publishes one item list under its key, with no preparation of the list.
class ItemRepresentationListVBO
    : public platform::Cloneable<ItemRepresentationListVBO, VariableBlackboardOverrider>,
      public ItemRepresentationListVBOAuthored {
  public:
    ItemRepresentationListVBO() = default;
    ItemRepresentationListVBO(const ItemRepresentationListVBO& o)
        : Cloneable(o), ItemRepresentationListVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
};

using RepresentationKeeperCreateField =
    VariableCreateField<InventoryRepresentationKeeperCVK, std::shared_ptr<InventoryRepresentationKeeper>>;
using RepresentationListCreateField =
    VariableCreateField<ItemRepresentationListCVK, platform::Ref<ItemRepresentationList>>;

struct ReferencesDefaultStoreAdditionsVBOAuthored {
    // Its InitialValue is initialized ahead of the installation, which the list fields below do
    // not need.
    RepresentationKeeperCreateField _keeper;
    RepresentationListCreateField _market1List;
    RepresentationListCreateField _market2List;
    RepresentationListCreateField _upgradeMarketList;
};

// The store's keeper and its three market lists.
class ReferencesDefaultStoreAdditionsVBO
    : public platform::Cloneable<ReferencesDefaultStoreAdditionsVBO, VariableBlackboardOverrider>,
      public ReferencesDefaultStoreAdditionsVBOAuthored {
  public:
    ReferencesDefaultStoreAdditionsVBO() = default;
    ReferencesDefaultStoreAdditionsVBO(const ReferencesDefaultStoreAdditionsVBO& o)
        : Cloneable(o), ReferencesDefaultStoreAdditionsVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
};

}  // namespace varnel

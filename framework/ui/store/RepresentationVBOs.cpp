/*
 * Puts the store's item representations into a blackboard when overrides are applied. Keepers are
 * initialized before they are published, while lists go in as they are.
 */
#include "framework/ui/store/RepresentationVBOs.h"

namespace varnel {

void InventoryRepresentationKeeperVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Comes before the variable is set, so that readers of the blackboard find a keeper with its
    // table built.
    if (_representationKeeper) _representationKeeper->Initialize();
    if (_representationKeeperCVK)
        blackboard.SetValueOrCreateNewAndSet(
            *_representationKeeperCVK, IVariableBlackboard::VariablePtr(
                                           _representationKeeperCVK->CreateVariable(_representationKeeper)));
}

void ItemRepresentationListVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Without a key there is nowhere to store the list, and the blackboard stays unchanged.
    if (_key)
        blackboard.SetValueOrCreateNewAndSet(*_key,
                                             IVariableBlackboard::VariablePtr(_key->CreateVariable(_list)));
}

void ReferencesDefaultStoreAdditionsVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // The keeper is optional; an unset one skips the initialization, and its field is still
    // installed.
    if (_keeper.InitialValue) _keeper.InitialValue->Initialize();
    _keeper.InstallVariableTo(blackboard, false, nullptr);
    _market1List.InstallVariableTo(blackboard, false, nullptr);
    _market2List.InstallVariableTo(blackboard, false, nullptr);
    _upgradeMarketList.InstallVariableTo(blackboard, false, nullptr);
}

}  // namespace varnel

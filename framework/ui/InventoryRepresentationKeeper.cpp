/*
 * Fills the item table by walking the authored lists in order, passing over unusable pairs and
 * preparing each blackboard just before it is stored.
 */
#include "framework/ui/InventoryRepresentationKeeper.h"

#include "framework/ui/store/ItemRepresentationList.h"
#include "platform/core/Log.h"

namespace varnel {

void InventoryRepresentationKeeper::Initialize() {
    // Starting from an empty table makes a repeated call a rebuild; entries put in through Set are
    // dropped with the rest.
    _dictionary = Dictionary();
    for (const auto& listRef : _itemRepresentationLists) {
        const ItemRepresentationList* list = listRef.Get();
        if (!list) continue;
        for (const ItemKPToSVBPair& pair : list->GetRepresentationsWithSubLists()) {
            ItemKeyProvider* provider = pair.KeyProvider.Get();
            BaseScriptableVariableBlackboard* blackboard = pair.SVB.Get();
            if (!provider || !blackboard) continue;
            const std::string key = provider->Key();
            if (key.empty()) continue;
            if (_dictionary.ContainsKey(key)) {
                platform::Log::Message("Key = " + key +
                                       " was re-added again, this should not be happening,if this was "
                                       "intentional disregard this but know that you should not do that!");
                continue;
            }
            // Comes after the duplicate check, so a pair whose key is already taken does not
            // initialize its blackboard.
            blackboard->InitializeStandard();
            _dictionary.Add(key, platform::InterfaceRef<IVariableBlackboard>(blackboard));
        }
    }
}

}  // namespace varnel

#include "game/abilities/PlayerAbilityPermitter.h"

#include "game/meta/QRBAbilityManager.h"

namespace qv {

void PlayerAbilityPermitter::Start() {
    QRBAbilityManager* manager = QRBAbilityManager::instance();
    if (!manager) return;
    QRBAbilityManager::ItemToAbilityDictionary map;
    for (const ItemKeyToUsableAbilitySetup& setup : _setups)
        if (setup.ItemKey) map[setup.ItemKey.Get()] = setup;
    manager->_itemToAbilityDictionary = std::move(map);
}

}  // namespace qv

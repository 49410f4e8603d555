#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/ui/ItemKeyProvider.h"
#include "game/abilities/ItemKeyToUsableAbilitySetup.h"
#include "game/meta/QRBAbility.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QRBAbilityManagerAuthored {
    // The ability index is the position in this list.
    std::vector<QRBAbility> abilities2;
};

// The player's upgradeable abilities and their stored upgrade levels; one instance, registered when
// its object wakes.
class QRBAbilityManager : public platform::Cloneable<QRBAbilityManager, platform::Behaviour>,
                          public QRBAbilityManagerAuthored {
  public:
    using ItemToAbilityDictionary =
        std::unordered_map<const varnel::ItemKeyProvider*, ItemKeyToUsableAbilitySetup>;

    QRBAbilityManager() = default;
    QRBAbilityManager(const QRBAbilityManager& o) : Cloneable(o), QRBAbilityManagerAuthored(o) {}

    static QRBAbilityManager* instance();

    // The item's ability index; an item without a setup is a lookup error.
    int32_t GetAbilityIndex(const varnel::ItemKeyProvider* itemKey) const;
    // The stored upgrade level, 0 when none is stored.
    static int32_t GetAbilityLevel(int32_t index);

    // Filled by the power selection permitter, which replaces the whole table.
    ItemToAbilityDictionary _itemToAbilityDictionary;

    void Awake() override;
};

}  // namespace qv

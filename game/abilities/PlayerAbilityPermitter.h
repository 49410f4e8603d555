#pragma once

#include <vector>

#include "game/abilities/ItemKeyToUsableAbilitySetup.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct PlayerAbilityPermitterAuthored {
    // The powers the player may select, one per item.
    std::vector<ItemKeyToUsableAbilitySetup> _setups;
};

// Permits the player's powers by item; when it starts it hands its item-to-setup map to the
// meta-game's ability manager, replacing the manager's own.
class PlayerAbilityPermitter : public platform::Cloneable<PlayerAbilityPermitter, platform::Behaviour>,
                               public PlayerAbilityPermitterAuthored {
  public:
    PlayerAbilityPermitter() = default;
    PlayerAbilityPermitter(const PlayerAbilityPermitter& o)
        : Cloneable(o), PlayerAbilityPermitterAuthored(o) {}

  protected:
    void Start() override;
};

}  // namespace qv

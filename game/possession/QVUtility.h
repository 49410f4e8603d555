#pragma once

namespace varnel {
class IMainBehaviour;
}

namespace qv::QVUtility {

// Lowers the target's health by the damage of the user's current skill; a skill index outside the
// user's list applies none.
void DefaultApplyAbilityDamage(varnel::IMainBehaviour& currentAbilityUser,
                               varnel::IMainBehaviour& currentTarget);

// False without a special-enemy group; else whether the player's host is in it.
bool IsSpecialEnemyOccupiedByPlayer();
// Whether the player has a host; false without a player.
bool PlayerHasHost();

}  // namespace qv::QVUtility

#pragma once

namespace qv::QVUtility {

// False without a special-enemy group; else whether the player's host is in it.
bool IsSpecialEnemyOccupiedByPlayer();
// Whether the player has a host; false without a player.
bool PlayerHasHost();

}  // namespace qv::QVUtility

#pragma once

#include "game/agents/Ability.h"

// The host abilities that reach past a stab: shots from afar and a thrown grenade. Each call makes
// its ability's template for the level's parts as they are now (`MakeParts`).
namespace qvplay::level {

// How far a shooting host picks its enemy, the damage of each shot (before the host's power) and
// the seconds between shots.
constexpr float kShootingRange = 6.0f;
constexpr float kShootingDamage = 10.0f;
constexpr float kShootingDelay = 0.5f;

// How far a grenade thrower picks its enemy, the damage of the blast (before the thrower's power),
// how long the grenade lies before it blasts and how far round it the blast reaches.
constexpr float kGrenadeRange = 6.0f;
constexpr float kGrenadeDamage = 40.0f;
constexpr float kGrenadeDelay = 0.2f;
constexpr float kGrenadeBlastRadius = 2.0f;
// The layer of a thrown grenade, which the agents' and the player's bodies do not stop.
constexpr int kGrenadeLayer = 12;

// A sniper's skill: once used it fires a homing bullet at the host's target every shot delay for
// as long as the host has a target, each hitting through the level's hit event.
qv::Ability Shooting();
// A thrower's skill: a grenade thrown in an arc at the host's target; where it comes to lie it
// blasts, hitting one agent within the blast's reach through the level's hit event.
qv::Ability Grenade();

}  // namespace qvplay::level

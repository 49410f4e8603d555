#pragma once

#include <string>

#include "app/LevelKit.h"
#include "platform/math/Vector3.h"

namespace qv {
class QVMain;
}

// The levels' hazards that watch for the player and the props the player may take.
namespace qvplay::level {

// How a security camera watches.
struct CameraWatch {
    // The far end of its sweep, from where it starts; it travels there and back. None: it stays.
    Vector3 sweep;
    // World units a second along the sweep.
    float speed = 1.5f;
    // The side of the square of ground it watches below it.
    float view = 3.0f;
    // Seconds the player must stay in view before the alarm.
    float detectTime = 1.0f;
    // The alarm turns the normal enemies this near the watched ground on the player.
    float alertRange = 8.0f;
};

// A security camera over the ground at `at`: it sweeps with its normal lights until the player, or
// the host the player rides, comes onto the ground it watches; then it stops with its alarm lights,
// and once the player has stayed in view for the detection time it tells every normal enemy around
// that the player attacked it, once in its life. The level begins it with the game mode.
qv::QVMain* SecurityCamera(Vector3 at, const CameraWatch& watch = {});

// A vending machine the player may take, facing `facing`: inhaled with the skill button like a
// host, and inside it each press of the skill button throws four soda cans straight ahead, each
// hitting every living agent it passes through. The throw of its last can frees the player;
// after that it can no longer be taken.
PooledAgent* VendingMachine(const std::string& name, Vector3 at, Vector3 facing, int cans = 8);

}  // namespace qvplay::level

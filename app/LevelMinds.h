#pragma once

#include <string>
#include <vector>

#include "app/LevelKit.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"

// The minds a level's free agents act by, for `Host`.
namespace qvplay::level {

// What every free mind walks and sees by. The agent walks its paths at `kWalkSpeed` units a second
// and turns to where it goes at `kTurnSpeed` (a share of the way per second); it sees the player
// within the sight's default 10 units and 80 degrees about its facing, unless a wall is between.
constexpr float kWalkSpeed = 3.0f;
constexpr float kTurnSpeed = 10.0f;

// The standard enemy's mind: walks `patrol` in turn, waiting `wait` seconds at each point (its
// first point is where the agent stands); once it sees the player it chases it and uses its skill
// on it within the skill's range, `rest` seconds apart unless the skill has a cooldown of its own;
// having lost it, it walks to where it last saw it and patrols again.
OwnMind StandardMind(std::vector<Vector3> patrol, float wait = 1.0f, float rest = 1.0f);

// The chicken's mind: patrols as the standard one until it sees the player, then for good stands
// and turns to face it; whenever the player comes within `fleeDistance` it runs to the level's end
// point for 3 s, asking for its skill as it sets off (and a second and third time on its first run).
OwnMind ChickenMind(std::vector<Vector3> patrol, float wait = 1.0f, float fleeDistance = 3.0f);

// The explode ability: a blast of `radius` at the user's middle spine that hits every living main
// in it through the level's hit event, the user too unless the player rides it (then the player is
// let out of it).
platform::Template* Explosive(float radius);

// The suicide bomber's mind: patrols until it sees the player, then chases it for good and asks for
// its skill once the player is within `triggerDistance`.
OwnMind BomberMind(std::vector<Vector3> patrol, float wait = 1.0f, float triggerDistance = 2.0f);

// A suicide bomber: a host with the bomber's mind that explodes within 2 units of the player, its
// blast of radius 3 dealing 30 (10 at power 3) to everything living in it, itself included, and its
// health 30, so that its own blast kills it.
PooledAgent* Bomber(const std::string& name, Vector3 at, std::vector<Vector3> patrol);

}  // namespace qvplay::level

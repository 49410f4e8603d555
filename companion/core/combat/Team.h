#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

// The side an object fights on; Unstated is a side of its own, apart from both others.
enum class Team { Ally = 0, Enemy = 1, Unstated = 2 };

struct TeamComponentAuthored {
    tavik::Team Team = tavik::Team::Ally;
};

// Names the team of its object for the damage handler and the shooter beside it.
class TeamComponent final : public platform::Cloneable<TeamComponent>, public TeamComponentAuthored {
  public:
    TeamComponent() = default;
    TeamComponent(const TeamComponent& o) : Cloneable(o), TeamComponentAuthored(o) {}
};

}  // namespace tavik

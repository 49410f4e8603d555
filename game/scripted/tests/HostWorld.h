#pragma once

#include "game/scripted/Abilities.h"
#include "game/scripted/Enemy.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/tests/ScriptedWorld.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"

namespace qv::testing {

// A scripted level with a host enemy at (0, 0, 20) whose creature carries the host abilities: the
// hub knows the host's enemy and eyes, and `host` is left for each test to assign.
class HostWorld : public ScriptedWorld {
  public:
    static constexpr platform::Vector3 kHostAt{0.0f, 0.0f, 20.0f};

    HostWorld();

    // Pivots at the enemy's root, the middle spine half a unit up with a free body of its own.
    static EnemyAbilitiesPivotHolder& AddPivots(Enemy& enemy);
    // An enemy with pivots, begun.
    Enemy* Target(platform::Vector3 at, bool isBoss = false);
    void Possess() { hub->host = host->GetSceneObject(); }
    void PhysicsStep() { Step(1, 0.02f); }
    // Starts a routine on the hub aimed at the target, as the search does.
    void Aim(Enemy& target);

    Enemy* host = nullptr;
    Abilities* hub = nullptr;
    platform::Transform* eyes = nullptr;
};

}  // namespace qv::testing

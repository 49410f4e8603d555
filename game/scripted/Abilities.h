#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "game/scripted/Enemy.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

// The scene's host-ability hub of the scripted possession path: the members its components share.
class Abilities final : public platform::Cloneable<Abilities, varnel::VizizozGameModeBehaviour> {
  public:
    // The first hub to start that is still alive.
    static Abilities* instance();

    void BossDied() { BossInRange = false; }

    platform::Ref<platform::SceneObject> host;
    platform::Ref<Enemy> hostEnemySc;
    bool castingAbility = false;
    bool KillHostOrder = false;
    bool BossInRange = false;

  protected:
    void OnStart() override;
};

}  // namespace qv

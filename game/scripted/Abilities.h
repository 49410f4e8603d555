#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "game/scripted/Enemy.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

// The scene's host-ability hub of the scripted possession path: the members its components share,
// and the host kill that waits for a free physics step.
class Abilities final : public platform::Cloneable<Abilities, varnel::VizizozGameModeBehaviour> {
  public:
    static constexpr float kKillHostDamage = 2500.0f;

    // The first hub to start that is still alive.
    static Abilities* instance();

    void BossDied() { BossInRange = false; }
    // Kills the host unless there is none or an ability holds it; the order stays until a kill runs.
    void KillHost();

    void FixedUpdate() override;

    platform::Ref<platform::SceneObject> host;
    platform::Ref<Enemy> hostEnemySc;
    // An ability routine holds the host; the kill waits for it.
    bool castingAbility = false;
    // The host is to be killed at the first physics step that finds it free.
    bool KillHostOrder = false;
    bool BossInRange = false;

  protected:
    void OnStart() override;
};

}  // namespace qv

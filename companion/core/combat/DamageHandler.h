#pragma once

#include "companion/core/combat/Team.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace tavik {

// Where damage reaches an object: it passes direct and explosive damage on to whoever listens (the
// health handler beside it) and answers the object's team.
class DamageHandler final : public platform::Cloneable<DamageHandler> {
  public:
    DamageHandler() = default;
    DamageHandler(const DamageHandler& o) : Cloneable(o) {}

    // Takes the team of the team component beside it.
    void Start() override;

    tavik::Team Team() const { return _team; }
    void Team(tavik::Team team) { _team = team; }

    void TakeDamage(platform::SceneObject* damager, float damage);
    void OnExplosiveDamage(platform::SceneObject* damager, float damage, platform::Vector3 direction);

    platform::Event<platform::SceneObject*, float>& onDamageCallback() { return _onDamage; }
    platform::Event<platform::SceneObject*, float, platform::Vector3>& onExplosiveDamageCallback() {
        return _onExplosiveDamage;
    }

  private:
    tavik::Team _team = tavik::Team::Ally;
    platform::Event<platform::SceneObject*, float> _onDamage;
    platform::Event<platform::SceneObject*, float, platform::Vector3> _onExplosiveDamage;
};

}  // namespace tavik

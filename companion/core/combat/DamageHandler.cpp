/*
 * Raises one event per damage call and passes the arguments on unchanged, without comparing teams
 * or touching health.
 */
#include "companion/core/combat/DamageHandler.h"

#include "platform/core/Errors.h"

namespace tavik {

void DamageHandler::Start() {
    auto* team = GetComponent<TeamComponent>();
    if (!team) throw platform::NullReferenceError("DamageHandler needs a TeamComponent on its object");
    // Copied once; a later change to the component does not reach this handler.
    _team = team->Team;
}

void DamageHandler::TakeDamage(platform::SceneObject* damager, float damage) {
    _onDamage.Raise(damager, damage);
}

void DamageHandler::OnExplosiveDamage(platform::SceneObject* damager, float damage,
                                      platform::Vector3 direction) {
    _onExplosiveDamage.Raise(damager, damage, direction);
}

}  // namespace tavik

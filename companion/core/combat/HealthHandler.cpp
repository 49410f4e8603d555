/*
 * Keeps health and reports its changes as events. HealthHandler subscribes to the DamageHandler
 * beside it, and every change of health goes through CurrentHealth, which also feeds the HealthBar
 * its fraction.
 */
#include "companion/core/combat/HealthHandler.h"

#include "companion/core/combat/DamageHandler.h"
#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"

namespace tavik {

void HealthHandler::Start() {
    CurrentHealth(maxHealth);
    auto* damage = GetComponent<DamageHandler>();
    if (!damage) throw platform::NullReferenceError("HealthHandler needs a DamageHandler on its object");
    damage->onDamageCallback().Add<&HealthHandler::TakeDamage>(*this);
    damage->onExplosiveDamageCallback().Add<&HealthHandler::TakeExplosiveDamage>(*this);
}

void HealthHandler::CurrentHealth(float health) {
    currentHealth = health;
    // A zero maximum reads as empty rather than as a division by zero.
    float fraction = maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f;
    // Only the reported fraction is clamped: -3 of 10 is stored as -3 but reported as 0.
    _onValueChanged.Raise(platform::Mathf::Clamp01(fraction));
}

void HealthHandler::TakeDamage(platform::SceneObject* damager, float damage) {
    // Read before the change, so only the hit that crosses zero counts as the death.
    const bool wasAlive = currentHealth > 0.0f;
    CurrentHealth(currentHealth - damage);
    if (currentHealth <= 0.0f) {
        if (!wasAlive) return;  // already dead: later hits change the health only
        _isDead = true;
        _onDeadAction.Raise();
    } else {
        _onDamageAction.Raise(damager, damage);
    }
}

void HealthHandler::TakeExplosiveDamage(platform::SceneObject* damager, float damage,
                                        platform::Vector3 force) {
    TakeDamage(damager, damage);
    // Runs after the damage is applied, so a lethal blast raises the death event but not this one.
    if (currentHealth > 0.0f) _onExplosiveDamageAction.Raise(force);
}

// With a positive maximum, the next lethal hit raises onDeadAction again.
void HealthHandler::ResetComponent() { CurrentHealth(maxHealth); }

void HealthBar::Awake() {
    if (HealthHandler* handler = healthHandler.Get())
        handler->onValueChanged().Add<&HealthBar::SetBar>(*this);
}

void HealthBar::SetBar(float perc) {
    if (platform::Transform* bar = fillingBar.Get()) bar->SetLocalScale({perc, 1.0f, 1.0f});
}

}  // namespace tavik

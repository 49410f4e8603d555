#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace tavik {

struct HealthHandlerAuthored {
    float maxHealth = 0.0f;
};

// Turns the damage its object's damage handler receives into health, death and a bar fraction.
class HealthHandler final : public platform::Cloneable<HealthHandler>, public HealthHandlerAuthored {
  public:
    HealthHandler() = default;
    HealthHandler(const HealthHandler& o) : Cloneable(o), HealthHandlerAuthored(o) {}

    // Full health, then listens to the damage handler beside it.
    void Start() override;

    float CurrentHealth() const { return currentHealth; }
    // Stores the health and tells onValueChanged its fraction of maxHealth, within 0..1.
    void CurrentHealth(float health);
    bool IsDead() const { return _isDead; }
    void IsDead(bool dead) { _isDead = dead; }

    // The hit that takes the health to 0 or below calls onDeadAction, once; a hit that leaves some
    // health calls onDamageAction.
    void TakeDamage(platform::SceneObject* damager, float damage);
    void TakeExplosiveDamage(platform::SceneObject* damager, float damage, platform::Vector3 force);
    // Full health again; IsDead stays as it is.
    void ResetComponent();

    platform::Event<platform::SceneObject*, float>& onDamageAction() { return _onDamageAction; }
    platform::Event<platform::Vector3>& onExplosiveDamageAction() { return _onExplosiveDamageAction; }
    platform::Event<>& onDeadAction() { return _onDeadAction; }
    platform::Event<float>& onValueChanged() { return _onValueChanged; }

  private:
    float currentHealth = 0.0f;
    bool _isDead = false;
    platform::Event<platform::SceneObject*, float> _onDamageAction;
    platform::Event<platform::Vector3> _onExplosiveDamageAction;
    platform::Event<> _onDeadAction;
    platform::Event<float> _onValueChanged;
};

struct HealthBarAuthored {
    platform::Ref<platform::Transform> fillingBar;
    platform::Ref<HealthHandler> healthHandler;
};

// Scales its filling bar along x to the handler's health fraction.
class HealthBar final : public platform::Cloneable<HealthBar>, public HealthBarAuthored {
  public:
    HealthBar() = default;
    HealthBar(const HealthBar& o) : Cloneable(o), HealthBarAuthored(o) {}

    // Listens before the handler starts, so the bar gets the first value.
    void Awake() override;
    void SetBar(float perc);
};

}  // namespace tavik

#pragma once

#include <string>

#include "companion/core/IPoolableObject.h"
#include "companion/core/PooledParticle.h"
#include "companion/core/combat/DamageHandler.h"
#include "companion/core/combat/Team.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

struct DamagerAuthored {
    // Credited with the damage.
    platform::Ref<platform::SceneObject> Owner;
    float Damage = 0.0f;
    tavik::Team Team = tavik::Team::Ally;
};

// Hurts what its trigger collector reports, unless it is of the damager's own team.
class Damager : public platform::Cloneable<Damager>, public DamagerAuthored {
  public:
    Damager() = default;
    Damager(const Damager& o) : Cloneable(o), DamagerAuthored(o) {}

    void Start() override;
    void OnDestroy() override;
    void Initialize(platform::SceneObject* owner, tavik::Team team);

    virtual void OnCollision(platform::Collider* collider);
    virtual void OnDamageGiven(DamageHandler& handler);

  private:
    bool _assigned = false;
};

struct Damager_BulletAuthored {
    std::string poolName = "Bullet";
    // The impact effect's template; its pool is the one of its name.
    platform::Ref<PooledParticle> particle;
    bool isExplosive = false;
    float range = 1.0f;
    float force = 1.0f;
    // A fraction of Damage.
    float explosiveDamage = 0.2f;
    platform::Vector3 forceCenterOffset;
};

// A pooled bullet: direct damage to what it hits, an optional impact effect and blast, then back to
// its pool.
class Damager_Bullet final : public platform::Cloneable<Damager_Bullet, Damager>,
                             public Damager_BulletAuthored,
                             public PoolableObjectState {
  public:
    // Physics layers 7 and 13.
    static constexpr int kExplosionLayerMask = 8320;

    Damager_Bullet() = default;
    Damager_Bullet(const Damager_Bullet& o) : Cloneable(o), Damager_BulletAuthored(o) {}

    void OnDamageGiven(DamageHandler& handler) override;
    void Fire(platform::Vector3 from, platform::Vector3 force, bool useGravity);

    const std::string& PoolName() const override { return poolName; }
    platform::SceneObject* GameObject() const override { return GetSceneObject(); }
    void Activate() override {}
    void Deactivate() override;

  private:
    platform::Rigidbody* Body();
    void Explode(const DamageHandler& hit);

    platform::Ref<platform::Rigidbody> rb;
};

}  // namespace tavik

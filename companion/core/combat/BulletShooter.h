#pragma once

#include <string>

#include "companion/core/combat/Team.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"

namespace tavik {

class Damager_Bullet;

struct BulletShooterAuthored {
    // Carries the IPoolableObject whose name names the bullet pool.
    platform::Ref<platform::SceneObject> BulletPrefab;
    // The bullet's speed for a unit direction.
    float fireForce = 10.0f;
    float shootCooldown = 1.0f;
    platform::Ref<platform::ParticleSystem> particle;
    std::string shootSoundName;
};

// Fires pooled bullets of its object's team, straight or on the low ballistic arc.
class BulletShooter final : public platform::Cloneable<BulletShooter>, public BulletShooterAuthored {
  public:
    BulletShooter() = default;
    BulletShooter(const BulletShooter& o) : Cloneable(o), BulletShooterAuthored(o) {}

    void Start() override;

    float ShootingCooldown() const { return shootCooldown; }
    // The cooldown has passed and the pool has an idle bullet; the shots do not test it.
    bool CanShoot() const;
    void ShootBullet(platform::Vector3 from, platform::Vector3 direction);
    // Along the low arc to `to`; no shot when `to` is out of reach at fireForce.
    void ShootBulletUsingGravity(platform::Vector3 from, platform::Vector3 to);

  private:
    // Takes a bullet and sets it up as this shooter's; none when the pool has none.
    Damager_Bullet* CommonShot();

    tavik::Team team = tavik::Team::Ally;
    std::string bulletPoolName;
    float lastShootingTime = 0.0f;
    platform::Ref<platform::Collider> collider;
};

}  // namespace tavik

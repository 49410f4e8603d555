/*
 * Takes bullets from the shared pool, stamps them with the shooter's object and team, and launches
 * them. Start must run first, because it reads the pool name, team and collider used by later
 * shots. Both shooting methods go through CommonShot, which also restarts the cooldown, and then
 * hand position and velocity to the bullet's Fire.
 */
#include "companion/core/combat/BulletShooter.h"

#include "companion/core/PoolManager.h"
#include "companion/core/audio/AudioManager.h"
#include "companion/core/combat/Damager.h"
#include "companion/core/combat/ProjectileHelper.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Time.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Physics.h"

namespace tavik {

void BulletShooter::Start() {
    IPoolableObject* poolable = BulletPrefab ? BulletPrefab->GetComponent<IPoolableObject>() : nullptr;
    if (!poolable) throw platform::NullReferenceError("BulletShooter's bullet template carries no poolable");
    bulletPoolName = poolable->PoolName();
    auto* teamComponent = GetComponent<TeamComponent>();
    if (!teamComponent)
        throw platform::NullReferenceError("BulletShooter needs a TeamComponent on its object");
    team = teamComponent->Team;
    collider = GetComponent<platform::Collider>();
}

bool BulletShooter::CanShoot() const {
    PoolManager* pool = PoolManager::Instance();
    // The comparison is strict, and lastShootingTime starts at 0, so with a cooldown of 1 the
    // answer is false until the clock passes 1 s.
    return shootCooldown < platform::Time::Time() - lastShootingTime && pool &&
           pool->HasObject(bulletPoolName);
}

Damager_Bullet* BulletShooter::CommonShot() {
    PoolManager* pool = PoolManager::Instance();
    IPoolableObject* taken = pool ? pool->GetObject(bulletPoolName) : nullptr;
    // Leaving here keeps the cooldown, effect and sound untouched when no bullet was available.
    if (!taken) return nullptr;
    auto* bullet = taken->GameObject()->GetComponent<Damager_Bullet>();
    if (!bullet) throw platform::NullReferenceError("Pool " + bulletPoolName + " holds no Damager_Bullet");
    bullet->Owner = GetSceneObject();
    bullet->Team = team;
    if (platform::Collider* own = collider.Get()) {
        if (auto* bulletCollider = bullet->GetComponent<platform::Collider>()) {
            // Keeps the bullet from colliding with its own shooter as it leaves.
            platform::IgnoredCollisions::Set(*bulletCollider, *own);
        }
    }
    if (platform::ParticleSystem* effect = particle.Get()) effect->Play();
    lastShootingTime = platform::Time::Time();
    if (!shootSoundName.empty()) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(shootSoundName, true);
    }
    return bullet;
}

void BulletShooter::ShootBullet(platform::Vector3 from, platform::Vector3 direction) {
    if (Damager_Bullet* bullet = CommonShot()) bullet->Fire(from, direction * fireForce, false);
}

void BulletShooter::ShootBulletUsingGravity(platform::Vector3 from, platform::Vector3 to) {
    platform::Vector3 high, low;
    // The aim is solved before a bullet is taken, so an unreachable target costs neither a bullet
    // nor the cooldown.
    if (!ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(from, to, platform::Physics::Gravity().y,
                                                                fireForce, high, low)) {
        return;
    }
    if (Damager_Bullet* bullet = CommonShot()) bullet->Fire(from, low * fireForce, true);
}

}  // namespace tavik

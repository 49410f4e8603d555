#include "app/LevelAbilities.h"

#include "app/ContentAssets.h"
#include "app/LevelKit.h"
#include "game/abilities/Grenade.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "game/abilities/ranged/GroundAbilities.h"
#include "game/abilities/ranged/ShootingAbilities.h"
#include "game/content/AbilityTemplates.h"
#include "game/content/PooledProjectiles.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace qvplay::level {

namespace {

// The thrown grenade: a body that falls under its own gravity once thrown (under the world's when
// dropped for want of a target), a shell armed after the throw that it comes to lie on the ground
// with, a sensor that tells it has landed, and the blast trigger, inactive until the blast. Its
// throw ends at its target's middle, inside the target's body: its shell and sensor pass through
// bodies, so it comes to lie at the target's feet rather than on its head.
platform::Template* ThrownGrenade() {
    platform::Template* made = platform::Template::Create("Grenade");
    SceneObject* root = made->Root();
    root->SetLayer(kGrenadeLayer);
    auto* body = root->AddComponent<platform::Rigidbody>();
    auto* shell = root->AddComponent<platform::SphereCollider>();
    shell->SetRadius(0.2f);
    shell->SetEnabled(false);
    auto* sensor = root->AddComponent<platform::BoxCollider>();
    sensor->SetIsTrigger(true);
    sensor->SetSize({0.5f, 0.5f, 0.5f});
    auto* grenade = root->AddComponent<qv::Grenade>();
    grenade->rb = body;
    grenade->layerMask = platform::LayerMask(1 << qv::kGroundLayer);
    grenade->ExplodeDelay = kGrenadeDelay;
    grenade->Height = 3.0f;
    grenade->_physicalHitEvent = Parts().hit;
    SceneObject* blast = SceneObject::Create("Blast", &root->GetTransform());
    blast->SetActive(false);
    auto* reach = blast->AddComponent<platform::SphereCollider>();
    reach->SetIsTrigger(true);
    reach->SetRadius(kGrenadeBlastRadius);
    blast->AddComponent<qv::GrenadeDamage>()->_grenade = grenade;
    grenade->ColliderObject = blast;
    return made;
}

}  // namespace

qv::Ability Shooting() {
    platform::Template* sniper = OfLevel<platform::Template>("Shooting", [] {
        platform::Template* bullet = qv::BulletTemplate(Parts().hit);
        return AbilityTemplate<qv::SniperAbilityDataManifest, qv::SniperAbilityState, SpawningAbilityMain>(
            "Shooting", [&](qv::SniperAbilityDataManifest& m, qv::SniperAbilityState& s) {
                m._data.shootDelay = kShootingDelay;
                m._data.bulletPrefab = bullet;
                // The host turns toward its target as it shoots; the bullets home in on the target itself.
                s._aimingSpeedAttKey = Key("AimingSpeedMultiplier");
                s._projectileSpeedAttKey = Key("ProjectileSpeedMultiplier");
                s._targetedTransform.Key = Keys().spine;
            });
    });
    return Skill(sniper, kShootingRange, kShootingDamage);
}

qv::Ability Grenade() {
    platform::PhysicsWorld& physics = platform::World::Current()->Physics();
    for (int body : {qv::kBodyLayer, kPlayerLayer}) physics.IgnoreLayerCollision(kGrenadeLayer, body);
    platform::Template* thrower = OfLevel<platform::Template>("Grenade", [] {
        platform::Template* grenade = ThrownGrenade();
        return AbilityTemplate<qv::GrenadeAbilityDataManifest, qv::GrenadeAbilityState>(
            "Grenade", [&](qv::GrenadeAbilityDataManifest& m, qv::GrenadeAbilityState& s) {
                m._data.SetGrenadePrefab(grenade);
                m._data._abilityAnimPlay._clipdeckTransition = Motion("Throw", 0.5f);
                // Thrown from the host's middle.
                s._grenadePivot.Key = Keys().spine;
            });
    });
    return Skill(thrower, kGrenadeRange, kGrenadeDamage);
}

}  // namespace qvplay::level

#pragma once

#include "framework/events/InteractionArgs.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/projectiles/ProjectileMover.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

// Pooled bullet and arrow templates as the ranged abilities fire them, for the levels, the projectile
// tests and the ranged benchmark.
namespace qv {

// A bullet on a body without gravity, a solid sphere of radius 0.1, raising `hit` on impact.
inline platform::Template* BulletTemplate(varnel::MainToMainEventSignalContainer* hit) {
    platform::Template* made = platform::Template::Create("Bullet");
    platform::SceneObject* root = made->Root();
    root->AddComponent<varnel::GOPoolMember>();
    root->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    root->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
    root->AddComponent<ProjectileMover>()->_physicalHitEvent = hit;
    return made;
}

// An arrow on a kinematic body with a trigger sphere of radius 0.1, raising `hit`, flying at
// `speed` and back in its pool `lifetime` seconds after each launch.
inline platform::Template* ArrowTemplate(varnel::MainToMainEventSignalContainer* hit, float speed,
                                         float lifetime) {
    platform::Template* made = platform::Template::Create("Arrow");
    platform::SceneObject* root = made->Root();
    auto* member = root->AddComponent<varnel::GOPoolMember>();
    auto* body = root->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* trigger = root->AddComponent<platform::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.1f);
    auto* move = root->AddComponent<ArrowMove>();
    move->_goPoolMember = member;
    move->_physicalHitEvent = hit;
    move->_collider = trigger;
    move->MoveSpeed = speed;
    move->_returnPoolAfter = lifetime;
    return made;
}

}  // namespace qv

/*
 * Turns trigger reports into damage. Start registers OnCollision with the collector, OnCollision
 * filters by team, and the virtual OnDamageGiven lets a bullet add its impact effect, blast and
 * return to the pool to the plain damage. A pooled bullet is launched again through Fire, which
 * resets its position, gravity and velocity.
 */
#include "companion/core/combat/Damager.h"

#include "companion/core/Collectors.h"
#include "companion/core/PoolManager.h"
#include "platform/core/Errors.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace tavik {

namespace {
using Callback = TriggerCollector::Callback;
}

void Damager::Start() {
    auto* collector = GetComponent<TriggerCollector>();
    if (!collector) throw platform::NullReferenceError("Damager needs a trigger collector on its object");
    collector->Assign(Callback::Bind<&Damager::OnCollision>(*this));
    _assigned = true;
}

void Damager::OnDestroy() {
    // The flag is set only after a successful Assign, so there is nothing to undo if Start never
    // ran or threw.
    if (!_assigned) return;
    if (auto* collector = GetComponent<TriggerCollector>())
        collector->UnAssign(Callback::Bind<&Damager::OnCollision>(*this));
    _assigned = false;
}

void Damager::Initialize(platform::SceneObject* owner, tavik::Team team) {
    Owner = owner;
    Team = team;
}

void Damager::OnCollision(platform::Collider* collider) {
    if (!collider) return;
    auto* handler = collider->GetSceneObject()->GetComponent<DamageHandler>();
    // Objects without a DamageHandler, and those of the damager's own team, are ignored; for a
    // bullet this means it is not returned to the pool either.
    if (handler && handler->Team() != Team) OnDamageGiven(*handler);
}

void Damager::OnDamageGiven(DamageHandler& handler) { handler.TakeDamage(Owner.Get(), Damage); }

platform::Rigidbody* Damager_Bullet::Body() {
    // Looked up on first use and then kept, so Fire does not depend on Start having run.
    if (!rb) rb = GetComponent<platform::Rigidbody>();
    return rb.Get();
}

void Damager_Bullet::Fire(platform::Vector3 from, platform::Vector3 force, bool useGravity) {
    GetTransform()->SetPosition(from);
    platform::Rigidbody* body = Body();
    if (!body) throw platform::NullReferenceError("Damager_Bullet needs a rigid body to fire");
    body->SetUseGravity(useGravity);
    body->SetVelocity(force);
}

void Damager_Bullet::OnDamageGiven(DamageHandler& handler) {
    Damager::OnDamageGiven(handler);
    PoolManager* pool = PoolManager::Instance();
    if (particle && pool && pool->HasObject(particle->poolName)) {
        if (IPoolableObject* effect = pool->GetObject(particle->poolName)) {
            effect->GameObject()->GetTransform().SetPosition(GetTransform()->Position());
        }
    }
    if (isExplosive) Explode(handler);
    // Comes last because the effect and the blast still read the bullet's position.
    if (pool) pool->BackToPool(this);
}

void Damager_Bullet::Explode(const DamageHandler& hit) {
    const platform::Vector3 center = GetTransform()->Position();
    const platform::SceneObject* hitObject = hit.GetSceneObject();
    for (platform::Collider* collider :
         platform::Physics::OverlapSphere(center, range, kExplosionLayerMask)) {
        // The object hit directly has already taken the full damage, so the blast leaves it out,
        // along with colliders that have no rigid body.
        if (!collider->AttachedRigidbody() || collider->GetSceneObject() == hitObject) continue;
        auto* handler = collider->GetSceneObject()->GetComponent<DamageHandler>();
        if (!handler) continue;
        const platform::Vector3 direction =
            (collider->GetSceneObject()->GetTransform().Position() - center).Normalized();
        // The blast deals a fraction of the direct damage: with Damage 10 and explosiveDamage 0.2,
        // each handler gets 2.
        handler->OnExplosiveDamage(Owner.Get(), explosiveDamage * Damage, direction);
        // The damage may have killed and disabled the other object.
        platform::Rigidbody* body = collider->AttachedRigidbody();
        if (handler->GetSceneObject()->ActiveInHierarchy() && body) {
            body->AddExplosionForce(force, center + forceCenterOffset, range);
        }
    }
}

void Damager_Bullet::Deactivate() { GetSceneObject()->SetActive(false); }

}  // namespace tavik

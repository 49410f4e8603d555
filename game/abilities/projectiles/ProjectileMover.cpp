/*
 * Runs a pooled bullet through repeated lives. Enabling it frees its body, shows the muzzle flash
 * and starts the countdown; each physics step then moves it, and a collision freezes it, places
 * the effects, raises the hit and returns it to the pool. Since the same object is used again,
 * whatever a hit changes has to be undone on the next enabling, and ignored colliders last until
 * they are replaced.
 */
#include "game/abilities/projectiles/ProjectileMover.h"

#include "framework/events/InteractionArgs.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/common/Yielders.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/physics/IgnoredCollisions.h"

namespace qv {

namespace {
constexpr float kLifetime = 3.0f;
}

// Looked up on the bullet's own object. Without a collider the ignore calls below set nothing.
void ProjectileMover::Awake() { _projectileCollider = GetSceneObject()->GetComponent<platform::Collider>(); }

void ProjectileMover::OnGameModeInitialize(bool wasInitialized) {
    Cloneable::OnGameModeInitialize(wasInitialized);
    // Remembers the starting speed so that OnEnabled has something to restore if speed is later
    // set to zero.
    _storeSpeed = speed;
}

void ProjectileMover::OnEnabled() {
    Cloneable::OnEnabled();
    if (!_rigidbody) _rigidbody = GetSceneObject()->GetComponent<platform::Rigidbody>();
    if (speed == 0.0f) speed = _storeSpeed;
    // Undoes the FreezeAll of the previous hit; without it a reused bullet would hang where it was
    // placed.
    if (platform::Rigidbody* body = _rigidbody.Get())
        body->SetConstraints(platform::RigidbodyConstraints::None);
    if (platform::Template* prefab = flash.Get()) {
        platform::Transform& own = *GetTransform();
        // Taken with no rotation and then turned along the bullet's forward.
        _flashInstance = varnel::DefaultPoolProvider::Retrieve(prefab->Root(), own.Position(),
                                                               platform::Quaternion::identity);
        if (platform::SceneObject* made = _flashInstance.Get())
            projectiles::SetForward(made->GetTransform(), own.Forward());
    }
    StartRoutine(ReturnAfter(kLifetime));
}

platform::Routine ProjectileMover::ReturnAfter(float seconds) {
    co_await Yielders::Get(seconds);
    ReturnToPool();
}

void ProjectileMover::ReturnToPool() {
    // An object without a pool member stays as it is.
    if (auto* member = GetSceneObject()->GetComponent<varnel::GOPoolMember>()) member->ReturnPool();
}

void ProjectileMover::FixedUpdate() {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    if (platform::Transform* target = Target.Get()) {
        // Where the bullet stands now: a bullet just placed from its pool has not yet moved its body.
        const platform::Vector3 from = GetTransform()->Position();
        // When homing, speed is the share of the remaining gap closed per second, and
        // _speedMultiplier plays no part. With speed 15 and a step of 0.02 s, t is 0.3, so a gap
        // of 10 shrinks to 7 and then 4.9. The clamp keeps a large speed from carrying the bullet
        // past its target.
        const float t = platform::Mathf::Clamp01(speed * platform::Time::FixedDeltaTime());
        body->MovePosition(from + (target->Position() - from) * t);
    } else if (speed != 0.0f) {
        // Set anew in each physics step, so the path follows any turn of the bullet. At speed zero
        // the velocity is left alone.
        body->SetVelocity(GetTransform()->Forward() * speed * _speedMultiplier);
    }
}

void ProjectileMover::OnCollisionEnter(const platform::Collision& collision) {
    if (platform::Rigidbody* body = _rigidbody.Get())
        body->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
    _storeSpeed = speed;
    // Used when the collision lists no contacts: the bullet's own position, with a surface facing
    // up.
    platform::Vector3 point = GetTransform()->Position();
    platform::Vector3 normal = platform::Vector3::up;
    if (!collision.contacts.empty()) {
        point = collision.contacts.front().point;
        normal = collision.contacts.front().normal;
    }
    const platform::Quaternion rotation = platform::Quaternion::FromToRotation(platform::Vector3::up, normal);
    // Set before any effect is placed, because PlaceImpact reads it.
    _collisionPoint = point + normal * hitOffset;
    if (platform::Template* effect = hit.Get()) PlaceImpact(*effect, point, normal, rotation);
    // Released before the return to the pool, so that trails do not vanish with the bullet.
    for (const platform::Ref<platform::SceneObject>& child : Detached)
        if (platform::SceneObject* object = child.Get()) object->GetTransform().SetParent(nullptr);
    if (platform::Template* effect = blood.Get()) PlaceImpact(*effect, point, normal, rotation);
    varnel::IMainBehaviour* main = projectiles::MainOn(collision.collider.Get());
    // The owner is not hit by its own bullet. The position reported is the bullet's, not the
    // contact point.
    if (main && main != Owner())
        projectiles::RaiseHit(_physicalHitEvent.Get(), Applier(), Owner(), main, GetTransform()->Position());
    // Comes last, since the steps above still read the bullet's transform and references.
    ReturnToPool();
}

void ProjectileMover::PlaceImpact(platform::Template& effect, platform::Vector3 point,
                                  platform::Vector3 normal, platform::Quaternion rotation) {
    // The rotation passed in is only a start; one of the three choices below normally replaces it.
    // The last one faces from the offset point to one unit along the normal: with hitOffset 0.25
    // that direction is 0.75 of the normal. With hitOffset 1 the two points coincide and the first
    // rotation stays.
    platform::SceneObject* made =
        varnel::DefaultPoolProvider::Retrieve(effect.Root(), _collisionPoint, rotation);
    if (!made) return;
    platform::Transform& placed = made->GetTransform();
    if (UseFirePointRotation)
        placed.SetRotation(GetTransform()->Rotation() * platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    else if (rotationOffset != platform::Vector3::zero)
        placed.SetRotation(platform::Quaternion::Euler(rotationOffset));
    else
        projectiles::LookAt(placed, point + normal);
}

// An ignore is set on a pair of colliders, so it must be lifted pair by pair before the list is
// forgotten. Colliders that no longer exist are skipped.
void ProjectileMover::ClearIgnoredColliders() {
    if (platform::Collider* own = _projectileCollider.Get())
        for (const platform::Ref<platform::Collider>& listed : _currentlyIgnoredColliders)
            if (platform::Collider* other = listed.Get())
                platform::IgnoredCollisions::Set(*other, *own, false);
    _currentlyIgnoredColliders.clear();
}

void ProjectileMover::SetIgnoredCollider(platform::Collider* collider) {
    // Runs before the null check, so passing null simply ends the earlier ignores.
    ClearIgnoredColliders();
    platform::Collider* own = _projectileCollider.Get();
    if (!collider || !own) return;
    platform::IgnoredCollisions::Set(*collider, *own, true);
    _currentlyIgnoredColliders.emplace_back(collider);
}

void ProjectileMover::SetIgnoredColliders(const std::vector<platform::Collider*>& colliders) {
    // An empty list likewise leaves nothing ignored.
    ClearIgnoredColliders();
    platform::Collider* own = _projectileCollider.Get();
    if (!own) return;
    for (platform::Collider* collider : colliders) {
        if (!collider) continue;
        platform::IgnoredCollisions::Set(*collider, *own, true);
        _currentlyIgnoredColliders.emplace_back(collider);
    }
}

void ProjectileMover::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The game-mode base leaves its membership pointing at the template.
    map.RemapInPlace(_poolMember);
    // Taken by reference so that the copy's own entries change; otherwise an impact would release
    // the template's children.
    for (platform::Ref<platform::SceneObject>& child : Detached) map.RemapInPlace(child);
}

}  // namespace qv

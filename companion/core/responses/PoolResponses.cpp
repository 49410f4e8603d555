/*
 * Returns, swallows or duplicates objects that touch a trigger, by way of the shared PoolManager.
 * The responses find the IPoolableObject beside a collider and address its pool by PoolName;
 * without one, an object is destroyed, left alone or skipped, depending on the response. The zone
 * responses share one path: QueryZone fills results, Clonable filters each collider, and CloneAt
 * takes, places and counts an instance. QueryZone has to run first, because its return value tells
 * which slots are current. Clone counts build up across touches and are not reset here.
 */
#include "companion/core/responses/PoolResponses.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "companion/core/PoolManager.h"
#include "companion/core/responses/SimpleResponses.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tweening/TweenShortcuts.h"

namespace tavik {

namespace {

// Asks the collider's own object, not its attached rigidbody's, and callers must expect null.
IPoolableObject* PoolableOf(const platform::Collider& collider) {
    return collider.GetSceneObject()->GetComponent<IPoolableObject>();
}

// Its pool's clone cooldown has passed since it left the pool.
bool CooledDown(const IPoolableObject& poolable) {
    // The comparison is strict: with a cooldown of 0, an object activated at the current time is
    // still refused, since 0 < 0 is false.
    return poolable.CloneCooldown() < platform::Time::Time() - poolable.ActivateTime();
}

// Uniform in the range between the two ends, whichever is larger.
float Between(float a, float b) { return platform::Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

void T_BackToPool::OnResponse(platform::Collider* other) {
    PoolManager* pool = PoolManager::Instance();
    IPoolableObject* poolable = PoolableOf(*other);
    // The manager, the component and a pool entry by that name must all be there; if one is
    // missing, the object falls through to the destroy choice.
    if (pool && poolable && pool->EntryExist(poolable->PoolName())) {
        pool->BackToPool(poolable);
    } else if (DestroyIfNotInPool) {
        platform::Destroy(other->GetSceneObject());
    }
}

void T_BlackHole::OnResponse(platform::Collider* other) {
    // Checked before anything is changed, so a missing target leaves the touching object as it
    // was.
    if (!movePosition) throw platform::NullReferenceError("T_BlackHole has no move position");
    platform::SceneObject* object = other->GetSceneObject();
    // Keeps the object from touching further triggers while it is drawn in.
    other->SetEnabled(false);
    // Kinematic, so that gravity and forces do not work against the tweens. A collider without a
    // body of its own falls back to the one it is attached to.
    if (auto* body = object->GetComponent<platform::Rigidbody>()) {
        body->SetIsKinematic(true);
    } else if (platform::Rigidbody* attached = other->AttachedRigidbody()) {
        attached->SetIsKinematic(true);
    }
    platform::Transform& transform = object->GetTransform();
    // Relative to the present scale: 2 with a targetScale of 0.3 ends at 0.6. The default 0.9
    // seconds finish before the 1 second move whose end removes the object.
    platform::Tweens::Scale(transform, transform.LocalScale() * targetScale, scaleDuration).SetEase(ease);

    // Whether it goes back to a pool is decided now, as it touches; the call goes with the swallowed
    // object, not with the black hole.
    PoolManager* pool = PoolManager::Instance();
    IPoolableObject* found = PoolableOf(*other);
    platform::InterfaceRef<IPoolableObject> poolable;
    if (pool && found && pool->EntryExist(found->PoolName())) poolable = found;
    // A Ref turns false once its object is destroyed, so the callback does nothing if the object
    // has gone in the meantime.
    platform::Ref<platform::SceneObject> swallowed = object;
    // The target's position is read once here; a target that moves later is not followed.
    platform::Tweens::Move(transform, movePosition->Position(), destroyTime)
        .SetEase(ease)
        .OnComplete(&transform, [poolable, swallowed] {
            // Looked up again because the manager may have gone during the move; then the object
            // is destroyed instead of pooled.
            PoolManager* manager = PoolManager::Instance();
            if (poolable && manager) {
                manager->BackToPool(poolable.Get());
            } else if (swallowed) {
                platform::Destroy(swallowed.Get());
            }
        });
}

void T_Clone::OnResponse(platform::Collider* other) {
    PoolManager* pool = PoolManager::Instance();
    IPoolableObject* poolable = PoolableOf(*other);
    if (currentdClonedAmount >= maxCloneAmount || !pool || !poolable) return;
    if (!CooledDown(*poolable)) return;
    const platform::Transform& source = other->GetSceneObject()->GetTransform();
    const platform::Vector3 axis = clonePositionRandomnessAxis;
    const float r = clonePositionRandomness;
    for (int i = 0; i < cloneAmount; ++i) {
        // A repetition that finds the pool empty is skipped and does not count towards the
        // maximum.
        if (!pool->HasObject(poolable->PoolName())) continue;
        IPoolableObject* clone = pool->GetObject(poolable->PoolName());
        if (!clone) continue;
        // Drawn separately for each axis, then scaled by the axis vector: with r = 1 and axis (1,
        // 0, 0), a source at x = 5 gives x from 4 to 6 and the same y and z.
        const float rx = Between(-r, r), ry = Between(-r, r), rz = Between(-r, r);
        platform::Transform& placed = clone->GameObject()->GetTransform();
        placed.SetPosition(source.Position() + platform::Vector3{rx * axis.x, ry * axis.y, rz * axis.z});
        placed.SetRotation(source.Rotation());
        // Can stop in mid-loop: with 3 per touch and a maximum of 10, the counts run 3, 6, 9, 10.
        if (++currentdClonedAmount >= maxCloneAmount) return;
    }
}

int ZoneCloneResponse::QueryZone() {
    if (!Collider) throw platform::NullReferenceError("The clone zone has no collider");
    const platform::Bounds bounds = Collider->WorldBounds();
    // Extents are half sizes, so a zone of size 4 reaches 2 from its centre. Slots past the
    // returned count may still hold pointers from an earlier query.
    return platform::Physics::OverlapBoxNonAlloc(bounds.Center(), bounds.Extents(), std::span(results),
                                                 GetTransform()->Rotation(), LayerMask);
}

// Relies on QueryZone having checked Collider. The manager test here is what lets the callers and
// CloneAt use the instance without testing it again.
IPoolableObject* ZoneCloneResponse::Clonable(const platform::Collider& collider) const {
    if (!Collider->WorldBounds().Intersects(collider.WorldBounds()) || !PoolManager::Instance())
        return nullptr;
    IPoolableObject* poolable = PoolableOf(collider);
    return poolable && CooledDown(*poolable) ? poolable : nullptr;
}

// Does not look at maxCloneAmount; that is left to the callers. A false return leaves the count
// unchanged.
bool ZoneCloneResponse::CloneAt(IPoolableObject& poolable, platform::Vector3 position,
                                platform::Quaternion rotation) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool->HasObject(poolable.PoolName())) return false;
    IPoolableObject* clone = pool->GetObject(poolable.PoolName());
    if (!clone) return false;
    platform::Transform& placed = clone->GameObject()->GetTransform();
    placed.SetRotation(rotation);
    placed.SetPosition(position);
    ++currentClonedAmount;
    return true;
}

bool ZoneCloneResponse::TriggerOnce() const {
    auto* controller = InteractionController();
    // Without a controller the zone counts as reusable.
    return controller && controller->TriggerOnce();
}

void T_EncapsluatedClone::OnResponse(platform::Collider* other) {
    if (currentClonedAmount >= maxCloneAmount) {
        platform::Destroy(GetSceneObject());
        return;
    }
    const int count = QueryZone();
    // One pulse per touch, however many colliders were found, and even if none of them turns out
    // to be clonable.
    if (count > 0) PlayHaptic(platform::HapticKind::MediumImpact);
    const platform::Quaternion touching = other->GetTransform()->Rotation();
    for (int i = 0; i < count; ++i) {
        const platform::Collider& inside = *results[static_cast<size_t>(i)];
        IPoolableObject* poolable = Clonable(inside);
        if (!poolable) continue;
        const platform::Transform& source = inside.GetSceneObject()->GetTransform();
        for (int n = 0; n < cloneAmount; ++n) {
            if (!PoolManager::Instance()->HasObject(poolable->PoolName())) continue;
            const platform::Vector3 minimum = clonePositionMinRandomness,
                                    maximum = clonePositionMaxRandomness;
            // Between sorts its ends, so the default minimum of 1 and maximum of -1 form a valid
            // range.
            const float a = Between(minimum.x, maximum.x);
            const float b = Between(minimum.y, maximum.y);
            const float c = Between(minimum.z, maximum.z);
            const platform::Vector3 offset =
                localPositionRandom ? touching * platform::Vector3{a, b, c} : platform::Vector3{a, b, c};
            CloneAt(*poolable, source.Position() + offset, source.Rotation());
            if (currentClonedAmount > maxCloneAmount) {
                if (TriggerOnce()) GetSceneObject()->SetActive(false);
                return;
            }
        }
    }
    // Reached even when nothing was cloned, so a single touch uses up such a zone.
    if (TriggerOnce()) GetSceneObject()->SetActive(false);
}

void T_OrderedEncapsluatedClone::OnResponse(platform::Collider* other) {
    // Also covers a maximum of zero or less, where the check after each clone would come one clone
    // too late.
    if (currentClonedAmount >= maxCloneAmount) {
        platform::Destroy(GetSceneObject());
        return;
    }
    const int count = QueryZone();
    const platform::Quaternion touching = other->GetTransform()->Rotation();
    // The amount is rounded to a square grid: 9 gives 3 by 3, 8 also gives 3 by 3 (2.83 rounds to
    // 3), and 2 gives a single clone.
    const int n = platform::Mathf::RoundToInt(std::sqrt(static_cast<float>(cloneAmount)));
    for (int i = 0; i < count; ++i) {
        const platform::Collider& inside = *results[static_cast<size_t>(i)];
        IPoolableObject* poolable = Clonable(inside);
        if (!poolable) continue;
        const platform::Vector3 size = inside.WorldBounds().Size();
        const platform::Transform& source = inside.GetSceneObject()->GetTransform();
        const platform::Vector3 p = source.Position();
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                // Centres the columns on the object: with n = 3 and a width of 0.5 they lie at
                // -0.5, 0 and 0.5, with n = 2 at -0.25 and 0.25.
                const float across =
                    size.x * (static_cast<float>(column) - static_cast<float>(n) / 2.0f + 0.5f);
                // Row 0 is level with the object itself; later rows go forward by its depth,
                // turned with the touching collider.
                const platform::Vector3 cell{across, 0.0f, size.z * static_cast<float>(row)};
                if (!CloneAt(*poolable, p + touching * cell, source.Rotation())) continue;
                // Checked after each clone, so a maximum of 4 in a 3 by 3 grid fills the first row
                // and one cell of the second.
                if (currentClonedAmount >= maxCloneAmount) {
                    platform::Destroy(GetSceneObject());
                    return;
                }
            }
        }
    }
}

}  // namespace tavik

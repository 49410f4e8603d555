/*
 * Raises the any-collision events first, then looks for a detectable on the other collider and
 * raises the argument events unless its owner is the detector's own main.
 */
#include "framework/detection/contacts/CollisionDetectors.h"

#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/mains/MainBehaviour.h"

namespace varnel {

platform::Collider* CollisionDetector::Collider() {
    if (!_foundCollider) {
        _collider = GetComponent<platform::Collider>();
        // Set even when nothing was found, so the search runs once.
        _foundCollider = true;
    }
    return _collider.Get();
}

void CollisionDetector::Report(const platform::Collision& collision, bool enter) {
    (enter ? _onAnyCollisionEnter : _onAnyCollisionExit).Raise(collision);
    // A listener may have destroyed this detector or the other side.
    if (IsDestroyed()) return;
    platform::Collider* other = collision.collider.Get();
    auto* detectable = other ? other->GetComponent<CollisionDetectable>() : nullptr;
    if (!detectable) return;
    IMainBehaviour* owner = detectable->Owner();
    // Without an own main nothing is filtered: a null owner is then still reported, not taken for
    // a match of two nulls.
    if (MainBehaviour* self = _ownerBehaviour.Get(); self && static_cast<IMainBehaviour*>(self) == owner)
        return;
    CollisionEventArgs args;
    args.Detector = this;
    args.Detectable = detectable;
    args.Collision = collision;
    args.SetCollidedMain(owner);
    (enter ? _onCollisionEnter : _onCollisionExit).Raise(args);
}

}  // namespace varnel

/*
 * Switches a group of colliders together and sets or lifts the ignored collisions between that
 * group and foreign colliders. Refs whose collider is gone are skipped at each step, so the lists
 * may hold dead ones.
 */
#include "framework/detection/contacts/ColliderHandler.h"

#include <algorithm>

#include "platform/math/LayerMask.h"
#include "platform/physics/IgnoredCollisions.h"

namespace varnel {

IColliderHandler::ColliderList detail::CollidersOn(const platform::SceneObject& object) {
    IColliderHandler::ColliderList colliders;
    for (platform::Collider* collider : object.GetComponents<platform::Collider>())
        colliders.emplace_back(collider);
    return colliders;
}

// This class is no component itself, so the cast goes across to the component that the concrete
// handler also derives from. A found object replaces the whole list; without one the list stays as
// it was.
void ColliderGroupHandler::InsertCollidersOnObject() {
    auto* component = dynamic_cast<platform::Component*>(this);
    if (platform::SceneObject* object = component ? component->GetSceneObject() : nullptr)
        Colliders() = detail::CollidersOn(*object);
}

void ColliderGroupHandler::Switch(bool enabled) {
    for (const platform::Ref<platform::Collider>& collider : Colliders())
        if (platform::Collider* live = collider.Get()) live->SetEnabled(enabled);
    (enabled ? _onEnableColliders : _onDisableColliders).Raise(*this);
}

void ColliderHandler::IgnoreWith(const platform::Collider& other, bool ignore) {
    for (const platform::Ref<platform::Collider>& own : _colliders)
        if (const platform::Collider* live = own.Get())
            platform::IgnoredCollisions::Set(*live, other, ignore);
}

// The ignore is set before the look-up in the record, so adding a known collider again also covers
// own colliders listed since the first time.
void ColliderHandler::AddIgnoredColliders(const std::vector<platform::Collider*>& others) {
    for (platform::Collider* other : others) {
        if (!other) continue;
        IgnoreWith(*other, true);
        // A set: each foreign collider once.
        if (std::find(_ignoredColliderSet.begin(), _ignoredColliderSet.end(), other) ==
            _ignoredColliderSet.end())
            _ignoredColliderSet.emplace_back(other);
    }
}

// Lifts the ignores for the own colliders listed at this moment, so change the group after
// restoring, not before.
void ColliderHandler::RestoreCurrentIgnores() {
    for (const platform::Ref<platform::Collider>& other : _ignoredColliderSet)
        if (const platform::Collider* live = other.Get()) IgnoreWith(*live, false);
    _ignoredColliderSet.clear();
}

void ColliderHandler::SetLayer(std::string_view layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    for (const platform::Ref<platform::Collider>& own : _colliders)
        if (platform::Collider* live = own.Get()) live->GetSceneObject()->SetLayer(layer);
}

}  // namespace varnel

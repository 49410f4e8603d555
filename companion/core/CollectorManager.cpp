/*
 * Keeps a list of pending destructions with a deadline each and, on Update, destroys the objects
 * whose time has come. Collectors add and withdraw themselves through the methods here. The list
 * stores raw interface pointers, so an entry also carries a component reference that tells whether
 * the pointer may still be used.
 */
#include "companion/core/CollectorManager.h"

#include <algorithm>

#include "companion/core/Collectors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace tavik {

CollectorManager::Entry* CollectorManager::Find(const ITimedDestroyable* destroyable) {
    for (Entry& entry : _destroyList) {
        if (entry.destroyable == destroyable) return &entry;
    }
    return nullptr;
}

bool CollectorManager::IsScheduled(const ITimedDestroyable* destroyable) const {
    return const_cast<CollectorManager*>(this)->Find(destroyable) != nullptr;
}

// A second request for a listed item is ignored and keeps the first deadline;
// UpdateTimedDestroyable restarts the delay.
void CollectorManager::AssignTimedDestroyable(ITimedDestroyable* destroyable) {
    if (!destroyable || Find(destroyable)) return;
    _destroyList.push_back({destroyable, dynamic_cast<platform::Component*>(destroyable),
                            platform::Time::Time() + destroyable->DestroyTime()});
}

void CollectorManager::UpdateTimedDestroyable(ITimedDestroyable* destroyable) {
    if (Entry* entry = Find(destroyable)) {
        entry->deadline = platform::Time::Time() + destroyable->DestroyTime();
        return;
    }
    AssignTimedDestroyable(destroyable);
}

void CollectorManager::RemoveTimedDestroyable(ITimedDestroyable* destroyable) {
    std::erase_if(_destroyList, [&](const Entry& entry) { return entry.destroyable == destroyable; });
}

void CollectorManager::Update() {
    if (_destroyList.empty()) return;
    const float now = platform::Time::Time();
    // Destroying is deferred to the end of the frame, so the walk never meets a list it changed.
    _due.clear();
    std::erase_if(_destroyList, [&](const Entry& entry) {
        // This test comes first: for a collector already gone, `destroyable` dangles and must not
        // be called.
        if (!entry.component) return true;
        // A delay of 0.5 requested at time 10 falls due at the first Update with time 10.5 or
        // later.
        if (now < entry.deadline) return false;
        _due.push_back(entry.destroyable->GameObject());
        return true;
    });
    for (platform::SceneObject* object : _due) platform::Destroy(object);
}

}  // namespace tavik

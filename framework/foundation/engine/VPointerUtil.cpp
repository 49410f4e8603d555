/*
 * Follows collider owners from object to object until one has no further pointer, and returns that
 * last owner.
 */
#include "framework/foundation/engine/VPointerUtil.h"

#include <algorithm>

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/mains/IMainBehaviour.h"

namespace varnel::VPointerUtil {

IMainBehaviour* GetFinalColliderOwner(IColliderOwnerPointer* reference) {
    if (!reference) return nullptr;
    IColliderOwnerPointer* current = reference;
    std::vector<IColliderOwnerPointer*> visited{current};
    while (true) {
        IMainBehaviour* owner = current->Owner();
        platform::SceneObject* object = owner ? owner->GetSceneObject() : nullptr;
        auto* next = object ? object->GetComponent<IColliderOwnerPointer>() : nullptr;
        // Tested before the visited list, which already holds current: a pointer that finds itself
        // is a normal end, whereas A to B to A is a loop.
        if (!next || next == current) return owner;
        if (std::find(visited.begin(), visited.end(), next) != visited.end()) {
            detail::ReportLoop(next);
            return nullptr;
        }
        visited.push_back(next);
        current = next;
    }
}

}  // namespace varnel::VPointerUtil
